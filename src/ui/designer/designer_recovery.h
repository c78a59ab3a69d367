#pragma once

#include "core/storage/recovery_keeper.h"

class QWidget;

namespace quillbox {

struct AppContext;
class AppLocalizations;
class DesignerPage;

// Keeps a recovery copy of the template on `page` for as long as the page lives: every change
// to the document restarts the short pause after which the copy is written. The copy stays
// when the program quits without asking and goes when the template is saved or dropped on
// purpose. Copies lie beside those of dockets, outside the templates.
RecoveryKeeper *keepTemplateRecovery(DesignerPage *page);

// At start: offers each template left behind by a session that ended unexpectedly, newest
// first: "Recover" opens it in the designer with its changes unsaved, "Discard" deletes it,
// closing the question keeps it for the next start. A copy that cannot be read is removed.
void offerTemplateRecovery(AppContext &context, QWidget *parent);

// The question when the window is closed over unsaved changes.
enum class CloseAnswer { save, discard, cancel };
CloseAnswer askSaveBeforeClosing(QWidget *parent, const AppLocalizations &texts);

} // namespace quillbox
