/*
 * Builds and runs the docket filling page: a scrolling column of cards, one per input and
 * signature in fill order, followed by the template's enabled action buttons. Every edit goes
 * straight into the page's own FormModel2 and ends in changed(). That call refills empty defaults,
 * refreshes formulas, updates the cards in place and emits modelChanged(). Signature pads are
 * created once and moved out of the old cards on every rebuild, so their strokes survive. Saved
 * signature PNGs lock the inputs, and clearing takes a Snapshot first so a snack bar can offer
 * Undo. Drafts are written on demand, and a recovery helper pulls recoveryCopy() through a
 * callback.
 */
#include "fill_docket_page.h"

#include "core/docket/completed_dockets.h"
#include "core/docket/docket_names.h"
#include "core/docket/docket_numbers.h"
#include "core/docket/docket_store.h"
#include "core/docket/drafts.h"
#include "core/storage/atomic_file.h"
#include "render/page_capture.h"
#include "render/page_pdf.h"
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
namespace {

// What each numbered input will show once submitted, by widget id; a counter that cannot be
// read shows why.
QHash<QString, QString> nextNumbers(const FormModel2 &model, const StorageLayout &storage,
                                    const QString &series)
{
    QHash<QString, QString> numbers;
    // Without numbered inputs the counters are not read at all. The empty hash makes every card
    // get an empty string from value().
    if (!hasNumberedInputs(model))
        return numbers;
    // The preview runs on a copy so the page's own values stay untouched. previewDocketNumbers
    // fills each numbered input's editableValue using the counters in the quillbox directory.
    FormModel2 numbered = model;
    const Result<void> previewed =
        previewDocketNumbers(numbered, DocketCounters(storage.quillboxDir), series);
    for (const FormWidgetModel &widget : numbered.widgets) {
        // Only inputs with a numbering rule get an entry. When the preview fails, each of them
        // shows the same warning sign followed by the error text instead of a number.
        if (widget.input && !widget.input->numbering.isEmpty())
            numbers.insert(widget.id, previewed ? widget.input->editableValue
                                                : QStringLiteral("⚠ ") + previewed.error());
    }
    return numbers;
}

qint64 nowMs()
{
    // Milliseconds since the Unix epoch, used to stamp suggested draft names.
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// Initialisers run in the header's declaration order, so m_formulas and m_suggestions both see the
// moved-in model. Suggestions are looked up by the template's trimmed name; an unnamed template
// gives an empty name.
FillDocketPage::FillDocketPage(AppContext &context, FillDocketMode mode, QString displayName,
                               FormModel2 model, std::optional<QString> draftName, QWidget *parent)
    : Page(context, parent)
    , m_mode(mode)
    , m_displayName(std::move(displayName))
    , m_model(std::move(model))
    , m_draftName(std::move(draftName))
    , m_formulas(m_model)
    , m_suggestions(ValueSuggestions::forTemplate(context.storage.completeFormsDir,
                                                  m_model.name.value_or(QString()).trimmed()))
    , m_scroll(new QScrollArea(this))
    , m_previewAction(new QAction(this))
    , m_saveAction(new QAction(this))
{
    setObjectName(QStringLiteral("fillDocketPage"));
    AppAnalytics::docketEditorOpened(mode == FillDocketMode::editDraft);
    // Applied once here. restoreRecoveryCopy later replaces the model as a whole, so recovered
    // values are not overwritten by these defaults.
    applyDateTimeDefaults(m_model);

    // There is one pad per signature widget, parented to the page and hidden until a card takes
    // it. m_padOrder keeps model order because m_pads, a std::map, iterates by id.
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::signature)
            continue;
        // A widget without signature properties draws in opaque black.
        const QColor pen =
            QColor::fromRgba(widget.signature ? widget.signature->penColor : opaqueBlack);
        auto *pad = new SignaturePad(pen, this);
        pad->hide();
        m_pads[widget.id] = pad;
        m_padOrder.push_back(widget.id);
    }

    m_previewAction->setObjectName(QStringLiteral("previewAction"));
    m_previewAction->setText(QStringLiteral("👁"));
    connect(m_previewAction, &QAction::triggered, this, &FillDocketPage::openPreview);
    m_saveAction->setObjectName(QStringLiteral("saveDraftAction"));
    m_saveAction->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_saveAction->setText(QStringLiteral("💾"));
    m_saveAction->setShortcut(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &FillDocketPage::saveDraft);
    // Ctrl+S works wherever the focus is on this page, whatever the title bar shows.
    addAction(m_saveAction);

    m_scroll->setObjectName(QStringLiteral("fillScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scroll, 1);
    // Reserved for a banner on platforms that show one; empty on the desktop.
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("bottomBannerArea"));
    // The zero-size widget keeps its slot in the layout without taking any space.
    banner->setFixedSize(0, 0);
    layout->addWidget(banner);
    // retranslate builds the cards, so the page is complete before the recovery helper can ask for
    // a copy.
    retranslate();
    // The recovery helper pulls its copy through this callback. saveDraft and restoreRecoveryCopy
    // later talk to it through m_recovery.
    m_recovery = keepDocketRecovery(this, [this] { return recoveryCopy(); });
}

std::optional<QString> FillDocketPage::helpTopicId() const
{
    return QStringLiteral("dockets.filling_inputs");
}

QList<QAction *> FillDocketPage::appBarActions() const
{
    return {m_previewAction, m_saveAction};
}

void FillDocketPage::retranslate()
{
    const AppLocalizations texts = this->texts();
    m_previewAction->setToolTip(texts.preview());
    // The tooltip is the title followed by the shortcut in the platform's own notation, such as
    // "(Ctrl+S)".
    m_saveAction->setToolTip(texts.saveDraftDocketTitle() + QStringLiteral(" (") +
                             m_saveAction->shortcut().toString(QKeySequence::NativeText) +
                             QLatin1Char(')'));
    // Card labels carry translated texts, so a language change rebuilds every card.
    buildCards();
}

void FillDocketPage::buildCards()
{
    // Read before the old content is deleted, so that a rebuild does not jump back to the top.
    const int scrollPosition = m_scroll->verticalScrollBar()->value();
    // The pads keep their strokes: they move out of the old cards before those go.
    for (auto &[id, pad] : m_pads) {
        if (pad) {
            pad->hide();
            // Reparenting to the page keeps each pad alive when the old content is deleted below.
            // Pads already gone read as null through their QPointer and are skipped.
            pad->setParent(this);
        }
    }
    // Both lists point into the old cards. They are refilled as the new cards are built.
    m_inputEditors.clear();
    m_lockedLabels.clear();
    applyEmptyInputDefaults();
    // The locale may have changed: every result is written again in its number format.
    m_formulas.refresh(m_model, context().settings->locale());
    const AppLocalizations texts = this->texts();

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fillContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(metrics::pageMargins);
    column->setSpacing(metrics::spacingLarge);

    auto *heading = new QLabel(texts.inputsAndSignatures());
    heading->setObjectName(QStringLiteral("inputsHeading"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(metrics::headingFontPx);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    column->addWidget(heading);

    const QHash<QString, QString> numbers =
        nextNumbers(m_model, context().storage, context().settings->docketSeries());
    const std::vector<FormWidgetModel> fields = m_model.orderedInputAndSignatureWidgets();
    if (fields.empty()) {
        auto *none = new QLabel(texts.noInputsOrSignaturesTemplate());
        none->setObjectName(QStringLiteral("noInputsLabel"));
        none->setStyleSheet(
            QStringLiteral("color: %1;").arg(palette::css(palette::mediumEmphasisText)));
        column->addWidget(none);
    }
    for (const FormWidgetModel &widget : fields) {
        const QString id = widget.id;
        if (widget.type == FormWidgetType::signature) {
            // buildSignatureCard hands its locked label back through this out-parameter. Holding
            // it as a QPointer lets changed() toggle it later and skip it once it is deleted.
            QLabel *locked = nullptr;
            column->addWidget(buildSignatureCard(widget, m_pads[id], texts, m_inputsLocked,
                                                 {[this, id] { clearSignature(id); },
                                                  [this, id] { saveAndLockSingleSignature(id); }},
                                                 locked));
            m_lockedLabels.emplace_back(locked);
            continue;
        }
        // A widget without input properties gets its card from a default FormInputProps. Its edits
        // are dropped, because inputOf returns null for it.
        const FormInputProps fallback;
        const FormInputProps *input = inputOf(id);
        InputCardEditors editors;
        column->addWidget(buildInputCard(
            widget, input ? *input : fallback, numbers.value(id), texts, m_inputsLocked,
            {[this, id](const QString &value) {
                 // The id is captured, not a pointer, because the model may be replaced by
                 // saveDraft or restoreRecoveryCopy while the card lives. The input is therefore
                 // looked up again on every edit.
                 FormInputProps *target = inputOf(id);
                 if (!target)
                     return;
                 target->editableValue = value;
                 m_formulas.typed(m_model, id, context().settings->locale());
                 // Typing is shown by the field itself; a picked value is shown by
                 // the cards.
                 const bool typed = target->defaultMode != DefaultTextMode::date &&
                                    target->defaultMode != DefaultTextMode::time;
                 // With false, the other input cards are not rewritten, so the field being typed
                 // into is left alone. changed() still updates calculated results and fit
                 // warnings.
                 changed(!typed);
                 if (typed)
                     updateSuggestions(id);
             },
             [this, id] {
                 FormInputProps *target = inputOf(id);
                 // A new line is refused once the value holds nine line breaks, so a value has at
                 // most ten lines. For example, a value with nine breaks stays as it is.
                 if (!target || target->editableValue.count(QLatin1Char('\n')) >= 9)
                     return;
                 target->editableValue += QLatin1Char('\n');
                 changed();
             }},
            editors));
        // Filled by buildInputCard through its out-parameter; changed() later finds the card by
        // its widgetId.
        m_inputEditors.push_back(editors);
    }

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::cardBorder)));
    column->addWidget(divider);
    addActionButtons(column);
    column->addStretch(1);

    // The list is as wide as the window allows, up to a comfortable reading width.
    auto *centring = new QWidget;
    auto *centringLayout = new QHBoxLayout(centring);
    centringLayout->setContentsMargins(0, 0, 0, 0);
    // The row spans the scroll area while the content is capped at contentMaxWidth.
    content->setMaximumWidth(metrics::contentMaxWidth);
    centringLayout->addWidget(content);
    // Results and fit warnings are put on the new editors before the content is shown.
    updateCalculatedCards();
    updateFitWarnings();
    // takeWidget gives back ownership of the old content, which is deleted together with its
    // cards. The pads were moved out of it above.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(centring);
    // Restored after the new content is set, so the list stays where the user left it.
    m_scroll->verticalScrollBar()->setValue(scrollPosition);
}

void FillDocketPage::applyEmptyInputDefaults()
{
    // An emptied input shows its default again, as a freshly built card would.
    for (FormWidgetModel &widget : m_model.widgets) {
        // Only plain inputs are touched here. An input the user emptied gets defaultValueForInput
        // again, so an emptied date field refills at the next change.
        if (widget.type == FormWidgetType::input && widget.input &&
            widget.input->editableValue.isEmpty())
            widget.input->editableValue = defaultValueForInput(*widget.input);
    }
}

void FillDocketPage::changed(bool updateCards)
{
    if (updateCards) {
        applyEmptyInputDefaults();
        m_formulas.refresh(m_model, context().settings->locale());
        const FormInputProps fallback;
        // Each card is rewritten from the model, looked up by widget id, together with the lock
        // state.
        for (const InputCardEditors &editors : m_inputEditors) {
            const FormInputProps *input = inputOf(editors.widgetId);
            updateInputCard(editors, input ? *input : fallback, m_inputsLocked);
        }
        // Locked labels are visible only while saved signatures lock the inputs. Labels already
        // deleted are skipped.
        for (const QPointer<QLabel> &locked : m_lockedLabels) {
            if (locked)
                locked->setVisible(m_inputsLocked);
        }
    }
    updateCalculatedCards();
    updateFitWarnings();
    emit modelChanged();
}

void FillDocketPage::updateCalculatedCards()
{
    if (!m_formulas.any())
        return;
    const AppLocale locale = context().settings->locale();
    const AppLocalizations texts = this->texts();
    for (const InputCardEditors &editors : m_inputEditors) {
        if (!editors.calculated)
            continue;
        const FormWidgetModel *widget = m_model.findWidget(editors.widgetId);
        const FormulaValue *value = m_formulas.sheet().value(editors.widgetId);
        if (!widget || !value)
            continue;
        // A copy of the error, so that renaming it below leaves the formula sheet unchanged.
        std::optional<FormulaError> error = value->error;
        // The card names the input at fault as its own card does.
        if (error && (error->code == FormulaErrorCode::notANumber ||
                      error->code == FormulaErrorCode::dependsOnError)) {
            // The first widget whose inputName matches supplies the card label. If none matches,
            // the formula's own name stays.
            for (const FormWidgetModel &other : m_model.widgets) {
                if (other.input && other.input->inputName == error->name) {
                    error->name = inputCardLabel(*other.input, texts);
                    break;
                }
            }
        }
        showCalculatedResult(editors, shownInputValue(*widget, locale),
                             error ? formulaErrorText(*error, texts, widget->input->formula)
                                   : QString());
    }
}

void FillDocketPage::updateFitWarnings()
{
    const AppLocale locale = context().settings->locale();
    for (const InputCardEditors &editors : m_inputEditors) {
        const FormWidgetModel *widget = m_model.findWidget(editors.widgetId);
        // A widget that is missing, or has no input, counts as fitting, so no warning is shown for
        // it.
        showInputFits(editors, !widget || !widget->input ||
                                   inputValueFitsBox(*widget, shownInputValue(*widget, locale)));
    }
}

void FillDocketPage::addActionButtons(QVBoxLayout *layout)
{
    std::vector<FormButtonModel> buttons = m_model.buttons;
    // The sort works on a copy. stable_sort keeps template order among buttons with equal order
    // values.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto &a, const auto &b) { return a.order < b.order; });
    for (const FormButtonModel &button : buttons) {
        // Save-signature buttons are left out because signature cards carry their own save action;
        // disabled buttons are left out too.
        if (button.type == FormButtonType::saveSignature || !button.enabled)
            continue;
        auto *push = new QPushButton(labelForButton(button.type));
        push->setObjectName(toString(button.type) + QStringLiteral("Button"));
        push->setFixedHeight(metrics::actionButtonHeight);
        push->setProperty("role", "primary");
        switch (button.type) {
        case FormButtonType::clearSignature:
            connect(push, &QPushButton::clicked, this, &FillDocketPage::clearSignatures);
            break;
        case FormButtonType::clearForm:
            connect(push, &QPushButton::clicked, this, &FillDocketPage::clearForm);
            break;
        case FormButtonType::saveForm:
            connect(push, &QPushButton::clicked, this, &FillDocketPage::submit);
            break;
        // Filtered out above; listed so the switch names every button type.
        case FormButtonType::saveSignature:
            break;
        }
        layout->addWidget(push);
    }
}

QString FillDocketPage::labelForButton(FormButtonType type) const
{
    const AppLocalizations texts = this->texts();
    switch (type) {
    case FormButtonType::saveSignature:
        return texts.saveSignature();
    case FormButtonType::clearSignature:
        return texts.clearSignatures();
    case FormButtonType::clearForm:
        return texts.clearForm();
    case FormButtonType::saveForm:
        return texts.submit();
    }
    // Reached only for a value outside the enumerators.
    return {};
}

FormInputProps *FillDocketPage::inputOf(const QString &widgetId)
{
    FormWidgetModel *widget = m_model.findWidget(widgetId);
    // Null when the id is unknown or the widget has no input properties.
    return widget && widget->input ? &*widget->input : nullptr;
}

bool FillDocketPage::canLeave()
{
    // Set after a successful submission, so the page can close without asking.
    if (m_exitAllowed)
        return true;
    const AppLocalizations texts = this->texts();
    return askQuestion(this, {texts.discardChangesTitle(), texts.discardDocketChangesMessage(),
                              texts.cancel(), texts.leave(), true});
}

FillDocketPage::Snapshot FillDocketPage::snapshot() const
{
    // Captures input values, each pad's strokes, the saved PNGs and the lock. The model's
    // structure is not copied, so restore only touches ids that still exist.
    Snapshot state;
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type == FormWidgetType::input && widget.input)
            state.values[widget.id] = widget.input->editableValue;
    }
    for (const auto &[id, pad] : m_pads) {
        if (pad)
            state.strokes[id] = pad->strokes();
    }
    state.signaturePngs = m_signaturePngs;
    state.inputsLocked = m_inputsLocked;
    return state;
}

void FillDocketPage::restore(const Snapshot &state)
{
    for (const auto &[id, value] : state.values) {
        // Values for ids no longer in the model are skipped.
        if (FormInputProps *input = inputOf(id))
            input->editableValue = value;
    }
    for (const auto &[id, strokes] : state.strokes) {
        // Strokes go back into the same pad objects, so the signature cards show them without a
        // rebuild.
        if (SignaturePad *pad = m_pads[id])
            pad->setStrokes(strokes);
    }
    m_signaturePngs = state.signaturePngs;
    m_inputsLocked = state.inputsLocked;
    // The full update shows the restored values and the restored lock on every card.
    changed();
}

void FillDocketPage::offerUndo(const QString &message, const Snapshot &before)
{
    QPointer<FillDocketPage> guard(this);
    // The undo action may fire after the page is gone or hidden under another page. The guard and
    // the visibility check make it do nothing in that case.
    SnackBar::show(this, message, texts().undo(), [guard, before] {
        if (guard && guard->isVisible())
            guard->restore(before);
    });
}

void FillDocketPage::clearForm()
{
    const Snapshot before = snapshot();
    for (FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input)
            continue;
        const DefaultTextMode mode = widget.input->defaultMode;
        // Date and time inputs go back to their defaults; every other input is emptied. changed()
        // then refills any emptied input that has a default of its own.
        widget.input->editableValue = mode == DefaultTextMode::date || mode == DefaultTextMode::time
                                          ? defaultValueForInput(*widget.input)
                                          : QString();
    }
    // Also clears the saved PNGs and unlocks the inputs.
    forgetSignatures();
    changed();
    offerUndo(texts().formClearedMessage(), before);
}

std::optional<QString> FillDocketPage::draftNameForImages() const
{
    // The draft name is passed on to the preview and to rendering only in editDraft mode; in every
    // other mode it is empty.
    return m_mode == FillDocketMode::editDraft ? m_draftName : std::nullopt;
}

void FillDocketPage::openPreview()
{
    // The preview shows the docket as it would be submitted now: with its next numbers.
    FormModel2 shown = m_model;
    // Any failure is ignored, and the preview opens either way.
    if (hasNumberedInputs(shown))
        (void)previewDocketNumbers(shown, DocketCounters(context().storage.quillboxDir),
                                   context().settings->docketSeries());
    // Only saved signature PNGs are passed on; strokes not yet saved do not appear in the preview.
    context().pages->push(new DocketPreviewPage(context(), m_displayName, shown, m_signaturePngs,
                                                draftNameForImages()));
}

void FillDocketPage::clearSignature(const QString &widgetId)
{
    if (SignaturePad *pad = m_pads[widgetId])
        pad->clear();
    m_signaturePngs.remove(widgetId);
    // Clearing the last saved signature unlocks the inputs. While any other signature is still
    // saved, the lock holds.
    if (m_signaturePngs.isEmpty())
        m_inputsLocked = false;
    changed();
}

void FillDocketPage::saveAndLockSingleSignature(const QString &widgetId)
{
    SignaturePad *pad = m_pads[widgetId];
    if (!pad)
        return;
    // An empty pad and a failed export are both reported as no signature.
    const std::optional<QByteArray> png = pad->isEmpty() ? std::nullopt : pad->exportPng();
    if (!png) {
        SnackBar::show(this, texts().noSignatureDetected());
        return;
    }
    m_signaturePngs.insert(widgetId, *png);
    // Saving any single signature locks every input.
    m_inputsLocked = true;
    changed();
    SnackBar::show(this, texts().signatureSavedLockedMessage());
}

void FillDocketPage::saveSignatures()
{
    SignaturePngs saved;
    // Pads are visited in model order. Empty pads and failed exports are skipped, and the result
    // replaces the previous set rather than adding to it.
    for (const QString &id : m_padOrder) {
        SignaturePad *pad = m_pads[id];
        if (!pad || pad->isEmpty())
            continue;
        if (std::optional<QByteArray> png = pad->exportPng())
            saved.insert(id, *png);
    }
    m_signaturePngs = saved;
    // The lock is set even when no pad had strokes. In that case, allSignaturesPresent still
    // refuses Submit.
    m_inputsLocked = true;
    changed();
    SnackBar::show(this, texts().signaturesSavedMessage());
}

void FillDocketPage::forgetSignatures()
{
    // Does not call changed(); each caller does that after taking its snapshot.
    for (auto &[id, pad] : m_pads) {
        if (pad)
            pad->clear();
    }
    m_signaturePngs.clear();
    m_inputsLocked = false;
}

void FillDocketPage::clearSignatures()
{
    // Taken before anything is cleared, so that Undo can bring it all back.
    const Snapshot before = snapshot();
    forgetSignatures();
    changed();
    offerUndo(texts().signaturesClearedMessage(), before);
}

bool FillDocketPage::allSignaturesPresent() const
{
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::signature)
            continue;
        const auto pad = m_pads.find(widget.id);
        // A signature counts only when its pad exists, has strokes and has a saved PNG.
        if (pad == m_pads.end() || !pad->second || pad->second->isEmpty() ||
            !m_signaturePngs.contains(widget.id))
            return false;
    }
    return true;
}

void FillDocketPage::saveDraft()
{
    const AppLocalizations texts = this->texts();
    QPointer<FillDocketPage> guard(this);
    const QString suggested =
        m_draftName.value_or(timestampedName(QStringLiteral("draft_"), nowMs()));
    const std::optional<QString> name =
        askText(this, {texts.saveDraftDocketTitle(), texts.draftName(), suggested, texts.cancel(),
                       texts.save(), folderNameCheck(texts)});
    // The page may be deleted while the dialog is open. A cancelled or empty name saves nothing.
    if (!guard || !name || name->isEmpty())
        return;
    const StorageLayout &storage = context().storage;
    // Nothing is written when the draft's path contains a link.
    if (draftPathHasLink(storage, *name)) {
        SnackBar::show(this, texts.draftFolderIsLinkMessage(*name));
        return;
    }
    // The user may decline to replace an existing folder. The guard is checked again after that
    // dialog.
    if (!confirmOverwriteDirectoryIfExists(this, draftFolderPath(storage, *name),
                                           QStringLiteral("draft docket")) ||
        !guard)
        return;
    Result<FormModel2> saved = writeDraft(storage, m_model, *name, m_draftName);
    if (!saved) {
        SnackBar::show(this, QStringLiteral("Error saving draft: ") + saved.error());
        return;
    }
    // The model as saved replaces the page's model, so later edits continue from it.
    m_model = std::move(saved).value();
    changed();
    // Marks the current state as saved for the recovery helper.
    m_recovery->saved();
    SnackBar::show(this, texts.draftSavedMessage());
}

DocketRecoveryCopy FillDocketPage::recoveryCopy() const
{
    // padStrokes starts empty and is filled below. Only pads with strokes are included, each
    // stroke stored as a list of points.
    DocketRecoveryCopy copy{m_mode, m_displayName, m_draftName, m_model, m_signaturePngs,
                            {},     m_inputsLocked};
    for (const auto &[id, pad] : m_pads) {
        if (!pad || pad->isEmpty())
            continue;
        QList<QList<QPointF>> &strokes = copy.padStrokes[id];
        for (const SignatureStroke &stroke : pad->strokes())
            strokes.append(QList<QPointF>(stroke.points.begin(), stroke.points.end()));
    }
    return copy;
}

Result<void> FillDocketPage::restoreRecoveryCopy(const DocketRecoveryCopy &copy)
{
    // Taken as it was: the defaults the constructor applied would replace recovered dates.
    m_model = copy.model;
    m_inputsLocked = copy.inputsLocked;
    m_signaturePngs.clear();
    // Only ids that have a pad on this page are taken from the copy. A pad with no strokes in the
    // copy is given an empty list.
    for (const auto &[id, pad] : m_pads) {
        if (copy.signaturePngs.contains(id))
            m_signaturePngs.insert(id, copy.signaturePngs.value(id));
        std::vector<SignatureStroke> strokes;
        for (const QList<QPointF> &points : copy.padStrokes.value(id))
            strokes.push_back({std::vector<QPointF>(points.begin(), points.end())});
        if (pad)
            pad->setStrokes(std::move(strokes));
    }
    changed();
    // A fresh recovery copy is written at once, and the result of that write is returned.
    return m_recovery->writeNow(true);
}

} // namespace quillbox
