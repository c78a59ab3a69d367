#pragma once

class QWidget;

namespace quillbox {

struct AppContext;

// The "Choose language / locale" dialog. Save applies the choice through the settings,
// which re-translates every open page; a failed save keeps the dialog open.
void showLocalePickerDialog(AppContext &context, QWidget *page);

} // namespace quillbox
