#pragma once

class QWidget;

namespace quillbox {

struct AppContext;

// Asks before opening the maker's feedback page in the browser; a failed launch is
// reported on the page.
void openFeedbackPage(AppContext &context, QWidget *page);

} // namespace quillbox
