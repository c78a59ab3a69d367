/*
 * Carries out the designer's selection commands on the document through its undo stack. Each
 * function first narrows the selection to ids whose widgets still exist and reads their boxes in
 * that order. It then computes new boxes or priorities with the layout helpers and pushes the
 * result. Box changes go through applyBoxes, which turns each box into a new centre and, where the
 * size differs, a style width and height, all in one geometry push. Deleting and duplicating wrap
 * the widget menu's per-widget steps in one undo macro.
 */
#include "selection_actions.h"

#include "edit/geometry_command.h"
#include "edit/priority_command.h"
#include "edit/widget_commands.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/placed_geometry.h"
#include "ui/designer/menus/widget_menu.h"

#include <QSet>
#include <QUndoStack>

#include <vector>

namespace quillbox {

namespace {

// The page size in the model's units. Nudging, aligning, same-size and typed boxes are computed
// against it.
QSizeF pageOf(const DesignerEnv &env)
{
    const FormModel2 &model = env.document->model();
    return {double(model.formWidth), double(model.formHeight)};
}

// The selected widgets that still exist, in selection order.
QStringList present(const DesignerEnv &env, const DesignerSelection &selection)
{
    QStringList ids;
    for (const QString &id : selection.ids()) {
        // Ids whose widget is gone are dropped here, so the helpers below can dereference widget()
        // without a check.
        if (env.document->widget(id))
            ids.append(id);
    }
    return ids;
}

// Expects ids that have passed present, because each widget() result is dereferenced unchecked.
std::vector<QRectF> boxesOf(const DesignerEnv &env, const QStringList &ids)
{
    std::vector<QRectF> boxes;
    for (const QString &id : ids)
        boxes.push_back(layout::widgetBox(*env.document->widget(id)));
    return boxes;
}

// The new boxes as geometry changes: centre and size (a new size needs a style to hold it).
bool applyBoxes(DesignerEnv &env, const QStringList &ids, const std::vector<QRectF> &boxes,
                const QString &text)
{
    std::vector<GeometryCommand::Change> changes;
    // boxes must run parallel to ids, with one box per id at the same index.
    for (qsizetype i = 0; i < ids.size(); ++i) {
        WidgetGeometry geometry = env.document->geometryOf(ids[i]);
        const QRectF &box = boxes[std::size_t(i)];
        geometry.centerX = box.center().x();
        geometry.centerY = box.center().y();
        // The size is written only when it differs from the current box, so a pure move leaves a
        // widget without a style untouched. A missing style starts from defaults before the width
        // and height are set.
        if (box.size() != layout::widgetBox(*env.document->widget(ids[i])).size()) {
            if (!geometry.style)
                geometry.style = FormWidgetStyle{};
            geometry.style->width = box.width();
            geometry.style->height = box.height();
        }
        changes.push_back({ids[i], geometry});
    }
    // All changes go in one push with gesture 0 and the caller's text. Its result is the return
    // value, which applyTypedBox passes on.
    return pushGeometryChanges(*env.undoStack, *env.document, std::move(changes), 0, text);
}

} // namespace

void selectAllWidgets(const DesignerEnv &env, DesignerSelection &selection)
{
    QStringList ids;
    for (const FormWidgetModel &widget : env.document->model().widgets)
        ids.append(widget.id);
    DesignerSelection::Batch batch(selection);
    // The current primary is passed back in unchanged while every widget id is selected.
    selection.set(ids, selection.primary());
}

void deleteSelection(DesignerEnv &env, DesignerSelection &selection)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return;
    // Undo is there, so no question.
    env.undoStack->beginMacro(env.texts().deleteWidget());
    for (const QString &id : ids)
        deleteWidgetStep(env, id);
    env.undoStack->endMacro();
    // Cleared after the macro, once the widgets have been removed.
    selection.clear();
}

void duplicateSelection(DesignerEnv &env, DesignerSelection &selection)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return;
    // The ids before duplication are recorded, so the copies can be found afterwards as the ids
    // that are new, in model order.
    QSet<QString> before;
    for (const FormWidgetModel &widget : env.document->model().widgets)
        before.insert(widget.id);
    // The copies get their own image files, as the widget menu's Duplicate makes them.
    env.undoStack->beginMacro(env.texts().duplicateWidget());
    for (const QString &id : ids)
        duplicateWidgetStep(env, id);
    env.undoStack->endMacro();
    QStringList copies;
    for (const FormWidgetModel &widget : env.document->model().widgets) {
        if (!before.contains(widget.id))
            copies.append(widget.id);
    }
    // One widget keeps its resize frame, as before; several select their copies.
    if (ids.size() > 1) {
        DesignerSelection::Batch batch(selection);
        selection.set(copies);
    }
}

void nudgeSelection(DesignerEnv &env, const DesignerSelection &selection, double dx, double dy)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return;
    const QSizeF page = pageOf(env);
    std::vector<QRectF> boxes = boxesOf(env, ids);
    const QRectF bounds = layout::boundsOf(boxes);
    // The group's bounds are moved, then held between 0 and the page size minus their own size.
    // The same offset goes to every centre, so the widgets keep their spacing. On a page 600 wide,
    // bounds at left 560 and width 30 with a dx of 20 ask for 580, which is held at 570, so the
    // group moves by 10.
    const double left = placed::clampTo(bounds.left() + dx, 0, page.width() - bounds.width());
    const double top = placed::clampTo(bounds.top() + dy, 0, page.height() - bounds.height());
    const QPointF offset(left - bounds.left(), top - bounds.top());
    std::vector<GeometryCommand::Change> changes;
    for (const QString &id : ids) {
        WidgetGeometry geometry = env.document->geometryOf(id);
        geometry.centerX += offset.x();
        geometry.centerY += offset.y();
        changes.push_back({id, geometry});
    }
    // Each key press is its own step.
    pushGeometryChanges(*env.undoStack, *env.document, std::move(changes),
                        GeometryCommand::newGesture());
}

void alignSelection(DesignerEnv &env, const DesignerSelection &selection,
                    layout::Alignment alignment)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return;
    // Even a single widget is aligned, with the page size passed to the layout helper.
    applyBoxes(env, ids, layout::aligned(boxesOf(env, ids), alignment, pageOf(env)), QString());
}

void distributeSelection(DesignerEnv &env, const DesignerSelection &selection,
                         Qt::Orientation orientation)
{
    const QStringList ids = present(env, selection);
    // Distributing needs at least three widgets.
    if (ids.size() < 3)
        return;
    applyBoxes(env, ids, layout::distributed(boxesOf(env, ids), orientation), QString());
}

void sameSizeAsPrimary(DesignerEnv &env, const DesignerSelection &selection,
                       Qt::Orientation orientation)
{
    const QStringList ids = present(env, selection);
    const std::optional<QString> primary = selection.primary();
    // Needs two widgets and a primary that still exists, since the primary's box size is the
    // reference.
    if (ids.size() < 2 || !primary || !env.document->widget(*primary))
        return;
    const QSizeF reference = layout::widgetBox(*env.document->widget(*primary)).size();
    applyBoxes(env, ids, layout::sameSize(boxesOf(env, ids), reference, orientation, pageOf(env)),
               QString());
}

void restackSelection(DesignerEnv &env, const DesignerSelection &selection, layout::StackMove move)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return;
    // Priorities are recomputed for the selected set as a whole. An empty result means the move
    // changes nothing, and no step is pushed.
    const std::vector<layout::PriorityChange> changes = layout::restackPriorities(
        env.document->model(), QSet<QString>(ids.begin(), ids.end()), move);
    if (changes.empty())
        return;
    const AppLocalizations texts = env.texts();
    // The undo text follows the move, and any value other than the first three reads as Send to
    // Back.
    const QString label = move == layout::StackMove::bringToFront   ? texts.bringToFront()
                          : move == layout::StackMove::bringForward ? texts.bringForward()
                          : move == layout::StackMove::sendBackward ? texts.sendBackward()
                                                                    : texts.sendToBack();
    env.undoStack->push(new PriorityCommand(env.document, changes, label));
}

QRectF selectionBox(const DesignerEnv &env, const DesignerSelection &selection)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return {};
    // A single widget gives its own box, and several give the bounds of all their boxes.
    if (ids.size() == 1)
        return layout::widgetBox(*env.document->widget(ids.front()));
    return layout::boundsOf(boxesOf(env, ids));
}

bool applyTypedBox(DesignerEnv &env, const DesignerSelection &selection, const QRectF &typed)
{
    const QStringList ids = present(env, selection);
    if (ids.isEmpty())
        return false;
    const QSizeF page = pageOf(env);
    // A single widget takes the typed box through typedGeometry, size included.
    if (ids.size() == 1)
        return applyBoxes(env, ids, {layout::typedGeometry(typed, page)}, QString());
    std::vector<QRectF> boxes = boxesOf(env, ids);
    // For a group only the typed top-left counts. With bounds at (100, 50) and a typed (120, 40),
    // every box moves by (20, -10), and groupKeptOnPage then keeps the group on the page.
    const QPointF shift = typed.topLeft() - layout::boundsOf(boxes).topLeft();
    for (QRectF &box : boxes)
        box.translate(shift);
    return applyBoxes(env, ids, layout::groupKeptOnPage(boxes, page), QString());
}

} // namespace quillbox
