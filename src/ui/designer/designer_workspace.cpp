/*
 * Assembles the designer's workspace. On one side is a drawing grid that is always left to right,
 * holding the rulers, the canvas and the scroll bars. On the other is a side column with the
 * geometry and property panels, and a zoom button floats over the drawing's top-left corner. Panel
 * visibility is decided only in updatePanel, from what the user wants, whether a panel was forced
 * while narrow, and the current width. setPanelWanted, setPropertiesWanted and resizeEvent all end
 * there. Moves and resizes of the drawing are relayed as canvasAreaChanged, and zoom changes reach
 * the button's label through showZoom.
 */
#include "designer_workspace.h"

#include "ui/designer/canvas/canvas_scroll_bars.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_rulers.h"
#include "ui/designer/panels/geometry_panel.h"
#include "ui/designer/panels/property_panel.h"
#include "ui/shell/palette.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace quillbox {

namespace {

constexpr int zoomButtonMargin = metrics::spacingSmall;

} // namespace

DesignerWorkspace::DesignerWorkspace(DesignerEnv &env, DesignerCanvas *canvas, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_canvas(canvas)
    , m_drawing(new QWidget(this))
    , m_top(new DesignerRuler(*canvas, Qt::Horizontal, m_drawing))
    , m_left(new DesignerRuler(*canvas, Qt::Vertical, m_drawing))
    , m_side(new QWidget(this))
    , m_panel(nullptr)
    , m_properties(nullptr)
    , m_zoomButton(new QToolButton(m_drawing))
    , m_zoomMenu(new QMenu(m_zoomButton))
{
    setObjectName(QStringLiteral("designerWorkspace"));
    // The rulers and the page are a drawing: never mirrored. The panel follows the language.
    m_drawing->setLayoutDirection(Qt::LeftToRight);
    auto *grid = new QGridLayout(m_drawing);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The corner takes the rulers' thickness from the grid.
    grid->addWidget(new QWidget(m_drawing), 0, 0);
    grid->addWidget(m_top, 0, 1);
    grid->addWidget(m_left, 1, 0);
    // Reparenting puts the canvas inside the drawing so the grid can place it, and the drawing now
    // owns it.
    canvas->setParent(m_drawing);
    grid->addWidget(canvas, 1, 1);
    auto *scrollBars = new CanvasScrollBars(*canvas, m_drawing);
    grid->addWidget(scrollBars->vertical(), 1, 2);
    grid->addWidget(scrollBars->horizontal(), 2, 1);

    m_side->setObjectName(QStringLiteral("designerSidePanels"));
    m_panel = new GeometryPanel(env, canvas->selection(), m_side);
    m_properties = new PropertyPanel(env, canvas->selection(), canvas->imageCache(), m_side);
    auto *side = new QVBoxLayout(m_side);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addWidget(m_panel);
    side->addWidget(m_properties, 1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_drawing, 1);
    row->addWidget(m_side);

    // Watching the drawing itself makes canvasAreaChanged fire when the side column appears or
    // disappears, not only when the window resizes.
    m_drawing->installEventFilter(this);
    m_zoomButton->setObjectName(QStringLiteral("zoomButton"));
    m_zoomButton->setPopupMode(QToolButton::InstantPopup);
    m_zoomButton->setFocusPolicy(Qt::NoFocus);
    m_zoomButton->setMenu(m_zoomMenu);
    m_zoomMenu->setObjectName(QStringLiteral("zoomMenu"));
    connect(canvas, &DesignerCanvas::zoomChanged, this, &DesignerWorkspace::showZoom);
    for (DesignerRuler *ruler : {m_top, m_left})
        connect(ruler, &DesignerRuler::thicknessChanged, this, &DesignerWorkspace::placeZoomButton);
    // retranslate also builds the zoom menu and sets the button's text, so the constructor needs
    // it to finish setup.
    retranslate();
}

void DesignerWorkspace::retranslate()
{
    const AppLocalizations texts = m_env.texts();
    m_zoomButton->setToolTip(texts.zoomMenu());
    // Cleared first, so a later retranslate replaces the levels instead of adding a second set.
    m_zoomMenu->clear();
    const struct
    {
        const char *name;
        double zoom; // 0: fit the page
        QKeySequence keys;
    } levels[] = {{"zoomFit", 0, QKeySequence(Qt::CTRL | Qt::Key_0)},
                  {"zoom50", 0.5, QKeySequence(Qt::CTRL | Qt::Key_5)},
                  {"zoom100", 1, QKeySequence(Qt::CTRL | Qt::Key_1)},
                  {"zoom200", 2, QKeySequence(Qt::CTRL | Qt::Key_2)}};
    for (const auto &level : levels) {
        const QString label = level.zoom == 0
                                  ? texts.zoomFitPage()
                                  : texts.zoomPercent(QLocale().toString(int(level.zoom * 100)));
        QAction *action = m_zoomMenu->addAction(label);
        action->setObjectName(QLatin1String(level.name));
        // Shown only: the page's own actions take the keys.
        action->setShortcut(level.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        const double zoom = level.zoom;
        connect(action, &QAction::triggered, this, [this, zoom] {
            if (zoom == 0)
                m_canvas->fitPage();
            else
                m_canvas->setZoom(zoom, QRectF(m_canvas->viewport()->rect()).center());
        });
    }
    m_panel->retranslate();
    m_properties->retranslate();
    showZoom(m_canvas->zoom());
}

void DesignerWorkspace::showZoom(double zoom)
{
    // Rounded rather than truncated: a zoom of 0.666 shows as 67, not 66.
    m_zoomButton->setText(m_env.texts().zoomPercent(QLocale().toString(std::lround(zoom * 100))));
    placeZoomButton();
}

void DesignerWorkspace::placeZoomButton()
{
    m_zoomButton->adjustSize();
    // Sits just inside the corner the rulers leave, zoomButtonMargin in from each ruler.
    m_zoomButton->move(m_left->thickness() + zoomButtonMargin,
                       m_top->thickness() + zoomButtonMargin);
    // Raised so its sibling in the grid, the canvas, does not paint over it.
    m_zoomButton->raise();
}

void DesignerWorkspace::setPanelWanted(bool wanted)
{
    m_panelWanted = wanted;
    // Forced only when the request comes while visible and narrower than narrowWidth. At 700
    // pixels wide, asking shows the panel anyway. At 800 there is room, so nothing is forced.
    m_panelForced = wanted && isVisible() && width() < narrowWidth;
    updatePanel();
}

void DesignerWorkspace::setPropertiesWanted(bool wanted)
{
    m_propertiesWanted = wanted;
    // Uses the same forced flag as the geometry panel, so a forced request here also lets a wanted
    // geometry panel show while narrow.
    m_panelForced = wanted && isVisible() && width() < narrowWidth;
    updatePanel();
}

void DesignerWorkspace::updatePanel()
{
    // Room comes from the forced flag or a width of at least narrowWidth. Each panel then needs
    // its own wanted flag as well.
    const bool room = m_panelForced || width() >= narrowWidth;
    const bool shown = m_panelWanted && room;
    const bool properties = m_propertiesWanted && room;
    m_panel->setVisible(shown);
    m_properties->setVisible(properties);
    // The geometry alone keeps its narrow column; the properties need a wider one.
    m_side->setFixedWidth(properties ? PropertyPanel::panelWidth : GeometryPanel::panelWidth);
    // The column hides only when both panels are hidden.
    m_side->setVisible(shown || properties);
    // Each signal fires only when its shown state actually flips.
    if (shown != m_panelShown) {
        m_panelShown = shown;
        emit panelShownChanged(shown);
    }
    if (properties != m_propertiesShown) {
        m_propertiesShown = properties;
        emit propertiesShownChanged(properties);
    }
}

QRect DesignerWorkspace::canvasArea() const
{
    // The drawing is a direct child, so its geometry is already in the workspace's coordinates.
    return m_drawing->geometry();
}

bool DesignerWorkspace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_drawing && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        emit canvasAreaChanged();
    // Returns the base result, so the drawing still gets every event it is sent.
    return QWidget::eventFilter(watched, event);
}

void DesignerWorkspace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Once wide enough, a later narrowing hides the panel again.
    if (width() >= narrowWidth)
        m_panelForced = false;
    updatePanel();
    // Re-placed after every resize, together with the panel decision above.
    placeZoomButton();
}

} // namespace quillbox
