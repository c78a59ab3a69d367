#include "page_view.h"

#include "render/page_canvas.h"

#include <QPainter>

namespace quillbox {
namespace {

// The page itself, at one logical pixel per form unit.
class CanvasWidget : public QWidget
{
public:
    CanvasWidget(const PageCanvas *canvas, QWidget *parent)
        : QWidget(parent)
        , m_canvas(canvas)
    {
        setObjectName(QStringLiteral("pageCanvas"));
        setFixedSize(canvas->size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_canvas->paint(painter);
    }

private:
    const PageCanvas *m_canvas;
};

} // namespace

PageView::PageView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("pageView"));
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("#pageView { background: #E9EDF2; }"));
    // The page is a physical layout: it never mirrors with the interface.
    setLayoutDirection(Qt::LeftToRight);
}

PageView::~PageView()
{
    delete takeWidget();
}

void PageView::setCanvas(std::unique_ptr<PageCanvas> canvas)
{
    delete takeWidget();
    m_canvas = std::move(canvas);
    if (m_canvas) {
        auto *holder = new QWidget;
        holder->setObjectName(QStringLiteral("pageHolder"));
        holder->setStyleSheet(QStringLiteral("#pageHolder { background: transparent; }"));
        auto *page = new CanvasWidget(m_canvas.get(), holder);
        const int margin = 24;
        page->move(margin, margin);
        holder->setFixedSize(page->width() + 2 * margin, page->height() + 2 * margin);
        setWidget(holder);
    }
}

} // namespace quillbox
