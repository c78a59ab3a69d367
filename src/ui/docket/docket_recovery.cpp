/*
 * Connects the core's docket recovery copies to the interface. keepDocketRecovery attaches a
 * DocketRecovery to a fill page, adds an application-wide event filter that reports every user
 * input to it, and marks the copy to be kept when the application quits. At start,
 * offerDocketRecovery lists the pending copies and asks about each with askRecoverQuestion. Each
 * answer opens the copy on a new fill page, deletes it, or stops the questions and leaves the
 * copies for the next start.
 */
#include "docket_recovery.h"

#include "ui/docket/fill_docket_page.h"
#include "ui/shell/app_context.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Restarts the pause before the copy is written on every input the user gives anywhere in
// the program while the page lives: typing, clicks, pen and touch, and the date and time
// pickers' own windows.
class InputWatch : public QObject
{
public:
    explicit InputWatch(DocketRecovery *recovery)
        : QObject(recovery)
        , m_recovery(recovery)
    {
        // Filtering on the application sees events for every object, including the pickers' own
        // windows; the filter is a child of the recovery, so it is removed when the recovery is
        // destroyed.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TabletRelease:
        case QEvent::TouchEnd:
        case QEvent::InputMethod:
            // Only the end of a press, a key press or an input method event counts, so a drag or
            // held button reports once; any such input counts, whether or not the docket changed.
            m_recovery->changed();
            break;
        default:
            break;
        }
        // The event is only observed, never consumed, so every widget still receives it.
        return QObject::eventFilter(watched, event);
    }

private:
    DocketRecovery *m_recovery;
};

} // namespace

RecoveryAnswer askRecoverQuestion(QWidget *parent, const AppLocalizations &texts,
                                  const QString &titleText, const QString &messageText,
                                  const QString &dialogName)
{
    QDialog dialog(parent);
    dialog.setObjectName(dialogName);
    // Recover is the default: Enter must never throw work away.
    const DialogButtons buttons = makeDialogButtons(&dialog, texts.discard(), texts.recover(),
                                                    "primary", QStringLiteral("recoverButton"));
    buttons.cancel->setObjectName(QStringLiteral("discardButton"));
    bool discarded = false;
    // The default reject is replaced so that Discard can be told apart from closing the dialog,
    // which also rejects: only Discard sets `discarded`.
    QObject::disconnect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, [&] {
        discarded = true;
        dialog.reject();
    });
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, &QDialog::accept);
    layOutQuestion(&dialog, titleText, messageText, buttons.row);
    // For example, Escape or closing the window rejects with `discarded` still false, giving
    // later.
    if (dialog.exec() == QDialog::Accepted)
        return RecoveryAnswer::recover;
    return discarded ? RecoveryAnswer::discard : RecoveryAnswer::later;
}

QString docketRecoveryFolder(const AppContext &context)
{
    // For example, an app data folder "/data/app" gives "/data/app/recovery".
    return context.platform->appDataDir() + QStringLiteral("/recovery");
}

DocketRecovery *keepDocketRecovery(FillDocketPage *page, DocketRecovery::Snapshot snapshot)
{
    // Parented to the page, so the recovery and its input watch are destroyed with the page.
    auto *recovery =
        new DocketRecovery(docketRecoveryFolder(page->context()), std::move(snapshot), page);
    new InputWatch(recovery);
    // Quitting without the leave question (the window closed) is no decision to drop the docket.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, recovery,
                     [recovery] { recovery->keepOnDestruction(); });
    return recovery;
}

void offerDocketRecovery(AppContext &context, QWidget *parent)
{
    // Each question runs a modal loop during which the parent may be destroyed; the loop then
    // stops.
    QPointer<QWidget> guard(parent);
    QStringList discarded;
    const std::vector<PendingDocketRecovery> offered =
        pendingDocketRecoveries(docketRecoveryFolder(context), &discarded);
    if (!discarded.isEmpty()) {
        SnackBar::show(parent, context.texts().recoveryDiscardedOverLimits(
                                   discarded.join(QStringLiteral(", "))));
    }
    for (const PendingDocketRecovery &pending : offered) {
        // Fetched for each question, so each one uses the current texts.
        const AppLocalizations texts = context.texts();
        const RecoveryAnswer answer =
            askRecoverQuestion(parent, texts, texts.recoverDocketTitle(),
                               texts.recoverDocketMessage(pending.copy.displayName),
                               QStringLiteral("recoverDocketDialog"));
        // Later stops the loop, leaving this copy and every following one for the next start.
        if (!guard || answer == RecoveryAnswer::later)
            return;
        if (answer == RecoveryAnswer::recover) {
            auto *page = new FillDocketPage(context, pending.copy.mode, pending.copy.displayName,
                                            pending.copy.model, pending.copy.draftName);
            context.pages->push(page);
            // The old copy goes only once the page has written its own.
            if (page->restoreRecoveryCopy(pending.copy))
                discardDocketRecovery(pending.filePath);
            // Only one copy is opened per start; those after it stay for the next start.
            return;
        }
        // Discard deletes this copy and moves on to the next question.
        discardDocketRecovery(pending.filePath);
    }
}

} // namespace quillbox
