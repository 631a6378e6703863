// Roads, rivers and bent strokes on the canvas: bands, centre lines and frames,
// the recorded path of freehand strokes and its memory bound, the pen handed back
// at every release, which strokes the curve option bends, and the undo ring
// around it.
#include "support/ScriptedServices.h"
#include "canvas/Canvas.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

constexpr QRgb kWhite = 0xFFFFFF, kGrey = 0x808080, kCyan = 0x00FFFF, kBlack = 0x000000;
// A pen no road or river uses, so that a pen left behind by a stroke shows.
constexpr QRgb kPenColour = 0xC01020;
constexpr int kPenWidth = 3;

// The canvas logic alone, with a distinctive pen and a filled undo ring.
struct Rig : CanvasRig {
    explicit Rig(int tool) : CanvasRig(tool) {
        c.picmain().penColor = kPenColour;
        c.picmain().penWidth = kPenWidth;
        c.picmain().penStyle = Surface::PenDash;
        c.startUndo();
    }
    void stroke(QPointF from, QPointF to, int shift = 0) {
        press(from, shift);
        drag(to, shift);
        release(to, shift);
    }
    int pixel(int x, int y) const { return c.picmain().pixel(x, y); }
    int count(QRgb colour) const { return countPixels(c.picmain().image(), colour); }
    bool penRestored() const {
        return c.picmain().penColor == kPenColour && c.picmain().penWidth == kPenWidth &&
               c.picmain().penStyle == Surface::PenDash;
    }
    // The release stored the map in the current slot of the ring.
    bool releaseStored() const {
        return c.undo().imgyarinaosi[size_t(c.undo().undoindex)] == c.picmain().image();
    }
};

// Pixels of one colour across an axis-aligned band, through its point at.
int across(const Rig& r, QPoint at, bool horizontal, QRgb colour) {
    int n = 0;
    for (int d = -40; d <= 40; ++d)
        if (r.pixel(horizontal ? at.x() : at.x() + d, horizontal ? at.y() + d : at.y()) ==
            int(colour))
            ++n;
    return n;
}

} // namespace

class tst_RoadRiver : public QObject {
    Q_OBJECT

private slots:
    void straightStroke_data();
    void straightStroke();
    void freehandRoadCentreStartsAtFirstDragPoint();
    void framedFreehandRiver();
    void pathLimit_data();
    void pathLimit();
    void pathBoundEndsStrokeWithCentreLine();
    void bending_data();
    void bending();
    void undoAfterBentLineGoesBeforeBaseLine();
    void strokeAfterBaseLineKeepsIt_data();
    void strokeAfterBaseLineKeepsIt();
    void rightPressDrawsNothing_data();
    void rightPressDrawsNothing();
    void paletteChoosesRoadAndRiver();
};

void tst_RoadRiver::straightStroke_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("size"); // roadwidth for roads, futosa for rivers
    QTest::addColumn<int>("kawawaku");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QPoint>("end"); // where the stroke really ends
    QTest::addColumn<uint>("outer");
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<uint>("inner");
    QTest::addColumn<int>("innerWidth"); // 0: no inner line
    QTest::addColumn<bool>("innerDashed");

    const QPoint a(50, 100), b(300, 100);
    QTest::newRow("road width 4") << 2 << 4 << 0 << 0 << a << b << true << b << uint(kGrey) << 20
                                  << uint(kWhite) << 1 << true;
    QTest::newRow("road width 1 has no centre line")
        << 2 << 1 << 0 << 0 << a << b << true << b << uint(kGrey) << 5 << uint(kWhite) << 0
        << false;
    QTest::newRow("road with Shift is horizontal")
        << 2 << 2 << 0 << 1 << a << QPoint(300, 180) << true << b << uint(kGrey) << 10
        << uint(kWhite) << 1 << true;
    QTest::newRow("road with Ctrl is vertical")
        << 2 << 3 << 0 << 2 << QPoint(100, 50) << QPoint(180, 300) << true << QPoint(100, 300)
        << uint(kGrey) << 15 << uint(kWhite) << 1 << true;
    QTest::newRow("road with Alt draws nothing") << 2 << 4 << 0 << 4 << a << b << false << b
                                                 << uint(kGrey) << 0 << uint(kWhite) << 0 << false;
    QTest::newRow("framed river") << 4 << 1 << -1 << 0 << a << b << true << b << uint(kGrey) << 12
                                  << uint(kCyan) << 6 << false;
    QTest::newRow("unframed river") << 4 << 2 << 0 << 0 << a << b << true << b << uint(kCyan) << 16
                                    << uint(kCyan) << 0 << false;
    QTest::newRow("river with Shift+Ctrl draws nothing")
        << 4 << 2 << -1 << 3 << a << b << false << b << uint(kGrey) << 0 << uint(kCyan) << 0
        << false;
}

void tst_RoadRiver::straightStroke() {
    QFETCH(int, tool);
    QFETCH(int, size);
    QFETCH(int, kawawaku);
    QFETCH(int, shift);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, drawn);
    QFETCH(QPoint, end);
    QFETCH(uint, outer);
    QFETCH(int, outerWidth);
    QFETCH(uint, inner);
    QFETCH(int, innerWidth);
    QFETCH(bool, innerDashed);

    Rig r(tool);
    r.tools.variants().roadmassugu = -1;
    r.tools.variants().kawamassugu = -1;
    r.lines.roadwidth = size;
    r.lines.futosa = size;
    r.lines.kawawaku = kawawaku;
    r.press(from, shift);
    QVERIFY(r.c.outlines().rubberLine.visible);
    QCOMPARE(r.c.outlines().rubberLine.width, tool == 2 ? size * 5 : size * 4 + 8);
    r.drag(to, shift);
    const QImage before = r.c.picmain().image().copy();
    QCOMPARE(before, r.c.undo().imgyarinaosi[0]); // the rubber band touches no pixel
    r.release(to, shift);
    QVERIFY(!r.c.outlines().rubberLine.visible);
    QVERIFY(r.penRestored());
    QVERIFY(r.releaseStored());
    if (!drawn) {
        QCOMPARE(r.c.picmain().image(), before);
        return;
    }

    const bool horizontal = from.y() == end.y();
    const QPoint mid = (from + end) / 2;
    const QPoint across1 = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    // Across the middle: the band, every pixel of it outer or inner colour (the
    // road's white centre line is told from the white canvas by lying inside).
    int first = 99, last = -99, innerAcross = 0;
    for (int d = -40; d <= 40; ++d) {
        const QPoint p = mid + across1 * d;
        if (r.pixel(p.x(), p.y()) != int(kWhite)) {
            first = std::min(first, d);
            last = std::max(last, d);
        }
    }
    for (int d = first; d <= last; ++d) {
        const QPoint p = mid + across1 * d;
        const int v = r.pixel(p.x(), p.y());
        QVERIFY(v == int(outer) || v == int(inner));
        if (v == int(inner) && inner != outer) ++innerAcross;
    }
    QCOMPARE(last - first + 1, outerWidth);
    if (inner == outer) return;

    // Along the centre: none, solid, or dashed over the whole length (any 9
    // pixels hold a dash).
    const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    const int length = horizontal ? end.x() - from.x() : end.y() - from.y();
    int on = 0;
    for (int i = 0; i <= length; ++i) {
        const QPoint p = from + step * i;
        if (r.pixel(p.x(), p.y()) == int(inner)) ++on;
    }
    if (innerWidth == 0) {
        QCOMPARE(on, 0);
    } else if (innerDashed) {
        QVERIFY(innerAcross <= 1); // one pixel wide
        QVERIFY2(on > length / 2 && on < length, "the centre line is not dashed");
        auto dashNear = [&](QPoint p0) {
            for (int i = 0; i < 9; ++i) {
                const QPoint p = p0 + step * i;
                if (r.pixel(p.x(), p.y()) == int(inner)) return true;
            }
            return false;
        };
        QVERIFY(dashNear(from));
        QVERIFY(dashNear(end - step * 8));
    } else {
        QCOMPARE(on, length + 1);
        QCOMPARE(innerAcross, innerWidth);
    }
}

// The centre line of a freehand road joins the points of the drag moves: solid,
// and beginning at the first of them rather than at the press point.
void tst_RoadRiver::freehandRoadCentreStartsAtFirstDragPoint() {
    Rig r(2);
    r.tools.variants().roadmassugu = 0;
    r.lines.roadwidth = 3;
    r.press(QPointF(50, 100));
    for (int x = 100; x <= 300; x += 50)
        r.drag(QPointF(x, 100));
    QCOMPARE(r.c.stroke().path.size(), size_t(5));
    QCOMPARE(r.count(kWhite) + r.count(kGrey), 640 * 480);
    r.release(QPointF(300, 100));
    QVERIFY(r.c.stroke().path.empty());
    QVERIFY(r.penRestored());
    for (int x = 100; x <= 300; ++x)
        QCOMPARE(r.pixel(x, 100), int(kWhite));
    for (int x = 50; x < 100; ++x)
        QCOMPARE(r.pixel(x, 100), int(kGrey));
    QCOMPARE(across(r, QPoint(200, 100), true, kGrey), 14); // 15 wide, one row of it white
}

// A framed freehand river is a grey band while dragging; the release puts the
// water, 6 pixels narrower, inside it along the recorded points.
void tst_RoadRiver::framedFreehandRiver() {
    Rig r(4);
    r.tools.variants().kawamassugu = 0;
    r.lines.kawawaku = -1;
    r.lines.futosa = 2; // 16 wide, water 10
    r.press(QPointF(60, 200));
    for (int x = 80; x <= 400; x += 20)
        r.drag(QPointF(x, 200));
    QCOMPARE(r.count(kCyan), 0);
    QCOMPARE(across(r, QPoint(200, 200), true, kGrey), 16);
    QCOMPARE(r.c.stroke().path.size(), size_t(17));
    r.release(QPointF(400, 200));
    QVERIFY(r.penRestored());
    QVERIFY(r.c.stroke().path.empty());
    // 3 grey, 10 water, 3 grey.
    QCOMPARE(across(r, QPoint(200, 200), true, kCyan), 10);
    QCOMPARE(across(r, QPoint(200, 200), true, kGrey), 6);
    // The water starts at the first drag point, the frame at the press point.
    QCOMPARE(r.pixel(70, 200), int(kGrey));
}

void tst_RoadRiver::pathLimit_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kawawaku");
    QTest::addColumn<int>("moves");
    QTest::addColumn<uint>("lineColour"); // of the centre or inner line
    QTest::addColumn<bool>("recorded");   // the stroke keeps a path

    QTest::newRow("road, 150 moves") << 2 << 3 << 0 << 150 << uint(kWhite) << true;
    QTest::newRow("road, 200 moves") << 2 << 3 << 0 << 200 << uint(kWhite) << true;
    QTest::newRow("road, 1500 moves") << 2 << 3 << 0 << 1500 << uint(kWhite) << true;
    QTest::newRow("road width 1 has no centre line")
        << 2 << 1 << 0 << 1500 << uint(kWhite) << false;
    QTest::newRow("framed river, 200 moves") << 4 << 1 << -1 << 200 << uint(kCyan) << true;
    QTest::newRow("framed river, 1500 moves") << 4 << 1 << -1 << 1500 << uint(kCyan) << true;
    QTest::newRow("unframed river") << 4 << 1 << 0 << 1500 << uint(kCyan) << false;
}

// A slow hand makes many moves: the band follows every one of them, and the
// release draws the centre or inner line along the whole path, to its last point.
// The release also hands the pen back, moves the curve state on and stores the map.
void tst_RoadRiver::pathLimit() {
    QFETCH(int, tool);
    QFETCH(int, size);
    QFETCH(int, kawawaku);
    QFETCH(int, moves);
    QFETCH(uint, lineColour);
    QFETCH(bool, recorded);

    Rig r(tool);
    r.tools.variants().roadmassugu = 0;
    r.tools.variants().kawamassugu = 0;
    r.lines.roadwidth = size;
    r.lines.futosa = size;
    r.lines.kawawaku = kawawaku;
    r.tools.curve().arm();
    r.press(QPointF(20, 100));
    // Back and forth along three rows, one pixel a move.
    QPointF p(20, 100);
    for (int i = 0; i < moves; ++i) {
        const int lap = i / 560;
        p = QPointF(lap % 2 ? 580 - i % 560 : 20 + i % 560, 100 + 120 * (lap % 3));
        r.drag(p);
    }
    QCOMPARE(r.c.stroke().path.size(), recorded ? size_t(moves) : size_t(0));
    // The band lies under the first drag points and the last one.
    QCOMPARE(r.pixel(120, 100), int(tool == 2 || kawawaku ? kGrey : kCyan));
    if (recorded) QCOMPARE(r.pixel(int(p.x()), int(p.y())), int(kGrey));
    r.release(p);
    if (recorded) {
        // The line runs from the first drag points to the last one.
        QCOMPARE(r.pixel(120, 100), int(lineColour));
        QCOMPARE(r.pixel(int(p.x()), int(p.y())), int(lineColour));
    }
    QVERIFY(r.c.stroke().path.empty());
    QVERIFY(r.penRestored());
    QVERIFY(r.c.curve().bending());
    QCOMPARE(r.c.curve().magex2, float(p.x()));
    QVERIFY(r.releaseStored());
}

// The path is bounded only to keep memory in check: a stroke that reaches the
// bound ends there cleanly, its centre line drawn over the whole path, the pen
// back and the map stored; further moves and the late release draw nothing.
void tst_RoadRiver::pathBoundEndsStrokeWithCentreLine() {
    Rig r(2);
    r.tools.variants().roadmassugu = 0;
    r.lines.roadwidth = 2; // 10 wide
    r.press(QPointF(100, 100));
    // Back and forth along one row, a pixel a move, until the bound is reached.
    for (size_t i = 1; i <= StrokeState::kPathLimit; ++i) {
        const int step = int(i % 800);
        r.drag(QPointF(step <= 400 ? 100 + step : 900 - step, 100));
    }
    QVERIFY(!r.c.strokeOpen());
    QVERIFY(r.c.stroke().path.empty());
    QVERIFY(r.penRestored());
    QVERIFY(r.releaseStored());
    for (int x = 101; x <= 500; ++x) {
        QCOMPARE(r.pixel(x, 100), int(kWhite));
        QCOMPARE(r.pixel(x, 103), int(kGrey));
    }
    const QImage ended = r.c.picmain().image().copy();
    r.drag(QPointF(300, 300));
    r.release(QPointF(300, 300));
    QCOMPARE(r.c.picmain().image(), ended);
}

void tst_RoadRiver::bending_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("kawawaku");
    QTest::addColumn<uint>("outer");
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<uint>("inner"); // drawn over the outer arcs; the outer colour: none
    QTest::addColumn<int>("innerWidth");

    QTest::newRow("straight line") << 1 << 0 << 0 << uint(kBlack) << 1 << uint(kBlack) << 0;
    QTest::newRow("road width 3") << 2 << 3 << 0 << uint(kGrey) << 15 << uint(kWhite) << 1;
    QTest::newRow("road width 1") << 2 << 1 << 0 << uint(kGrey) << 5 << uint(kGrey) << 0;
    QTest::newRow("framed river") << 4 << 1 << -1 << uint(kGrey) << 12 << uint(kCyan) << 6;
    QTest::newRow("unframed river") << 4 << 2 << 0 << uint(kCyan) << 16 << uint(kCyan) << 0;
}

// Base line (100,200)-(300,200) bent through (200,100): the upper half of the
// circle of radius 100 round (200,200), in the tool's colours, base line gone.
void tst_RoadRiver::bending() {
    QFETCH(int, tool);
    QFETCH(int, size);
    QFETCH(int, kawawaku);
    QFETCH(uint, outer);
    QFETCH(int, outerWidth);
    QFETCH(uint, inner);
    QFETCH(int, innerWidth);

    Rig r(tool);
    r.c.picmain().penColor = kBlack;
    r.c.picmain().penWidth = 1;
    r.c.picmain().penStyle = Surface::PenSolid;
    r.tools.variants().roadmassugu = -1;
    r.tools.variants().kawamassugu = -1;
    r.lines.roadwidth = size;
    r.lines.futosa = size;
    r.lines.kawawaku = kawawaku;
    r.tools.curve().arm();
    r.stroke(QPointF(100, 200), QPointF(300, 200));
    QVERIFY(r.c.curve().bending());
    QVERIFY(r.count(kWhite) < 640 * 480);
    const int slot = r.c.undo().undoindex;

    r.press(QPointF(250, 150));
    QCOMPARE(r.c.undo().undoindex, slot); // no snapshot while bending
    r.drag(QPointF(150, 60));           // an earlier pointer place, erased by the next move
    r.drag(QPointF(200, 100));
    const QImage bent = r.c.picmain().image().copy();
    r.release(QPointF(200, 100));
    QCOMPARE(r.c.picmain().image(), bent); // the release adds nothing
    QVERIFY(!r.c.curve().bending() && !r.c.curve().armed());
    QVERIFY(r.releaseStored());
    if (tool != 1) QCOMPARE(r.c.picmain().penColor, kBlack);

    const int half = outerWidth / 2 + 1;
    for (int y = 200 - half; y <= 200 + half; ++y) // base line erased
        for (int x = 130; x <= 270; ++x)
            QCOMPARE(r.pixel(x, y), int(kWhite));
    QCOMPARE(r.pixel(150, 60), int(kWhite));  // so is the earlier curve
    QCOMPARE(r.pixel(200, 160), int(kWhite)); // nothing inside the circle
    for (int y = 200 + half; y < 480; ++y)    // nothing below the base line
        for (int x = 0; x < 640; ++x)
            if (r.pixel(x, y) != int(kWhite))
                QFAIL(qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    // Top of the circle: the band across, the inner line in its middle.
    int band = 0;
    for (int y = 100 - half - 2; y <= 100 + half + 2; ++y)
        if (r.pixel(200, y) != int(kWhite)) ++band;
    QVERIFY2(std::abs(band - outerWidth) <= 1, qPrintable(QString::number(band)));
    QVERIFY(r.count(outer) > 0);
    if (inner == outer) {
        QCOMPARE(r.count(kWhite) + r.count(outer), 640 * 480);
    } else {
        QVERIFY(r.count(inner) > 0);
        // The water lies inside the frame: grey on both sides of it.
        if (tool == 4) {
            QVERIFY(std::abs(across(r, QPoint(200, 100), true, inner) - innerWidth) <= 1);
            QCOMPARE(r.pixel(200, 100 - innerWidth / 2 - 2), int(outer));
            QCOMPARE(r.pixel(200, 100 + innerWidth / 2 + 2), int(outer));
        }
    }
    if (tool == 2 && size >= 2) {
        // The centre arcs are dashed: white and grey take turns along the top quarter.
        int white = 0, grey = 0;
        for (int deg = 20; deg <= 160; ++deg) {
            const double t = deg * 3.14159265 / 180;
            const int px = int(std::lround(200 + 100 * std::cos(t)));
            const int py = int(std::lround(200 - 100 * std::sin(t)));
            const int v = r.pixel(px, py);
            white += v == int(kWhite) ? 1 : 0;
            grey += v == int(kGrey) ? 1 : 0;
        }
        QVERIFY(white > 20);
        QVERIFY(grey > 20);
    }
}

// The bending press takes no snapshot and its release overwrites the base
// line's slot, so one step back is the map from before the base line.
void tst_RoadRiver::undoAfterBentLineGoesBeforeBaseLine() {
    Rig r(1);
    r.stroke(QPointF(20, 20), QPointF(20, 300)); // something to come back to
    const QImage beforeBase = r.c.picmain().image().copy();
    r.tools.curve().arm();
    r.stroke(QPointF(100, 200), QPointF(300, 200));
    r.press(QPointF(200, 100));
    r.drag(QPointF(200, 100));
    r.release(QPointF(200, 100));
    const int i = r.c.undo().undoindex;
    QCOMPARE(r.c.undo().imgyarinaosi[size_t(i)], r.c.picmain().image());
    QCOMPARE(r.c.undo().imgyarinaosi[size_t((i + 5) % 6)], beforeBase);
    QCOMPARE(undoOf(r.c).stepBack(), beforeBase);
}

void tst_RoadRiver::strokeAfterBaseLineKeepsIt_data() {
    QTest::addColumn<int>("baseTool");
    QTest::addColumn<bool>("baseStraight"); // straight road or river
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("straight");
    struct Row {
        const char* name;
        int tool;
        bool straight;
    };
    // Every tool that cannot bend, and the bending tools after another's base line.
    const Row cannotBend[] = {
        {"free line", 0, false},   {"railway", 3, false},          {"rectangle", 5, false},
        {"circle", 6, false},      {"filled rectangle", 7, false}, {"filled circle", 8, false},
        {"eraser", 9, false},      {"paint bucket", 10, false},    {"stamp", 11, false},
        {"text", 12, false},       {"selection", 13, false},       {"big stamp", 15, false},
        {"user stamp", 16, false}, {"freehand road", 2, false},    {"freehand river", 4, false},
    };
    for (const Row& t : cannotBend) {
        QTest::addRow("straight line, then %s", t.name) << 1 << true << t.tool << t.straight;
        QTest::addRow("JR railway, then %s", t.name) << 3 << true << t.tool << t.straight;
    }
    QTest::newRow("JR railway, then straight line") << 3 << true << 1 << true;
    QTest::newRow("free line, then straight line") << 0 << true << 1 << true;
    QTest::newRow("straight road, then straight line") << 2 << true << 1 << true;
    QTest::newRow("straight line, then straight road") << 1 << true << 2 << true;
    QTest::newRow("straight river, then straight road") << 4 << true << 2 << true;
    QTest::newRow("freehand road, then straight road") << 2 << false << 2 << true;
}

// A stroke made while the curve option is armed stays on the map when the next
// stroke cannot bend it: that press takes its snapshot and backup as usual, so a
// circle's preview never copies a stale backup over it, and one undo goes back
// to the map with the armed stroke on it.
void tst_RoadRiver::strokeAfterBaseLineKeepsIt() {
    QFETCH(int, baseTool);
    QFETCH(bool, baseStraight);
    QFETCH(int, tool);
    QFETCH(bool, straight);
    Rig r(baseTool);
    r.c.picmain().penColor = kBlack;
    r.c.picmain().penWidth = 1;
    r.c.picmain().penStyle = Surface::PenSolid;
    r.map.mojiretu = QStringLiteral("W");
    r.tools.variants().roadmassugu = baseStraight ? -1 : 0;
    r.tools.variants().kawamassugu = baseStraight ? -1 : 0;
    r.tools.curve().arm();
    r.stroke(QPointF(100, 200), QPointF(300, 200));
    const QImage withBase = r.c.picmain().image().copy();
    QVERIFY(r.count(kWhite) < 640 * 480);

    r.c.chooseTool(ToolState(tool));
    r.tools.variants().roadmassugu = straight ? -1 : 0;
    r.tools.variants().kawamassugu = straight ? -1 : 0;
    r.c.picmain().fillColor = 0x0000FF;
    const int slot = r.c.undo().undoindex;
    r.drag(QPointF(400, 300), 0, 0);
    r.press(QPointF(400, 300));
    QCOMPARE(r.c.undo().undoindex, (slot + 1) % 6);
    QCOMPARE(r.tools.picback().image(), withBase);
    QVERIFY(!r.c.curve().bending());
    for (int i = 1; i <= 5; ++i)
        r.drag(QPointF(400 + 10 * i, 300 + 8 * i));
    r.release(QPointF(450, 340));

    // Every pixel the armed stroke inked is still there (the bucket may fill around it).
    const QImage& now = r.c.picmain().image();
    for (int y = 150; y <= 250; ++y)
        for (int x = 60; x <= 340; ++x)
            if ((withBase.pixel(x, y) & 0xFFFFFF) != kWhite &&
                (withBase.pixel(x, y) & 0xFFFFFF) != kGrey)
                QCOMPARE(now.pixel(x, y), withBase.pixel(x, y));
    QCOMPARE(undoOf(r.c).stepBack(), withBase);
}

void tst_RoadRiver::rightPressDrawsNothing_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("straight");
    QTest::newRow("straight road") << 2 << true;
    QTest::newRow("freehand road") << 2 << false;
    QTest::newRow("railway") << 3 << true;
    QTest::newRow("straight river") << 4 << true;
    QTest::newRow("freehand river") << 4 << false;
}

void tst_RoadRiver::rightPressDrawsNothing() {
    QFETCH(int, tool);
    QFETCH(bool, straight);
    Rig r(tool);
    r.tools.variants().roadmassugu = straight ? -1 : 0;
    r.tools.variants().kawamassugu = straight ? -1 : 0;
    r.lines.kawawaku = -1;
    r.press(QPointF(100, 100), 0, PointerEvent::Right);
    r.drag(QPointF(200, 150), 0, PointerEvent::Right);
    r.release(QPointF(200, 150), 0, PointerEvent::Right);
    QCOMPARE(r.count(kWhite), 640 * 480);
    QCOMPARE(r.c.undo().undoindex, 0);
    QVERIFY(!r.c.outlines().rubberLine.visible);
    QVERIFY(r.penRestored());
    QVERIFY(r.c.stroke().path.empty());
}

// Through the window: the palette chooses the road, its right button the
// freehand road, and the river tool draws in the river colour.
void tst_RoadRiver::paletteChoosesRoadAndRiver() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.chooseTool(2);
    f.stroke(QPoint(40, 60), QPoint(400, 60));
    QVERIFY(c.picmain().pixel(200, 60) == int(kWhite) || c.picmain().pixel(200, 60) == int(kGrey));
    QVERIFY(countPixels(c.picmain().image(), kGrey, QRect(40, 40, 360, 40)) > 300);

    f.chooseTool(2, Qt::RightButton);
    QCOMPARE(c.variants().roadmassugu, 0);
    f.press(QPoint(40, 200));
    for (int x = 60; x <= 400; x += 20)
        f.drag(QPoint(x, 200 + x / 10));
    QVERIFY(!c.stroke().path.empty());
    f.release(QPoint(400, 240));
    QVERIFY(c.stroke().path.empty());
    QVERIFY(countPixels(c.picmain().image(), kWhite, QRect(60, 190, 340, 60)) < 340 * 60);

    f.chooseTool(4);
    const QRgb pen = c.picmain().penColor;
    const int width = c.picmain().penWidth;
    f.press(QPoint(40, 350));
    for (int x = 60; x <= 400; x += 20)
        f.drag(QPoint(x, 350));
    f.release(QPoint(400, 350));
    QVERIFY(countPixels(c.picmain().image(), kCyan, QRect(40, 330, 360, 40)) > 300);
    QCOMPARE(c.picmain().penColor, pen);
    QCOMPARE(c.picmain().penWidth, width);
}

QTEST_MAIN(tst_RoadRiver)
#include "tst_roadriver.moc"
