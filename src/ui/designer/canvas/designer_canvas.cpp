/*
 * Drives the designer's page view. The scene lies over the viewport pixel for pixel, and all pan
 * and zoom live on the page item's position and scale, with one PlacedWidgetItem per model widget
 * as its child. The document's change signal adds, drops, syncs or restacks items, and a reset
 * rebuilds them all with a fresh renderer while keeping the selection that still applies. Presses
 * go to panning, to the scene's items, or to a rubber band on the background. m_placement records
 * whether the page was opened, fitted or moved by hand, so resizes re-place it only in the first
 * two cases.
 */
#include "designer_canvas.h"

#include "core/layout/layout_geometry.h"
#include "render/image_cache.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/edge_scroll.h"
#include "ui/designer/canvas/guides_item.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/shell/palette.h"

#include <QGraphicsScene>
#include <QKeyEvent>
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

// A wheel notch is 120 eighths of a degree; touchpads send fractions of it.
constexpr double notchDelta = 120;
// 128 MiB, in the KiB units QPixmapCache::setCacheLimit takes.
constexpr int pixmapCacheKiB = 128 * 1024;

QSizeF pageSizeOf(const FormModel2 &model)
{
    return {double(model.formWidth), double(model.formHeight)};
}

} // namespace

DesignerCanvas::DesignerCanvas(const StorageLayout &layout, TemplateDocument &document,
                               QUndoStack &undoStack, QWidget *parent)
    : QGraphicsView(parent)
    , m_layout(layout)
    , m_document(document)
    , m_undoStack(undoStack)
    , m_imageCache(std::make_shared<ImageCache>())
    , m_edgeScroll(new EdgeScroll(*this))
    , m_selection(new DesignerSelection(this))
{
    setObjectName(QStringLiteral("designerCanvas"));
    // The page is a drawing, not text: it is never mirrored.
    setLayoutDirection(Qt::LeftToRight);
    // The view never scrolls: panning moves the page item, and CanvasScrollBars supplies the bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Top-left alignment with no anchors keeps Qt from shifting the scene by itself, so
    // pagePoint's one-to-one mapping holds.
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
    // The page item must exist before rebuild, which compares its size with the model's and
    // parents every widget item to it.
    m_page = new DesignerPageItem(pageSizeOf(m_document.model()));
    scene->addItem(m_page);
    m_guides = new GuidesItem(m_page);
    rebuild();
    // Both the previously and the newly selected items repaint, so selection marks appear and
    // vanish.
    connect(m_selection, &DesignerSelection::changed, this,
            [this](const QStringList &previous, const QStringList &current) {
                for (const QStringList *ids : {&previous, &current})
                    for (const QString &id : *ids)
                        if (PlacedWidgetItem *item = m_items.value(id))
                            item->update();
            });

    connect(&m_document, &TemplateDocument::changed, this, &DesignerCanvas::onDocumentChanged);
    connect(&ResizeModeMarker::instance(), &ResizeModeMarker::changed, this,
            &DesignerCanvas::onResizeModeChanged);
}

DesignerCanvas::~DesignerCanvas()
{
    // Items paint through the renderer: remove them before it goes.
    delete m_page;
    // The widget items were the page's children and were deleted with it; this only drops the
    // stale pointers.
    m_items.clear();
}

void DesignerCanvas::rebuild()
{
    // Old items go before the renderer is replaced, since they paint through it.
    for (PlacedWidgetItem *item : std::as_const(m_items))
        dropItem(item);
    m_items.clear();
    RenderOptions options;
    options.look = PageLook::Designer;
    m_renderer =
        std::make_unique<PageRenderer>(m_layout, m_document.model(), options, m_imageCache);
    // Compared before setPageSize, since afterwards the two always agree.
    const bool resized = m_page->pageSize() != pageSizeOf(m_document.model());
    m_page->setPageSize(pageSizeOf(m_document.model()));
    // A page of another size (landscape chosen for a new template) is placed anew, whole.
    if (resized && m_placed)
        fitPage();
    for (const FormWidgetModel &widget : m_document.model().widgets)
        addItem(widget.id);
    // Stacking runs once all items exist, because restack skips widgets that have no item.
    restack();
    m_page->update();
}

void DesignerCanvas::addItem(const QString &widgetId)
{
    // A duplicate id is ignored, so an add for an id already built never makes a second item.
    if (m_items.contains(widgetId))
        return;
    m_items.insert(widgetId, new PlacedWidgetItem(*this, widgetId, m_page));
}

void DesignerCanvas::dropItem(PlacedWidgetItem *item)
{
    // A widget removed during its own drag (undo, Delete) takes the drag's guides with it.
    if (item && item->inGesture())
        m_guides->clear();
    // Deleting null does nothing, so an unknown id passed through m_items.take is harmless here.
    delete item;
}

void DesignerCanvas::restack()
{
    // z = priority, and a fraction by list position keeps equal priorities in list order.
    const auto &widgets = m_document.model().widgets;
    // Example: three widgets with priorities 2, 1, 2 get z values 2.25, 1.5 and 2.75. Count is 4,
    // so the fractions stay below 1 and never lift a widget past one whose priority is at least
    // one higher.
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
        m_selection->remove(widgetId);
        // take removes the entry and returns the item, or null for an unknown id.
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
    case DocumentChange::fieldOrder:
    case DocumentChange::buttons:
        break;
    case DocumentChange::reset:
    default:
        // A reset, or any change not listed, first prunes the selection to widgets that still
        // exist, because rebuild deletes every item.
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
        // Ids whose widget the document no longer finds are dropped.
        if (m_document.widget(id))
            kept.append(id);
    }
    std::optional<QString> primary = m_selection->primary();
    // A primary that was dropped is cleared rather than left naming a missing widget.
    if (primary && !kept.contains(*primary))
        primary.reset();
    m_selection->set(kept, primary);
}

void DesignerCanvas::onResizeModeChanged(const std::optional<QString> &previous,
                                         const std::optional<QString> &current)
{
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
    // Sorted by the z values restack sets, so the order follows priority, then list position.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto *a, const auto *b) { return a->zValue() < b->zValue(); });
    return items;
}

void DesignerCanvas::requestWidgetMenu(const QString &widgetId, QPointF screenPos,
                                       bool asContextMenu)
{
    emit widgetMenuRequested(widgetId, screenPos.toPoint(), asContextMenu);
}

double DesignerCanvas::zoom() const
{
    // The zoom is the page item's scale; the view's own transform is left alone.
    return m_page->scale();
}

QPointF DesignerCanvas::viewportPoint(QPointF pagePoint) const
{
    // Page to scene through the page item, then scene to viewport, which are one to one.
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
    // Any explicit zoom stops later resizes from re-placing the page.
    m_placement = Placement::byHand;
    // Read before setScale changes the mapping. Example: anchor (400,300) over page point
    // (200,100); zooming to 2 puts the page at (400,300) − (400,200) = (0,100), keeping (200,100)
    // under the anchor.
    const QPointF under = pagePoint(anchor);
    m_page->setScale(bounded);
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
    // Example: a 600×800 page in a 1000×700 viewport with a margin of 20 leaves 960×660, so the
    // zoom is min(1.6, 0.825) = 0.825 and the page shows at 495×660.
    const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * pageMargin, 2 * pageMargin);
    // An empty page, or a viewport no larger than the margins, leaves the placement unchanged.
    if (page.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return;
    const double fitted =
        std::clamp(std::min(room.width() / page.width(), room.height() / page.height()),
                   minimumZoom, maximumZoom);
    m_page->setScale(fitted);
    m_placement = Placement::fitted;
    const QPointF centre = QRectF(viewport()->rect()).center();
    m_page->setPos(centre - QPointF(page.width(), page.height()) * fitted / 2);
    emit zoomChanged(fitted);
    emit viewChanged();
}

void DesignerCanvas::panBy(QPointF offset)
{
    // A zero offset neither marks the placement as by hand nor emits viewChanged.
    if (offset.isNull())
        return;
    m_placement = Placement::byHand;
    m_page->moveBy(offset.x(), offset.y());
    emit viewChanged();
}

QRectF DesignerCanvas::pageViewportRect() const
{
    // The page origin in viewport pixels and the page size times the zoom; CanvasScrollBars builds
    // its range from this.
    return {m_page->pos(), m_page->pageSize() * zoom()};
}

QPointF DesignerCanvas::visiblePageCentre() const
{
    const QRectF page(QPointF(0, 0), m_page->pageSize());
    // The viewport's corners in page units, clipped to the page.
    const QRectF shown =
        QRectF(pagePoint(QPointF(0, 0)),
               pagePoint(QPointF(viewport()->size().width(), viewport()->size().height())))
            .intersected(page);
    // Before the page is placed, or when it is scrolled wholly out of view, the whole page's
    // centre is used.
    return m_placed && !shown.isEmpty() ? shown.center() : page.center();
}

bool DesignerCanvas::widgetDragged() const
{
    // Only a PlacedWidgetItem that holds the scene's mouse grab and is in a gesture counts; a grab
    // by anything else does not.
    const auto *item = dynamic_cast<const PlacedWidgetItem *>(scene()->mouseGrabberItem());
    return item && item->inGesture();
}

bool DesignerCanvas::replayDrag(QPointF viewportPoint, QPointF pan)
{
    if (!widgetDragged())
        return false;
    panBy(pan);
    // The synthetic move reports the left button as held and carries the modifiers of the last
    // real move, so the drag keeps behaving as the keys held then said while the view pans.
    QMouseEvent move(QEvent::MouseMove, viewportPoint, viewport()->mapToGlobal(viewportPoint),
                     Qt::NoButton, Qt::LeftButton, m_dragModifiers);
    // Sent straight to the base handler, skipping this class's mouseMoveEvent, so the pointer
    // readout and edge scrolling are not fed again.
    QGraphicsView::mouseMoveEvent(&move);
    return true;
}

void DesignerCanvas::showActualSize()
{
    setZoom(1, QRectF(viewport()->rect()).center());
}

void DesignerCanvas::placeInitially()
{
    m_placed = true;
    // A page wider than the view (landscape) is fitted whole rather than cut at the edge.
    const double width = m_page->pageSize().width();
    // Example: with a margin of 20 in a 1000-wide view, a 1100-wide page is fitted, while an
    // 800-wide one opens at zoom 1 at x 100.
    if (width + 2 * pageMargin > viewport()->width()) {
        fitPage();
        return;
    }
    // One unit per pixel, as the page opens; centred across.
    m_placement = Placement::opening;
    m_page->setScale(1);
    m_page->setPos((viewport()->width() - width) / 2, pageMargin);
    emit zoomChanged(1);
    emit viewChanged();
}

void DesignerCanvas::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        // Horizontal-only wheel motion is ignored so it can reach a parent widget.
        event->ignore();
        return;
    }
    // Example: one notch up (120) gives 1.05; a touchpad's 60 gives 1.05^0.5 ≈ 1.025; one notch
    // down gives 0.95.
    const double notches = double(delta) / notchDelta;
    const double factor = std::pow(notches > 0 ? wheelZoomIn : wheelZoomOut, std::abs(notches));
    zoomBy(factor, event->position());
    event->accept();
}

void DesignerCanvas::startPan(QPoint at)
{
    // Focus is taken so the Space release and focus-out reach this view.
    setFocus(Qt::MouseFocusReason);
    m_panFrom = at;
    viewport()->setCursor(Qt::ClosedHandCursor);
}

void DesignerCanvas::mousePressEvent(QMouseEvent *event)
{
    // Space held or the middle button: the press pans, whatever lies under it.
    if (event->button() == Qt::MiddleButton || (m_spaceHeld && event->button() == Qt::LeftButton)) {
        startPan(event->position().toPoint());
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
    // This runs after the base handler. If an item took the grab, the press is its own; other
    // buttons on the background do nothing more.
    if (scene()->mouseGrabberItem() || event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // The page or the space around it ends resize mode and the selection, unless the press
    // adds to the selection; a drag from there draws a selection frame.
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        m_selection->clear();
    // The band's start stays in viewport pixels; finishRubberBand converts both corners to page
    // units.
    m_bandFrom = event->position().toPoint();
    // The band widget is made once and reused, hidden between drags.
    if (!m_band)
        m_band = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_band->setGeometry(QRect(*m_bandFrom, QSize()));
    m_band->show();
    event->accept();
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // With mouse tracking on, the pointer readout updates on every move, even mid-pan or mid-band.
    setPointer(pagePoint(event->position()));
    if (m_bandFrom) {
        m_band->setGeometry(QRect(*m_bandFrom, event->position().toPoint()).normalized());
        event->accept();
        return;
    }
    if (m_panFrom) {
        const QPoint now = event->position().toPoint();
        // Pans by the step since the last move, then takes the new point as the base, so the page
        // follows the pointer exactly.
        panBy(QPointF(now - *m_panFrom));
        m_panFrom = now;
        event->accept();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    // During a widget drag only, the modifiers are kept for replayDrag and the edge scroller is
    // told where the pointer is.
    if (widgetDragged()) {
        m_dragModifiers = event->modifiers();
        m_edgeScroll->pointerAt(event->position());
    }
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Edge scrolling stops on any release, whatever the press started.
    m_edgeScroll->stop();
    if (m_bandFrom) {
        finishRubberBand(event->position().toPoint(), event->modifiers());
        event->accept();
        return;
    }
    if (m_panFrom) {
        m_panFrom.reset();
        // The cursor goes back to the open hand if Space is still held, otherwise to the default.
        if (m_spaceHeld)
            viewport()->setCursor(Qt::OpenHandCursor);
        else
            viewport()->unsetCursor();
        event->accept();
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void DesignerCanvas::finishRubberBand(QPoint at, Qt::KeyboardModifiers modifiers)
{
    const QRectF band =
        QRectF(pagePoint(QPointF(*m_bandFrom)), pagePoint(QPointF(at))).normalized();
    m_bandFrom.reset();
    m_band->hide();
    // A click without a drag only cleared the selection.
    if (band.width() < 1 / zoom() && band.height() < 1 / zoom())
        return;
    // Example: at zoom 2 a band counts as a drag once it is at least 0.5 page units, one pixel, in
    // either direction.
    QStringList touched;
    for (const FormWidgetModel &widget : m_document.model().widgets) {
        // A widget is taken when its box overlaps the band at all, not only when it lies inside
        // it.
        if (band.intersects(layout::widgetBox(widget)))
            touched.append(widget.id);
    }
    DesignerSelection::Batch batch(*m_selection);
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier))
        m_selection->add(touched);
    else
        m_selection->set(touched);
}

void DesignerCanvas::setPointer(std::optional<QPointF> pagePoint)
{
    // Equal points, or no point twice, emit nothing.
    if (pagePoint == m_pointer)
        return;
    m_pointer = pagePoint;
    emit pointerMoved(m_pointer);
}

void DesignerCanvas::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    // Leaving the view sends pointerMoved with no point.
    setPointer(std::nullopt);
}

void DesignerCanvas::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Space (the keypad flag aside) arms panning; with other modifiers the key goes to
    // the base view.
    if (event->key() == Qt::Key_Space && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // Auto-repeats, and presses during a widget drag, are swallowed without arming, so Space
        // held mid-drag never turns the drag into a pan.
        if (!event->isAutoRepeat() && !widgetDragged()) {
            m_spaceHeld = true;
            if (!m_panFrom)
                viewport()->setCursor(Qt::OpenHandCursor);
        }
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DesignerCanvas::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // Auto-repeated releases are skipped, so a held key does not end the pan early.
        if (!event->isAutoRepeat())
            endSpacePan();
        event->accept();
        return;
    }
    QGraphicsView::keyReleaseEvent(event);
}

void DesignerCanvas::focusOutEvent(QFocusEvent *event)
{
    QGraphicsView::focusOutEvent(event);
    // The release of a Space held while the focus left never comes here.
    endSpacePan();
}

void DesignerCanvas::endSpacePan()
{
    // During a pan drag the closed hand stays; mouseReleaseEvent resets the cursor when the drag
    // ends.
    m_spaceHeld = false;
    if (!m_panFrom)
        viewport()->unsetCursor();
}

void DesignerCanvas::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Scene coordinates are viewport pixels; pan and zoom live on the page item.
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size())));
    // Until it is zoomed or panned, the page keeps its place as the window (or the layout
    // settling after the page came up) changes the view.
    if (m_placement == Placement::fitted)
        fitPage();
    else if (m_placement == Placement::opening)
        placeInitially();
    // Emitted on every resize, placed or not, because the viewport rectangle the scroll bars use
    // has changed.
    emit viewChanged();
}

void DesignerCanvas::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // Placed only on the first show; placeInitially sets m_placed.
    if (!m_placed)
        placeInitially();
}

} // namespace quillbox
