#include "page_view.h"

#include "ui/shell/palette.h"

#include <QLabel>
#include <QPainter>

namespace quillbox {
namespace {

// The page itself, at one logical pixel per form unit.
class CanvasWidget : public QWidget
{
public:
    CanvasWidget(const PageRenderer *renderer, QWidget *parent)
        : QWidget(parent)
        , m_renderer(renderer)
    {
        setObjectName(QStringLiteral("pageCanvas"));
        // A page the renderer refuses shows as nothing rather than at a truncated size.
        setFixedSize(renderer->pageSize());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_renderer->paintPage(painter);
    }

private:
    const PageRenderer *m_renderer;
};

} // namespace

PageView::PageView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pageView"));
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(
        QStringLiteral("#pageView { background: %1; }").arg(palette::css(palette::pageBackdrop)));
    // The page is a physical layout: it never mirrors with the interface.
    setLayoutDirection(Qt::LeftToRight);
}

PageView::~PageView()
{
    delete takeWidget();
}

void PageView::setPage(const FormModel2 &model, RenderOptions options, const StorageLayout &layout)
{
    delete takeWidget();
    // Images stay decoded across a re-render (a language change) of the same page.
    ImageCachePtr cache = m_renderer ? m_renderer->imageCache() : ImageCachePtr();
    m_renderer.reset();
    m_model = model;
    m_renderer = std::make_unique<PageRenderer>(layout, m_model, std::move(options), cache);
    if (const Result<QSize> size = renderablePageSize(m_model); !size) {
        // Say why instead of showing a page cut to some other size.
        auto *error = new QLabel(size.error());
        error->setObjectName(QStringLiteral("pageError"));
        error->setWordWrap(true);
        error->setMargin(metrics::pagePreviewMargin);
        setWidget(error);
        return;
    }
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("pageHolder"));
    holder->setStyleSheet(QStringLiteral("#pageHolder { background: transparent; }"));
    auto *page = new CanvasWidget(m_renderer.get(), holder);
    const int margin = metrics::pagePreviewMargin;
    page->move(margin, margin);
    holder->setFixedSize(page->width() + 2 * margin, page->height() + 2 * margin);
    setWidget(holder);
}

} // namespace quillbox
