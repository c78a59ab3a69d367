#pragma once

#include <QString>

class QWidget;

namespace quillbox {

struct AppContext;

// The exchange dialogues: save or open dialog, the work off the interface thread with a
// progress window, then the outcome as a snack bar on the page (if it is still shown).
void exportTemplateToZip(AppContext &context, QWidget *page, const QString &templateName);
void exportDraftDocketToZip(AppContext &context, QWidget *page, const QString &draftName);
void importTemplateFromZipFile(AppContext &context, QWidget *page);
void importDraftDocketFromZipFile(AppContext &context, QWidget *page);

} // namespace quillbox
