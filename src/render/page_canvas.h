#pragma once

#include "core/model/form_model.h"

#include <QSize>

class QPainter;
class QRectF;

namespace quillbox {

// A page that paints itself onto any QPainter: the preview widgets paint it on screen, the
// submission and the command line paint it into an image. The page is framed, white, and
// exactly formWidth x formHeight logical pixels, with its top-left corner at the painter's
// origin; the caller translates or scales the painter as it needs.
class PageCanvas
{
public:
    virtual ~PageCanvas() = default;

    QSize size() const { return {int(m_model.formWidth), int(m_model.formHeight)}; }
    const FormModel2 &model() const { return m_model; }

    void paint(QPainter &painter) const;

protected:
    explicit PageCanvas(FormModel2 model);

    // Position of a widget of model() in the widget list.
    std::size_t widgetIndex(const FormWidgetModel &widget) const
    {
        return std::size_t(&widget - m_model.widgets.data());
    }

    // Paint one widget of each kind into `box`, given relative to the inner edge of the frame.
    virtual void paintText(QPainter &painter, const FormWidgetModel &widget,
                           const QRectF &box) const = 0;
    virtual void paintImage(QPainter &painter, const FormWidgetModel &widget,
                            const QRectF &box) const = 0;
    virtual void paintInput(QPainter &painter, const FormWidgetModel &widget,
                            const QRectF &box) const = 0;
    virtual void paintSignature(QPainter &painter, const FormWidgetModel &widget,
                                const QRectF &box) const = 0;

private:
    void paintWidget(QPainter &painter, const FormWidgetModel &widget, const QRectF &box) const;

    FormModel2 m_model;
};

} // namespace quillbox
