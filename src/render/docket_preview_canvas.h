#pragma once

#include "core/locale/app_locale.h"
#include "core/storage/storage_layout.h"
#include "render/image_files.h"
#include "render/page_canvas.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace quillbox {

// Saved signature images by signature widget id, as PNG bytes.
using SignaturePngs = QHash<QString, QByteArray>;

// A docket as its customer receives it: the template's layout with the typed values and the
// saved signatures. The preview page shows it and the submission stores exactly this page.
// Image files and signatures are read once, here; painting touches no files.
class DocketPreviewCanvas : public PageCanvas
{
public:
    // `locale` decides the currency symbols (the preview page passes the application's
    // locale); `layout` says where template and draft images live; `now` fills inputs that
    // show the current date or time and hold no value yet.
    DocketPreviewCanvas(FormModel2 model, const SignaturePngs &signaturePngs,
                        std::optional<QString> draftName, AppLocale locale,
                        const StorageLayout &layout,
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
    QHash<QString, QImage> m_signatures;
};

} // namespace quillbox
