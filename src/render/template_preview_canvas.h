#pragma once

#include "core/locale/app_locale.h"
#include "render/image_files.h"
#include "render/page_canvas.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace quillbox {

// A template as it will print, with sample values in its inputs and a sample name in its
// signature boxes; the designer's preview page shows it. Borders of width 0 are left out.
// Image files are read once, here.
class TemplatePreviewCanvas : public PageCanvas
{
public:
    // `locale` is the application's locale (it decides currency symbols); images are read
    // from the template's asset folder under `formTemplatesDir`; date and time samples show
    // `now`.
    TemplatePreviewCanvas(FormModel2 model, AppLocale locale, const QString &formTemplatesDir,
                          const QDateTime &now = QDateTime::currentDateTime());

protected:
    void paintText(QPainter &painter, const FormWidgetModel &widget,
                   const QRectF &box) const override;
    void paintImage(QPainter &painter, const FormWidgetModel &widget,
                    const QRectF &box) const override;
    void paintInput(QPainter &painter, const FormWidgetModel &widget,
                    const QRectF &box) const override;
    void paintSignature(QPainter &painter, const FormWidgetModel &widget,
                        const QRectF &box) const override;

private:
    AppLocale m_locale;
    QDateTime m_now;
    // By position in the widget list; set for image widgets that name a file.
    std::vector<std::optional<LoadedImage>> m_images;
};

} // namespace quillbox
