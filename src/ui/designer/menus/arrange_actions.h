#pragma once

#include "ui/designer/designer_env.h"

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace quillbox {

class DesignerCanvas;
class DesignerWorkspace;

// The designer's "Arrange" menu and its keys: select all, copy, cut, paste, align, distribute,
// same size, stacking, the snapping, geometry-panel and property-panel toggles (remembered in the
// preferences) and the zoom levels without a key of their own yet. Every action lives on the page,
// so its key works wherever the focus is on the page, and the same action sits in the menu with its
// key shown.
class ArrangeActions : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *snapPreferenceKey = "designer_snap_to_guides";
    static constexpr const char *panelPreferenceKey = "designer_geometry_panel_shown";
    static constexpr const char *propertiesPreferenceKey = "designer_property_panel_shown";

    ArrangeActions(QWidget *page, DesignerEnv &env, DesignerCanvas &canvas,
                   DesignerWorkspace &workspace);

    // The app bar's button that opens the menu.
    QAction *menuAction() const { return m_menuAction; }
    QAction *action(const QString &objectName) const;
    // Bring to Front, Bring Forward, Send Backward, Send to Back (for the context menu too).
    const QList<QAction *> &stackingActions() const { return m_stacking; }
    void retranslate();

private:
    void addClipboardActions();
    void addAlignActions();
    void addSizeActions();
    void addStackingActions();
    void addToggles();
    void addZoomKeys();
    QAction *add(const char *objectName, QList<QKeySequence> keys, std::function<void()> run,
                 std::function<QString(const AppLocalizations &)> label, bool inMenu = true);
    bool preference(const char *key) const;
    // A toggle of a side panel: its tick follows whether the panel is shown.
    void addPanelToggle(const char *objectName, QKeySequence keys, const char *preferenceKey,
                        std::function<QString(const AppLocalizations &)> label,
                        void (DesignerWorkspace::*setWanted)(bool),
                        bool (DesignerWorkspace::*shown)() const,
                        void (DesignerWorkspace::*shownChanged)(bool));
    void setPreference(const char *key, bool value);

    QWidget *m_page;
    DesignerEnv &m_env;
    DesignerCanvas &m_canvas;
    DesignerWorkspace &m_workspace;
    QMenu *m_menu;
    QMenu *m_stackingMenu = nullptr;
    QAction *m_menuAction;
    QList<QAction *> m_stacking;
    std::vector<std::pair<QAction *, std::function<QString(const AppLocalizations &)>>> m_labels;
};

} // namespace quillbox
