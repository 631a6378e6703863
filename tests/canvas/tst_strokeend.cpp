// Strokes that never get their release: another button pressed while the left
// is down, the stroke ended from outside (the window lost the pointer), or the
// next press arriving first. Every tool that borrows the pen or shows a rubber
// band puts it back, exactly once.
#include "support/CanvasRig.h"

#include <QtTest>

namespace {

constexpr QRgb kPen = 0xC01020, kFill = 0x123456;
constexpr int kWidth = 3;

// Counts the pop-ups the canvas asks for.
struct PopupCounter : CanvasHost {
    int popups = 0;
    void refresh() override {}
    void outlinesChanged() override {}
    void canvasResized() override {}
    void toolStateChanged(ToolState) override {}
    void showPopup(CanvasPopup) override { ++popups; }
};

struct Rig : CanvasRig {
    PopupCounter host;
    explicit Rig(int tool) : CanvasRig(tool) {
        c.setHost(&host);
        Surface& s = c.picmain();
        s.penColor = kPen;
        s.penWidth = kWidth;
        s.penStyle = Surface::PenDash;
        s.fillColor = kFill;
        s.fillStyle = Surface::FillSolid;
    }
    ~Rig() { c.setHost(nullptr); }
};

enum Ending { OtherButton, EndedFromOutside, NextPressFirst };

} // namespace

class TestStrokeEnd : public QObject {
    Q_OBJECT
private slots:
    void everyToolPutsBackWhatItBorrowed_data();
    void everyToolPutsBackWhatItBorrowed();
    void endedFreehandStrokeKeepsItsCentreLine_data();
    void endedFreehandStrokeKeepsItsCentreLine();
};

void TestStrokeEnd::everyToolPutsBackWhatItBorrowed_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("variant");  // straight road or river, square eraser, private railway
    QTest::addColumn<bool>("framed");   // river frame
    QTest::addColumn<bool>("fillKept"); // rectangles and circles set the fill by design
    QTest::addColumn<int>("ending");
    struct Tool {
        const char* name;
        int tool;
        bool variant, framed, fillKept;
    };
    const Tool tools[] = {
        {"round eraser", 9, false, false, true},
        {"square eraser", 9, true, false, true},
        {"straight road", 2, true, false, true},
        {"freehand road", 2, false, false, true},
        {"JR railway", 3, false, false, true},
        {"private railway", 3, true, false, true},
        {"straight framed river", 4, true, true, true},
        {"freehand framed river", 4, false, true, true},
        {"freehand river", 4, false, false, true},
        {"rectangle", 5, false, false, false},
        {"filled rectangle", 7, false, false, false},
        {"circle", 6, false, false, false},
        {"filled circle", 8, false, false, false},
    };
    const std::pair<const char*, Ending> endings[] = {
        {"right press while held", OtherButton},
        {"ended from outside", EndedFromOutside},
        {"next press first", NextPressFirst},
    };
    for (const Tool& t : tools)
        for (const auto& [how, ending] : endings)
            QTest::addRow("%s, %s", t.name, how)
                << t.tool << t.variant << t.framed << t.fillKept << int(ending);
}

void TestStrokeEnd::everyToolPutsBackWhatItBorrowed() {
    QFETCH(int, tool);
    QFETCH(bool, variant);
    QFETCH(bool, framed);
    QFETCH(bool, fillKept);
    QFETCH(int, ending);
    Rig r(tool);
    r.tools.variants().roadmassugu = variant ? -1 : 0;
    r.tools.variants().kawamassugu = variant ? -1 : 0;
    r.tools.variants().kesigomusikaku = variant ? -1 : 0;
    r.lines.sitetuflag = variant ? 1 : 0;
    r.lines.kawawaku = framed ? -1 : 0;
    r.c.picmain().filledBox(QPointF(0, 0), QPointF(639, 479), 0x00AA00);

    r.drag(QPointF(100, 100), 0, 0); // the square eraser's outline stands here
    r.press(QPointF(100, 100));
    QVERIFY(r.c.strokeOpen());
    for (int x = 110; x <= 200; x += 10)
        r.drag(QPointF(x, 150));

    switch (Ending(ending)) {
    case OtherButton: {
        r.press(QPointF(200, 150), 0, PointerEvent::Right);
        QCOMPARE(r.host.popups, 0); // no pop-up takes the release away
        QVERIFY(r.c.strokeOpen());
        r.release(QPointF(200, 150), 0, PointerEvent::Right);
        QVERIFY(r.c.strokeOpen());
        r.drag(QPointF(220, 160));
        r.release(QPointF(220, 160));
        break;
    }
    case EndedFromOutside: {
        r.c.endStroke();
        QVERIFY(!r.c.strokeOpen());
        QCOMPARE(r.c.undo().imgyarinaosi[size_t(r.c.undo().undoindex)], r.c.picmain().image());
        // The button still held and its late release draw nothing more: the stroke
        // ended once.
        const QImage ended = r.c.picmain().image().copy();
        r.drag(QPointF(400, 300));
        r.release(QPointF(400, 300));
        r.c.endStroke();
        QCOMPARE(r.c.picmain().image(), ended);
        break;
    }
    case NextPressFirst: {
        // The new stroke borrows the child's pen, not the old stroke's.
        r.press(QPointF(300, 300));
        QVERIFY(r.c.strokeOpen());
        r.drag(QPointF(340, 320));
        r.release(QPointF(340, 320));
        break;
    }
    }

    const Surface& s = r.c.picmain();
    QVERIFY(!r.c.strokeOpen());
    QCOMPARE(s.penColor, kPen);
    QCOMPARE(s.penWidth, kWidth);
    QCOMPARE(s.penStyle, int(Surface::PenDash));
    if (fillKept) {
        QCOMPARE(s.fillColor, kFill);
        QCOMPARE(s.fillStyle, int(Surface::FillSolid));
    }
    QVERIFY(!r.c.stroke().motopen);
    QVERIFY(r.c.stroke().path.empty());
    QVERIFY(!r.c.outlines().rubberLine.visible);
    QVERIFY(!r.c.outlines().shapeBand.visible);
    QCOMPARE(r.host.popups, 0);
    // Nothing is left to a later stroke: a right press now opens the pop-up.
    r.press(QPointF(10, 10), 0, PointerEvent::Right);
    QCOMPARE(r.host.popups, 1);
}

void TestStrokeEnd::endedFreehandStrokeKeepsItsCentreLine_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<uint>("line");
    QTest::newRow("road") << 2 << uint(0xFFFFFF);
    QTest::newRow("framed river") << 4 << uint(0x00FFFF);
}

// A freehand band is on the map when its stroke ends early: it gets its centre
// line or its water as its release would have drawn them.
void TestStrokeEnd::endedFreehandStrokeKeepsItsCentreLine() {
    QFETCH(int, tool);
    QFETCH(uint, line);
    Rig r(tool);
    r.tools.variants().roadmassugu = 0;
    r.tools.variants().kawamassugu = 0;
    r.lines.kawawaku = -1;
    r.lines.roadwidth = 3;
    r.lines.futosa = 2;
    r.c.picmain().filledBox(QPointF(0, 0), QPointF(639, 479), 0x00AA00);
    r.press(QPointF(50, 200));
    for (int x = 60; x <= 400; x += 10)
        r.drag(QPointF(x, 200));
    QCOMPARE(countPixels(r.c.picmain().image(), line), 0);
    r.c.endStroke();
    QCOMPARE(countPixels(r.c.picmain().image(), line, QRect(60, 190, 341, 21)) >= 341, true);
    QCOMPARE(r.c.picmain().penColor, kPen);
}

QTEST_MAIN(TestStrokeEnd)
#include "tst_strokeend.moc"
