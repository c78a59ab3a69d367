#include "docket_preview_page.h"

#include "ui/docket/page_view.h"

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
{
    setObjectName(QStringLiteral("docketPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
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

void DocketPreviewPage::retranslate()
{
    // The currency of "local currency" inputs follows the locale.
    RenderOptions options;
    options.locale = context().settings->locale();
    options.draftName = m_draftName;
    options.signatures = decodeSignatures(m_signaturePngs);
    m_view->setPage(m_model, std::move(options), context().storage);
}

FormPreviewPage::FormPreviewPage(AppContext &context, const FormModel2 &model, QWidget *parent)
    : Page(context, parent)
    , m_view(new PageView(this))
{
    setObjectName(QStringLiteral("formPreviewPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    RenderOptions options;
    options.look = PageLook::TemplatePreview;
    options.locale = context.settings->locale();
    m_view->setPage(model, std::move(options), context.storage);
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
