// Submitting a filled docket: the checks before it, then rendering and storing it in the
// background.

#include "ui/docket/fill_docket_page.h"

#include "core/docket/completed_dockets.h"
#include "core/docket/docket_names.h"
#include "core/docket/docket_store.h"
#include "core/docket/drafts.h"
#include "ui/completed/docket_share.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/docket_recovery.h"
#include "ui/docket/docket_submission.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/background_work.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/formula_texts.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/palette.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/text_dialog.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {

void FillDocketPage::submit()
{
    // Submit again while a submission renders or writes: the first one goes on.
    if (m_submission || !readyToSubmit())
        return;
    QPointer<FillDocketPage> guard(this);
    const AppLocalizations texts = this->texts();
    // Whether signatures exist and whether the template has its own save-signature button decide
    // whether Submit saves them itself.
    const bool hasSignatures =
        std::any_of(m_model.widgets.begin(), m_model.widgets.end(),
                    [](const auto &widget) { return widget.type == FormWidgetType::signature; });
    const bool saveSignatureEnabled =
        std::any_of(m_model.buttons.begin(), m_model.buttons.end(), [](const auto &button) {
            return button.type == FormButtonType::saveSignature && button.enabled;
        });
    // A submission stopped by the user leaves the page as it was before Submit.
    m_beforeSubmit = snapshot();
    // Without signatures there is nothing to save, and nothing to lock the inputs.
    if (hasSignatures && !saveSignatureEnabled)
        saveSignatures();
    // saveSignatures ends in changed() and a snack bar, so the page is checked before going on.
    if (!guard)
        return;
    // With a save-signature button, the user must already have saved and locked. For example,
    // signatures that were drawn but never saved stop here.
    if (hasSignatures && !m_inputsLocked) {
        SnackBar::show(this, texts.saveLockBeforeSubmitMessage());
        return;
    }
    if (hasSignatures && !allSignaturesPresent()) {
        SnackBar::show(this, texts.signatureEmptyBeforeSubmitMessage());
        return;
    }

    const std::optional<QString> typed = askText(
        this, {texts.nameThisDocket(),
               texts.docketName(),
               timestampedName(QStringLiteral("docket_"), QDateTime::currentMSecsSinceEpoch()),
               texts.cancel(),
               texts.ok(),
               {}});
    if (!guard)
        return;
    // A cancel or an empty name rolls back the saved signatures and the lock that Submit may have
    // set.
    if (!typed || typed->isEmpty()) {
        submissionStopped();
        return;
    }
    // The typed name is passed through sanitizeDocketName, together with the current time, before
    // any file path is built from it.
    const QString name = sanitizeDocketName(*typed, QDateTime::currentMSecsSinceEpoch());

    RenderOptions options;
    options.locale = context().settings->locale();
    options.draftName = draftNameForImages();
    // Only saved signature PNGs are drawn, decoded against the model.
    options.signatures = decodeSignatures(m_signaturePngs, m_model);
    // A large page takes seconds to draw and encode: on a worker, with a progress window.
    m_submission =
        std::make_shared<DocketSubmission>(context().storage, m_model, std::move(options),
                                           thisComputer(context().settings->docketSeries()));
    // Step one on the worker is the picture check; submitChecked continues on the page afterwards.
    runInBackground(
        this, QString(),
        [submission = m_submission](const WorkProgress &progress) {
            submission->checkPictures(progress);
        },
        [this, name] { submitChecked(name); });
}

bool FillDocketPage::readyToSubmit()
{
    const AppLocalizations texts = this->texts();
    QStringList failed;
    QStringList empty;
    std::optional<QString> first;
    for (const InputCardEditors &editors : m_inputEditors) {
        const FormInputProps *input = inputOf(editors.widgetId);
        if (!input)
            continue;
        const FormulaValue *value = m_formulas.sheet().value(editors.widgetId);
        // A calculated input whose result has an error counts as failed. A required input that is
        // blank after trimming counts as empty, except numbered inputs, which are never counted as
        // empty.
        if (input->isCalculated() && value && !value->ok())
            failed.append(inputCardLabel(*input, texts));
        else if (input->required && input->numbering.isEmpty() &&
                 input->editableValue.trimmed().isEmpty())
            empty.append(inputCardLabel(*input, texts));
        else
            continue;
        // first is the earliest offending card in card order, of either kind.
        if (!first)
            first = editors.widgetId;
    }
    if (!first)
        return true;
    const QString separator = QStringLiteral(", ");
    // Formula errors take precedence. With a failed Total and an empty Name, only the formula
    // message naming Total is shown.
    SnackBar::show(this, !failed.isEmpty() ? texts.formulaErrorsBeforeSubmit(failed.join(separator))
                                           : texts.requiredInputsEmpty(empty.join(separator)));
    for (const InputCardEditors &editors : m_inputEditors) {
        if (editors.widgetId != *first)
            continue;
        // Focus goes to the text field, else to the picker, else to the calculated display.
        QWidget *field = editors.text     ? static_cast<QWidget *>(editors.text)
                         : editors.picker ? static_cast<QWidget *>(editors.picker)
                                          : editors.calculated;
        if (field) {
            m_scroll->ensureWidgetVisible(field);
            field->setFocus(Qt::OtherFocusReason);
        }
    }
    return false;
}

void FillDocketPage::submissionStopped()
{
    m_submission.reset();
    if (!m_beforeSubmit)
        return;
    // Only the saved PNGs and the lock come back from the snapshot; typed values stay as they are.
    m_signaturePngs = m_beforeSubmit->signaturePngs;
    m_inputsLocked = m_beforeSubmit->inputsLocked;
    changed();
}

void FillDocketPage::submissionFailed(const QString &error)
{
    // Unlike a stop, a failure leaves the signatures saved and the inputs locked, as Submit left
    // them.
    m_submission.reset();
    SnackBar::show(this, QStringLiteral("Submit failed: ") + error);
}

void FillDocketPage::submitChecked(const QString &name)
{
    QPointer<FillDocketPage> guard(this);
    const AppLocalizations texts = this->texts();
    // A picture that exists but cannot be drawn would be missing from the stored docket
    // without a trace: the user decides first.
    if (const QStringList problems = m_submission->problems(); !problems.isEmpty()) {
        const bool accepted =
            askQuestion(this, {texts.imagesNotDrawableTitle(),
                               texts.imagesNotDrawableMessage(problems.join(QLatin1Char('\n'))),
                               texts.cancel(), texts.submit(), false, true});
        // The dialog may outlive the page.
        if (!guard)
            return;
        if (!accepted) {
            submissionStopped();
            return;
        }
    }
    // Both questions are asked before anything is written, so a refusal leaves both files as they
    // were.
    const QString target = completedDocketPath(context().storage, name);
    // Both questions come before anything is written: a refusal leaves both files as they were.
    const bool keepPdf = context().settings->keepDocketPdf();
    const auto confirmed = [&] {
        // The guard is checked after each dialog. The PDF's path is asked about only when the PDF
        // is kept.
        if (!guard || !confirmOverwriteFileIfExists(this, target) || !guard)
            return false;
        return !keepPdf || (confirmOverwriteFileIfExists(this, completedPdfPath(target)) && guard);
    };
    if (!confirmed()) {
        // Nothing was written, so the page only rolls back. If the page is gone, there is nothing
        // to update.
        if (guard)
            submissionStopped();
        return;
    }
    runInBackground(
        this, QString(),
        [submission = m_submission, name, keepPdf](const WorkProgress &progress) {
            // replace is passed because the user has already agreed to overwrite any existing
            // files.
            return submission->store(name, ExistingDocket::replace, keepPdf, progress);
        },
        [this, name](const Result<DocketSubmission::Submitted> &submitted) {
            if (!submitted) {
                submissionFailed(submitted.error());
                return;
            }
            // The stored PNG path is the target to share, along with any PDF that was drawn but
            // not kept.
            submitWritten(name, submitted->stored.pngPath, submitted->unkeptPdf);
        });
}

void FillDocketPage::submitWritten(const QString &name, const QString &target,
                                   const QByteArray &unkeptPdf)
{
    // The docket is stored, so the submission ends here before sharing starts.
    m_submission.reset();
    QPointer<FillDocketPage> guard(this);
    // The docket is stored: a share that cannot be prepared or fails is reported, and the page
    // closes all the same, as after any submission.
    PlatformServices *platform = context().platform;
    const Result<ShareRequest> request = completedDocketShare(
        target, QStringLiteral("Quillbox docket: ") + name, platform->cacheDir(), unkeptPdf);
    const Result<void> shared =
        request ? platform->share(this, *request) : Result<void>(fail(request.error()));
    if (!guard)
        return;
    if (!shared) {
        submissionFailed(shared.error());
        return;
    }
    if (!guard)
        return;
    AppAnalytics::docketEditorOpened(m_mode == FillDocketMode::editDraft);
    // Lets canLeave pass without the discard question, then the stack returns to its first page.
    m_exitAllowed = true;
    PageStack *pages = context().pages;
    pages->popToFirst();
    SnackBar::show(pages, QStringLiteral("Docket submitted and/or saved in Completed Dockets"));
}

} // namespace quillbox
