#pragma once

#include "ui/designer/designer_env.h"

#include <QWidget>

class QMenu;
class QToolButton;

namespace quillbox {

class DesignerCanvas;
class DesignerRuler;
class GeometryPanel;

// What sits around the designer's canvas: thin rulers along its top and left, scroll bars
// along its bottom and right, the zoom
// button (shows the zoom; fit, 50 %, 100 %, 200 %) over its top-left corner, and the geometry
// panel beside it. A narrow window hides the panel, unless it is asked for while narrow.
class DesignerWorkspace : public QWidget
{
    Q_OBJECT

public:
    // Below this width the panel leaves the canvas the room.
    static constexpr int narrowWidth = 760;

    DesignerWorkspace(DesignerEnv &env, DesignerCanvas *canvas, QWidget *parent = nullptr);

    GeometryPanel *panel() const { return m_panel; }
    QToolButton *zoomButton() const { return m_zoomButton; }
    bool panelWanted() const { return m_panelWanted; }
    bool panelShown() const { return m_panelShown; }
    // Wanted while the window is narrow, it shows all the same.
    void setPanelWanted(bool wanted);
    void retranslate();

signals:
    // The panel came or went, by the user's choice or the window's width.
    void panelShownChanged(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePanel();
    void showZoom(double zoom);
    void placeZoomButton();

    DesignerEnv &m_env;
    DesignerCanvas *m_canvas;
    QWidget *m_drawing;
    DesignerRuler *m_top;
    DesignerRuler *m_left;
    GeometryPanel *m_panel;
    QToolButton *m_zoomButton;
    QMenu *m_zoomMenu;
    bool m_panelWanted = true;
    // Asked for while the window was narrow.
    bool m_panelForced = false;
    bool m_panelShown = false;
};

} // namespace quillbox
