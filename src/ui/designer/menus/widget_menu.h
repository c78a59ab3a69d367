#pragma once

#include "ui/designer/designer_env.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QAction;
class QWidget;

namespace quillbox {

enum class WidgetMenuChoice { editWidget, editContent, duplicateWidget, deleteWidget };

// The widget menu: Edit Widget, Edit Content, Duplicate Widget and Delete Widget. With `at`
// (a global position, a right click) it pops up there as a context menu; without it (a double
// click) it is a dialog titled "Widget Menu". Runs the chosen action before returning; nothing
// happens when the menu is dismissed, the page is gone or the widget is gone. The context menu
// also offers `extra` (the stacking actions) before Delete Widget.
void showWidgetMenu(QWidget *parent, DesignerEnv &env, const QString &widgetId,
                    std::optional<QPoint> at = std::nullopt, const QList<QAction *> &extra = {});

// Duplicates the widget as one undo step, with its own copy of an image file; returns the
// copy's id (empty when the widget is gone).
QString duplicateWidgetStep(DesignerEnv &env, const QString &widgetId);
// Deletes the widget as one undo step, without asking.
bool deleteWidgetStep(DesignerEnv &env, const QString &widgetId);
// Asks "Delete Widget" (Cancel is the default answer) and deletes on yes.
bool confirmAndDeleteWidget(QWidget *parent, DesignerEnv &env, const QString &widgetId);

} // namespace quillbox
