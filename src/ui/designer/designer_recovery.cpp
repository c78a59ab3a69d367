/*
 * Ties the designer to the shared recovery store. keepTemplateRecovery attaches a RecoveryKeeper
 * to a page, offerTemplateRecovery walks the copies found in the recovery folder, and
 * askSaveBeforeClosing asks what to do with unsaved changes. The keeper is parented to the page,
 * so it is deleted with the page. It is fed by the document's changed signal and by the
 * application's aboutToQuit. Template copies share the docket folder and are told apart by
 * templateRecoveryPrefix.
 */
#include "designer_recovery.h"

#include "core/model/template_recovery.h"
#include "ui/designer/designer_page.h"
#include "ui/docket/docket_recovery.h"
#include "ui/shell/app_context.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillbox {

RecoveryKeeper *keepTemplateRecovery(DesignerPage *page)
{
    // The lambda reads page->recoveryCopy() each time it runs, not once here, so whatever the
    // keeper writes comes from the page's current state.
    auto *keeper = new RecoveryKeeper(
        docketRecoveryFolder(page->context()), QLatin1String(templateRecoveryPrefix),
        [page] { return encodeTemplateRecoveryCopy(page->recoveryCopy()); }, page);
    QObject::connect(&page->document(), &TemplateDocument::changed, keeper,
                     [keeper] { keeper->changed(); });
    // Quitting without the close question (the session ends) is no decision to drop the work.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, keeper,
                     [keeper] { keeper->keepOnDestruction(); });
    return keeper;
}

void offerTemplateRecovery(AppContext &context, QWidget *parent)
{
    // The parent may be destroyed while a question is open. The guard lets the loop stop instead
    // of using the parent after that.
    QPointer<QWidget> guard(parent);
    for (const PendingRecoveryFile &pending :
         pendingRecoveryFiles(docketRecoveryFolder(context), QLatin1String(templateRecoveryPrefix),
                              maxTemplateRecoveryBytes())) {
        const Result<TemplateRecoveryCopy> copy = decodeTemplateRecoveryCopy(pending.bytes);
        if (!copy) {
            qDebug().noquote() << "Removing recovery copy" << pending.filePath << copy.error();
            discardRecoveryFile(pending.filePath);
            continue;
        }
        const AppLocalizations texts = context.texts();
        // Falls back from the model's name, to the template's name, to the generic edit-form
        // title.
        const QString name =
            copy->model.name.value_or(copy->templateName.value_or(texts.editForm()));
        const RecoveryAnswer answer = askRecoverQuestion(
            parent, texts, texts.recoverTemplateTitle(), texts.recoverTemplateMessage(name),
            QStringLiteral("recoverTemplateDialog"));
        // Later ends the whole walk, leaving this copy and every remaining one in place.
        if (!guard || answer == RecoveryAnswer::later)
            return;
        if (answer == RecoveryAnswer::recover) {
            // At most one copy is recovered per call: the function returns right after opening it.
            auto *page = new DesignerPage(context, copy->model, copy->templateName);
            context.pages->push(page);
            // The old copy goes only once the page has written its own.
            if (page->restoreRecoveryCopy())
                discardRecoveryFile(pending.filePath);
            return;
        }
        // Any answer other than recover or later discards this copy, and the walk moves on to the
        // next one.
        discardRecoveryFile(pending.filePath);
    }
}

CloseAnswer askSaveBeforeClosing(QWidget *parent, const AppLocalizations &texts)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("closeDesignerDialog"));
    // Save is the default: Enter must never throw work away.
    const DialogButtons buttons = makeDialogButtons(&dialog, texts.cancel(), texts.save(),
                                                    "primary", QStringLiteral("saveButton"));
    auto *discard = new QPushButton(texts.discard(), &dialog);
    discard->setObjectName(QStringLiteral("discardButton"));
    discard->setProperty("role", "destructive");
    discard->setAutoDefault(false);
    // Discard goes into the button row just before Save.
    buttons.row->insertWidget(buttons.row->indexOf(buttons.confirm), discard);
    // Starts as cancel, so closing the dialog any way other than the two buttons counts as cancel.
    CloseAnswer answer = CloseAnswer::cancel;
    QObject::connect(discard, &QPushButton::clicked, &dialog, [&] {
        answer = CloseAnswer::discard;
        dialog.accept();
    });
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        answer = CloseAnswer::save;
        dialog.accept();
    });
    layOutQuestion(&dialog, texts.discardChangesTitle(), texts.discardTemplateChangesMessage(),
                   buttons.row);
    dialog.exec();
    return answer;
}

} // namespace quillbox
