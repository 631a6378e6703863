// The wiring of "やりなおす", clear-all, the canvas pop-ups and the stamp scale and
// rotation in the real window: each control reaches its command, and the window
// shows what the command changed. The commands themselves are tested in the editor.
#include "support/TestSupport.h"

#include "canvas/StampPlacement.h"

#include <QtTest>

class TestUndoWiring : public QObject {
    Q_OBJECT
private slots:
    void restoreControlsReachTheCommand_data();
    void restoreControlsReachTheCommand();
    void undoButtonPressedLook();
    void clearAllTakesNoSnapshot();
    void popupPerState_data();
    void popupPerState();
    void scaleItemOfCurrentScaleDisabled_data();
    void scaleItemOfCurrentScaleDisabled();
    void rescaleReplacesJustPlacedStamp();
    void scaleLabelSelectsStampTool();
    void rotationItems();
};

namespace {
// Vertical strokes at different places, so each map differs.
void strokes(WindowFixture& f, int n) {
    for (int i = 0; i < n; ++i) f.stroke(QPoint(20 + 30 * i, 20), QPoint(20 + 30 * i, 300));
}
} // namespace





void TestUndoWiring::restoreControlsReachTheCommand_data() {
    QTest::addColumn<int>("control"); // 0 the palette image, 1 the pop-up item, 2 the scale pop-up's item
    QTest::newRow("imgundo") << 0;
    QTest::newRow("mnuyarinaosi3") << 1;
    QTest::newRow("mnuyarinaosi") << 2;
}

// After one stroke, each of the three controls must bring the map back to blank. Counting white
// pixels against 640 * 480 means every pixel is white again, so the stroke is gone.
void TestUndoWiring::restoreControlsReachTheCommand() {
    QFETCH(int, control);
    WindowFixture f;
    strokes(f, 1);
    const MainMenus& m = f.w->controls().menus;
    // Emits the image's clicked signal directly, so the mouse handling on the image is not
    // exercised here.
    if (control == 0) emit f.w->controls().imgundo->clicked();
    if (control == 1) m.mnuyarinaosi3->trigger();
    if (control == 2) m.mnuyarinaosi->trigger();
    QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
}

// The events go straight to each widget through sendMouse. imgundo loses its border while pressed
// and gets it back on release; lblclear turns 0x0000FF while pressed and 0xFF00FF after release.
void TestUndoWiring::undoButtonPressedLook() {
    WindowFixture f;
    sendMouse(f.w->controls().imgundo, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!f.w->controls().imgundo->border());
    sendMouse(f.w->controls().imgundo, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(f.w->controls().imgundo->border());
    sendMouse(f.w->controls().lblclear, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(f.w->controls().lblclear->backColor(), QRgb(0x0000FF));
    sendMouse(f.w->controls().lblclear, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.w->controls().lblclear->backColor(), QRgb(0xFF00FF));
}

// The road tool (2) is chosen before two strokes are drawn, so there are snapshots in the ring
// before clearAll runs.
void TestUndoWiring::clearAllTakesNoSnapshot() {
    WindowFixture f;
    f.chooseTool(2); // the road panel stays visible after the clear
    strokes(f, 2);
    // Setting the flag to -1 first means the later check for 0 can only pass if clearAll wrote the
    // flag itself.
    f.w->editor().saved().setHozonflag(-1);
    // auto deduces a value type here, so ring is a copy taken before the clear. If clearAll pushed
    // a snapshot, the later comparison against this copy would fail.
    const auto ring = f.canvas().undo().imgyarinaosi;
    const int index = f.canvas().undo().undoindex;
    EditCommands(f.w->editor()).clearAll();
    QCOMPARE(int(f.w->editor().toolState()), 0);
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
    QCOMPARE(f.canvas().undo().undoindex, index);
    QCOMPARE(f.canvas().undo().imgyarinaosi, ring);
    // Clearing is a change: the map is no longer saved.
    QCOMPARE(f.w->editor().saved().hozonflag(), 0);
    QVERIFY(f.w->controls().picroadwidth->isVisible());
    QVERIFY(!f.w->controls().imgtool[0]->border());
    QVERIFY(f.w->controls().imgtool[2]->border());
}

void TestUndoWiring::popupPerState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("menu"); // 0 none, 1 yarinaosu, 2 stamp scale, 3 edit
    QTest::addColumn<bool>("colourEnabled");
    // States 0 to 10 give the mnuyarinaosi2 pop-up, with the colour item disabled only for states
    // 2 to 4. For example, state 3 gives colourEnabled false and state 5 gives true.
    for (int s = 0; s <= 10; ++s) QTest::addRow("state %d", s) << s << 1 << !(s >= 2 && s <= 4);
    QTest::newRow("state 11") << 11 << 2 << true;
    QTest::newRow("state 12") << 12 << 1 << true;
    QTest::newRow("state 13") << 13 << 3 << true;
    // These states open no pop-up, so lastPopup is expected to be null.
    for (int s : {14, 15, 98, 99, 100}) QTest::addRow("state %d", s) << s << 0 << true;
    QTest::newRow("state 16") << 16 << 2 << true;
}

// A right click at (300, 200) in each tool state must open the listed pop-up, or none, without
// touching the map.
void TestUndoWiring::popupPerState() {
    QFETCH(int, state);
    QFETCH(int, menu);
    QFETCH(bool, colourEnabled);
    WindowFixture f;
    f.canvas().chooseTool(ToolState(state));
    const QImage before = f.canvas().picmain().image().copy();
    f.press(QPoint(300, 200), Qt::RightButton);
    f.release(QPoint(300, 200), Qt::RightButton);
    // Indexed by the menu column, so entry 0 (nullptr) stands for no pop-up.
    QMenu* expected[] = {nullptr, f.w->controls().menus.mnuyarinaosi2, f.w->controls().menus.mnubairitu, f.w->controls().menus.mnuhensyu};
    QCOMPARE(f.w->controls().lastPopup, expected[menu]);
    if (menu == 1) {
        QCOMPARE(f.w->controls().menus.mnucolor->isEnabled(), colourEnabled);
        QVERIFY(f.w->controls().menus.mnuyarinaosi3->isEnabled());
    }
    if (f.w->controls().lastPopup) f.w->controls().lastPopup->hide();
    QCOMPARE(f.canvas().picmain().image(), before);
    // An index still at 0 shows the right click took no undo snapshot.
    QCOMPARE(f.canvas().undo().undoindex, 0);
}

void TestUndoWiring::scaleItemOfCurrentScaleDisabled_data() {
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<int>("disabled");
    // Each scale maps to the index of its item in the array built in the test: 0.5 to mnuhanbun
    // (0), 1 to mnu1bai (1), 2 to mnu2bai (2), 3 to mnu3bai (3).
    QTest::newRow("1/2") << 0.5 << 0;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
}

void TestUndoWiring::scaleItemOfCurrentScaleDisabled() {
    QFETCH(double, bairitu);
    QFETCH(int, disabled);
    WindowFixture f;
    // The scale is set before the stamp tool is chosen and before the right press, so the menu is
    // built for that scale. The press alone opens it; no release is sent.
    f.map().bairitu = bairitu;
    f.canvas().chooseTool(ToolState(11));
    f.press(QPoint(300, 200), Qt::RightButton);
    f.w->controls().menus.mnubairitu->hide();
    const QAction* items[] = {f.w->controls().menus.mnuhanbun, f.w->controls().menus.mnu1bai, f.w->controls().menus.mnu2bai, f.w->controls().menus.mnu3bai};
    // Exactly the item for the current scale must be disabled, and the other three enabled.
    for (int i = 0; i < 4; ++i) QCOMPARE(items[i]->isEnabled(), i != disabled);
}

// A stamp tapped at (200, 200) at scale 1, then rescaled through mnu2bai, must match the same
// stamp placed at scale 2 on a separate blank canvas.
void TestUndoWiring::rescaleReplacesJustPlacedStamp() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.canvas().chooseTool(ToolState(11));
    f.press(QPoint(200, 200));
    f.release(QPoint(200, 200));
    QVERIFY(countPixels(c.picmain().image(), 0xFFFFFF) < 640 * 480);
    // The same stamp placed directly at x2 on a blank map is what the rescale must give.
    Canvas reference(f.map(), f.lines(), f.services);
    reference.stamps().picstamp = c.stamps().picstamp;
    reference.stamps().picstampm = c.stamps().picstampm;
    f.map().bairitu = 2;
    ToolContext tools(reference);
    placeSheetStamp(tools, QPointF(200, 200));
    // The shared scale is set back to 1, so the check that it reads 2.0 afterwards can only pass
    // if the menu item set it.
    f.map().bairitu = 1;
    f.w->controls().menus.mnu2bai->trigger();
    QCOMPARE(f.map().bairitu, 2.0);
    QCOMPARE(c.picmain().image(), reference.picmain().image());
    // After the rescale, label 2 is lit in 0xFFFF00 and label 1 is back to white.
    QCOMPARE(f.w->controls().lblookisa[2]->backColor(), QRgb(0xFFFF00));
    QCOMPARE(f.w->controls().lblookisa[1]->backColor(), QRgb(0xFFFFFF));
}


// Starting from state 16, a click on scale label 3 must switch to the stamp tool (11), set the
// scale to 3 and move the highlight from label 1 to label 3.
void TestUndoWiring::scaleLabelSelectsStampTool() {
    WindowFixture f;
    f.canvas().chooseTool(ToolState(16));
    sendMouse(f.w->controls().lblookisa[3], QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    sendMouse(f.w->controls().lblookisa[3], QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(int(f.w->editor().toolState()), 11);
    QCOMPARE(f.map().bairitu, 3.0);
    QCOMPARE(f.w->controls().lblookisa[3]->backColor(), QRgb(0xFFFF00));
    QCOMPARE(f.w->controls().lblookisa[1]->backColor(), QRgb(0xFFFFFF));
}

// Each rotation item sets kaiten (90 to 1, 270 to 3, mnukaitenmodosu to 0) and disables the item
// for the current rotation. The reset item is disabled once kaiten is 0.
void TestUndoWiring::rotationItems() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    m.mnu90->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 1);
    QVERIFY(!m.mnu90->isEnabled());
    QVERIFY(m.mnu180->isEnabled() && m.mnu270->isEnabled() && m.mnukaitenmodosu->isEnabled());
    m.mnu270->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 3);
    QVERIFY(m.mnu90->isEnabled() && !m.mnu270->isEnabled());
    m.mnukaitenmodosu->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 0);
    QVERIFY(!m.mnukaitenmodosu->isEnabled());
}

QTEST_MAIN(TestUndoWiring)
#include "tst_undowiring.moc"
