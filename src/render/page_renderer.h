#pragma once

#include "core/locale/app_locale.h"
#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"
#include "render/image_cache.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;

namespace quillbox {

using ImageCachePtr = std::shared_ptr<ImageCache>;

// Saved signature images by signature widget id, as PNG bytes.
using SignaturePngs = QHash<QString, QByteArray>;

// How a page is drawn: as the customer receives it, as the template will print with sample
// values, or as the designer shows its placed widgets (hairline frames, input captions with an
// icon, "Missing image", the signature chip with "Sign").
enum class PageLook { Docket, TemplatePreview, Designer };

struct RenderOptions
{
    PageLook look = PageLook::Docket;
    // Decides the currency symbols of inputs that follow the application's locale.
    AppLocale locale;
    // Inputs that show the current date or time and hold no value (and the template
    // preview's date and time samples) show this moment.
    QDateTime now = QDateTime::currentDateTime();
    // A docket filled from a draft looks for its images in the draft's folder first.
    std::optional<QString> draftName;
    // Saved signatures by signature widget id, drawn at one image pixel per page unit.
    QHash<QString, QImage> signatures;
    // Inputs show no value at all (neither their defaults nor the template preview's samples)
    // and the preview's sample signature is left out: the blank form printed for filling in
    // by hand.
    bool blankInputs = false;
};

// Decoded signature PNGs as RenderOptions::signatures wants them. Undecodable ones are left
// out, and so are those larger than their box in `model` allows or past the signatures' image
// budget (checked on the PNG's header, before decoding).
QHash<QString, QImage> decodeSignatures(const SignaturePngs &pngs,
                                        const FormModel2 &model = FormModel2{});

// The largest page side the renderer draws, in form units. Larger pages (and pages of no
// area) are refused, never truncated.
inline constexpr qint64 maxRenderablePageSide = 16384;
// The largest page area drawn, in square form units (4096 x 4096): a submission's image at
// twice the size then takes 256 MiB, where two long sides would take gigabytes.
inline constexpr qint64 maxRenderablePageArea = 4096 * 4096;
// The page's size when it can be drawn (each side within maxRenderablePageSide, the area within
// maxRenderablePageArea), or an error naming its size.
Result<QSize> renderablePageSize(const FormModel2 &model);

// Draws one page of a template or docket onto any QPainter. It reads the model by reference
// (the caller keeps it alive and unchanged while drawing) and loads image files on first use
// through an image cache, which may be shared by several renderers (the designer keeps one for
// its lifetime, so a move never decodes an image again).
//
// Coordinates: the page, with its frame, starts at the painter's origin; widgets are placed
// from the frame's inner edge at contentOrigin(), as the model's centres are measured.
// widgetRect() and paintWidget() use the model's coordinates (origin at the inner edge).
// One renderer is used by one thread at a time; the cache may be shared across threads.
class PageRenderer
{
public:
    // A new cache with the default budget is made when `cache` is null.
    PageRenderer(const StorageLayout &layout, const FormModel2 &model, RenderOptions options,
                 ImageCachePtr cache = {});
    ~PageRenderer();
    PageRenderer(const PageRenderer &) = delete;
    PageRenderer &operator=(const PageRenderer &) = delete;

    const FormModel2 &model() const { return m_model; }
    const RenderOptions &options() const { return m_options; }
    const ImageCachePtr &imageCache() const { return m_cache; }

    // formWidth x formHeight, or an empty size when the page cannot be drawn (see
    // renderablePageSize()).
    QSize pageSize() const;
    static QPointF contentOrigin();

    // The widget's box clamped to the page, for drawing only (the model keeps its centre).
    QRectF widgetRect(const FormWidgetModel &widget) const;
    // One widget of the model filling widgetRect(widget), in the model's coordinates.
    void paintWidget(QPainter &painter, const FormWidgetModel &widget) const;
    // The white page, its frame and every widget stacked by priority (equal ones in list
    // order). Nothing is drawn for a page that renderablePageSize() refuses.
    void paintPage(QPainter &painter) const;

    // Loads every image the page shows and says which could not be drawn: a file that exists
    // but cannot be decoded, or whose decoded size does not fit the image budget. A file that
    // does not exist is drawn as "Missing image" and is not a problem. Empty when all is well.
    QStringList problems() const;
    // The picture files the page's image widgets name (resolved as they are drawn), each once,
    // whether or not they exist.
    QStringList pictureFiles() const;
    // Lets go of the pictures this renderer holds, so that the next paint looks them up in the
    // cache again: for a renderer kept while image files change (the designer).
    void forgetImages();

private:
    struct Private;
    QString imagePath(const FormWidgetModel &widget) const;
    ImageCache::Entry imageFor(const QString &path) const;
    void paintText(QPainter &painter, const FormWidgetModel &widget, const QRectF &box) const;
    void paintImage(QPainter &painter, const FormWidgetModel &widget, const QRectF &box) const;
    void paintInput(QPainter &painter, const FormWidgetModel &widget, const QRectF &box) const;
    void paintSignature(QPainter &painter, const FormWidgetModel &widget, const QRectF &box) const;

    StorageLayout m_layout;
    const FormModel2 &m_model;
    RenderOptions m_options;
    ImageCachePtr m_cache;
    std::unique_ptr<Private> d;
};

// The value an input shows on a docket: its typed value, or its default (date, time, custom
// text) when empty, with the currency symbol in front of each line.
QString shownInputValue(const FormWidgetModel &input, const AppLocale &locale,
                        const QDateTime &now = QDateTime::currentDateTime());

// True when an input's shown value fits its box on the docket page at its font: all of it
// stands below the caption without being cut. The fill page warns under a card otherwise.
bool inputValueFitsBox(const FormWidgetModel &input, const QString &shownValue);

} // namespace quillbox
