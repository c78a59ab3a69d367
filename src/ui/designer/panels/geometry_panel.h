#pragma once

#include "ui/designer/designer_env.h"

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace quillbox {

class DesignerSelection;

// The designer's geometry panel: X and Y (top-left), W and H of the selection's primary
// widget, or of the selection's bounds for several, and the priority (0-9, as the style
// editor keeps it). Enter applies the typed values as one undo step, kept on the page and at
// least 40 by 40; several widgets move together and keep their sizes.
class GeometryPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int panelWidth = 180;

    GeometryPanel(DesignerEnv &env, DesignerSelection &selection, QWidget *parent = nullptr);

    void retranslate();
    // Shows the selection's values again (after an edit or a new selection).
    void refresh();

private:
    void applyBox();
    void applyPriority();

    DesignerEnv &m_env;
    DesignerSelection &m_selection;
    QLabel *m_title;
    QLabel *m_labels[5];
    QDoubleSpinBox *m_x;
    QDoubleSpinBox *m_y;
    QDoubleSpinBox *m_width;
    QDoubleSpinBox *m_height;
    QSpinBox *m_priority;
};

} // namespace quillbox
