#pragma once

#include "ui/designer/designer_env.h"

#include <QDialog>

class QLineEdit;

namespace quillbox {

// "Resize Widget": the box's width and height as numbers, each clamped to the page (0 up to
// its width or height; text that is not a number counts as 0). The widget follows every
// keystroke; the whole dialog is one undo step, and Cancel keeps what was applied. The
// dialog can be dragged by any free spot.
class ResizeDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeDialog(QWidget *parent, DesignerEnv &env, const QString &widgetId);

    // Reads both fields, clamps them and applies them to the widget; with `normalizeText`
    // the fields are rewritten with the clamped values.
    void syncFromTextFields(bool normalizeText = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    DesignerEnv &m_env;
    QString m_widgetId;
    int m_gesture;
    QLineEdit *m_width;
    QLineEdit *m_height;
    std::optional<QPoint> m_dragFrom;
};

void showResizeDialog(QWidget *parent, DesignerEnv &env, const QString &widgetId);

// The number typed in a size field: 0 for anything that is not a finite number.
double readSizeField(const QString &text);

} // namespace quillbox
