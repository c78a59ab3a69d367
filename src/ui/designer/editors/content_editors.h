#pragma once

#include "ui/designer/designer_env.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace quillbox {

// The content editors of the four widget types. Each puts default properties into a widget
// that lacks them at once, edits a working copy in a modal dialog and writes it on Save as one
// undo step; Cancel drops the copy. Nothing happens when the widget is gone.

// The file dialog's filter for pictures.
const QStringList &imageFileFilters();

// Opens the editor of the widget's type: the widget menu's "Edit Content", and Enter on the canvas.
void showContentEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);

// "Edit Text Widget": content, alignment, bold/italic/underline, font size and colour.
void showTextWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);
// "Edit Image Widget": the image (picked through the platform's file dialog and copied into
// the template's asset folder) and its opacity.
void showImageWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);
// "Edit Input Widget": the caption and its style, keyboard, default value, currency, the
// formula of a calculated input (Save waits for one that can be used), the numbering
// pattern, whether it is required, and the style of the typed value.
void showInputWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);
// "Edit Signature Widget": the caption and the pen colour.
void showSignatureWidgetEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);

} // namespace quillbox
