/*
 * Shows the template's page as a scaled, panned item in a scene laid one to one over the viewport,
 * with one placed item per widget as its children. The page item draws the fill, grid, centre
 * cross and frame. The canvas keeps its id-to-item map in step with the document's change signals,
 * restacks items by priority and list position, and repaints items whose selection or resize-mode
 * state changed. Zoom and pan move only the page item, so every view conversion goes through it.
 * Presses that no item grabs clear the selection and start a rubber band on the page or a pan
 * around it.
 */
#include "designer_canvas.h"

#include "core/layout/layout_geometry.h"
#include "render/image_cache.h"
#include "ui/designer/designer_selection.h"
#include "ui/designer/guides_item.h"
#include "ui/designer/placed_widget_item.h"
#include "ui/designer/resize_mode.h"
#include "ui/shell/palette.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QRubberBand>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quillbox {

namespace {

constexpr QColor pageFill = palette::designerPage;
constexpr QColor pageFrame = palette::designerPageBorder;
constexpr QColor gridColour = palette::designerGrid;
constexpr QColor crossColour = palette::designerCentreCross;
constexpr qreal gridOpacity = palette::designerGridOpacity;
constexpr qreal crossOpacity = palette::designerCentreCrossOpacity;
constexpr int pageMargin = metrics::pagePreviewMargin;
// A wheel notch is 120 eighths of a degree; touchpads send fractions of it.
constexpr double notchDelta = 120;
constexpr int pixmapCacheKiB = 128 * 1024;

QSizeF pageSizeOf(const FormModel2 &model)
{
    return {double(model.formWidth), double(model.formHeight)};
}

} // namespace

DesignerPageItem::DesignerPageItem(QSizeF pageSize)
    : m_size(pageSize)
{
    // Children are clipped to shape(), the bare page rectangle, so a widget dragged past the edge
    // is cut off at the page. The extended style option supplies the exposedRect that paint()
    // limits its work to.
    setFlag(ItemClipsChildrenToShape);
    setFlag(ItemUsesExtendedStyleOption);
    // With no buttons accepted, a press on the empty page falls through, so the canvas finds no
    // mouse grabber and starts its band or pan.
    setAcceptedMouseButtons(Qt::NoButton);
}

void DesignerPageItem::setPageSize(QSizeF pageSize)
{
    if (pageSize == m_size)
        return;
    // This must come before the size changes so the scene drops the old bounds from its repaint
    // area.
    prepareGeometryChange();
    m_size = pageSize;
}

QRectF DesignerPageItem::boundingRect() const
{
    // One unit of margin on each side covers the half of the 1-unit frame pen that falls outside
    // the page.
    return QRectF(QPointF(0, 0), m_size).adjusted(-1, -1, 1, 1);
}

QPainterPath DesignerPageItem::shape() const
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), m_size));
    return path;
}

void DesignerPageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    const QRectF page(QPointF(0, 0), m_size);
    const QRectF exposed = option->exposedRect.intersected(page);
    painter->fillRect(exposed, pageFill);

    QColor grid = gridColour;
    grid.setAlphaF(gridOpacity);
    painter->setPen(QPen(grid, 1));
    const double width = m_size.width();
    const double height = m_size.height();
    // Only the lines of the exposed part: a moved widget repaints a small region.
    const double firstX = std::max(0.0, std::floor(exposed.left() / gridStep) * gridStep);
    for (double x = firstX; x <= width && x <= exposed.right() + 1; x += gridStep)
        painter->drawLine(QPointF(x, 0), QPointF(x, height));
    const double firstY = std::max(0.0, std::floor(exposed.top() / gridStep) * gridStep);
    for (double y = firstY; y <= height && y <= exposed.bottom() + 1; y += gridStep)
        painter->drawLine(QPointF(0, y), QPointF(width, y));

    QColor cross = crossColour;
    cross.setAlphaF(crossOpacity);
    painter->setPen(QPen(cross, 2));
    painter->drawLine(QPointF(width / 2, 0), QPointF(width / 2, height));
    painter->drawLine(QPointF(0, height / 2), QPointF(width, height / 2));

    painter->setPen(QPen(pageFrame, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(page);
}

DesignerCanvas::DesignerCanvas(const StorageLayout &layout, TemplateDocument &document,
                               QUndoStack &undoStack, QWidget *parent)
    : QGraphicsView(parent)
    , m_layout(layout)
    , m_document(document)
    , m_undoStack(undoStack)
    , m_imageCache(std::make_shared<ImageCache>())
    , m_selection(new DesignerSelection(this))
{
    setObjectName(QStringLiteral("designerCanvas"));
    // The page is a drawing, not text: it is never mirrored.
    setLayoutDirection(Qt::LeftToRight);
    // Scroll bars, alignment and anchors are switched off or pinned because panning and zooming
    // move the page item itself, not the view's scroll position.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setFrameShape(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    setBackgroundBrush(palette::canvasBackdrop);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);

    // Each placed widget keeps its drawing at the current zoom; the default cache (10 MiB)
    // would not hold a crowded page.
    if (QPixmapCache::cacheLimit() < pixmapCacheKiB)
        QPixmapCache::setCacheLimit(pixmapCacheKiB);

    auto *scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(scene);
    // The page must exist before rebuild(), which parents every placed item to it, and before the
    // guides, which are also its child.
    m_page = new DesignerPageItem(pageSizeOf(m_document.model()));
    scene->addItem(m_page);
    m_guides = new GuidesItem(m_page);
    rebuild();
    // Repaints the items of both the old and the new selection, so a dropped widget loses its
    // frame and an added one gains it. Ids with no item give a null and are skipped.
    connect(m_selection, &DesignerSelection::changed, this,
            [this](const QStringList &previous, const QStringList &current) {
                for (const QStringList *ids : {&previous, &current})
                    for (const QString &id : *ids)
                        if (PlacedWidgetItem *item = m_items.value(id))
                            item->update();
            });

    connect(&m_document, &TemplateDocument::changed, this, &DesignerCanvas::onDocumentChanged);
    // The marker is shared by the whole application, so its ids may name widgets with no item
    // here; onResizeModeChanged skips those.
    connect(&ResizeModeMarker::instance(), &ResizeModeMarker::changed, this,
            &DesignerCanvas::onResizeModeChanged);
}

DesignerCanvas::~DesignerCanvas()
{
    // Items paint through the renderer: remove them before it goes.
    delete m_page;
    // Deleting the page deleted the placed items as its children, so this only drops the dangling
    // pointers.
    m_items.clear();
}

void DesignerCanvas::rebuild()
{
    // Old items go before the renderer is replaced, so none is left to paint through a renderer
    // built for another model.
    for (PlacedWidgetItem *item : std::as_const(m_items))
        dropItem(item);
    m_items.clear();
    RenderOptions options;
    options.look = PageLook::Designer;
    m_renderer =
        std::make_unique<PageRenderer>(m_layout, m_document.model(), options, m_imageCache);
    m_page->setPageSize(pageSizeOf(m_document.model()));
    for (const FormWidgetModel &widget : m_document.model().widgets)
        addItem(widget.id);
    // Items are created without any order; restack() then sets every z-value from the model list.
    restack();
    m_page->update();
}

void DesignerCanvas::addItem(const QString &widgetId)
{
    // Adding an id that already has an item keeps the existing item.
    if (m_items.contains(widgetId))
        return;
    m_items.insert(widgetId, new PlacedWidgetItem(*this, widgetId, m_page));
}

void DesignerCanvas::dropItem(PlacedWidgetItem *item)
{
    // A widget removed during its own drag (undo, Delete) takes the drag's guides with it.
    if (item && item->inGesture())
        m_guides->clear();
    // Deleting a null item, as when take() finds no entry for an id, does nothing.
    delete item;
}

void DesignerCanvas::restack()
{
    // z = priority, and a fraction by list position keeps equal priorities in list order.
    const auto &widgets = m_document.model().widgets;
    // Example: three widgets with priorities 0, 0 and 1 give count 4 and z-values 0.25, 0.5 and
    // 1.75. The fraction stays below 1, so for whole-number priorities it never reaches the next
    // priority.
    const double count = double(widgets.size()) + 1;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (PlacedWidgetItem *item = m_items.value(widgets[i].id))
            item->setZValue(double(widgets[i].priority) + double(i + 1) / count);
    }
}

void DesignerCanvas::onDocumentChanged(DocumentChange change, const QString &widgetId)
{
    switch (change) {
    case DocumentChange::widgetAdded:
        addItem(widgetId);
        restack();
        break;
    case DocumentChange::widgetRemoved:
        // The id leaves the selection while its item still exists; take() then removes the map
        // entry before the item is deleted.
        m_selection->remove(widgetId);
        dropItem(m_items.take(widgetId));
        restack();
        break;
    case DocumentChange::widgetGeometry:
        if (PlacedWidgetItem *item = m_items.value(widgetId))
            item->syncGeometry();
        break;
    case DocumentChange::widgetPriority:
        restack();
        break;
    case DocumentChange::widgetStyle:
    case DocumentChange::widgetContent:
        // A whole-widget replacement (a dialog's Save) may bring a new priority too.
        if (PlacedWidgetItem *item = m_items.value(widgetId)) {
            item->syncGeometry();
            item->update();
        }
        restack();
        break;
    // Field order and button changes need no work on the canvas.
    case DocumentChange::fieldOrder:
    case DocumentChange::buttons:
        break;
    case DocumentChange::reset:
    default:
        // The selection is trimmed to the surviving widgets before rebuild() replaces every item.
        keepExistingSelection();
        rebuild();
        break;
    }
}

void DesignerCanvas::keepExistingSelection()
{
    // A reset (the template read back after a save) keeps the widgets that are still there
    // selected, the primary one too.
    QStringList kept;
    for (const QString &id : m_selection->ids()) {
        if (m_document.widget(id))
            kept.append(id);
    }
    std::optional<QString> primary = m_selection->primary();
    // A primary whose widget is gone is dropped rather than left naming a missing widget.
    if (primary && !kept.contains(*primary))
        primary.reset();
    m_selection->set(kept, primary);
}

void DesignerCanvas::onResizeModeChanged(const std::optional<QString> &previous,
                                         const std::optional<QString> &current)
{
    // Only the two items whose frame changes are repainted; an id with no item on this canvas is
    // skipped.
    if (previous)
        if (PlacedWidgetItem *item = m_items.value(*previous))
            item->update();
    if (current)
        if (PlacedWidgetItem *item = m_items.value(*current))
            item->update();
}

PlacedWidgetItem *DesignerCanvas::itemFor(const QString &widgetId) const
{
    return m_items.value(widgetId);
}

QList<PlacedWidgetItem *> DesignerCanvas::stackedItems() const
{
    QList<PlacedWidgetItem *> items = m_items.values();
    // Lowest z comes first, so the list runs from bottom to top; the stable sort keeps items with
    // equal z-values in the map's order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto *a, const auto *b) { return a->zValue() < b->zValue(); });
    return items;
}

void DesignerCanvas::requestWidgetMenu(const QString &widgetId, QPointF screenPos,
                                       bool asContextMenu)
{
    // The screen position is rounded to whole pixels for the signal.
    emit widgetMenuRequested(widgetId, screenPos.toPoint(), asContextMenu);
}

double DesignerCanvas::zoom() const
{
    // The zoom is stored as the page item's scale.
    return m_page->scale();
}

QPointF DesignerCanvas::viewportPoint(QPointF pagePoint) const
{
    return mapFromScene(m_page->mapToScene(pagePoint));
}

QPointF DesignerCanvas::pagePoint(QPointF viewportPoint) const
{
    // The scene is laid over the viewport one to one (see resizeEvent).
    return m_page->mapFromScene(viewportPoint);
}

void DesignerCanvas::setZoom(double zoom, QPointF anchor)
{
    const double bounded = std::clamp(zoom, minimumZoom, maximumZoom);
    const QPointF under = pagePoint(anchor);
    m_page->setScale(bounded);
    // Keeps the page point under the anchor fixed. Example: anchor (400, 300) over page point
    // (100, 50) at zoom 2 puts the page at (200, 200), because 200 + 2 × 100 = 400 and 200 + 2 ×
    // 50 = 300.
    m_page->setPos(anchor - under * bounded);
    emit zoomChanged(bounded);
    emit viewChanged();
}

void DesignerCanvas::zoomBy(double factor, QPointF anchor)
{
    setZoom(zoom() * factor, anchor);
}

void DesignerCanvas::zoomBy(double factor)
{
    zoomBy(factor, QRectF(viewport()->rect()).center());
}

void DesignerCanvas::fitPage()
{
    const QSizeF page = m_page->pageSize();
    const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * pageMargin, 2 * pageMargin);
    // An empty page, or a viewport no larger than the margins, leaves the view as it is.
    if (page.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return;
    // Example: room of 760 × 560 and a page of 380 × 1120 give min(2, 0.5) = 0.5, which is then
    // clamped to the zoom limits.
    const double fitted =
        std::clamp(std::min(room.width() / page.width(), room.height() / page.height()),
                   minimumZoom, maximumZoom);
    m_page->setScale(fitted);
    const QPointF centre = QRectF(viewport()->rect()).center();
    // Centres the scaled page in the viewport; the margin only shrinks the room used to work out
    // the scale.
    m_page->setPos(centre - QPointF(page.width(), page.height()) * fitted / 2);
    emit zoomChanged(fitted);
    emit viewChanged();
}

void DesignerCanvas::showActualSize()
{
    setZoom(1, QRectF(viewport()->rect()).center());
}

void DesignerCanvas::placeInitially()
{
    // One unit per pixel, as the page opens; centred across when it fits.
    const double width = m_page->pageSize().width();
    // A page wider than the viewport keeps the left margin instead of taking a negative offset.
    const double x = std::max<double>(pageMargin, (viewport()->width() - width) / 2);
    m_page->setScale(1);
    m_page->setPos(x, pageMargin);
    // This flag makes showEvent place the page only on the first show, so later shows keep the
    // user's pan and zoom.
    m_placed = true;
    emit zoomChanged(1);
    emit viewChanged();
}

void DesignerCanvas::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // A purely horizontal scroll has no vertical delta and is passed on.
    if (delta == 0) {
        event->ignore();
        return;
    }
    const double notches = double(delta) / notchDelta;
    // Example: a delta of 240 is two notches, giving wheelZoomIn squared; a touchpad delta of −60
    // is half a notch, giving the square root of wheelZoomOut.
    const double factor = std::pow(notches > 0 ? wheelZoomIn : wheelZoomOut, std::abs(notches));
    zoomBy(factor, event->position());
    event->accept();
}

void DesignerCanvas::mousePressEvent(QMouseEvent *event)
{
    // The base class runs first so a placed item can grab the press. Only left or middle presses
    // that no item grabbed reach the band and pan code below.
    QGraphicsView::mousePressEvent(event);
    if (scene()->mouseGrabberItem() ||
        (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton))
        return;
    setFocus(Qt::MouseFocusReason);
    const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // The page or the space around it ends resize mode and the selection, unless the press
    // adds to the selection.
    if (!adding && event->button() == Qt::LeftButton)
        m_selection->clear();
    const QPointF onPage = pagePoint(event->position());
    const bool insidePage = QRectF(QPointF(0, 0), m_page->pageSize()).contains(onPage);
    // A middle press anywhere, or a left press outside the page, pans instead.
    if (event->button() == Qt::LeftButton && insidePage) {
        // A drag on the empty page draws a rubber band; around the page it pans.
        m_bandFrom = event->position().toPoint();
        if (!m_band)
            m_band = new QRubberBand(QRubberBand::Rectangle, viewport());
        m_band->setGeometry(QRect(*m_bandFrom, QSize()));
        m_band->show();
        event->accept();
        return;
    }
    m_panFrom = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so the pointer position is reported on every move, whether or not a
    // button is held.
    setPointer(pagePoint(event->position()));
    if (m_bandFrom) {
        m_band->setGeometry(QRect(*m_bandFrom, event->position().toPoint()).normalized());
        event->accept();
        return;
    }
    if (m_panFrom) {
        const QPoint now = event->position().toPoint();
        // m_panFrom advances to each handled position, so each move shifts the page only by that
        // move's own delta.
        m_page->moveBy(now.x() - m_panFrom->x(), now.y() - m_panFrom->y());
        m_panFrom = now;
        emit viewChanged();
        event->accept();
        return;
    }
    // With no band or pan, the base class passes the move on to a grabbing item, which drives its
    // drag.
    QGraphicsView::mouseMoveEvent(event);
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bandFrom) {
        finishRubberBand(event->position().toPoint(), event->modifiers());
        event->accept();
        return;
    }
    if (m_panFrom) {
        m_panFrom.reset();
        viewport()->unsetCursor();
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void DesignerCanvas::finishRubberBand(QPoint at, Qt::KeyboardModifiers modifiers)
{
    // Both corners are converted to page units so the band compares directly with widget boxes at
    // any zoom.
    const QRectF band =
        QRectF(pagePoint(QPointF(*m_bandFrom)), pagePoint(QPointF(at))).normalized();
    // The band is reset and hidden before the click test, so even a click leaves no band behind.
    // At zoom 2, a band under 0.5 page units (one viewport pixel) in both directions counts as a
    // click.
    m_bandFrom.reset();
    m_band->hide();
    // A click without a drag only cleared the selection.
    if (band.width() < 1 / zoom() && band.height() < 1 / zoom())
        return;
    // Any overlap counts, not only full containment; widgets are visited in model order.
    QStringList touched;
    for (const FormWidgetModel &widget : m_document.model().widgets) {
        if (band.intersects(layout::widgetBox(widget)))
            touched.append(widget.id);
    }
    DesignerSelection::Batch batch(*m_selection);
    // Shift or Control adds the touched widgets to the selection; a plain drag replaces it.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        m_selection->add(touched);
    else
        m_selection->set(touched);
}

void DesignerCanvas::setPointer(std::optional<QPointF> pagePoint)
{
    // Emits only on a real change, including the switch to having no pointer.
    if (pagePoint == m_pointer)
        return;
    m_pointer = pagePoint;
    emit pointerMoved(m_pointer);
}

void DesignerCanvas::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    // There is no pointer position while the pointer is outside the canvas.
    setPointer(std::nullopt);
}

void DesignerCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Scene coordinates are viewport pixels; pan and zoom live on the page item.
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
    // Listeners to viewChanged get a call on every size change, just as after zoom and pan.
    emit viewChanged();
}

void DesignerCanvas::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    if (!m_placed)
        placeInitially();
}

} // namespace quillbox
