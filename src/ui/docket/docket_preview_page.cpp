#include "docket_preview_page.h"

#include "core/storage/atomic_file.h"
#include "render/input_values.h"
#include "render/page_pdf.h"
#include "ui/docket/page_view.h"
#include "ui/shell/platform_services.h"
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
{
    setObjectName(QStringLiteral("docketPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_saveAsPdfAction->setObjectName(QStringLiteral("saveAsPdfAction"));
    connect(m_saveAsPdfAction, &QAction::triggered, this, &DocketPreviewPage::saveAsPdf);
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
    return {m_saveAsPdfAction};
}

RenderOptions DocketPreviewPage::renderOptions() const
{
    // The currency of "local currency" inputs follows the locale.
    RenderOptions options;
    options.locale = context().settings->locale();
    options.draftName = m_draftName;
    options.signatures = decodeSignatures(m_signaturePngs);
    return options;
}

void DocketPreviewPage::retranslate()
{
    m_saveAsPdfAction->setText(texts().saveAsPdf());
    m_saveAsPdfAction->setToolTip(texts().saveAsPdf());
    m_view->setPage(m_model, renderOptions(), context().storage);
    emit chromeChanged();
}

void DocketPreviewPage::saveAsPdf()
{
    QPointer<DocketPreviewPage> guard(this);
    const QString documentsDir = QFileInfo(context().storage.quillboxDir).path();
    // Only a suggestion (the dialog picks the folder), but a name never names another folder.
    QString fileName = m_displayName;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'))
        .replace(QLatin1Char('\\'), QLatin1Char('_'));
    const std::optional<QString> chosen = context().platform->saveFile(
        this, texts().saveAsPdf(),
        documentsDir + QLatin1Char('/') + fileName + QStringLiteral(".pdf"),
        {QStringLiteral("PDF (*.pdf)")});
    if (!chosen || chosen->isEmpty() || !guard)
        return;
    QString path = *chosen;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const PageRenderer renderer(context().storage, m_model, renderOptions());
    const Result<QByteArray> pdf = renderPagePdf(renderer, m_displayName);
    if (!pdf) {
        SnackBar::show(this, pdf.error());
        return;
    }
    const Result<void> written = writeFileAtomically(path, *pdf);
    SnackBar::show(this, written ? texts().pdfSavedMessage() : written.error());
}

FormPreviewPage::FormPreviewPage(AppContext &context, const FormModel2 &model, QWidget *parent)
    : Page(context, parent)
    , m_view(new PageView(this))
{
    setObjectName(QStringLiteral("formPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Drawn as a docket of the template prints, with samples in its inputs, so what the
    // designer previews is what a submitted docket looks like.
    RenderOptions options;
    options.locale = context.settings->locale();
    m_view->setPage(withSampleValues(model, options.now), std::move(options), context.storage);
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
