#pragma once

#include "ui/designer/designer_env.h"

#include <QWidget>

class QMenu;
class QToolButton;

namespace quillbox {

class DesignerCanvas;
class DesignerRuler;
class GeometryPanel;
class PropertyPanel;

// What sits around the designer's canvas: thin rulers along its top and left, scroll bars
// along its bottom and right, the zoom button (shows the zoom; fit, 50 %, 100 %, 200 %) over
// its top-left corner, and beside it a column with the geometry panel above the property
// panel, each shown or hidden on its own. A narrow window hides the column, unless a panel is
// asked for while narrow.
class DesignerWorkspace : public QWidget
{
    Q_OBJECT

public:
    // Below this width the panel leaves the canvas the room.
    static constexpr int narrowWidth = 760;

    DesignerWorkspace(DesignerEnv &env, DesignerCanvas *canvas, QWidget *parent = nullptr);

    GeometryPanel *panel() const { return m_panel; }
    PropertyPanel *properties() const { return m_properties; }
    QToolButton *zoomButton() const { return m_zoomButton; }
    bool panelWanted() const { return m_panelWanted; }
    bool panelShown() const { return m_panelShown; }
    // Wanted while the window is narrow, it shows all the same.
    void setPanelWanted(bool wanted);
    bool propertiesShown() const { return m_propertiesShown; }
    void setPropertiesWanted(bool wanted);
    void retranslate();
    // Where the rulers and the canvas are, in the workspace: what the side panels leave.
    QRect canvasArea() const;

signals:
    // The rulers and the canvas moved or changed size (the window, a panel shown or hidden).
    void canvasAreaChanged();
    // The panel came or went, by the user's choice or the window's width.
    void panelShownChanged(bool shown);
    void propertiesShownChanged(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updatePanel();
    void showZoom(double zoom);
    void placeZoomButton();

    DesignerEnv &m_env;
    DesignerCanvas *m_canvas;
    QWidget *m_drawing;
    DesignerRuler *m_top;
    DesignerRuler *m_left;
    QWidget *m_side;
    GeometryPanel *m_panel;
    PropertyPanel *m_properties;
    QToolButton *m_zoomButton;
    QMenu *m_zoomMenu;
    bool m_panelWanted = true;
    // Asked for while the window was narrow.
    bool m_panelForced = false;
    bool m_panelShown = false;
    bool m_propertiesWanted = true;
    bool m_propertiesShown = false;
};

} // namespace quillbox
