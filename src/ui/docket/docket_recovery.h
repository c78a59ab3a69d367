#pragma once

#include "core/docket/recovery.h"

class QWidget;

namespace quillbox {

class AppLocalizations;

struct AppContext;
class FillDocketPage;

// The folder of recovery copies, inside the program's own data folder (not the documents).
QString docketRecoveryFolder(const AppContext &context);

// Keeps a recovery copy of the docket on `page` for as long as the page lives: any input the
// user gives restarts the short pause after which the copy is written. The copy stays when the
// program quits without asking (the window closed with the page open) and goes when the page is
// left on purpose or submitted.
DocketRecovery *keepDocketRecovery(FillDocketPage *page, DocketRecovery::Snapshot snapshot);

enum class RecoveryAnswer { recover, discard, later };

// The question at start about one copy left behind: "Recover" (the default), "Discard", or
// closed without an answer (asked again at the next start).
RecoveryAnswer askRecoverQuestion(QWidget *parent, const AppLocalizations &texts,
                                  const QString &title, const QString &message,
                                  const QString &dialogName);

// At start: offers each docket left behind by a session that ended unexpectedly, newest first:
// "Recover" opens it on a fill page, "Discard" deletes it, closing the question keeps it for the
// next start. A copy discarded because its signatures are larger than a docket may hold is
// named in the snack bar.
void offerDocketRecovery(AppContext &context, QWidget *parent);

} // namespace quillbox
