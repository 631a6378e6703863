// The canvas widget repaints only what changed: the outlines' reach, the region
// a change of outlines repaints, and the window after many partial repaints
// against the same window painted whole. Repaints are paced to the display
// frame: a burst of moves within a frame paints once or twice, the last move is
// shown at most a frame later, and what is shown then equals a whole repaint.
#include "support/TestSupport.h"

#include "app/ImageChanges.h"
#include "app/OutlinePaint.h"
#include "app/PicMain.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <cmath>
#include <functional>

using OutlineEdit = std::function<void(Overlays&)>;
// These declarations let a std::function edit and an OverlayShape serve as QTest data column
// types.
Q_DECLARE_METATYPE(OutlineEdit)
Q_DECLARE_METATYPE(OverlayShape)

class TestRepaint : public QObject {
    Q_OBJECT
private slots:
    void changedRegionHoldsEveryChangedPixel_data();
    void changedRegionHoldsEveryChangedPixel();
    void keptOutlinesEqualDrawnOnes_data();
    void keptOutlinesEqualDrawnOnes();
    void differingTilesHoldEveryChange_data();
    void differingTilesHoldEveryChange();
    void hoverWithoutChangeRepaintsNothing();
    void partialRepaintsMatchWholePaint_data();
    void partialRepaintsMatchWholePaint();
    void burstOfMovesPaintsOncePerFrame_data();
    void burstOfMovesPaintsOncePerFrame();
};

namespace {

// The outlines as the widget paints them, on a transparent picture.
QImage painted(const Overlays& ov) {
    // Pixels that no outline touches stay transparent, so every differing pixel between two such
    // pictures comes from the outlines alone.
    QImage img(400, 300, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    outlinepaint::paint(p, ov);
    return img;
}

// Builds the bounding box of every pixel that differs by joining 1x1 rectangles; for example,
// differences at (3,4) and (10,2) give 3,2 8x3. Identical pictures give an empty QRect. The loops
// use a's size for both pictures, so both must have the same size.
QRect differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The canvas widget's pixels as the window's backing store holds them, once the
// repaint waiting for the frame's end (if any) has been painted.
QImage shownCanvas(WindowFixture& f) {
    // Events are processed first, so a repaint that was just scheduled can set framePending()
    // before the wait below.
    PicMain* view = f.w->controls().picmain;
    QCoreApplication::processEvents();
    while (view->framePending())
        QTest::qWait(1);
    // One more pass delivers the paint queued when the frame ended, so the grab sees it.
    QCoreApplication::processEvents();
    // The view's origin is mapped into window coordinates and clipped to the window rectangle, so
    // the copy holds only the canvas pixels the window can show.
    const QRect area =
        QRect(view->mapTo(f.w.get(), QPoint(0, 0)), view->size()).intersected(f.w->rect());
    return f.w->screen()->grabWindow(f.w->winId()).toImage().copy(area);
}

// The shown canvas must equal the canvas painted whole.
void compareWithWholePaint(WindowFixture& f) {
    const QImage partial = shownCanvas(f);
    // update() marks the whole widget dirty, so the second grab is a whole repaint that the
    // partial result must match. On failure, the message names the box around the stale pixels.
    f.w->controls().picmain->update();
    const QImage whole = shownCanvas(f);
    QCOMPARE(partial.size(), whole.size());
    QVERIFY2(partial == whole,
             qPrintable(QStringLiteral("stale pixels in %1").arg(text(differing(partial, whole)))));
}

struct PaintCounter : QObject {
    int paints = 0;
    // Counts paint events but returns false, so each event still reaches the widget and is
    // painted.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

// Each row holds two edits: before is applied to default Overlays, and after to a copy of that
// result.
void TestRepaint::changedRegionHoldsEveryChangedPixel_data() {
    QTest::addColumn<OutlineEdit>("before");
    QTest::addColumn<OutlineEdit>("after");
    auto none = OutlineEdit([](Overlays&) {});
    // The builders capture by value, so each stored edit keeps its own rectangle and width after
    // the builder returns.
    auto pen = [](QRectF r, int w) {
        return OutlineEdit([=](Overlays& ov) {
            ov.penOutline.rect = r;
            ov.penOutline.width = w;
            ov.penOutline.visible = true;
        });
    };
    auto band = [](QLineF l, int w) {
        return OutlineEdit([=](Overlays& ov) {
            ov.rubberLine.line = l;
            ov.rubberLine.width = w;
            ov.rubberLine.visible = true;
        });
    };
    // The pointer to member lets one builder fill any OverlayShape field of Overlays, such as
    // textOutline or stampOutline.
    auto shape = [](OverlayShape Overlays::*which, QRectF r, OverlayShape::Kind kind, int w,
                    bool dotted) {
        return OutlineEdit([=](Overlays& ov) {
            OverlayShape& s = ov.*which;
            s.rect = r;
            s.kind = kind;
            s.width = w;
            s.dotted = dotted;
            s.visible = true;
        });
    };
    QTest::newRow("pen outline appears") << none << pen(QRectF(100, 100, 1, 1), 2);
    QTest::newRow("wide pen outline moves")
        << pen(QRectF(100, 100, 40, 40), 2) << pen(QRectF(103, 90, 40, 40), 2);
    // A 2x2 box drawn with width 6 makes the stroke reach beyond its rectangle, so the changed
    // region must cover the pen's full reach and not only the rectangle.
    QTest::newRow("pen outline thicker than itself")
        << pen(QRectF(50, 50, 3, 3), 2) << pen(QRectF(50, 50, 2, 2), 6);
    QTest::newRow("wide rubber band turns")
        << band(QLineF(50, 50, 300, 200), 25) << band(QLineF(50, 50, 60, 250), 25);
    QTest::newRow("thin rubber band vanishes")
        << band(QLineF(20, 280, 380, 10), 1)
        << OutlineEdit([](Overlays& ov) { ov.rubberLine.visible = false; });
    QTest::newRow("text outline moves")
        << shape(&Overlays::textOutline, QRectF(10, 10, 120, 40), OverlayShape::Rectangle, 1, true)
        << shape(&Overlays::textOutline, QRectF(12, 11, 120, 40), OverlayShape::Rectangle, 1, true);
    QTest::newRow("selection frame grows")
        << shape(&Overlays::selectionFrame, QRectF(0, 0, 200, 200), OverlayShape::Rectangle, 1,
                 true)
        << shape(&Overlays::selectionFrame, QRectF(0, 0, 260, 210), OverlayShape::Rectangle, 1,
                 true);
    QTest::newRow("stamp square moves")
        << shape(&Overlays::stampOutline, QRectF(200, 100, 96, 96), OverlayShape::Square, 3, false)
        << shape(&Overlays::stampOutline, QRectF(150, 130, 96, 96), OverlayShape::Square, 3, false);
    // The initializer sets, in order, rect, kind, colour 0xFF0000, width 1, dotted false and
    // visible true. shape() leaves the colour at its default, so only the colour differs, and the
    // region must still cover the recoloured pixels.
    QTest::newRow("rectangle band only recoloured")
        << shape(&Overlays::shapeBand, QRectF(30, 40, 200, 100), OverlayShape::Rectangle, 1, false)
        << OutlineEdit([](Overlays& ov) {
               ov.shapeBand = {
                   QRectF(30, 40, 200, 100), OverlayShape::Rectangle, 0xFF0000, 1, false, true};
           });
    QTest::newRow("circle band shrinks")
        << shape(&Overlays::shapeBand, QRectF(40, 40, 250, 250), OverlayShape::Circle, 4, false)
        << shape(&Overlays::shapeBand, QRectF(100, 100, 30, 30), OverlayShape::Circle, 4, false);
}

// The pixel check fails if a row changes nothing visible. After that, the region from
// outlinepaint::changed must contain the bounding box of every changed pixel.
void TestRepaint::changedRegionHoldsEveryChangedPixel() {
    QFETCH(OutlineEdit, before);
    QFETCH(OutlineEdit, after);
    Overlays shown, now;
    before(shown);
    now = shown;
    after(now);
    const QRect pixels = differing(painted(shown), painted(now));
    QVERIFY(!pixels.isEmpty());
    const QRect region = outlinepaint::changed(shown, now);
    QVERIFY2(region.contains(pixels), qPrintable(text(pixels) + " not in " + text(region)));
    // Nothing changed, nothing to repaint.
    QVERIFY(outlinepaint::changed(now, now).isEmpty());
}

// The S initializers list, in order, rect, kind, colour, width, dotted and visible. Several rows
// sit off the pixel grid to test sub-pixel placement.
void TestRepaint::keptOutlinesEqualDrawnOnes_data() {
    QTest::addColumn<OverlayShape>("shape");
    using S = OverlayShape;
    QTest::newRow("round pen outline")
        << S{QRectF(40, 30, 13, 13), S::Circle, 0xC0C0C0, 2, false, true};
    QTest::newRow("round pen outline off the pixel grid")
        << S{QRectF(40.25, 30.5, 9.5, 9.5), S::Circle, 0xC0C0C0, 2, false, true};
    QTest::newRow("one-pixel pen outline")
        << S{QRectF(7, 9, 1, 1), S::Circle, 0xC0C0C0, 2, false, true};
    QTest::newRow("square eraser outline")
        << S{QRectF(60, 20, 24, 24), S::Square, 0xC0C0C0, 2, false, true};
    QTest::newRow("wide stamp square")
        << S{QRectF(10, 70, 64, 64), S::Square, 0x000000, 3, false, true};
    QTest::newRow("dotted text outline")
        << S{QRectF(15.5, 12, 90, 31), S::Rectangle, 0x000000, 1, true, true};
    QTest::newRow("too large to keep")
        << S{QRectF(5, 5, 300, 200), S::Circle, 0x808080, 4, false, true};
}

// An outline copied from its kept picture gives the pixels drawing it gives, at
// every place it moves to and under the shift of a widget inside its window.
void TestRepaint::keptOutlinesEqualDrawnOnes() {
    QFETCH(OverlayShape, shape);
    // Each shape is tried under two painter shifts: none, and (78, 23) as for a widget offset
    // inside its window. Each shift takes five moves, including half-pixel and quarter-pixel ones,
    // and the last move repeats the first.
    for (const QPoint shift : {QPoint(0, 0), QPoint(78, 23)}) {
        for (const QPointF move :
             {QPointF(0, 0), QPointF(1, 0), QPointF(37, 53), QPointF(0.5, 0.25), QPointF(0, 0)}) {
            Overlays ov;
            ov.penOutline = shape;
            ov.penOutline.rect.translate(move);
            auto paintWith = [&](void (*how)(QPainter&, const Overlays&)) {
                // The opaque background means any difference in how the outlines blend with what
                // lies under them shows up in the comparison.
                QImage img(420, 320, QImage::Format_RGB32);
                img.fill(0x336699);
                QPainter p(&img);
                p.translate(shift);
                how(p, ov);
                return img;
            };
            // outlinepaint::paint and outlinepaint::paintDirect must give identical pixels. On
            // failure, the message names the move, the shift and the box of differing pixels.
            const QImage kept = paintWith(outlinepaint::paint);
            const QImage drawn = paintWith(outlinepaint::paintDirect);
            QVERIFY2(kept == drawn, qPrintable(QStringLiteral("moved by %1,%2 shifted by %3,%4: %5")
                                                   .arg(move.x())
                                                   .arg(move.y())
                                                   .arg(shift.x())
                                                   .arg(shift.y())
                                                   .arg(text(differing(kept, drawn)))));
        }
    }
}

using Pixels = QList<QPoint>;

void TestRepaint::differingTilesHoldEveryChange_data() {
    QTest::addColumn<Pixels>("changed");
    QTest::addColumn<QRegion>("within");
    const QRegion whole(0, 0, 150, 90);
    QTest::newRow("nothing changed") << Pixels{} << whole;
    QTest::newRow("corners of one tile") << Pixels{{32, 8}, {63, 15}} << whole;
    QTest::newRow("two sides of a ring, the inside kept")
        << Pixels{{5, 40}, {140, 41}, {70, 3}, {72, 86}} << whole;
    QTest::newRow("the picture's ragged edge") << Pixels{{149, 89}, {0, 89}} << whole;
    QTest::newRow("changes outside are not asked about")
        << Pixels{{10, 10}, {100, 60}} << QRegion(90, 50, 30, 20);
    QTest::newRow("a ring of parts off the grid")
        << Pixels{{21, 30}, {99, 33}, {60, 12}, {45, 45}}
        << (QRegion(17, 9, 90, 40) - QRegion(30, 20, 60, 20));
    QTest::newRow("asked beyond the picture") << Pixels{{148, 2}} << QRegion(120, -10, 100, 40);
    QTest::newRow("parts ending on a tile's first pixel")
        << Pixels{{32, 5}, {5, 16}} << (QRegion(0, 0, 33, 10) + QRegion(0, 12, 20, 5));
}

// The tiles found differing hold every changed pixel asked about and nothing
// else: exactly the asked-about part of each tile with a change, by brute force.
void TestRepaint::differingTilesHoldEveryChange() {
    QFETCH(Pixels, changed);
    QFETCH(QRegion, within);
    QImage before(150, 90, QImage::Format_RGB32);
    before.fill(0xFF336699);
    QImage now = before.copy();
    for (const QPoint& p : changed)
        now.setPixel(p, 0xFF000000);
    // Clipping to the picture means parts asked for outside it, as in the "asked beyond the
    // picture" row, are never expected.
    const QRegion asked = within & now.rect();
    QRegion expected;
    const int w = imagechanges::kTileWidth, h = imagechanges::kTileHeight;
    for (int top = 0; top < now.height(); top += h)
        for (int left = 0; left < now.width(); left += w) {
            const QRegion tile = asked & QRect(left, top, w, h);
            for (const QPoint& p : changed)
                if (tile.contains(p)) expected += tile;
        }
    QCOMPARE(imagechanges::differing(now, before, within), expected);
    // With a null previous picture, every asked pixel counts as changed, so the result is the
    // whole clipped asked region.
    QCOMPARE(imagechanges::differing(now, QImage(), within), asked);
}

// A hover over the map with a tool that shows no outline reaches neither the
// window nor the bitmap's report.
void TestRepaint::hoverWithoutChangeRepaintsNothing() {
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    f.chooseTool(int(ToolState::Circle));
    // The first hover comes before the listener is added, so the window has settled under the tool
    // before counting starts.
    f.drag(QPoint(100, 100), Qt::NoButton);
    QCoreApplication::processEvents();
    int overlayNews = 0;
    // The listener counts both kinds of news into one shared int through a pointer, so any overlay
    // or canvas report breaks the check.
    struct Counter : EditorListener {
        int* n;
        explicit Counter(int* count) : n(count) {}
        void overlaysChanged() override { ++*n; }
        void canvasChanged() override { ++*n; }
    } counter(&overlayNews);
    f.w->editor().addListener(&counter);
    for (int i = 0; i < 5; ++i)
        f.drag(QPoint(120 + 10 * i, 130), Qt::NoButton);
    f.w->editor().removeListener(&counter);
    QCOMPARE(overlayNews, 0);
    // Besides sending no news, the hovers must leave no dirty area in the picture.
    QVERIFY(f.canvas().picmain().dirty().isEmpty());
}

void TestRepaint::partialRepaintsMatchWholePaint_data() {
    // Steps: "tool n", "hover x y", "press x y", "drag x y", "release x y",
    // "leave", "undo"; the window repaints after each.
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("free lines with the pen outline") << QStringList{
        "tool 0",       "hover 50 50",     "hover 60 70",   "press 60 70", "drag 200 90",
        "drag 220 300", "release 220 300", "hover 400 100", "leave"};
    QTest::newRow("circle preview grows and shrinks")
        << QStringList{"tool 6",       "press 300 200", "drag 450 380",
                       "drag 310 210", "drag 380 150",  "release 380 150"};
    QTest::newRow("straight line rubber band swings") << QStringList{
        "tool 1", "press 100 100", "drag 500 400", "drag 120 420", "drag 600 50", "release 600 50"};
    QTest::newRow("rectangle rubber band") << QStringList{"tool 5", "press 100 100", "drag 500 400",
                                                          "drag 150 130", "release 150 130"};
    QTest::newRow("stamp outline and a stamp")
        << QStringList{"tool 11",         "hover 100 100", "hover 140 120", "press 140 120",
                       "release 140 120", "hover 300 300", "leave"};
    QTest::newRow("paint bucket after a frame") << QStringList{
        "tool 5",        "press 100 100",   "drag 300 250", "release 300 250", "tool 10",
        "press 200 200", "release 200 200", "press 500 50", "release 500 50"};
    QTest::newRow("restores after strokes")
        << QStringList{"tool 0",       "press 10 10",  "drag 600 400",   "release 600 400",
                       "press 600 10", "drag 10 400",  "release 10 400", "undo",
                       "undo",         "hover 300 300"};
}

void TestRepaint::partialRepaintsMatchWholePaint() {
    QFETCH(QStringList, steps);
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    PicMain* view = f.w->controls().picmain;
    // A grab before the first step makes sure the first whole paint is finished, so only the
    // steps' partial repaints are compared.
    shownCanvas(f);
    for (const QString& step : steps) {
        const QStringList w = step.split(u' ');
        // Coordinates are read only from three-word steps; "tool", "leave" and "undo" get an
        // unused null QPoint.
        const QPoint at = w.size() == 3 ? QPoint(w[1].toInt(), w[2].toInt()) : QPoint();
        if (w[0] == u"tool") {
            f.chooseTool(w[1].toInt());
        } else if (w[0] == u"hover") {
            f.drag(at, Qt::NoButton);
        } else if (w[0] == u"press") {
            f.press(at);
        } else if (w[0] == u"drag") {
            f.drag(at);
        } else if (w[0] == u"release") {
            f.release(at);
        } else if (w[0] == u"leave") {
            QEvent leave(QEvent::Leave);
            // sendEvent delivers the Leave synchronously to the canvas widget itself, as when the
            // pointer leaves it.
            QCoreApplication::sendEvent(view, &leave);
        } else if (w[0] == u"undo") {
            EditCommands(f.w->editor()).yarinaosu();
        }
        // Grabbing after each step lets each partial repaint finish on its own before the next
        // step begins.
        shownCanvas(f);
    }
    compareWithWholePaint(f);
}

// Two rows hover and two press with tools 0, 6 and 11, so both bare outlines and pressed previews
// are paced.
void TestRepaint::burstOfMovesPaintsOncePerFrame_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("hover with the pen outline") << 0 << false;
    QTest::newRow("free line") << 0 << true;
    QTest::newRow("circle preview") << 6 << true;
    QTest::newRow("stamp square") << 11 << false;
}

// Moves handled one after another, the event loop running between them as it
// does for moves from the window system.
void TestRepaint::burstOfMovesPaintsOncePerFrame() {
    QFETCH(int, tool);
    QFETCH(bool, pressed);
    WindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.w.get()));
    PicMain* view = f.w->controls().picmain;
    f.chooseTool(tool);
    // The hover, and the press if any, set up the outline before the quiet frame, so they are not
    // counted as part of the burst.
    f.drag(QPoint(200, 150), Qt::NoButton);
    if (pressed) f.press(QPoint(200, 150));
    // A frame without repaints before the burst.
    shownCanvas(f);
    // framePeriod() is in nanoseconds; for example, 16,666,667 ns gives 16.67 ms, and the wait
    // then lasts ceil(16.67) + 1 = 18 ms, more than a whole frame.
    const double frameMs = double(view->framePeriod()) / 1e6;
    QTest::qWait(int(std::ceil(frameMs)) + 1);
    PaintCounter counter;
    // The counter is installed only after the quiet frame and removed only after the final grab,
    // so it counts the burst's paints and the paint that ends the last frame.
    view->installEventFilter(&counter);
    const Qt::MouseButtons held = pressed ? Qt::LeftButton : Qt::NoButton;
    QElapsedTimer burst;
    burst.start();
    for (int i = 1; i <= 20; ++i) {
        // Each move goes 7 pixels right and 4 down, so the twentieth reaches (340, 230), where the
        // final release happens.
        f.drag(QPoint(200 + 7 * i, 150 + 4 * i), held);
        // Running the event loop between moves lets the view paint or defer a repaint for each
        // move, as with real input.
        QCoreApplication::processEvents();
    }
    const double burstMs = double(burst.nsecsElapsed()) / 1e6;
    // The first move after a quiet frame is shown at once; the rest wait for the
    // frame's end, which is at most a frame away from the last move.
    QVERIFY(view->framePending());
    // The last move's repaint is still pending, and it must be due within ceil(frameMs)
    // milliseconds.
    QVERIFY2(view->msUntilFrame() <= std::ceil(frameMs),
             qPrintable(QString::number(view->msUntilFrame())));
    shownCanvas(f);
    view->removeEventFilter(&counter);
    // A machine too busy to run the burst within one frame may paint once more per frame.
    const int allowed = 2 + int(burstMs / frameMs);
    QVERIFY2(
        counter.paints >= 1 && counter.paints <= allowed,
        qPrintable(
            QStringLiteral("%1 paints for 20 moves in %2 ms").arg(counter.paints).arg(burstMs)));
    compareWithWholePaint(f);
    // The release keeps a pressed tool from staying in the middle of a drag when the fixture is
    // destroyed.
    if (pressed) f.release(QPoint(340, 230));
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
