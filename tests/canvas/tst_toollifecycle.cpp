// The tools' life cycle and the selection, on the canvas alone: a tool takes what
// it showed with it when another is chosen, an edge drag only pauses it, the
// pointer leaving hides what follows it, and every outline change reaches the host.
#include "support/CanvasRig.h"

namespace {

// Counts what the canvas tells.
struct Host : CanvasHost {
    int outlineNews = 0;
    QList<ToolState> states;
    void refresh() override {}
    void outlinesChanged() override { ++outlineNews; }
    void canvasResized() override {}
    void toolStateChanged(ToolState s) override { states << s; }
    void showPopup(CanvasPopup) override {}
};

struct Rig : CanvasRig {
    Host host;
    explicit Rig(int tool) : CanvasRig(tool) {
        c.setHost(&host);
        map.mojiretu = QStringLiteral("みち");
    }
    ~Rig() { c.setHost(nullptr); }
    void hover(QPointF p) { c.move({0, 0, p}); }
    void stroke(QPointF from, QPointF to) {
        press(from);
        drag(to);
        release(to);
    }
    bool anyShown() const {
        const Overlays& ov = c.outlines();
        return ov.textOutline.visible || ov.stampOutline.visible || ov.selectionFrame.visible;
    }
};

} // namespace

class TestToolLifeCycle : public QObject {
    Q_OBJECT
private slots:
    void leavingToolTakesItsOutlines_data();
    void leavingToolTakesItsOutlines();
    void sameToolKeepsItsOutlinesUnlessAfresh();
    void edgeDragOnlyPausesTheTool();
    void pointerLeavingHidesFollowers();
    void squareEraserOutlineFollowsTheEraser();
    void newMapEndsPastePlacement();
    void undoDuringPasteKeepsTheRing();
    void rescaleOfEmptyUserSlotPlacesNothing();
    void selectionPartClampedToMap_data();
    void selectionPartClampedToMap();
    void selectionTellsOnlyChanges();
};

void TestToolLifeCycle::leavingToolTakesItsOutlines_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("next");
    QTest::newRow("text to free line") << int(ToolState::Text) << int(ToolState::FreeLine);
    QTest::newRow("stamp to text") << int(ToolState::Stamp) << int(ToolState::Text);
    QTest::newRow("big stamp to stamp") << int(ToolState::BigStamp) << int(ToolState::Stamp);
    QTest::newRow("user stamp to selection")
        << int(ToolState::UserStamp) << int(ToolState::Selection);
    QTest::newRow("selection to stamp") << int(ToolState::Selection) << int(ToolState::Stamp);
    QTest::newRow("paste to selection")
        << int(ToolState::PastePlacement) << int(ToolState::Selection);
}

// Whatever the tool showed (its hover outline, the selection frame) goes with it,
// and the host hears of it.
void TestToolLifeCycle::leavingToolTakesItsOutlines() {
    QFETCH(int, tool);
    QFETCH(int, next);
    Rig r(tool);
    if (tool == int(ToolState::Selection)) {
        r.press(QPointF(10, 10));
        r.drag(QPointF(60, 50));
        r.release(QPointF(60, 50));
    } else if (tool == int(ToolState::PastePlacement)) {
        r.c.beginPaste(QImage(40, 30, QImage::Format_RGB32));
    } else {
        r.hover(QPointF(100, 100));
    }
    QVERIFY(r.anyShown());
    r.host.outlineNews = 0;
    r.c.chooseTool(ToolState(next));
    QVERIFY(!r.anyShown());
    QVERIFY(r.host.outlineNews > 0);
    QCOMPARE(r.host.states.last(), ToolState(next));
}

// Choosing the tool again leaves it as it is; a palette choice starts it afresh.
void TestToolLifeCycle::sameToolKeepsItsOutlinesUnlessAfresh() {
    Rig r(int(ToolState::Stamp));
    r.hover(QPointF(100, 100));
    QVERIFY(r.c.outlines().stampOutline.visible);
    r.c.chooseTool(ToolState::Stamp);
    QVERIFY(r.c.outlines().stampOutline.visible);
    r.c.chooseTool(ToolState::Stamp, true);
    QVERIFY(!r.c.outlines().stampOutline.visible);
}

// A paste dragged off by its canvas edge stays in placement, framed, afterwards.
void TestToolLifeCycle::edgeDragOnlyPausesTheTool() {
    Rig r(int(ToolState::FreeLine));
    r.c.chooseTool(ToolState::PastePlacement);
    r.c.beginPaste(QImage(40, 30, QImage::Format_RGB32));
    r.hover(QPointF(636, 200)); // on the right edge
    r.press(QPointF(636, 200));
    QCOMPARE(r.c.toolState(), ToolState::EdgeRight);
    r.drag(QPointF(600, 200));
    r.release(QPointF(600, 200));
    QCOMPARE(r.c.toolState(), ToolState::PastePlacement);
    QCOMPARE(r.c.picmain().width(), 604);
    QVERIFY(r.c.outlines().selectionFrame.visible);
    QCOMPARE(r.c.outlines().selectionFrame.rect, QRectF(0, 0, 40, 30));
}

void TestToolLifeCycle::pointerLeavingHidesFollowers() {
    Rig r(int(ToolState::Text));
    r.hover(QPointF(100, 100));
    QVERIFY(r.c.outlines().textOutline.visible);
    r.host.outlineNews = 0;
    r.c.pointerLeft();
    QVERIFY(!r.c.outlines().textOutline.visible);
    QCOMPARE(r.host.outlineNews, 1);
    // Nothing more to hide: nobody is told.
    r.c.pointerLeft();
    QCOMPARE(r.host.outlineNews, 1);
}

// The square eraser's outline is square only while the eraser is the tool.
void TestToolLifeCycle::squareEraserOutlineFollowsTheEraser() {
    Rig r(int(ToolState::FreeLine));
    r.c.chooseTool(ToolState::Eraser, true);
    r.c.chooseOnPalette(true);
    QCOMPARE(r.c.outlines().penOutline.kind, OverlayShape::Square);
    r.c.chooseTool(ToolState::Text);
    QCOMPARE(r.c.outlines().penOutline.kind, OverlayShape::Circle);
    r.c.chooseTool(ToolState::Eraser);
    QCOMPARE(r.c.outlines().penOutline.kind, OverlayShape::Square);
}

// A new map: the paste ends (the frame goes) and the base line waiting to be bent
// is forgotten; the selection tool takes over.
void TestToolLifeCycle::newMapEndsPastePlacement() {
    Rig r(int(ToolState::StraightLine));
    r.c.armCurve();
    r.press(QPointF(10, 10));
    r.drag(QPointF(100, 10));
    r.release(QPointF(100, 10));
    QVERIFY(r.c.curve().bending());
    r.c.chooseTool(ToolState::PastePlacement);
    r.c.beginPaste(QImage(40, 30, QImage::Format_RGB32));
    r.c.mapReplaced();
    QCOMPARE(r.c.toolState(), ToolState::Selection);
    QVERIFY(!r.c.outlines().selectionFrame.visible);
    QVERIFY(!r.c.curve().bending());
}

// During a paste "やりなおす" takes the picture away and leaves the ring alone.
void TestToolLifeCycle::undoDuringPasteKeepsTheRing() {
    Rig r(int(ToolState::FreeLine));
    r.stroke(QPointF(10, 10), QPointF(200, 10));
    const QImage drawn = r.c.picmain().image().copy();
    const int index = r.c.undo().undoindex;
    r.c.chooseTool(ToolState::PastePlacement);
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    r.c.beginPaste(red);
    QVERIFY(r.c.picmain().image() != drawn);
    r.c.yarinaosu();
    QCOMPARE(r.c.picmain().image(), drawn);
    QCOMPARE(r.c.undo().undoindex, index);
    QVERIFY(!r.c.outlines().selectionFrame.visible);
}

// The scale pop-up puts the last stamp again through the same placement as a
// press: a user slot without a file paints nothing, even with pictures loaded.
void TestToolLifeCycle::rescaleOfEmptyUserSlotPlacesNothing() {
    Rig r(int(ToolState::UserStamp));
    r.map.usermode = -1;
    r.map.userbango = 2;
    QImage black(32, 32, QImage::Format_RGB32);
    black.fill(Qt::black);
    r.c.stamps().userpic[2] = r.c.stamps().userblack[2] = black;
    r.tools.stroke().startx = r.tools.stroke().starty = 100;
    const QImage before = r.c.picmain().image().copy();
    r.c.placeAgain();
    QCOMPARE(r.c.picmain().image(), before);
    r.map.userstampfile[2] = QStringLiteral("userstamp2.bmp");
    r.c.placeAgain();
    QVERIFY(r.c.picmain().image() != before);
}

void TestToolLifeCycle::selectionPartClampedToMap_data() {
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QRect>("part");
    QTest::newRow("inside") << QRectF(10, 20, 30, 40) << true << QRect(10, 20, 30, 40);
    QTest::newRow("past the right edge") << QRectF(620, 0, 50, 10) << true << QRect(620, 0, 20, 10);
    QTest::newRow("above the map") << QRectF(0, -20, 10, 30) << true << QRect(0, 0, 10, 10);
    QTest::newRow("off the map") << QRectF(700, 10, 20, 20) << true << QRect();
    QTest::newRow("hidden") << QRectF(10, 20, 30, 40) << false << QRect();
}

void TestToolLifeCycle::selectionPartClampedToMap() {
    QFETCH(QRectF, frame);
    QFETCH(bool, shown);
    QFETCH(QRect, part);
    Rig r(int(ToolState::Selection));
    r.c.selection().show(frame);
    if (!shown) r.c.selection().hide();
    const auto got = r.c.selection().part(r.c.picmain().size());
    QCOMPARE(got.value_or(QRect()), part);
}

void TestToolLifeCycle::selectionTellsOnlyChanges() {
    Rig r(int(ToolState::Selection));
    Selection& s = r.c.selection();
    s.show(QRectF(10, 10, 20, 20));
    QCOMPARE(r.host.outlineNews, 1);
    s.show(QRectF(10, 10, 20, 20));
    s.moveTo(QPointF(10, 10));
    QCOMPARE(r.host.outlineNews, 1);
    QVERIFY(s.grabs(QPointF(15, 15)));
    QVERIFY(!s.grabs(QPointF(10, 15))); // the frame's own line grabs nothing
    s.hide();
    s.hide();
    QCOMPARE(r.host.outlineNews, 2);
    QVERIFY(!s.grabs(QPointF(15, 15)));
}

QTEST_MAIN(TestToolLifeCycle)
#include "tst_toollifecycle.moc"
