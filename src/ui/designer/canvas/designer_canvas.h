#pragma once

#include "core/model/template_document.h"
#include "core/storage/storage_layout.h"
#include "render/page_renderer.h"
#include "ui/designer/canvas/designer_page_item.h"
#include "ui/shell/palette.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QRubberBand;
class QUndoStack;

namespace quillbox {

class DesignerSelection;
class EdgeScroll;
class GuidesItem;
class PlacedWidgetItem;

// The designer's canvas: the template page (white, framed, with its 40-unit grid and centre
// cross) and one placed widget per model widget, stacked by priority and, among equal
// priorities, by list position. Dragging the background (the page or the grey around it) draws
// a selection frame; Space and a drag, the middle button or the scroll bars pan; the wheel
// zooms about the pointer; a widget dragged to an edge of the view scrolls it. The page item
// carries the view's pan and zoom, so page units map to the screen without rounding. Items follow
// the document's change signal.
class DesignerCanvas : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double minimumZoom = 0.3;
    static constexpr double maximumZoom = 4.0;
    static constexpr double wheelZoomIn = 1.05;
    static constexpr double wheelZoomOut = 0.95;
    static constexpr double keyZoomStep = 1.25;
    // How near (in screen pixels, whatever the zoom) a moving edge snaps to a line.
    static constexpr double snapPixels = 6;
    // The grey kept around the page when it is placed or fitted, in pixels.
    static constexpr int pageMargin = metrics::pagePreviewMargin;

    DesignerCanvas(const StorageLayout &layout, TemplateDocument &document, QUndoStack &undoStack,
                   QWidget *parent = nullptr);
    ~DesignerCanvas() override;

    TemplateDocument &document() const { return m_document; }
    QUndoStack &undoStack() const { return m_undoStack; }
    const PageRenderer &renderer() const { return *m_renderer; }
    const ImageCachePtr &imageCache() const { return m_imageCache; }

    double zoom() const;
    // Zooms to `zoom` (kept within 0.3 to 4.0) so that the page point under `anchor`, a
    // viewport position, stays under it.
    void setZoom(double zoom, QPointF anchor);
    void zoomBy(double factor, QPointF anchor);
    void zoomBy(double factor);
    // The whole page in the window, centred.
    void fitPage();
    // Moves the view's content by `offset` pixels.
    void panBy(QPointF offset);
    // Where the page lies in the view, in pixels.
    QRectF pageViewportRect() const;
    // The middle of the part of the page in view (of the whole page when none is), in page
    // units: where a new widget lands.
    QPointF visiblePageCentre() const;
    // During a widget drag: pans by `pan` and moves the drag to the page point now under
    // `viewportPoint`. False when no widget is being dragged.
    bool replayDrag(QPointF viewportPoint, QPointF pan);
    // One page unit per pixel, about the window's centre.
    void showActualSize();
    QPointF viewportPoint(QPointF pagePoint) const;
    QPointF pagePoint(QPointF viewportPoint) const;

    PlacedWidgetItem *itemFor(const QString &widgetId) const;
    // The placed items from bottom to top.
    QList<PlacedWidgetItem *> stackedItems() const;
    DesignerPageItem *pageItem() const { return m_page; }

    void requestWidgetMenu(const QString &widgetId, QPointF screenPos, bool asContextMenu);

    DesignerSelection &selection() const { return *m_selection; }
    GuidesItem *guidesItem() const { return m_guides; }
    // Smart guides while dragging; Alt held moves freely all the same.
    bool snapEnabled() const { return m_snapEnabled; }
    void setSnapEnabled(bool enabled) { m_snapEnabled = enabled; }
    // The snap distance in page units at the current zoom.
    double snapTolerance() const { return snapPixels / zoom(); }
    // The page point under the pointer, none while it is away.
    std::optional<QPointF> pointerPagePoint() const { return m_pointer; }

signals:
    void widgetMenuRequested(const QString &widgetId, QPoint globalPos, bool asContextMenu);
    void zoomChanged(double zoom);
    // The view moved or scaled (rulers follow it).
    void viewChanged();
    void pointerMoved(std::optional<QPointF> pagePoint);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void finishRubberBand(QPoint at, Qt::KeyboardModifiers modifiers);
    void startPan(QPoint at);
    void endSpacePan();
    bool widgetDragged() const;
    void setPointer(std::optional<QPointF> pagePoint);
    void onDocumentChanged(DocumentChange change, const QString &widgetId);
    void keepExistingSelection();
    void dropItem(PlacedWidgetItem *item);
    void onResizeModeChanged(const std::optional<QString> &previous,
                             const std::optional<QString> &current);
    void rebuild();
    void restack();
    void addItem(const QString &widgetId);
    void placeInitially();

    const StorageLayout &m_layout;
    TemplateDocument &m_document;
    QUndoStack &m_undoStack;
    ImageCachePtr m_imageCache;
    std::unique_ptr<PageRenderer> m_renderer;
    DesignerPageItem *m_page = nullptr;
    QHash<QString, PlacedWidgetItem *> m_items;
    std::optional<QPoint> m_panFrom;
    // Space is held: a press pans instead of reaching the widgets.
    bool m_spaceHeld = false;
    EdgeScroll *m_edgeScroll = nullptr;
    // The keys held at the last step of a widget drag, for the steps the edge scrolling adds.
    Qt::KeyboardModifiers m_dragModifiers;
    bool m_placed = false;
    // How the page got where it is: placed as it opened, fitted, or zoomed or panned since.
    enum class Placement { opening, fitted, byHand };
    Placement m_placement = Placement::byHand;
    DesignerSelection *m_selection;
    GuidesItem *m_guides = nullptr;
    bool m_snapEnabled = true;
    QRubberBand *m_band = nullptr;
    std::optional<QPoint> m_bandFrom;
    std::optional<QPointF> m_pointer;
};

} // namespace quillbox
