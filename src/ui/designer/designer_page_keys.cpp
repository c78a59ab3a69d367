// The designer page's keys: each an action of the page, so it works wherever the focus is on
// the page, with an object name for tests.

#include "designer_page.h"

#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/designer_env.h"

#include <QAction>

namespace quillbox {
namespace {

constexpr double nudgeStep = 1;
constexpr double largeNudgeStep = 10;

} // namespace

QAction *DesignerPage::addShortcut(const QString &objectName, const QList<QKeySequence> &keys,
                                   std::function<void()> run)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, std::move(run));
    addAction(action);
    return action;
}

// Undo, redo, delete, duplicate, edit content, save and the arrow-key nudges.
void DesignerPage::addEditKeys()
{
    addShortcut(QStringLiteral("undoShortcut"), {QKeySequence::Undo},
                [this] { m_undoStack.undo(); });
    addShortcut(
        QStringLiteral("redoShortcut"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        [this] { m_undoStack.redo(); });
    addShortcut(QStringLiteral("deleteShortcut"), {QKeySequence(Qt::Key_Delete)},
                [this] { deleteSelected(); });
    addShortcut(QStringLiteral("duplicateShortcut"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
                [this] { duplicateSelected(); });
    // The keyboard's way to the content of the selected widget, without the widget menu; only
    // on the canvas, so Enter in the geometry panel still applies the typed value.
    QAction *editContent = addShortcut(
        QStringLiteral("editContentShortcut"),
        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_F2)},
        [this] {
            if (const std::optional<QString> id = m_canvas->selection().primary())
                m_env.editContent(this, *id);
        });
    removeAction(editContent);
    editContent->setShortcutContext(Qt::WidgetShortcut);
    m_canvas->addAction(editContent);
    addShortcut(QStringLiteral("saveShortcut"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                [this] { save(); });
    const struct
    {
        const char *name;
        Qt::Key key;
        double dx;
        double dy;
    } nudges[] = {{"Left", Qt::Key_Left, -1, 0},
                  {"Right", Qt::Key_Right, 1, 0},
                  {"Up", Qt::Key_Up, 0, -1},
                  {"Down", Qt::Key_Down, 0, 1}};
    for (const auto &nudge : nudges) {
        const double dx = nudge.dx;
        const double dy = nudge.dy;
        addShortcut(QStringLiteral("nudge") + QLatin1String(nudge.name), {QKeySequence(nudge.key)},
                    [this, dx, dy] { nudgeSelected(dx * nudgeStep, dy * nudgeStep); });
        addShortcut(QStringLiteral("nudgeFar") + QLatin1String(nudge.name),
                    {QKeySequence(Qt::SHIFT | nudge.key)},
                    [this, dx, dy] { nudgeSelected(dx * largeNudgeStep, dy * largeNudgeStep); });
    }
}

// Fit, actual size and zoom.
void DesignerPage::addViewKeys()
{
    addShortcut(QStringLiteral("fitShortcut"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                [this] { m_canvas->fitPage(); });
    addShortcut(QStringLiteral("actualSizeShortcut"), {QKeySequence(Qt::CTRL | Qt::Key_1)},
                [this] { m_canvas->showActualSize(); });
    addShortcut(QStringLiteral("zoomInShortcut"),
                {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                [this] { m_canvas->zoomBy(DesignerCanvas::keyZoomStep); });
    addShortcut(QStringLiteral("zoomOutShortcut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                [this] { m_canvas->zoomBy(1 / DesignerCanvas::keyZoomStep); });
}

} // namespace quillbox
