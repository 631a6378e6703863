// A finger and a pen on the real main window. A finger or pen stroke draws the
// pixels the mouse's stroke draws; a long press acts as the right button (the
// canvas's pop-up menus, the palette's variants) and draws nothing, with a ring
// over the window while it is held; a second finger during a stroke changes
// nothing; the pen's pressure plays no part. The faults: no way to reach the
// pop-ups on a tablet, a dot or a stroke left under a long press, stray strokes
// from a second finger, strokes that begin where the finger has already moved.
#include "platform/HoldCue.h"
#include "platform/LongPress.h"
#include "support/TestSupport.h"

#include <QMenu>
#include <QTabletEvent>
#include <QtTest>

namespace {

QPointingDevice* touchscreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

const QPointingDevice* pen() {
    static const QPointingDevice device(
        QStringLiteral("pen"), 77, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return &device;
}

// A window on the screen, with its events delivered as the window system's. A
// finger reaches the window on top at its point: the newest window.
struct Shown : WindowFixture {
    Shown() { QVERIFY(QTest::qWaitForWindowExposed(w.get())); }
    PicMain* canvasView() const { return w->controls().picmain; }
};

void finger(QWidget* on, const QList<QPoint>& path) {
    QTest::touchEvent(on, touchscreen()).press(0, path.first(), on);
    for (qsizetype i = 1; i < path.size(); ++i)
        QTest::touchEvent(on, touchscreen()).move(0, path[i], on);
    QTest::touchEvent(on, touchscreen()).release(0, path.last(), on);
}

void mouse(Shown& f, const QList<QPoint>& path) {
    f.drag(path.first(), Qt::NoButton);
    f.press(path.first());
    for (qsizetype i = 1; i < path.size(); ++i)
        f.drag(path[i]);
    f.release(path.last());
}

void penEvent(QWidget* on, QEvent::Type type, QPoint at, qreal pressure) {
    const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent e(type, pen(), QPointF(at), on->mapToGlobal(QPointF(at)), pressure, 0, 0, 0, 0, 0,
                   Qt::NoModifier, button, held);
    QCoreApplication::sendEvent(on, &e);
}

// A finger or pen held still on a widget for longer than a long press takes.
void hold(QWidget* on, QPoint at, bool withPen) {
    if (withPen) {
        penEvent(on, QEvent::TabletPress, at, 0.7);
        QTest::qWait(LongPress::kHoldMs + 150);
        penEvent(on, QEvent::TabletRelease, at, 0);
    } else {
        QTest::touchEvent(on, touchscreen()).press(0, at, on);
        QTest::qWait(LongPress::kHoldMs + 150);
        QTest::touchEvent(on, touchscreen()).release(0, at, on);
    }
}

// A few strokes a child makes: a wiggle, a line across, a short dab.
QList<QPoint> wiggle() {
    QList<QPoint> path;
    for (int i = 0; i <= 40; ++i)
        path << QPoint(60 + 9 * i, 200 + int(40 * std::sin(i / 4.0)));
    return path;
}

} // namespace

class TestTouch : public QObject {
    Q_OBJECT
private slots:
    void fingerDrawsAsTheMouse_data();
    void fingerDrawsAsTheMouse();
    void longPressIsTheRightButton_data();
    void longPressIsTheRightButton();
    void longPressOnThePaletteGivesTheVariant_data();
    void longPressOnThePaletteGivesTheVariant();
    void secondFingerChangesNothing();
    void penIgnoresPressure();
};

void TestTouch::fingerDrawsAsTheMouse_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QList<QPoint>>("path");
    QTest::newRow("free line") << 0 << wiggle();
    QTest::newRow("straight line") << 1 << QList<QPoint>{{40, 40}, {45, 43}, {300, 260}};
    QTest::newRow("road") << 2 << wiggle();
    QTest::newRow("filled circle") << 8 << QList<QPoint>{{200, 200}, {203, 201}, {260, 250}};
    // Moves within a few pixels: drawn all the same, from the press point on.
    QTest::newRow("short dab") << 0 << QList<QPoint>{{100, 100}, {103, 101}, {105, 104}};
    QTest::newRow("stamp tap") << 11 << QList<QPoint>{{320, 240}};
}

void TestTouch::fingerDrawsAsTheMouse() {
    QFETCH(int, tool);
    QFETCH(QList<QPoint>, path);
    Shown byMouse, byFinger;
    byMouse.chooseTool(tool);
    byFinger.chooseTool(tool);
    mouse(byMouse, path);
    finger(byFinger.canvasView(), path);
    QCOMPARE(byFinger.canvas().picmain().image(), byMouse.canvas().picmain().image());
    QImage blank(640, 480, byFinger.canvas().picmain().image().format());
    blank.fill(Qt::white);
    QVERIFY(byFinger.canvas().picmain().image() != blank);
    QCOMPARE(byFinger.w->editor().toolState(), byMouse.w->editor().toolState());
}

void TestTouch::longPressIsTheRightButton_data() {
    QTest::addColumn<int>("tool"); // -1: the selection tool
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("withPen");
    QTest::newRow("free line: undo menu") << 0 << "mnuyarinaosi2" << false;
    QTest::newRow("circle: undo menu, pen") << 6 << "mnuyarinaosi2" << true;
    QTest::newRow("stamp: scale menu") << 11 << "mnubairitu" << false;
    QTest::newRow("selection: edit menu") << -1 << "mnuhensyu" << false;
    QTest::newRow("selection: edit menu, pen") << -1 << "mnuhensyu" << true;
}

void TestTouch::longPressIsTheRightButton() {
    QFETCH(int, tool);
    QFETCH(QString, menu);
    QFETCH(bool, withPen);
    const auto choose = [tool](Shown& f) {
        if (tool < 0)
            f.w->controls().imgcopy->clicked();
        else
            f.chooseTool(tool);
    };
    const auto expected = [&menu](Shown& f) {
        const MainMenus& m = f.w->controls().menus;
        return menu == "mnuyarinaosi2" ? m.mnuyarinaosi2
               : menu == "mnubairitu"  ? m.mnubairitu
                                       : m.mnuhensyu;
    };
    const QPoint at(200, 150);
    Shown byMouse;
    choose(byMouse);
    byMouse.drag(at, Qt::NoButton);
    byMouse.press(at, Qt::RightButton);
    byMouse.release(at, Qt::RightButton);
    QMenu* right = byMouse.w->controls().lastPopup;
    QCOMPARE(right, expected(byMouse));
    right->close();

    Shown f;
    choose(f);
    const QImage before = f.canvas().picmain().image();
    QPointer<HoldCue> cue;
    // Halfway through the hold the ring shows over the canvas; the map has nothing yet.
    QTimer::singleShot(LongPress::kHoldMs / 2, [&] {
        cue = f.w->findChild<HoldCue*>();
        QVERIFY(cue && cue->isVisible());
        QVERIFY(cue->geometry().contains(f.canvasView()->mapTo(f.w.get(), at)));
        QCOMPARE(f.canvas().picmain().image(), before);
    });
    hold(f.canvasView(), at, withPen);
    QVERIFY(cue);
    QVERIFY(!cue->isVisible());
    QMenu* popped = f.w->controls().lastPopup;
    QCOMPARE(popped, expected(f));
    QVERIFY(popped->isVisible());
    // At the finger, and nothing drawn, no stroke begun.
    QCOMPARE(f.canvasView()->pressedAt(), f.canvasView()->mapToGlobal(at));
    popped->close();
    QCOMPARE(f.canvas().picmain().image(), before);
}

void TestTouch::longPressOnThePaletteGivesTheVariant_data() {
    QTest::addColumn<int>("tool");
    QTest::newRow("road") << 2;
    QTest::newRow("river") << 4;
    QTest::newRow("eraser") << 9;
}

void TestTouch::longPressOnThePaletteGivesTheVariant() {
    QFETCH(int, tool);
    Shown f;
    const ToolState state = paletteTool(tool);
    const bool start = f.w->editor().toolVariantOn(state);
    ImageButton* button = f.w->controls().imgtool[size_t(tool)];
    // A tap chooses the tool as the left button does.
    finger(button, {QPoint(18, 18)});
    QCOMPARE(f.w->editor().toolState(), state);
    QCOMPARE(f.w->editor().toolVariantOn(state), start);
    hold(button, QPoint(18, 18), false);
    QCOMPARE(f.w->editor().toolState(), state);
    QCOMPARE(f.w->editor().toolVariantOn(state), !start);
    QCOMPARE(button->picture().cacheKey(), f.w->controls().variantIcons[size_t(tool)].cacheKey());
    hold(button, QPoint(18, 18), true);
    QCOMPARE(f.w->editor().toolVariantOn(state), start);
}

void TestTouch::secondFingerChangesNothing() {
    const QList<QPoint> path = wiggle();
    QImage single;
    {
        Shown one;
        finger(one.canvasView(), path);
        single = one.canvas().picmain().image();
    }
    // The second finger comes down mid-stroke, moves, lifts after the first, moves on.
    Shown two;
    QWidget* on = two.canvasView();
    QTest::touchEvent(on, touchscreen()).press(0, path[0], on);
    for (qsizetype i = 1; i < path.size(); ++i) {
        auto step = QTest::touchEvent(on, touchscreen());
        step.move(0, path[i], on);
        if (i == 10)
            step.press(1, QPoint(500, 400), on);
        else if (i > 10)
            step.move(1, QPoint(500 - 3 * int(i), 400 - 2 * int(i)), on);
    }
    QTest::touchEvent(on, touchscreen()).release(0, path.last(), on).move(1, QPoint(300, 300), on);
    QTest::touchEvent(on, touchscreen()).move(1, QPoint(200, 350), on);
    QTest::touchEvent(on, touchscreen()).release(1, QPoint(200, 350), on);
    QCOMPARE(two.canvas().picmain().image(), single);
    QCOMPARE(two.w->editor().toolState(), ToolState::FreeLine);
}

void TestTouch::penIgnoresPressure() {
    const QList<QPoint> path = wiggle();
    Shown byMouse, byPen;
    for (Shown* f : {&byMouse, &byPen})
        f->chooseTool(4); // the river, the widest line
    mouse(byMouse, path);
    QWidget* on = byPen.canvasView();
    penEvent(on, QEvent::TabletPress, path.first(), 0.05);
    for (qsizetype i = 1; i < path.size(); ++i)
        penEvent(on, QEvent::TabletMove, path[i], (i % 10) / 10.0 + 0.05);
    penEvent(on, QEvent::TabletRelease, path.last(), 0);
    QCOMPARE(byPen.canvas().picmain().image(), byMouse.canvas().picmain().image());
}

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
