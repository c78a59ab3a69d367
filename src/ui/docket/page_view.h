#pragma once

#include <QScrollArea>

#include <memory>

namespace quillbox {

class PageCanvas;

// Shows a rendered page at its own size, centred, scrolling both ways when it is larger
// than the window. The same painter makes the submitted image.
class PageView : public QScrollArea
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    void setCanvas(std::unique_ptr<PageCanvas> canvas);
    const PageCanvas *canvas() const { return m_canvas.get(); }

private:
    std::unique_ptr<PageCanvas> m_canvas;
};

} // namespace quillbox
