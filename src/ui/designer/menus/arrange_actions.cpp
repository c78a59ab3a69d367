/*
 * Builds the designer page's Arrange menu and its keyboard actions. Each one is a QAction owned by
 * this object and added to the page so that its shortcut works, and most are also added to the
 * menu. The constructor calls the add steps in the order the menu shows them, with separators
 * between the groups. Each label is stored as a function of AppLocalizations in m_labels, so
 * retranslate can set every text again in the current language. The three toggles start from
 * boolean preferences in the platform services and write each change back to them.
 */
#include "arrange_actions.h"

#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/designer_clipboard.h"
#include "ui/designer/designer_workspace.h"
#include "ui/designer/menus/selection_actions.h"
#include "ui/shell/app_context.h"
#include "ui/shell/platform_services.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>

#include <functional>

namespace quillbox {

using layout::Alignment;

namespace {

QKeySequence ctrlAlt(int key)
{
    return QKeySequence(Qt::CTRL | Qt::ALT | key);
}

// Desktops take Ctrl+Alt+arrows for themselves (workspaces, screen rotation); Alt+Shift with an
// arrow or a letter reaches the program on Windows, GNOME and KDE alike.
QKeySequence altShift(int key)
{
    return QKeySequence(Qt::ALT | Qt::SHIFT | key);
}

QKeySequence ctrlAltShift(int key)
{
    return QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | key);
}

} // namespace

ArrangeActions::ArrangeActions(QWidget *page, DesignerEnv &env, DesignerCanvas &canvas,
                               DesignerWorkspace &workspace)
    : QObject(page)
    , m_page(page)
    , m_env(env)
    , m_canvas(canvas)
    , m_workspace(workspace)
    , m_menu(new QMenu(page))
    , m_menuAction(new QAction(this))
{
    m_menu->setObjectName(QStringLiteral("arrangeMenu"));
    m_menuAction->setObjectName(QStringLiteral("arrangeAction"));
    // The menu button shows a glyph rather than a word; its translated text is set as the tooltip
    // by retranslate.
    m_menuAction->setText(QStringLiteral("⊞"));
    m_menuAction->setMenu(m_menu);

    addClipboardActions();
    m_menu->addSeparator();
    addAlignActions();
    m_menu->addSeparator();
    addSizeActions();
    m_menu->addSeparator();
    addStackingActions();
    m_menu->addSeparator();
    addToggles();
    addZoomKeys();
    // retranslate comes last because it titles m_stackingMenu, which only addStackingActions
    // creates.
    retranslate();
}

// Select all, copy, cut and paste.
void ArrangeActions::addClipboardActions()
{
    // The lambdas keep a reference to the canvas's selection, so they rely on the canvas outliving
    // this object's actions.
    DesignerSelection &selection = m_canvas.selection();
    add(
        "selectAllAction", {QKeySequence::SelectAll},
        [this, &selection] { selectAllWidgets(m_env, selection); },
        [](const AppLocalizations &t) { return t.selectAll(); });
    add(
        "copyAction", {QKeySequence::Copy}, [this, &selection] { copySelection(m_env, selection); },
        [](const AppLocalizations &t) { return t.copyWidgets(); });
    add(
        "cutAction", {QKeySequence::Cut}, [this, &selection] { cutSelection(m_env, selection); },
        [](const AppLocalizations &t) { return t.cutWidgets(); });
    add(
        "pasteAction", {QKeySequence::Paste},
        [this, &selection] { pasteFromClipboard(m_env, selection); },
        [](const AppLocalizations &t) { return t.pasteWidgets(); });
}

// Align the selection's edges or centres.
void ArrangeActions::addAlignActions()
{
    DesignerSelection &selection = m_canvas.selection();

    // Each row gives an action its object name, key, alignment and a pointer to its label getter.
    const struct
    {
        const char *name;
        QKeySequence keys;
        Alignment alignment;
        QString (AppLocalizations::*label)() const;
    } alignments[] = {
        {"alignLeftAction", altShift(Qt::Key_Left), Alignment::left,
         &AppLocalizations::alignLeftEdges},
        {"alignHorizontalCentreAction", altShift(Qt::Key_H), Alignment::horizontalCentre,
         &AppLocalizations::alignHorizontalCentres},
        {"alignRightAction", altShift(Qt::Key_Right), Alignment::right,
         &AppLocalizations::alignRightEdges},
        {"alignTopAction", altShift(Qt::Key_Up), Alignment::top, &AppLocalizations::alignTopEdges},
        {"alignVerticalCentreAction", altShift(Qt::Key_V), Alignment::verticalCentre,
         &AppLocalizations::alignVerticalCentres},
        {"alignBottomAction", altShift(Qt::Key_Down), Alignment::bottom,
         &AppLocalizations::alignBottomEdges},
    };
    for (const auto &entry : alignments) {
        // alignment and label are copied into the lambdas, because the table goes out of scope
        // when this function returns.
        const Alignment alignment = entry.alignment;
        const auto label = entry.label;
        add(
            entry.name, {entry.keys},
            [this, &selection, alignment] { alignSelection(m_env, selection, alignment); },
            [label](const AppLocalizations &t) { return (t.*label)(); });
    }
}

// Distribute the selection, or give it the primary widget's width or height.
void ArrangeActions::addSizeActions()
{
    DesignerSelection &selection = m_canvas.selection();
    add(
        "distributeHorizontallyAction", {ctrlAltShift(Qt::Key_H)},
        [this, &selection] { distributeSelection(m_env, selection, Qt::Horizontal); },
        [](const AppLocalizations &t) { return t.distributeHorizontally(); });
    add(
        "distributeVerticallyAction", {ctrlAltShift(Qt::Key_V)},
        [this, &selection] { distributeSelection(m_env, selection, Qt::Vertical); },
        [](const AppLocalizations &t) { return t.distributeVertically(); });
    add(
        "sameWidthAction", {ctrlAlt(Qt::Key_W)},
        [this, &selection] { sameSizeAsPrimary(m_env, selection, Qt::Horizontal); },
        [](const AppLocalizations &t) { return t.sameWidth(); });
    add(
        "sameHeightAction", {ctrlAltShift(Qt::Key_W)},
        [this, &selection] { sameSizeAsPrimary(m_env, selection, Qt::Vertical); },
        [](const AppLocalizations &t) { return t.sameHeight(); });
}

// The stacking order, in a submenu of its own.
void ArrangeActions::addStackingActions()
{
    DesignerSelection &selection = m_canvas.selection();
    const struct
    {
        const char *name;
        QKeySequence keys;
        layout::StackMove move;
        QString (AppLocalizations::*label)() const;
    } stacking[] = {
        {"bringToFrontAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
         layout::StackMove::bringToFront, &AppLocalizations::bringToFront},
        {"bringForwardAction", QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
         layout::StackMove::bringForward, &AppLocalizations::bringForward},
        {"sendBackwardAction", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
         layout::StackMove::sendBackward, &AppLocalizations::sendBackward},
        {"sendToBackAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
         layout::StackMove::sendToBack, &AppLocalizations::sendToBack},
    };
    // A submenu of their own keeps the menu within a laptop's screen.
    m_stackingMenu = m_menu->addMenu(QString());
    m_stackingMenu->setObjectName(QStringLiteral("stackingOrderMenu"));
    for (const auto &entry : stacking) {
        const layout::StackMove move = entry.move;
        const auto label = entry.label;
        // inMenu is false, so these actions appear only in the submenu and on the page, not in the
        // main menu's top level.
        QAction *action = add(
            entry.name, {entry.keys},
            [this, &selection, move] { restackSelection(m_env, selection, move); },
            [label](const AppLocalizations &t) { return (t.*label)(); }, false);
        m_stackingMenu->addAction(action);
        // The list is kept so the context menu can reuse the same actions.
        m_stacking.append(action);
    }
}

// Snapping and the two side panels, each remembered in the preferences.
void ArrangeActions::addToggles()
{
    // The toggle is given no run function; the toggled connection below does its work.
    QAction *snap = add("snapToGuidesAction", {QKeySequence(Qt::CTRL | Qt::Key_Semicolon)}, {},
                        [](const AppLocalizations &t) { return t.snapToGuides(); });
    snap->setCheckable(true);
    // The tick is set before toggled is connected, so the starting state is not written back to
    // the preferences. That is also why the canvas is told the state directly on the next line.
    snap->setChecked(preference(snapPreferenceKey));
    m_canvas.setSnapEnabled(snap->isChecked());
    connect(snap, &QAction::toggled, this, [this](bool on) {
        m_canvas.setSnapEnabled(on);
        setPreference(snapPreferenceKey, on);
    });
    addPanelToggle(
        "geometryPanelAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G), panelPreferenceKey,
        [](const AppLocalizations &t) { return t.geometryPanel(); },
        &DesignerWorkspace::setPanelWanted, &DesignerWorkspace::panelShown,
        &DesignerWorkspace::panelShownChanged);
    addPanelToggle(
        "propertyPanelAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
        propertiesPreferenceKey, [](const AppLocalizations &t) { return t.propertyPanel(); },
        &DesignerWorkspace::setPropertiesWanted, &DesignerWorkspace::propertiesShown,
        &DesignerWorkspace::propertiesShownChanged);
}

// The zoom button's menu shows these keys; 100 % and fit have theirs on the page already.
void ArrangeActions::addZoomKeys()
{
    // Zoom keys without a label or a menu entry: they live only on the page, and retranslate skips
    // them.
    add(
        "zoom50Shortcut", {QKeySequence(Qt::CTRL | Qt::Key_5)},
        [this] { m_canvas.setZoom(0.5, QRectF(m_canvas.viewport()->rect()).center()); }, {}, false);
    add(
        "zoom200Shortcut", {QKeySequence(Qt::CTRL | Qt::Key_2)},
        [this] { m_canvas.setZoom(2, QRectF(m_canvas.viewport()->rect()).center()); }, {}, false);
}

QAction *ArrangeActions::add(const char *objectName, QList<QKeySequence> keys,
                             std::function<void()> run,
                             std::function<QString(const AppLocalizations &)> label, bool inMenu)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // An empty run function means no triggered connection is made, as happens for the toggles.
    if (run)
        connect(action, &QAction::triggered, this, std::move(run));
    // Adding the action to the page is what makes its shortcut fire; the menu entry only shows it.
    m_page->addAction(action);
    if (inMenu)
        m_menu->addAction(action);
    // Only labelled actions are stored in m_labels, so only they get text from retranslate.
    if (label)
        m_labels.emplace_back(action, std::move(label));
    return action;
}

void ArrangeActions::addPanelToggle(const char *objectName, QKeySequence keys,
                                    const char *preferenceKey,
                                    std::function<QString(const AppLocalizations &)> label,
                                    void (DesignerWorkspace::*setWanted)(bool),
                                    bool (DesignerWorkspace::*shown)() const,
                                    void (DesignerWorkspace::*shownChanged)(bool))
{
    // The preference is applied to the workspace first, and then the tick is corrected silently.
    // With the preference on and a narrow window, setWanted(true) runs, shown() returns false, and
    // the tick clears while the stored preference stays true.
    QAction *toggle = add(objectName, {keys}, {}, std::move(label));
    toggle->setCheckable(true);
    toggle->setChecked(preference(preferenceKey));
    (m_workspace.*setWanted)(toggle->isChecked());
    {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked((m_workspace.*shown)());
    }
    // Bound here rather than called through the member pointer in the slot: the sanitizer
    // build misreads a member pointer captured by a slot.
    const std::function<void(bool)> want = std::bind_front(setWanted, &m_workspace);
    // Only a user's toggle reaches this slot and is saved as a preference, because every change
    // the code makes to the tick happens behind a QSignalBlocker.
    connect(toggle, &QAction::toggled, this, [this, preferenceKey, want](bool on) {
        want(on);
        setPreference(preferenceKey, on);
    });
    // The tick says whether the panel is there: a narrow window hides it without unticking
    // the user's choice in the preferences.
    connect(&m_workspace, shownChanged, toggle, [toggle](bool on) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(on);
    });
}

QAction *ArrangeActions::action(const QString &objectName) const
{
    // Searches this object's children, which include every action made by add as well as
    // m_menuAction; an unknown name gives null.
    return findChild<QAction *>(objectName);
}

bool ArrangeActions::preference(const char *key) const
{
    // Both are on until the user turns them off.
    if (!m_env.context || !m_env.context->platform)
        return true;
    // An unset preference counts as on.
    return m_env.context->platform->preferences().boolean(QLatin1String(key)).value_or(true);
}

void ArrangeActions::setPreference(const char *key, bool value)
{
    // A preference that cannot be written only means the default comes back next time.
    if (m_env.context && m_env.context->platform)
        (void)m_env.context->platform->preferences().setBoolean(QLatin1String(key), value);
}

void ArrangeActions::retranslate()
{
    // The localizations are fetched once and used for every label below.
    const AppLocalizations texts = m_env.texts();
    m_menuAction->setToolTip(texts.arrangeMenu());
    m_stackingMenu->setTitle(texts.stackingOrderMenu());
    for (const auto &[action, label] : m_labels)
        action->setText(label(texts));
}

} // namespace quillbox
