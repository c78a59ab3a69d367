#pragma once

#include "core/layout/snap_index.h"
#include "core/model/template_document.h"
#include "edit/geometry_command.h"
#include "ui/designer/canvas/placed_geometry.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace quillbox {

// One drag on the designer's page, from press to release: the widgets it moves (or the one it
// resizes), where they were when it began, and the snap lines of everything else, indexed once.
// Each step is computed from the start and the pointer's whole movement, so a snapped
// position never accumulates into the next step.
class DragGesture
{
public:
    // `ids` move together; with edges, only the first is resized.
    DragGesture(const TemplateDocument &document, const QStringList &ids, placed::ResizeEdges edges,
                QPointF startPoint);

    // The geometries for the pointer at `point` (page units). With `snap`, the moving lines
    // snap within `tolerance` page units and guides() tells what snapped.
    std::vector<GeometryCommand::Change> step(QPointF point, bool snap, double tolerance);

    const std::vector<layout::Guide> &guides() const { return m_guides; }
    const std::vector<layout::GapMarker> &gaps() const { return m_gaps; }
    bool resizes() const { return m_edges.any(); }
    const QStringList &ids() const { return m_ids; }

private:
    std::vector<GeometryCommand::Change> moveStep(QPointF movement, bool snap, double tolerance);
    std::vector<GeometryCommand::Change> resizeStep(QPointF movement, bool snap, double tolerance);

    QStringList m_ids;
    std::vector<FormWidgetModel> m_start;
    placed::ResizeEdges m_edges;
    QPointF m_startPoint;
    QRectF m_startBounds;
    double m_pageWidth;
    double m_pageHeight;
    layout::SnapIndex m_index;
    std::vector<layout::Guide> m_guides;
    std::vector<layout::GapMarker> m_gaps;
};

} // namespace quillbox
