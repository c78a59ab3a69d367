/*
 * Shows a docket or a template rendered on a PageView, and prints it or writes it as a PDF.
 * DocketPreviewPage draws the model with the locale, the draft name and the decoded signatures.
 * Its two app-bar actions each build a fresh PageRenderer from the same options, to write a PDF or
 * print one sheet. FormPreviewPage shows the template filled with sample values but prints it with
 * blank inputs. Both constructors call retranslate, which sets the action texts, draws the view
 * and emits chromeChanged.
 */
#include "docket_preview_page.h"

#include "render/input_values.h"
#include "render/page_pdf.h"
#include "render/print_page.h"
#include "ui/docket/page_view.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/print_sheet.h"
#include "ui/shell/snack_bar.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>

namespace quillbox {

DocketPreviewPage::DocketPreviewPage(AppContext &context, QString displayName,
                                     const FormModel2 &model, const SignaturePngs &signaturePngs,
                                     std::optional<QString> draftName, QWidget *parent)
    : Page(context, parent)
    , m_displayName(std::move(displayName))
    , m_model(model)
    , m_signaturePngs(signaturePngs)
    , m_draftName(std::move(draftName))
    , m_view(new PageView(this))
    , m_saveAsPdfAction(new QAction(this))
    , m_printAction(new QAction(this))
{
    setObjectName(QStringLiteral("docketPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_saveAsPdfAction->setObjectName(QStringLiteral("saveAsPdfAction"));
    connect(m_saveAsPdfAction, &QAction::triggered, this, &DocketPreviewPage::saveAsPdf);
    m_printAction->setObjectName(QStringLiteral("printAction"));
    connect(m_printAction, &QAction::triggered, this, &DocketPreviewPage::print);
    // Also the first draw: the view shows nothing until retranslate has set its page.
    retranslate();
}

QString DocketPreviewPage::title() const
{
    return texts().previewTitle(m_displayName);
}

std::optional<QString> DocketPreviewPage::helpTopicId() const
{
    return QStringLiteral("dockets.filling_inputs");
}

QList<QAction *> DocketPreviewPage::appBarActions() const
{
    return {m_saveAsPdfAction, m_printAction};
}

RenderOptions DocketPreviewPage::renderOptions() const
{
    // The currency of "local currency" inputs follows the locale.
    RenderOptions options;
    options.locale = context().settings->locale();
    options.draftName = m_draftName;
    // Built anew on each call, so the signatures are decoded again from the stored PNGs for each
    // draw, PDF or print.
    options.signatures = decodeSignatures(m_signaturePngs, m_model);
    return options;
}

void DocketPreviewPage::retranslate()
{
    m_saveAsPdfAction->setText(texts().saveAsPdf());
    m_saveAsPdfAction->setToolTip(texts().saveAsPdf());
    m_printAction->setText(texts().print());
    m_printAction->setToolTip(texts().print());
    // Redrawn on each language change, as the locale is part of the render options.
    m_view->setPage(m_model, renderOptions(), context().storage);
    emit chromeChanged();
}

void DocketPreviewPage::saveAsPdf()
{
    // The save dialog may run its own event loop during which the page can be destroyed; the guard
    // is checked before anything else is used.
    QPointer<DocketPreviewPage> guard(this);
    // The suggested folder is the parent of quillboxDir: for "/home/u/Docs/qb" it is
    // "/home/u/Docs".
    const QString documentsDir = QFileInfo(context().storage.quillboxDir).path();
    // Only a suggestion (the dialog picks the folder), but a name never names another folder.
    QString fileName = m_displayName;
    // For example, "Job 3/4" is suggested as "Job 3_4.pdf".
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'))
        .replace(QLatin1Char('\\'), QLatin1Char('_'));
    const std::optional<QString> chosen = context().platform->saveFile(
        this, texts().saveAsPdf(),
        documentsDir + QLatin1Char('/') + fileName + QStringLiteral(".pdf"),
        {QStringLiteral("PDF (*.pdf)")});
    // A cancelled dialog (no value) or an empty choice writes nothing.
    if (!chosen || chosen->isEmpty() || !guard)
        return;
    QString path = *chosen;
    // Case-insensitive, so "a.PDF" stays as it is while "report" becomes "report.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const PageRenderer renderer(context().storage, m_model, renderOptions());
    const Result<void> written = writePagePdf(renderer, m_displayName, path);
    // Success and failure both end in the snack bar: the saved message or the write error.
    SnackBar::show(this, written ? texts().pdfSavedMessage() : written.error());
}

void DocketPreviewPage::print()
{
    const PageRenderer renderer(context().storage, m_model, renderOptions());
    // The lambda uses the renderer by reference; the renderer lives until printOneSheet returns.
    printOneSheet(this, m_displayName,
                  [&](QPagedPaintDevice &printer) { return printPage(printer, renderer); });
}

FormPreviewPage::FormPreviewPage(AppContext &context, const FormModel2 &model, QWidget *parent)
    : Page(context, parent)
    , m_model(model)
    , m_view(new PageView(this))
    , m_printBlankFormAction(new QAction(this))
{
    setObjectName(QStringLiteral("formPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_printBlankFormAction->setObjectName(QStringLiteral("printBlankFormAction"));
    connect(m_printBlankFormAction, &QAction::triggered, this, &FormPreviewPage::printBlankForm);
    retranslate();
}

RenderOptions FormPreviewPage::renderOptions(bool blankInputs) const
{
    RenderOptions options;
    options.locale = context().settings->locale();
    // True only when printing the blank form; the on-screen view is drawn with false.
    options.blankInputs = blankInputs;
    return options;
}

QList<QAction *> FormPreviewPage::appBarActions() const
{
    return {m_printBlankFormAction};
}

void FormPreviewPage::retranslate()
{
    m_printBlankFormAction->setText(texts().printBlankForm());
    m_printBlankFormAction->setToolTip(texts().printBlankForm());
    // Drawn as a docket of the template prints, with samples in its inputs, so what the
    // designer previews is what a submitted docket looks like; the samples' currency follows
    // the locale.
    const RenderOptions options = renderOptions(false);
    // The sample values are made with the same `now` the render options carry.
    m_view->setPage(withSampleValues(m_model, options.now), options, context().storage);
    emit chromeChanged();
}

void FormPreviewPage::printBlankForm()
{
    const PageRenderer renderer(context().storage, m_model, renderOptions(true));
    // The sheet is named after the template, or after the form preview title when the template has
    // no name.
    printOneSheet(this, m_model.name.value_or(texts().formPreview()),
                  [&](QPagedPaintDevice &printer) { return printPage(printer, renderer); });
}

QString FormPreviewPage::title() const
{
    return texts().formPreview();
}

std::optional<QString> FormPreviewPage::helpTopicId() const
{
    return QStringLiteral("templates.template_size_orientation");
}

} // namespace quillbox
