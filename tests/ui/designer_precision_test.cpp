// The designer's precision tools driven with the real mouse and keys: selection and the rubber
// band, smart guides, align, the geometry panel, copy and paste, zoom and rulers.

#include "designer_canvas_fixture.h"

using namespace quillbox;
using namespace designer_canvas;

TEST_F(DesignerPrecisionTest, ClicksRubberBandCtrlAAndEscapeSelect)
{
    // With the 120 by 80 default size the later tests rely on, a spans x 40–160 and y 40–120, b
    // spans 200–320 and 40–120, and c spans 40–160 and 400–480.
    openExisting(pageWith({box("a", 40, 40), box("b", 200, 40), box("c", 40, 400)}));

    // A band over the empty page from above a and b to between them and c.
    drag(at({20, 20}), at({330, 200}));
    // The band from (20,20) to (330,200) covers a and b but stops above c's top at 400, so only
    // those two are taken.
    EXPECT_EQ(selected(), QStringList({"a", "b"}));
    EXPECT_EQ(undo().count(), 0) << "selecting is no edit";
    // Shift adds another band; Ctrl+click takes one out again.
    drag(at({20, 380}), at({100, 450}), Qt::ShiftModifier);
    // That band covers only part of c (x 20–100 against 40–160, y 380–450 against 400–480) and
    // still selects it, so a band takes the widgets it touches, not only those it encloses.
    EXPECT_EQ(selected(), QStringList({"a", "b", "c"}));
    // (260,80) lies inside b, so Ctrl+click toggles b out and leaves a and c.
    click(at({260, 80}), Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList({"a", "c"}));

    // A click inside selects that widget alone, without the resize frame.
    click(at({100, 80}));
    EXPECT_EQ(selected(), QStringList({"a"}));
    // A plain click well inside a must not start resize mode, so no widget holds the frame.
    EXPECT_FALSE(ResizeModeMarker::instance().widgetId());
    // A press on an edge: resize mode, and the widget is the primary item.
    click(at({205, 80}));
    EXPECT_EQ(selected(), QStringList({"b"}));
    EXPECT_EQ(selection().primary(), "b");
    EXPECT_TRUE(ResizeModeMarker::instance().holds("b"));

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), QStringList({"a", "b", "c"}));
    // Ctrl+A adds the others but must not take the primary role from the widget in resize mode.
    EXPECT_EQ(selection().primary(), "b") << "the resize-mode widget stays primary";
    key(Qt::Key_Escape);
    EXPECT_TRUE(selection().isEmpty());
    // Escape clears both the selection and the resize frame.
    EXPECT_FALSE(ResizeModeMarker::instance().widgetId());
    // A click on the empty page clears too.
    key(Qt::Key_A, Qt::ControlModifier);
    // (500,900) is below every widget, so this click hits only the page.
    click(at({500, 900}));
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(DesignerPrecisionTest, SelectionMovesNudgesAndDeletesAsOneStep)
{
    openExisting(pageWith({box("a", 40, 40), box("b", 200, 40), box("c", 40, 400)}));
    // The same band as above, selecting a and b.
    drag(at({20, 20}), at({330, 200}));
    ASSERT_EQ(selected(), QStringList({"a", "b"}));

    // Dragging one member moves both by the same amount (Alt: no snapping here).
    drag(at({100, 80}), at({100 + 37, 80 + 51}), Qt::AltModifier);
    EXPECT_EQ(left("a"), 77);
    EXPECT_EQ(left("b"), 237);
    EXPECT_EQ(widget("a").centerY, 80 + 51);
    EXPECT_EQ(widget("c").centerX, 100) << "unselected widgets stay";
    // A move of two widgets is one undo step, not one per widget.
    EXPECT_EQ(undo().count(), 1);
    EXPECT_EQ(selected(), QStringList({"a", "b"}));

    // Nudging far left stops the group as a whole at the page edge.
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Left, Qt::ShiftModifier);
    // The nudge step size does not matter here: ten presses go past the edge and the group stops
    // where a's left reaches 0.
    EXPECT_EQ(left("a"), 0);
    // b stays 160 units right of a, the same gap as before the nudges.
    EXPECT_EQ(left("b"), 160) << "the gap between them is kept";

    const int before = undo().count();
    key(Qt::Key_Delete);
    // Only a and b were selected, so Delete leaves c alone.
    EXPECT_EQ(model().widgets.size(), 1u);
    EXPECT_EQ(undo().count(), before + 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().widgets.size(), 3u);

    // Duplicating both: one step, the copies are selected.
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_D, Qt::ControlModifier);
    // Ctrl+A then Ctrl+D copies all three in one step, giving six widgets.
    EXPECT_EQ(model().widgets.size(), 6u);
    EXPECT_EQ(selection().size(), 3);
    // The selection moves to the three copies, so none of the originals is in it.
    EXPECT_FALSE(selection().contains("a"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().widgets.size(), 3u);
}

TEST_F(DesignerPrecisionTest, DragSnapsToAnotherWidgetsLeftEdgeUnlessAltIsHeld)
{
    openExisting(pageWith({box("anchor", 100, 100), box("moving", 300, 500)}));
    // (360,540) is the centre of moving, which spans x 300–420 and y 500–580.
    const QPoint grab = at({360, 540});
    // To 3 units right of the anchor's left edge: it snaps onto it.
    press(grab);
    // The move goes in six steps so that the canvas sees a drag in progress rather than a single
    // jump.
    for (int i = 1; i <= 6; ++i)
        moveTo(grab + (at({163, 540}) - grab) * i / 6);
    // Going to x 163 is a shift of -197, so moving's left would land at 103; that is 3 units from
    // the anchor's left edge at 100, close enough to snap onto it.
    EXPECT_EQ(left("moving"), 100);
    const auto &guides = canvas()->guidesItem()->guides();
    ASSERT_FALSE(guides.empty()) << "a guide shows while the mouse is down";
    EXPECT_EQ(guides.front().orientation, Qt::Vertical);
    EXPECT_EQ(guides.front().at, 100);
    // The guide runs from the anchor's top (100) down to moving's bottom (500 + 80 = 580),
    // covering both boxes.
    EXPECT_EQ(guides.front().from, 100) << "from the anchor's top";
    EXPECT_EQ(guides.front().to, 580) << "to the moving box's bottom";
    saveScreenshot(app.get(), "designer_guides_en");
    release(at({163, 540}));
    EXPECT_TRUE(canvas()->guidesItem()->guides().empty()) << "gone with the mouse button";
    EXPECT_EQ(undo().count(), 1);

    // The same drag with Alt held lands where the pointer says.
    undo().undo();
    drag(grab, at({163, 540}), Qt::AltModifier);
    // With Alt the left edge follows the pointer exactly: 300 - 197 = 103.
    EXPECT_EQ(left("moving"), 103);

    // The tolerance is 6 screen pixels: 3 units are 6 pixels at zoom 2, so it still snaps...
    undo().undo();
    // At zoom 2 each page unit is two screen pixels, so the snapping distance in page units
    // halves.
    canvas()->setZoom(2, QPointF(400, 300));
    drag(at({360, 540}), at({163, 540}));
    EXPECT_EQ(left("moving"), 100);
    // ...and 4 units (8 pixels) do not.
    undo().undo();
    drag(at({360, 540}), at({164, 540}));
    // x 164 leaves moving at 104, 4 units or 8 pixels away, past the 6-pixel tolerance.
    EXPECT_EQ(left("moving"), 104);

    // Switched off in the menu, it stays off for the next designer too.
    arrange("snapToGuidesAction")->trigger();
    // The choice is written to the platform store, which is what carries it over to the next
    // designer.
    EXPECT_EQ(platform.store.boolean(ArrangeActions::snapPreferenceKey), false);
    undo().undo();
    drag(at({360, 540}), at({163, 540}));
    // With snapping off, the same drag that snapped to 100 at zoom 2 now lands at 103.
    EXPECT_EQ(left("moving"), 103);
    // Closing this designer and opening a fresh one checks that the stored preference is read back
    // in.
    app->pages()->pop();
    openExisting(pageWith({}));
    EXPECT_FALSE(canvas()->snapEnabled());
    EXPECT_FALSE(arrange("snapToGuidesAction")->isChecked());
}

TEST_F(DesignerPrecisionTest, AlignDistributeAndSameSizeAreOneStepEach)
{
    // a spans x 100–220 and y 40–120, b is 60 by 40 and spans x 260–320 and y 200–240, and c spans
    // x 180–300 and y 400–480.
    openExisting(pageWith({box("a", 100, 40), box("b", 260, 200, 60, 40), box("c", 180, 400)}));
    // The JSON text is kept so that undo can be checked to restore the model exactly.
    const QString original = model().toJsonString();
    key(Qt::Key_A, Qt::ControlModifier);

    QAction *alignLeft = arrange("alignLeftAction");
    EXPECT_EQ(alignLeft->shortcut(), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Left))
        << "the menu shows the key";
    EXPECT_TRUE(designer()->findChild<QMenu *>("arrangeMenu")->actions().contains(alignLeft));
    key(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
    // Every left edge moves to 100, the leftmost edge in the selection, which is a's.
    EXPECT_EQ(left("a"), 100);
    EXPECT_EQ(left("b"), 100);
    EXPECT_EQ(left("c"), 100);
    EXPECT_EQ(undo().count(), 1);
    undo().undo();
    EXPECT_EQ(model().toJsonString(), original);

    // Distributing vertically: a and c stay, b goes midway between them.
    arrange("distributeVerticallyAction")->trigger();
    // a ends at 120 and c begins at 400, leaving 280; less b's height of 40 that is 240 of space,
    // so b's top goes 120 below a at 240 and its centre to 240 + 20 = 260.
    EXPECT_EQ(widget("b").centerY, 120 + (400 - 120 - 40) / 2.0 + 20);
    EXPECT_EQ(undo().count(), 1);

    // Same width as the primary item (the last one clicked with Shift: b).
    click(at({10, 1000}));
    click(at({160, 80}));
    // x 290 lies inside b (260–320); the Shift click adds b last, which makes it the primary item.
    click(at({290, widget("b").centerY}), Qt::ShiftModifier);
    ASSERT_EQ(selection().primary(), "b");
    arrange("sameWidthAction")->trigger();
    // a takes the primary item's width of 60 while keeping its left edge, so its centre moves
    // rather than its left.
    EXPECT_EQ(widget("a").style->width, 60);
    EXPECT_EQ(left("a"), 100) << "the left edge stays";
    EXPECT_EQ(undo().count(), 2);

    // One widget aligns with the page.
    click(at({240, 440}));
    arrange("alignRightAction")->trigger();
    // A single selected widget aligns with the page: 640 wide minus c's 120 gives a left edge of
    // 520.
    EXPECT_EQ(left("c"), 640 - 120);
}

TEST_F(DesignerPrecisionTest, AlignKeysReachTheCanvasAndAreNoDesktopsOrOtherActions)
{
    // The same three boxes as the previous test, so each alignment gives a visible change.
    openExisting(pageWith({box("a", 100, 40), box("b", 260, 200, 60, 40), box("c", 180, 400)}));
    const QString original = model().toJsonString();
    key(Qt::Key_A, Qt::ControlModifier);
    const struct
    {
        const char *action;
        int key;
        // Each edge function measures the line that its alignment must make equal across all three
        // widgets.
        std::function<double(const FormWidgetModel &)> edge;
    } aligns[] = {
        {"alignLeftAction", Qt::Key_Left,
         [](const FormWidgetModel &w) { return w.centerX - w.style->width / 2; }},
        {"alignRightAction", Qt::Key_Right,
         [](const FormWidgetModel &w) { return w.centerX + w.style->width / 2; }},
        {"alignTopAction", Qt::Key_Up,
         [](const FormWidgetModel &w) { return w.centerY - w.style->height / 2; }},
        {"alignBottomAction", Qt::Key_Down,
         [](const FormWidgetModel &w) { return w.centerY + w.style->height / 2; }},
        {"alignHorizontalCentreAction", Qt::Key_H,
         [](const FormWidgetModel &w) { return w.centerX; }},
        {"alignVerticalCentreAction", Qt::Key_V,
         [](const FormWidgetModel &w) { return w.centerY; }},
    };
    // Every key the window knows, by the action or shortcut that holds it.
    QList<QKeySequence> taken;
    // Keys are gathered both from actions and from standalone shortcuts, because either kind can
    // hold a key.
    for (QAction *action : app->findChildren<QAction *>())
        taken += action->shortcuts();
    for (QShortcut *shortcut : app->findChildren<QShortcut *>())
        taken += shortcut->keys();
    for (const QKeySequence &keys : taken) {
        // Only the first combination of each sequence is checked, which is where a single-key
        // shortcut sits.
        const QKeyCombination combination = keys[0];
        // In Qt the arrow key codes run Left, Up, Right, Down one after another, so this range
        // matches exactly the four arrows.
        const bool arrow = combination.key() >= Qt::Key_Left && combination.key() <= Qt::Key_Down;
        EXPECT_FALSE(arrow &&
                     combination.keyboardModifiers() == (Qt::ControlModifier | Qt::AltModifier))
            << keys.toString().toStdString() << " switches workspaces on common desktops";
    }
    for (const auto &align : aligns) {
        SCOPED_TRACE(align.action);
        const QKeySequence keys(Qt::ALT | Qt::SHIFT | align.key);
        EXPECT_EQ(arrange(align.action)->shortcut(), keys) << "shown in the menu";
        // The only entry with this key should be the align action itself.
        EXPECT_EQ(taken.count(keys), 1) << "no other action takes it";
        key(align.key, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(undo().count(), 1);
        // Comparing a with b and b with c shows that all three now share the edge.
        EXPECT_EQ(align.edge(widget("a")), align.edge(widget("b")));
        EXPECT_EQ(align.edge(widget("b")), align.edge(widget("c")));
        undo().undo();
        // Clearing after the undo brings the count back to zero, so the next key's check of one
        // step has a clean start.
        undo().clear();
        EXPECT_EQ(model().toJsonString(), original);
    }
}

TEST_F(DesignerPrecisionTest, StackingKeysMenuAndContextMenuRestackInOneStepEach)
{
    // Three overlapping boxes, all of the default priority: drawn in list order.
    openExisting(pageWith({box("a", 100, 100), box("b", 150, 130), box("c", 200, 160)}));
    // Widget ids are joined in the order the canvas stacks its items, from the bottom up, so "abc"
    // means c is drawn on top.
    const auto drawn = [&] {
        QString order;
        for (PlacedWidgetItem *item : canvas()->stackedItems())
            order += item->widgetId();
        return order;
    };
    ASSERT_EQ(drawn(), "abc");
    const struct
    {
        const char *action;
        QKeySequence keys;
        QString order;
    } steps[] = {
        {"bringToFrontAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight), "bca"},
        {"sendBackwardAction", QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), "bac"},
        {"sendToBackAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft), "abc"},
        {"bringForwardAction", QKeySequence(Qt::CTRL | Qt::Key_BracketRight), "bac"},
    };
    // a spans x 100–220 and y 100–180, and the others begin at x 150 and 200 and below y 130, so
    // (110,110) hits only a.
    click(at({110, 110})); // a's corner that nothing covers
    auto *menu = designer()->findChild<QMenu *>("arrangeMenu");
    auto *order = menu->findChild<QMenu *>("stackingOrderMenu");
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(menu->actions().contains(order->menuAction()));
    EXPECT_EQ(order->title(), "Order");
    // Each step acts on a; the stacking orders in the table follow from where a moves: to the top
    // (bca), down one (bac), to the bottom (abc), then up one (bac).
    int expectedSteps = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.action);
        QAction *action = arrange(step.action);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(order->actions().contains(action));
        EXPECT_EQ(action->shortcut(), step.keys) << "the menu shows the key";
        const QKeyCombination combination = step.keys[0];
        key(combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(drawn(), step.order);
        EXPECT_EQ(undo().count(), ++expectedSteps) << "one step each";
    }
    EXPECT_EQ(arrange("bringToFrontAction")->text(), "Bring to Front");
    // The menu picture is only built when a screenshot folder is given.
    if (!qEnvironmentVariableIsEmpty("QUILLBOX_SCREENSHOT_DIR")) {
        // The menu is a window of its own: drawn over the window's picture where it opened.
        auto *button = app->appBar()->findChild<QToolButton *>("arrangeActionButton");
        // Without the arrange button the menu opens at a fixed point near the top-left of the
        // window.
        const QPoint under = button ? button->mapToGlobal(QPoint(0, button->height()))
                                    : app->mapToGlobal(QPoint(100, 56));
        menu->popup(under);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(order->menuAction());
        // The submenu is opened at the top-right corner of its entry in the parent menu.
        order->popup(menu->mapToGlobal(menu->actionGeometry(order->menuAction()).topRight()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(order));
        // Drawn as a large screen would show them: the menu under its button, kept inside
        // the window, the submenu beside its entry.
        const QRect buttonRect(app->mapFromGlobal(under), QSize());
        // The menu's x is pulled left when needed so that its right side does not pass the
        // window's right edge.
        const QPoint menuAt(std::min(buttonRect.left(), app->width() - menu->width()),
                            buttonRect.top());
        const QRect entry = menu->actionGeometry(order->menuAction()).translated(menuAt);
        // The submenu is drawn to the left of the menu, level with its entry's top.
        const QPoint subAt(menuAt.x() - order->width(), entry.top());
        // The picture grows downwards when either menu reaches below the window.
        QImage shot(
            app->width(),
            std::max({app->height(), menuAt.y() + menu->height(), subAt.y() + order->height()}),
            QImage::Format_ARGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        painter.drawPixmap(0, 0, app->grab());
        painter.drawPixmap(menuAt, menu->grab());
        painter.drawPixmap(subAt, order->grab());
        painter.end();
        order->close();
        shot.save(qEnvironmentVariable("QUILLBOX_SCREENSHOT_DIR") + "/designer_arrange_menu.png");
        menu->close();
    }
    // However the widgets were moved around, each priority stays in the range 0 to 9.
    for (const FormWidgetModel &widget : model().widgets) {
        EXPECT_GE(widget.priority, 0);
        EXPECT_LE(widget.priority, 9);
    }
    // Undoing the last bring-forward goes from bac back to abc.
    undo().undo();
    EXPECT_EQ(drawn(), "abc");

    // The context menu of c (not selected yet) offers them too, and they act on c.
    QStringList offered;
    // The timer runs while the context menu is open: it records the names of the offered actions,
    // triggers send-to-back, and closes the popup. When no popup is active it does nothing and the
    // checks below fail.
    QTimer::singleShot(50, [&offered] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction *action : popup->actions()) {
            offered.append(action->objectName());
            if (action->objectName() == "sendToBackAction")
                action->trigger();
        }
        popup->close();
    });
    // (310,230) lies in c (200–320, 160–240) but beyond b's right edge at 270, so only c is under
    // it.
    const QPoint onC = at({310, 230});
    QContextMenuEvent context(QContextMenuEvent::Mouse, onC,
                              canvas()->viewport()->mapToGlobal(onC));
    QApplication::sendEvent(canvas()->viewport(), &context);
    EXPECT_TRUE(offered.contains("bringToFrontAction"));
    EXPECT_TRUE(offered.contains("deleteWidgetItem"));
    // Right-clicking an unselected widget selects it alone, so the menu's actions apply to c.
    EXPECT_EQ(selected(), QStringList{"c"});
    // c goes from the top of abc to the bottom, giving cab; the check waits because the change may
    // land after the menu has closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn() == "cab"; })) << qPrintable(drawn());
}

TEST_F(DesignerPrecisionTest, GeometryPanelAppliesTypedValuesWithinThePage)
{
    openExisting(pageWith({box("a", 100, 40), box("b", 400, 300)}));
    // The panel must be shown at the start, since later checks hide and show it.
    GeometryPanel *panel = designer()->workspace()->panel();
    ASSERT_TRUE(panel->isVisible());
    auto *x = panel->findChild<QDoubleSpinBox *>("geometryX");
    auto *w = panel->findChild<QDoubleSpinBox *>("geometryW");
    // Nothing selected: the fields look as usual, empty, and keys typed there stay there.
    for (auto *field : panel->findChildren<QAbstractSpinBox *>()) {
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
        EXPECT_EQ(field->text().trimmed(), "") << field->objectName().toStdString();
    }
    bool dialogShown = false;
    // Any dialog that opens is noted and rejected, which exposes an editor opened by the Return
    // below.
    whenDialogShows([&dialogShown](QDialog *dialog) {
        dialogShown = true;
        dialog->reject();
    });
    QTest::mouseClick(x, Qt::LeftButton);
    ASSERT_TRUE(x->hasFocus()) << "a click puts the keys there";
    auto *xEdit = x->findChild<QLineEdit *>();
    // Inside the field Ctrl+A must stay with the text and not select every widget on the canvas.
    QTest::keyClick(xEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(xEdit, "300");
    QTest::keyClick(xEdit, Qt::Key_Return);
    handlePostedEvents();
    // The pending dialog handler is dropped so that a later dialog in this test is not answered by
    // it.
    cancelDialogAnswers();
    EXPECT_TRUE(selected().isEmpty()) << "Ctrl+A in the field selected no widget";
    EXPECT_FALSE(dialogShown) << "Enter in the field opened no editor";
    // A read-only field makes no edit, so no undo step exists.
    EXPECT_EQ(undo().count(), 0);

    // (160,80) is inside a, whose left is 100 and whose width is 120, as the next checks show.
    click(at({160, 80}));
    EXPECT_FALSE(x->isReadOnly());
    EXPECT_EQ(x->value(), 100);
    EXPECT_EQ(w->value(), 120);
    // The helper focuses a field, selects its text so the typed value replaces it, and commits it
    // with Return.
    const auto type = [](QDoubleSpinBox *field, const QString &text) {
        field->setFocus();
        field->selectAll();
        auto *edit = field->findChild<QLineEdit *>();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    type(w, "5000");
    // 5000 is cut to the page width of 640, which forces the left edge to 0 for the widget to fit.
    EXPECT_EQ(widget("a").style->width, 640) << "no wider than the page";
    EXPECT_EQ(left("a"), 0);
    EXPECT_EQ(w->value(), 640);
    EXPECT_EQ(undo().count(), 1);
    type(w, "10");
    // 10 is raised to the minimum width of 40.
    EXPECT_EQ(widget("a").style->width, 40) << "the 40-unit minimum";
    type(x, "630");
    // With a width of 40 the largest left edge is 640 - 40 = 600, so 630 is pulled back to 600.
    EXPECT_EQ(left("a"), 600) << "kept on the page";
    // Each accepted value is its own step: width 640, width 40 and x 600.
    EXPECT_EQ(undo().count(), 3);
    undo().undo();
    undo().undo();
    undo().undo();
    EXPECT_EQ(left("a"), 100);
    EXPECT_EQ(widget("a").style->width, 120);

    // Several: the bounds; X moves them together.
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(x->value(), 100);
    EXPECT_EQ(w->value(), 420);
    // X moves the whole group by -50, keeping b 300 units right of a.
    type(x, "50");
    EXPECT_EQ(left("a"), 50);
    EXPECT_EQ(left("b"), 350);
    saveScreenshot(app.get(), "designer_geometry_panel_en");

    // Hidden from the menu, and by a narrow window; the tick says whether it is there.
    QAction *tick = arrange("geometryPanelAction");
    EXPECT_TRUE(tick->isChecked());
    // Hiding from the menu stores false, unlike hiding by a narrow window below.
    tick->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(tick->isChecked());
    EXPECT_EQ(platform.store.boolean(ArrangeActions::panelPreferenceKey), false);
    tick->trigger();
    EXPECT_TRUE(panel->isVisible());
    // At 600 wide the panel hides by itself while the stored preference stays true.
    app->resize(600, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
    EXPECT_FALSE(tick->isChecked()) << "no tick on a hidden panel";
    EXPECT_EQ(platform.store.boolean(ArrangeActions::panelPreferenceKey), true)
        << "the choice stays for wider windows";
    // An explicit request while narrow is honoured and shows the panel.
    tick->trigger();
    EXPECT_TRUE(panel->isVisible()) << "asked for while narrow, it shows";
    EXPECT_TRUE(tick->isChecked());
    tick->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(tick->isChecked());
    // Turned on again while narrow, so widening should show it and narrowing should hide it again.
    tick->trigger();
    app->resize(1280, 720);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));
    EXPECT_TRUE(tick->isChecked());
    app->resize(600, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }));
    EXPECT_FALSE(tick->isChecked());
    app->resize(1280, 720);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }));
    EXPECT_TRUE(tick->isChecked());
}

TEST_F(DesignerPrecisionTest, PasteIntoAnotherTemplateCopiesTheImageFile)
{
    // The file holds a few bytes that are not a real picture; the checks only compare bytes, so
    // only the copy matters, not decoding.
    const QString shop = storage.formTemplatesDir + "/Shop";
    QDir().mkpath(shop);
    QFile logoFile(shop + "/logo.png");
    ASSERT_TRUE(logoFile.open(QIODevice::WriteOnly));
    logoFile.write("png bytes");
    logoFile.close();
    // logo's left is 500, so its centre is at x 560 and y 1040.
    FormWidgetModel logo = box("logo", 500, 1000);
    logo.type = FormWidgetType::image;
    logo.image = FormImageProps{};
    logo.image->assetPath = "logo.png";
    FormWidgetModel field = box("field", 40, 40);
    field.type = FormWidgetType::input;
    field.input = FormInputProps{};
    // Order 0 lets the pasted copy show the renumbering to 1.
    field.input->order = 0;
    openExisting(pageWith({logo, field}));
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    // The clipboard carries the widgets in their own format as well as a text form.
    ASSERT_TRUE(copied->hasFormat("application/x-quillbox-widgets"));
    EXPECT_TRUE(copied->text().contains("logo.png")) << "a plain-text copy comes along";

    // Into the same template: 20 further, new ids and orders, a file of its own.
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 4u);
    // The two originals stay at indexes 0 and 1, so the copies follow at 2 and 3.
    const FormWidgetModel &sameCopy = model().widgets[2];
    EXPECT_NE(sameCopy.id, "logo");
    // Pasting into the same template shifts the copy 20 units from 560.
    EXPECT_EQ(sameCopy.centerX, 560 + 20);
    // The copy gets its own picture file named after the original, so deleting one does not remove
    // the other's picture.
    EXPECT_TRUE(sameCopy.image->assetPath.startsWith("logo_copy_"));
    EXPECT_EQ(model().widgets[3].input->order, 1);
    EXPECT_EQ(undo().count(), 1);
    // Closing this designer lets the next paste go into a different template.
    app->pages()->pop();

    // Into another template: the same place (kept on its smaller page), the file copied in.
    FormModel2 small = pageWith({}, "Other");
    // A 640 by 640 page puts logo's bottom (1080) below the page edge.
    small.formWidth = 640;
    small.formHeight = 640;
    openExisting(small);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 2u);
    const FormWidgetModel &pasted = model().widgets[0];
    // x is unchanged because 560 fits on the narrower page.
    EXPECT_EQ(pasted.centerX, 560);
    // The group is lifted so logo's bottom lands on the page bottom at 640, leaving its centre 40
    // higher.
    EXPECT_EQ(pasted.centerY, 640 - 40) << "the group moved up onto the page";
    const QString name = pasted.image->assetPath;
    EXPECT_TRUE(name.startsWith("img_") && name.endsWith(".png")) << name.toStdString();
    QFile copy(storage.formTemplatesDir + "/Other/" + name);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The file under the new name holds the same bytes as the Shop's logo.
    EXPECT_EQ(copy.readAll(), "png bytes");
    EXPECT_EQ(selection().size(), 2);

    // Text from elsewhere becomes a text widget.
    QGuiApplication::clipboard()->setText("Total due");
    // Plain text on the clipboard has no widget format, so it becomes a new text widget.
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 3u);
    EXPECT_EQ(model().widgets[2].type, FormWidgetType::text);
    EXPECT_EQ(model().widgets[2].text->content, "Total due");

    // A picture becomes an image widget with the picture in the template's folder.
    QImage picture(50, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().widgets.size(), 4u);
    const FormWidgetModel &image = model().widgets[3];
    EXPECT_EQ(image.type, FormWidgetType::image);
    EXPECT_EQ(image.style->width, 50);
    // The 30-pixel-high picture gets a widget of height 40, the minimum, while its width stays at
    // 50.
    EXPECT_EQ(image.style->height, 40) << "at least 40 high";
    const QImage stored(storage.formTemplatesDir + "/Other/" + image.image->assetPath);
    // The saved file keeps the picture's own 50 by 30 size, not the widget's.
    EXPECT_EQ(stored.size(), QSize(50, 30));
    EXPECT_EQ(stored.pixelColor(0, 0), QColor(Qt::red));

    // Cut: copied and gone in one step.
    const int before = undo().count();
    // Ctrl+X removes the selected image widget and puts it on the clipboard in one undo step.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(model().widgets.size(), 3u);
    EXPECT_EQ(undo().count(), before + 1);
    EXPECT_TRUE(
        QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-quillbox-widgets"));
}

TEST_F(DesignerPrecisionTest, ZoomButtonAndRulers)
{
    openExisting(pageWith({box("a", 100, 40)}));
    auto *zoom = designer()->findChild<QToolButton *>("zoomButton");
    ASSERT_NE(zoom, nullptr);
    // The button shows the zoom as a percentage with a space before the sign.
    EXPECT_EQ(zoom->text(), "100 %");
    zoom->menu()->findChild<QAction *>("zoom200")->trigger();
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 2);
    EXPECT_EQ(zoom->text(), "200 %");
    // Ctrl+5 is the key of the 50 % entry, as the next check shows.
    key(Qt::Key_5, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(canvas()->zoom(), 0.5);
    EXPECT_EQ(zoom->menu()->findChild<QAction *>("zoom50")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_5));
    EXPECT_TRUE(designer()->findChild<QWidget *>("horizontalRuler")->isVisible());
    EXPECT_TRUE(designer()->findChild<QWidget *>("verticalRuler")->isVisible());
    // The rulers follow the pointer.
    QSignalSpy pointer(canvas(), &DesignerCanvas::pointerMoved);
    // A move with no button pressed, so it only reports the pointer and drags nothing.
    send(QEvent::MouseMove, at({200, 300}), Qt::NoButton, {}, Qt::NoModifier);
    ASSERT_GE(pointer.count(), 1);
    // A tolerance of 2 allows for the conversion from the viewport to page units.
    EXPECT_NEAR(canvas()->pointerPagePoint()->x(), 200, 2);
}

TEST_F(DesignerPrecisionTest, TheBlueFrameIsOnlyEverOnASelectedWidget)
{
    // The same three boxes as the first test: b spans x 200–320 and y 40–120.
    openExisting(pageWith({box("a", 40, 40), box("b", 200, 40), box("c", 40, 400)}));
    const struct
    {
        const char *name;
        std::function<void()> act;
    } moves[] = {
        {"rubber band around another",
         [&] {
             // This band from (20,380) to (180,500) touches only c, so b leaves the selection.
             drag(at({20, 380}), at({180, 500}));
         }},
        {"duplicate", [&] { key(Qt::Key_D, Qt::ControlModifier); }},
        {"copy and paste",
         [&] {
             key(Qt::Key_C, Qt::ControlModifier);
             key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"Ctrl+click another, then Ctrl+click b away",
         [&] {
             click(at({100, 440}), Qt::ControlModifier);
             // The first click adds c and the second takes b out while b still holds the frame.
             click(at({260, 80}), Qt::ControlModifier);
         }},
        {"Delete", [&] { key(Qt::Key_Delete); }},
    };
    for (const auto &move : moves) {
        SCOPED_TRACE(move.name);
        // Each case starts from b alone in resize mode: an empty click, then a press on b's left
        // edge.
        click(at({10, 1000}));
        click(at({205, 80})); // b's left edge: the blue frame
        ASSERT_TRUE(ResizeModeMarker::instance().holds("b"));
        move.act();
        // After each action the frame may be gone, but if a widget still holds it, that widget
        // must be selected.
        const std::optional<QString> framed = ResizeModeMarker::instance().widgetId();
        EXPECT_TRUE(!framed || selection().contains(*framed))
            << framed.value_or("").toStdString() << " framed, not selected";
        // Undoing every step returns the page to the three boxes before the next case.
        while (undo().canUndo())
            undo().undo();
    }
}

TEST_F(DesignerPrecisionTest, RulerNumbersFitInEveryScript)
{
    const QString locales[] = {QStringLiteral("اردو (پاکستان)"), QStringLiteral("日本語 (日本)"),
                               QStringLiteral("English (United States)")};
    for (const QString &locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        chooseLocale(locale);
        // A designer is only opened when there is none at this point.
        if (designer() == nullptr)
            openExisting(pageWith({box("a", 100, 40)}));
        QApplication::processEvents();
        auto *ruler = designer()->findChild<DesignerRuler *>("horizontalRuler");
        ASSERT_NE(ruler, nullptr);
        // The tight box of all ten digits is the tallest ink the ruler's labels can have.
        const QRectF digits =
            QFontMetricsF(ruler->labelFont()).tightBoundingRect(QStringLiteral("0123456789"));
        // The ruler needs the digits' height plus 8 pixels for the ticks.
        EXPECT_GE(ruler->height(), int(digits.height()) + 8) << "room for the digits and ticks";
        // No digit's ink reaches the ruler's outer edge, where it would be cut off.
        const QImage image = ruler->grab().toImage();
        // The top-right pixel is taken as the background colour.
        const QRgb background = image.pixel(image.width() - 1, 0);
        int inkOnEdge = 0;
        int ink = 0;
        // The last 9 rows are left out, so only the part above them is scanned for ink.
        for (int y = 0; y < image.height() - 9; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel counts as ink when its grey level is more than 40 below the background.
                if (qGray(image.pixel(x, y)) + 40 < qGray(background)) {
                    ++ink;
                    // Ink in row 0 touches the outer edge.
                    inkOnEdge += y == 0;
                }
            }
        }
        EXPECT_GT(ink, 0) << "numbers are drawn";
        EXPECT_EQ(inkOnEdge, 0);
        // The file name uses the first two characters of the locale's display name.
        saveScreenshot(ruler, QStringLiteral("designer_ruler_") + locale.left(2));
    }
}

// Pictures for people to look at (only with QUILLBOX_SCREENSHOT_DIR): guides during a drag and
// the geometry panel, in Urdu (the English ones come from the tests above).
TEST_F(DesignerPrecisionTest, ScreenshotsInUrdu)
{
    chooseLocale(QStringLiteral("اردو (پاکستان)"));
    openExisting(
        pageWith({box("a", 100, 100), box("b", 300, 100), box("c", 100, 300), box("d", 420, 500)}));
    // (160,340) is inside c (100–220, 300–380), so the panel shows c's values.
    click(at({160, 340}));
    saveScreenshot(app.get(), "designer_geometry_panel_ur");
    // d lands in a's and b's row at their spacing: guides along the tops, equal-gap marks.
    const QPoint grab = at({480, 540});
    press(grab);
    for (int i = 1; i <= 6; ++i)
        moveTo(grab + (at({563, 143}) - grab) * i / 6);
    // The pointer shift of (+83,-397) would put d's left at 503 and top at 103; it snaps to a left
    // of 500, leaving 80 after b's right edge at 420, the same gap as between a and b.
    EXPECT_EQ(left("d"), 500);
    // A top of 100 lines up with a and b and gives a centre of 140.
    EXPECT_EQ(widget("d").centerY, 140);
    EXPECT_FALSE(canvas()->guidesItem()->guides().empty());
    // Two equal-gap marks: one between a and b and one between b and d.
    EXPECT_EQ(canvas()->guidesItem()->gaps().size(), 2u);
    saveScreenshot(app.get(), "designer_guides_ur");
    release(at({563, 143}));
}

TEST_F(DesignerPrecisionTest, ResizingSnapsTheDraggedEdgeOnly)
{
    // The anchor is 200 wide and spans 100–300; r keeps the default 120 and spans 100–220.
    openExisting(pageWith({box("anchor", 100, 100, 200, 80), box("r", 100, 400)}));
    // r's right edge (220) dragged to 297: it meets the anchor's right edge at 300.
    drag(at({215, 440}), at({215 + 77, 440}));
    EXPECT_EQ(left("r"), 100) << "the left edge stays";
    EXPECT_EQ(widget("r").style->width, 200);
    EXPECT_EQ(undo().count(), 1);
    // With Alt it follows the pointer.
    undo().undo();
    drag(at({215, 440}), at({215 + 77, 440}), Qt::AltModifier);
    // With Alt the width follows the pointer: 297 - 100 = 197.
    EXPECT_EQ(widget("r").style->width, 197);
}

TEST_F(DesignerPrecisionTest, APastedPictureFileIsClaimedAndAFifoIsNeverRead)
{
    // The pictures live outside the templates folder, so pasting them needs a copy.
    TempDir elsewhere;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString png = elsewhere.filePath("red.png");
    ASSERT_TRUE(red.save(png));
    // The pipe has a picture file name, so only its file type can tell it apart.
    FifoGuard fifo(elsewhere.filePath("pipe.png"));
    ASSERT_TRUE(fifo.made());
    FormModel2 unnamed = FormModel2::defaultForm();
    unnamed.name.reset();
    openExisting(unnamed);

    const auto pasteFile = [&](const QString &path) {
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        QGuiApplication::clipboard()->setMimeData(data);
        key(Qt::Key_V, Qt::ControlModifier);
    };
    const auto images = [&] {
        QStringList names;
        for (const FormWidgetModel &widget : model().widgets) {
            if (widget.image)
                names.append(widget.image->assetPath);
        }
        return names;
    };
    pasteFile(elsewhere.filePath("pipe.png"));
    // rescued() being true would mean the paste blocked on the pipe and had to be freed.
    EXPECT_FALSE(fifo.rescued()) << "the page waited on a FIFO";
    // The pipe yields no image widget at all.
    EXPECT_TRUE(images().isEmpty()) << "a FIFO is no picture (its address may come as text)";

    // A template without a name keeps its pictures loose in the templates folder: claimed, so
    // that a listing (in any running copy) leaves them alone.
    pasteFile(png);
    ASSERT_EQ(images().size(), 1);
    const QString name = images().first();
    // The loose picture must be on the claimed list of the templates folder.
    EXPECT_TRUE(claimedPictures(storage.formTemplatesDir).contains(name));
    ASSERT_TRUE(listValidTemplateNames(storage.formTemplatesDir).ok());
    // After the listing the claimed file is still there.
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/" + name));
}
