// "やりなおす", clear-all, the canvas pop-ups and the stamp scale and rotation
// commands, through the real window.
#include "support/TestSupport.h"

#include "canvas/StampPlacement.h"

#include <QtTest>

// Each slot drives the real main window through WindowFixture and checks the map images, the undo
// ring's undoindex and undostep, and the state of menus and labels after undo, clear-all, pop-up
// and stamp commands.
class TestUndo : public QObject {
    Q_OBJECT
private slots:
    void restoreSequence_data();
    void restoreSequence();
    void restoreDuringPastePlacement();
    void bendingPressStoresNothing();
    void undoButtonPressedLook();
    void clearAllTakesNoSnapshot();
    void popupPerState_data();
    void popupPerState();
    void scaleItemOfCurrentScaleDisabled_data();
    void scaleItemOfCurrentScaleDisabled();
    void rescaleReplacesJustPlacedStamp();
    void rescaleAfterTurnBackPaintsUnrotated();
    void scaleLabelSelectsStampTool();
    void rotationItems();
};

namespace {
// Vertical strokes at different places, so each map differs.
void strokes(WindowFixture& f, int n, QList<QImage>& maps) {
    // Stroke i runs down x = 20 + 30 * i, for example x 20, 50 and 80 for three strokes. A deep
    // copy of the map is appended after each one, so later drawing cannot alter it. The meaning of
    // an index therefore depends on what the caller's list already held.
    for (int i = 0; i < n; ++i) {
        f.stroke(QPoint(20 + 30 * i, 20), QPoint(20 + 30 * i, 300));
        maps << f.canvas().picmain().image().copy();
    }
}
} // namespace

void TestUndo::restoreSequence_data() {
    QTest::addColumn<int>("strokes");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QList<int>>("shown"); // after each restore: the map after that many strokes
    // With no strokes, every restore shows the start map. With three strokes, the expected maps
    // step back 2, 1, 0, stay at 0 for two more restores, then come round to 3 and 2.
    QTest::newRow("right after start") << 0 << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("three strokes, seven restores") << 3 << false << QList<int>{2, 1, 0, 0, 0, 3, 2};
    // The expected sequence is the same as without the clear, so the clear adds nothing that a
    // restore would return to.
    QTest::newRow("clear-all, then restores") << 3 << true << QList<int>{2, 1, 0, 0, 0, 3, 2};
}

void TestUndo::restoreSequence() {
    QFETCH(int, strokes);
    QFETCH(bool, clearFirst);
    QFETCH(QList<int>, shown);
    WindowFixture f;
    // Seeding the list with the start map makes maps[k] the map after k strokes, so the values in
    // shown index it directly.
    QList<QImage> maps{f.canvas().picmain().image().copy()};
    ::strokes(f, strokes, maps);
    if (clearFirst) {
        f.w->editor().clearAll();
        // Every one of the 640 * 480 pixels must be white after the clear.
        QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
    }
    // The ring position is taken after the strokes and any clear, then compared once all seven
    // restores are done.
    const int index = f.canvas().undo().undoindex;
    for (int i = 0; i < shown.size(); ++i) {
        // The undo control's clicked() is called directly rather than sent as mouse events.
        f.w->controls().imgundo->clicked();
        QVERIFY2(f.canvas().picmain().image() == maps[shown[i]], qPrintable(QStringLiteral("restore %1").arg(i + 1)));
        // After each restore the backup must equal the map, so a following press starts from the
        // restored picture.
        QCOMPARE(f.canvas().picback().image(), f.canvas().picmain().image());
    }
    QCOMPARE(f.canvas().undo().undoindex, index); // restores never change the ring
    // The next stroke starts from the restored map.
    f.stroke(QPoint(600, 20), QPoint(600, 300));
    // The stroke made after the restores must bring undostep back to 0.
    QCOMPARE(f.canvas().undo().undostep, 0);
}

void TestUndo::restoreDuringPastePlacement() {
    WindowFixture f;
    Canvas& c = f.canvas();
    QList<QImage> maps;
    strokes(f, 1, maps);
    // The placement is set up by hand. The backup adopts the one-stroke map, a red box is drawn
    // only on picmain, and Shape3 is shown before tool state 14 is set.
    c.picback().adopt(maps[0]);
    c.picmain().filledBox(QPointF(100, 100), QPointF(200, 200), 0xFF0000); // the pasted picture
    c.ov().Shape3.visible = true;
    f.w->editor().canvas().setToolState(ToolState(14));
    const int index = c.undo().undoindex;
    // This menu restore must put the backup back on the map and hide Shape3. It must also keep
    // state 14 and leave undoindex and undostep unchanged.
    f.w->controls().menus.mnuyarinaosi3->trigger();
    QCOMPARE(c.picmain().image(), maps[0]);
    QVERIFY(!c.ov().Shape3.visible);
    QCOMPARE(int(f.w->editor().map().toolstate), 14);
    QCOMPARE(c.undo().undoindex, index);
    QCOMPARE(c.undo().undostep, 0);
}

void TestUndo::bendingPressStoresNothing() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.chooseTool(1);
    // mnumageru is triggered after tool 1 is chosen. The stroke that follows is the line the later
    // press bends.
    f.w->controls().menus.mnumageru->trigger();
    f.stroke(QPoint(100, 100), QPoint(200, 100)); // the base line
    const int index = c.undo().undoindex;
    // The press that starts the bend must not advance the ring, which is checked before any drag.
    f.press(QPoint(150, 150));
    QCOMPARE(c.undo().undoindex, index);
    f.drag(QPoint(150, 50));
    f.release(QPoint(150, 50));
    // After the release, the slot at the index recorded before the press holds the finished bent
    // map.
    QCOMPARE(c.undo().imgyarinaosi[size_t(index)], c.picmain().image());
    // One restore goes back to the map before the base line.
    f.w->editor().yarinaosu();
    QCOMPARE(countPixels(c.picmain().image(), 0xFFFFFF), 640 * 480);
}

void TestUndo::undoButtonPressedLook() {
    WindowFixture f;
    // The press reports the left button held and the release reports none. The undo image loses
    // its border only while held, and lblclear shows 0x0000FF while held and 0xFF00FF after
    // release.
    sendMouse(f.w->controls().imgundo, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!f.w->controls().imgundo->border());
    sendMouse(f.w->controls().imgundo, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QVERIFY(f.w->controls().imgundo->border());
    sendMouse(f.w->controls().lblclear, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(f.w->controls().lblclear->backColor(), QRgb(0x0000FF));
    sendMouse(f.w->controls().lblclear, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.w->controls().lblclear->backColor(), QRgb(0xFF00FF));
}

void TestUndo::clearAllTakesNoSnapshot() {
    WindowFixture f;
    QList<QImage> maps;
    f.chooseTool(2); // the road panel stays visible after the clear
    strokes(f, 2, maps);
    f.w->editor().setHozonflag(-1);
    // The whole ring is copied so that the clear can be shown to leave every slot, not just the
    // index, unchanged.
    const auto ring = f.canvas().undo().imgyarinaosi;
    const int index = f.canvas().undo().undoindex;
    f.w->editor().clearAll();
    QCOMPARE(int(f.w->editor().map().toolstate), 0);
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
    QCOMPARE(f.canvas().undo().undoindex, index);
    QCOMPARE(f.canvas().undo().imgyarinaosi, ring);
    // Clearing is a change: the map is no longer saved.
    QCOMPARE(f.w->editor().hozonflag(), 0);
    QVERIFY(f.w->controls().picroadwidth->isVisible());
    // Tool state goes to 0, but the border still marks imgtool[2] and not imgtool[0].
    QVERIFY(!f.w->controls().imgtool[0]->border());
    QVERIFY(f.w->controls().imgtool[2]->border());
}

void TestUndo::popupPerState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("menu"); // 0 none, 1 yarinaosu, 2 stamp scale, 3 edit
    QTest::addColumn<bool>("colourEnabled");
    // States 0 to 10 open mnuyarinaosi2. mnucolor is disabled only for states 2, 3 and 4, so state
    // 3 expects false and state 5 expects true.
    for (int s = 0; s <= 10; ++s) QTest::addRow("state %d", s) << s << 1 << !(s >= 2 && s <= 4);
    QTest::newRow("state 11") << 11 << 2 << true;
    QTest::newRow("state 12") << 12 << 1 << true;
    QTest::newRow("state 13") << 13 << 3 << true;
    // These states open no pop-up, and expected[0] is nullptr to match.
    for (int s : {14, 15, 98, 99, 100}) QTest::addRow("state %d", s) << s << 0 << true;
    QTest::newRow("state 16") << 16 << 2 << true;
}

void TestUndo::popupPerState() {
    QFETCH(int, state);
    QFETCH(int, menu);
    QFETCH(bool, colourEnabled);
    WindowFixture f;
    f.w->editor().canvas().setToolState(ToolState(state));
    const QImage before = f.canvas().picmain().image().copy();
    f.press(QPoint(300, 200), Qt::RightButton);
    f.release(QPoint(300, 200), Qt::RightButton);
    // The menu column indexes this array in the order listed in the data comment.
    QMenu* expected[] = {nullptr, f.w->controls().menus.mnuyarinaosi2, f.w->controls().menus.mnubairitu, f.w->controls().menus.mnuhensyu};
    QCOMPARE(f.w->controls().lastPopup, expected[menu]);
    if (menu == 1) {
        QCOMPARE(f.w->controls().menus.mnucolor->isEnabled(), colourEnabled);
        QVERIFY(f.w->controls().menus.mnuyarinaosi3->isEnabled());
    }
    // Whichever pop-up opened is hidden before the map and ring are checked.
    if (f.w->controls().lastPopup) f.w->controls().lastPopup->hide();
    QCOMPARE(f.canvas().picmain().image(), before);
    // A right click must leave undoindex at 0 in a fresh window.
    QCOMPARE(f.canvas().undo().undoindex, 0);
}

void TestUndo::scaleItemOfCurrentScaleDisabled_data() {
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<int>("disabled");
    QTest::newRow("1/2") << 0.5 << 0;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
}

void TestUndo::scaleItemOfCurrentScaleDisabled() {
    QFETCH(double, bairitu);
    QFETCH(int, disabled);
    WindowFixture f;
    f.w->editor().map().bairitu = bairitu;
    f.w->editor().canvas().setToolState(ToolState(11));
    f.press(QPoint(300, 200), Qt::RightButton);
    // The menu is hidden straight after the press, with no release sent, so the enabled states are
    // those set when the press opened it.
    f.w->controls().menus.mnubairitu->hide();
    const QAction* items[] = {f.w->controls().menus.mnuhanbun, f.w->controls().menus.mnu1bai, f.w->controls().menus.mnu2bai, f.w->controls().menus.mnu3bai};
    for (int i = 0; i < 4; ++i) QCOMPARE(items[i]->isEnabled(), i != disabled);
}

void TestUndo::rescaleReplacesJustPlacedStamp() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.w->editor().canvas().setToolState(ToolState(11));
    f.press(QPoint(200, 200));
    f.release(QPoint(200, 200));
    QVERIFY(countPixels(c.picmain().image(), 0xFFFFFF) < 640 * 480);
    // The same stamp placed directly at x2 on a blank map is what the rescale must give.
    Canvas reference(f.w->editor().map(), f.w->editor().lines(), f.services);
    reference.stamps().picstamp = c.stamps().picstamp;
    reference.stamps().picstampm = c.stamps().picstampm;
    f.w->editor().map().bairitu = 2;
    placeSheetStamp(reference, QPointF(200, 200));
    f.w->editor().map().bairitu = 1;
    f.w->controls().menus.mnu2bai->trigger();
    QCOMPARE(f.w->editor().map().bairitu, 2.0);
    QCOMPARE(c.picmain().image(), reference.picmain().image());
    // The label for scale 2 becomes yellow, and the label for scale 1 goes back to white.
    QCOMPARE(f.w->controls().lblookisa[2]->backColor(), QRgb(0xFFFF00));
    QCOMPARE(f.w->controls().lblookisa[1]->backColor(), QRgb(0xFFFFFF));
}

void TestUndo::rescaleAfterTurnBackPaintsUnrotated() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.w->editor().map().stampleft = 33; // a stamp that looks different turned
    // Turning before the placement paints the stamp turned. That turned image is kept for the
    // final inequality.
    f.w->controls().menus.mnu90->trigger();
    f.w->editor().canvas().setToolState(ToolState(11));
    f.press(QPoint(200, 200));
    f.release(QPoint(200, 200));
    const QImage turned = c.picmain().image().copy();
    f.w->controls().menus.mnukaitenmodosu->trigger();
    QCOMPARE(c.stamps().kaiten, 0);
    // scaleItemOfCurrentScaleDisabled shows mnu1bai disabled when bairitu is 1, so it is enabled
    // by hand before being triggered.
    f.w->controls().menus.mnu1bai->setEnabled(true);
    f.w->controls().menus.mnu1bai->trigger();
    Canvas reference(f.w->editor().map(), f.w->editor().lines(), f.services);
    reference.stamps().picstamp = c.stamps().picstamp;
    reference.stamps().picstampm = c.stamps().picstampm;
    placeSheetStamp(reference, QPointF(200, 200));
    QCOMPARE(c.picmain().image(), reference.picmain().image());
    QVERIFY(c.picmain().image() != turned);
}

void TestUndo::scaleLabelSelectsStampTool() {
    WindowFixture f;
    f.w->editor().canvas().setToolState(ToolState(16));
    // Pressing and releasing scale label 3 from state 16 must select state 11, set bairitu to 3
    // and move the yellow highlight from label 1 to label 3.
    sendMouse(f.w->controls().lblookisa[3], QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    sendMouse(f.w->controls().lblookisa[3], QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(int(f.w->editor().map().toolstate), 11);
    QCOMPARE(f.w->editor().map().bairitu, 3.0);
    QCOMPARE(f.w->controls().lblookisa[3]->backColor(), QRgb(0xFFFF00));
    QCOMPARE(f.w->controls().lblookisa[1]->backColor(), QRgb(0xFFFFFF));
}

void TestUndo::rotationItems() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    m.mnu90->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 1);
    // The item for the current kaiten is disabled: after mnu90, kaiten is 1 and only mnu90 is off.
    QVERIFY(!m.mnu90->isEnabled());
    QVERIFY(m.mnu180->isEnabled() && m.mnu270->isEnabled() && m.mnukaitenmodosu->isEnabled());
    m.mnu270->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 3);
    // After mnu270, kaiten is 3 and mnu270 is the disabled item, while mnu90 is enabled again.
    QVERIFY(m.mnu90->isEnabled() && !m.mnu270->isEnabled());
    m.mnukaitenmodosu->trigger();
    QCOMPARE(f.canvas().stamps().kaiten, 0);
    // mnukaitenmodosu returns kaiten to 0 and then disables itself.
    QVERIFY(!m.mnukaitenmodosu->isEnabled());
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
