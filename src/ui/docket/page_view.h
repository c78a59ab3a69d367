#pragma once

#include "core/model/form_model.h"
#include "render/page_renderer.h"

#include <QScrollArea>

#include <memory>

namespace quillbox {

// Shows a rendered page at its own size, centred, scrolling both ways when it is larger
// than the window. The same renderer makes the submitted image.
class PageView : public QScrollArea
{
    Q_OBJECT

public:
    explicit PageView(QWidget *parent = nullptr);
    ~PageView() override;

    // Shows `model` drawn with `options`; the view keeps its own copy of the model.
    void setPage(const FormModel2 &model, RenderOptions options, const StorageLayout &layout);
    const PageRenderer *renderer() const { return m_renderer.get(); }

private:
    FormModel2 m_model;
    std::unique_ptr<PageRenderer> m_renderer;
};

} // namespace quillbox
