#include "fill_docket_page.h"

#include "core/docket/docket_names.h"
#include "core/docket/drafts.h"
#include "core/storage/atomic_file.h"
#include "core/storage/folder_names.h"
#include "render/page_capture.h"
#include "ui/docket/docket_preview_page.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/cards.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/page_stack.h"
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {
namespace {

QLabel *makeFieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("fieldLabel"));
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

FillDocketPage::FillDocketPage(AppContext &context, FillDocketMode mode, QString displayName,
                               FormModel2 model, std::optional<QString> draftName, QWidget *parent)
    : Page(context, parent)
    , m_mode(mode)
    , m_displayName(std::move(displayName))
    , m_model(std::move(model))
    , m_draftName(std::move(draftName))
    , m_scroll(new QScrollArea(this))
    , m_previewAction(new QAction(this))
    , m_saveAction(new QAction(this))
{
    setObjectName(QStringLiteral("fillDocketPage"));
    AppAnalytics::docketEditorOpened(mode == FillDocketMode::editDraft);
    applyDateTimeDefaults(m_model);

    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::signature)
            continue;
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
    connect(m_saveAction, &QAction::triggered, this, &FillDocketPage::saveDraft);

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
    banner->setFixedSize(0, 0);
    layout->addWidget(banner);
    retranslate();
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
    m_saveAction->setToolTip(texts.saveDraftDocketTitle());
    rebuild();
}

void FillDocketPage::requestRebuild()
{
    // Deferred: the widget that asked may still be running the code that asked.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void FillDocketPage::rebuild()
{
    m_rebuildPending = false;
    const int scrollPosition =
        m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    for (auto &[id, pad] : m_pads) {
        if (pad) {
            pad->hide();
            pad->setParent(this);
        }
    }
    const AppLocalizations texts = this->texts();

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fillContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto *heading = new QLabel(texts.inputsAndSignatures());
    heading->setObjectName(QStringLiteral("inputsHeading"));
    QFont headingFont = heading->font();
    headingFont.setPixelSize(18);
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    column->addWidget(heading);

    const std::vector<FormWidgetModel> fields = m_model.orderedInputAndSignatureWidgets();
    if (fields.empty()) {
        auto *none = new QLabel(texts.noInputsOrSignaturesTemplate());
        none->setObjectName(QStringLiteral("noInputsLabel"));
        none->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 138);"));
        column->addWidget(none);
    }
    for (const FormWidgetModel &widget : fields) {
        column->addWidget(widget.type == FormWidgetType::signature ? buildSignatureCard(widget)
                                                                   : buildInputCard(widget));
    }

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #DDE3EA;"));
    column->addWidget(divider);
    addActionButtons(column);
    column->addStretch(1);

    // The list is as wide as the window allows, up to a comfortable reading width.
    auto *centring = new QWidget;
    auto *centringLayout = new QHBoxLayout(centring);
    centringLayout->setContentsMargins(0, 0, 0, 0);
    content->setMaximumWidth(760);
    centringLayout->addWidget(content);
    delete m_scroll->takeWidget();
    m_scroll->setWidget(centring);
    m_scroll->verticalScrollBar()->setValue(scrollPosition);
}

QWidget *FillDocketPage::buildInputCard(const FormWidgetModel &widget)
{
    const QString id = widget.id;
    FormInputProps *props = inputOf(id);
    FormInputProps fallback;
    FormInputProps &input = props ? *props : fallback;
    if (input.editableValue.isEmpty())
        input.editableValue = defaultValueForInput(input);

    QFrame *card = makeCard(QStringLiteral("inputCard_") + id);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    const QString label = !input.label.isEmpty()       ? input.label
                          : !input.inputName.isEmpty() ? input.inputName
                                                       : texts().inputWidgetType();
    layout->addWidget(makeFieldLabel(label));

    const auto setValue = [this, id](const QString &value) {
        if (FormInputProps *target = inputOf(id))
            target->editableValue = value;
    };
    if (input.defaultMode == DefaultTextMode::date || input.defaultMode == DefaultTextMode::time) {
        const auto kind = input.defaultMode == DefaultTextMode::date ? PickerField::Kind::date
                                                                     : PickerField::Kind::time;
        layout->addWidget(
            new PickerField(kind, input, !m_inputsLocked, [this, setValue](const QString &value) {
                setValue(value);
                requestRebuild();
            }));
        return card;
    }

    auto *field = new InputTextField(input, setValue);
    field->setEnabled(!m_inputsLocked);
    layout->addWidget(field);
    if (input.keyboard == InputKeyboardType::number) {
        auto *newLine = new QToolButton;
        newLine->setObjectName(QStringLiteral("insertNewLineButton"));
        newLine->setText(QStringLiteral("↵"));
        newLine->setToolTip(texts().inputInsertNewLine());
        newLine->setEnabled(!m_inputsLocked);
        connect(newLine, &QToolButton::clicked, this, [this, id] {
            FormInputProps *target = inputOf(id);
            if (!target || target->editableValue.count(QLatin1Char('\n')) >= 9)
                return;
            target->editableValue += QLatin1Char('\n');
            requestRebuild();
        });
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(newLine);
        layout->addLayout(row);
    }
    return card;
}

QWidget *FillDocketPage::buildSignatureCard(const FormWidgetModel &widget)
{
    const QString id = widget.id;
    const AppLocalizations texts = this->texts();
    QFrame *card = makeCard(QStringLiteral("signatureCard_") + id);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    const QString label = widget.signature && !widget.signature->label.isEmpty()
                              ? widget.signature->label
                              : texts.signatureWidgetType();
    layout->addWidget(makeFieldLabel(label));

    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("signatureFrame"));
    frame->setStyleSheet(QStringLiteral("#signatureFrame { background: white; border: 1px solid "
                                        "rgba(0, 0, 0, 138); border-radius: 6px; }"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    if (SignaturePad *pad = m_pads[id]) {
        frameLayout->addWidget(pad);
        pad->show();
    }
    layout->addWidget(frame);

    auto *row = new QHBoxLayout;
    auto *clear = new QPushButton(texts.clear());
    clear->setObjectName(QStringLiteral("clearPadButton"));
    clear->setFlat(true);
    connect(clear, &QPushButton::clicked, this, [this, id] { clearSignature(id); });
    auto *save = new QPushButton(texts.saveLock());
    save->setObjectName(QStringLiteral("saveLockButton"));
    save->setProperty("role", "primary");
    connect(save, &QPushButton::clicked, this, [this, id] { saveAndLockSingleSignature(id); });
    row->addWidget(clear);
    row->addWidget(save);
    if (m_inputsLocked) {
        auto *locked = new QLabel(texts.locked());
        locked->setObjectName(QStringLiteral("lockedLabel"));
        locked->setStyleSheet(QStringLiteral("color: #D32F2F; font-weight: 600;"));
        row->addWidget(locked);
    }
    row->addStretch();
    layout->addLayout(row);

    auto *hint = new QLabel(texts.signatureLockHint());
    hint->setObjectName(QStringLiteral("signatureHint"));
    hint->setWordWrap(true);
    QFont hintFont = hint->font();
    hintFont.setPixelSize(12);
    hint->setFont(hintFont);
    hint->setStyleSheet(QStringLiteral("color: #6B7280;"));
    layout->addWidget(hint);
    return card;
}

void FillDocketPage::addActionButtons(QVBoxLayout *layout)
{
    std::vector<FormButtonModel> buttons = m_model.buttons;
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto &a, const auto &b) { return a.order < b.order; });
    for (const FormButtonModel &button : buttons) {
        if (button.type == FormButtonType::saveSignature || !button.enabled)
            continue;
        auto *push = new QPushButton(labelForButton(button.type));
        push->setObjectName(toString(button.type) + QStringLiteral("Button"));
        push->setFixedHeight(48);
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
    return {};
}

FormInputProps *FillDocketPage::inputOf(const QString &widgetId)
{
    FormWidgetModel *widget = m_model.findWidget(widgetId);
    return widget && widget->input ? &*widget->input : nullptr;
}

bool FillDocketPage::canLeave()
{
    if (m_exitAllowed)
        return true;
    const AppLocalizations texts = this->texts();
    return askQuestion(this, {texts.discardChangesTitle(), texts.discardDocketChangesMessage(),
                              texts.cancel(), texts.leave(), false});
}

void FillDocketPage::clearForm()
{
    for (FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input)
            continue;
        const DefaultTextMode mode = widget.input->defaultMode;
        widget.input->editableValue = mode == DefaultTextMode::date || mode == DefaultTextMode::time
                                          ? defaultValueForInput(*widget.input)
                                          : QString();
    }
    clearSignatures();
}

std::optional<QString> FillDocketPage::draftNameForImages() const
{
    return m_mode == FillDocketMode::editDraft ? m_draftName : std::nullopt;
}

void FillDocketPage::openPreview()
{
    context().pages->push(new DocketPreviewPage(context(), m_displayName, m_model, m_signaturePngs,
                                                draftNameForImages()));
}

void FillDocketPage::clearSignature(const QString &widgetId)
{
    if (SignaturePad *pad = m_pads[widgetId])
        pad->clear();
    m_signaturePngs.remove(widgetId);
    if (m_signaturePngs.isEmpty())
        m_inputsLocked = false;
    requestRebuild();
}

void FillDocketPage::saveAndLockSingleSignature(const QString &widgetId)
{
    SignaturePad *pad = m_pads[widgetId];
    if (!pad)
        return;
    const std::optional<QByteArray> png = pad->isEmpty() ? std::nullopt : pad->exportPng();
    if (!png) {
        SnackBar::show(this, texts().noSignatureDetected());
        return;
    }
    m_signaturePngs.insert(widgetId, *png);
    m_inputsLocked = true;
    requestRebuild();
    SnackBar::show(this, texts().signatureSavedLockedMessage());
}

void FillDocketPage::saveSignatures()
{
    SignaturePngs saved;
    for (const QString &id : m_padOrder) {
        SignaturePad *pad = m_pads[id];
        if (!pad || pad->isEmpty())
            continue;
        if (std::optional<QByteArray> png = pad->exportPng())
            saved.insert(id, *png);
    }
    m_signaturePngs = saved;
    m_inputsLocked = true;
    requestRebuild();
    SnackBar::show(this, texts().signaturesSavedMessage());
}

void FillDocketPage::clearSignatures()
{
    for (auto &[id, pad] : m_pads) {
        if (pad)
            pad->clear();
    }
    m_signaturePngs.clear();
    m_inputsLocked = false;
    requestRebuild();
}

bool FillDocketPage::allSignaturesPresent() const
{
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (widget.type != FormWidgetType::signature)
            continue;
        const auto pad = m_pads.find(widget.id);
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
                       texts.save(), [](const QString &typed) {
                           const Result<void> valid = validateFolderName(typed);
                           return valid ? QString() : valid.error();
                       }});
    if (!guard || !name || name->isEmpty())
        return;
    const StorageLayout &storage = context().storage;
    if (!QDir().mkpath(storage.usedFormsDir)) {
        SnackBar::show(this, QStringLiteral("Error saving draft: Cannot create folder ") +
                                 storage.usedFormsDir);
        return;
    }
    if (!confirmOverwriteDirectoryIfExists(this, draftFolderPath(storage, *name),
                                           QStringLiteral("draft docket")) ||
        !guard)
        return;
    Result<FormModel2> saved = writeDraft(storage, m_model, *name, m_draftName);
    if (!saved) {
        SnackBar::show(this, QStringLiteral("Error saving draft: ") + saved.error());
        return;
    }
    m_model = std::move(saved).value();
    SnackBar::show(this, texts.draftSavedMessage());
    requestRebuild();
}

void FillDocketPage::submit()
{
    QPointer<FillDocketPage> guard(this);
    const auto failed = [this](const QString &error) {
        SnackBar::show(this, QStringLiteral("Submit failed: ") + error);
    };
    const bool saveSignatureEnabled =
        std::any_of(m_model.buttons.begin(), m_model.buttons.end(), [](const auto &button) {
            return button.type == FormButtonType::saveSignature && button.enabled;
        });
    if (!saveSignatureEnabled)
        saveSignatures();
    if (!guard)
        return;
    const AppLocalizations texts = this->texts();
    const bool hasSignatures =
        std::any_of(m_model.widgets.begin(), m_model.widgets.end(),
                    [](const auto &widget) { return widget.type == FormWidgetType::signature; });
    if (hasSignatures && !m_inputsLocked) {
        SnackBar::show(this, texts.saveLockBeforeSubmitMessage());
        return;
    }
    if (hasSignatures && !allSignaturesPresent()) {
        SnackBar::show(this, texts.signatureEmptyBeforeSubmitMessage());
        return;
    }

    const std::optional<QString> typed =
        askText(this, {texts.nameThisDocket(),
                       texts.docketName(),
                       timestampedName(QStringLiteral("docket_"), nowMs()),
                       texts.cancel(),
                       texts.ok(),
                       {}});
    if (!guard || !typed || typed->isEmpty())
        return;
    const QString name = sanitizeDocketName(*typed, nowMs());

    RenderOptions options;
    options.locale = context().settings->locale();
    options.draftName = draftNameForImages();
    options.signatures = decodeSignatures(m_signaturePngs);
    const PageRenderer renderer(context().storage, m_model, std::move(options));
    const Result<QByteArray> png = capturePagePng(renderer, 2);
    if (!png) {
        failed(png.error());
        return;
    }
    const QString folder = context().storage.completeFormsDir;
    if (!QDir().mkpath(folder)) {
        failed(QStringLiteral("Cannot create folder ") + folder);
        return;
    }
    const QString target = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!guard || !confirmOverwriteFileIfExists(this, target) || !guard)
        return;
    if (const Result<void> written = writeFileAtomically(target, *png); !written) {
        failed(written.error());
        return;
    }
    const QString sharedPath = QDir::toNativeSeparators(QDir::cleanPath(target));
    if (const Result<void> shared =
            context().platform->share(this, {{sharedPath, QStringLiteral("image/png")}},
                                      QStringLiteral("Quillbox docket: ") + name);
        !shared) {
        if (guard)
            failed(shared.error());
        return;
    }
    if (!guard)
        return;
    AppAnalytics::docketEditorOpened(m_mode == FillDocketMode::editDraft);
    m_exitAllowed = true;
    PageStack *pages = context().pages;
    pages->popToFirst();
    SnackBar::show(pages, QStringLiteral("Docket submitted and/or saved in Completed Dockets"));
}

} // namespace quillbox
