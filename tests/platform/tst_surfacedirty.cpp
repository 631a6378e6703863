// The rectangle a surface reports as drawn on: it must hold every pixel the
// drawing changed (or the canvas widget shows stale pixels) and stay close to
// them (or every move repaints far more than it drew).
#include <QtTest>

#include "platform/CircleReach.h"
#include "platform/Surface.h"

#include <functional>

using Draw = std::function<void(Surface&)>;
// Registering the std::function type lets QTest::addColumn and QFETCH carry a drawing step as a
// data column.
Q_DECLARE_METATYPE(Draw)

class TestSurfaceDirty : public QObject {
    Q_OBJECT
private slots:
    void dirtyHoldsWhatChanged_data();
    void dirtyHoldsWhatChanged();
    void takeGivesUnionAndClears();
    void copyBackGivesThePicture_data();
    void copyBackGivesThePicture();
    void copyBackRemovesEveryCircle_data();
    void copyBackRemovesEveryCircle();
};

namespace {

// Bounding box of the pixels that differ between two pictures of one size.
QRect changedBox(const QImage& a, const QImage& b) {
    // A default QRect is null, and uniting a null rect with another gives the other, so the box
    // stays null when the pictures match. For example, pixels differing at (3,4) and (7,2) give
    // QRect(3,2,5,3).
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// A solid-colour RGB32 image, used as the source for copies and paints and as a whole replacement
// picture.
QImage picture(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

} // namespace

void TestSurfaceDirty::dirtyHoldsWhatChanged_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<bool>("whole"); // a whole-bitmap change reports the whole bitmap
    QTest::addColumn<int>("slack");  // how far the report may reach beyond the change

    // Wraps a drawing step so that the pen's width, style and red colour are set before it runs.
    // The lambda captures by value because the rows outlive this function.
    auto pen = [](int width, int style, Draw d) {
        return Draw([=](Surface& s) {
            s.penWidth = width;
            s.penStyle = style;
            s.penColor = 0xFF0000;
            d(s);
        });
    };
    QTest::newRow("thin diagonal line")
        << pen(1, Surface::PenSolid, [](Surface& s) { s.line(QPointF(20, 30), QPointF(90, 70)); })
        << false << 3;
    QTest::newRow("wide line") << pen(15, Surface::PenSolid, [](Surface& s) {
        s.line(QPointF(40, 40), QPointF(120, 45));
    }) << false << 3;
    QTest::newRow("wide dot") << pen(20, Surface::PenSolid, [](Surface& s) {
        s.line(QPointF(60, 60), QPointF(60, 60));
    }) << false << 3;
    QTest::newRow("dashed line to") << pen(1, Surface::PenDash, [](Surface& s) {
        s.current = QPointF(150, 10);
        s.lineTo(QPointF(10, 120));
    }) << false << 3;
    // Part of this line lies left of x=0, so the report must still be clipped to the bitmap; the
    // check below tests that.
    QTest::newRow("line reaching off the bitmap")
        << pen(9, Surface::PenSolid, [](Surface& s) { s.line(QPointF(-50, 60), QPointF(80, 60)); })
        << false << 3;
    // Nothing on the bitmap changes, so a slack of 0 means the report must come back empty.
    QTest::newRow("line wholly off the bitmap") << pen(3, Surface::PenSolid, [](Surface& s) {
        s.line(QPointF(-50, -20), QPointF(-10, -200));
    }) << false << 0;
    // The corners are given right-to-left, and a slack of 0 means the report must match the
    // changed pixels exactly.
    QTest::newRow("thin box") << pen(1, Surface::PenSolid, [](Surface& s) {
        s.box(QPointF(100, 20), QPointF(30, 90));
    }) << false << 0;
    QTest::newRow("dotted box") << pen(1, Surface::PenDot, [](Surface& s) {
        s.box(QPointF(30, 20), QPointF(100, 90));
    }) << false << 1;
    QTest::newRow("wide box") << pen(8, Surface::PenSolid, [](Surface& s) {
        s.box(QPointF(30, 20), QPointF(100, 90));
    }) << false << 0;
    QTest::newRow("filled box") << pen(5, Surface::PenSolid, [](Surface& s) {
        s.filledBox(QPointF(30, 20), QPointF(100, 90), 0x00FF00);
    }) << false << 0;
    QTest::newRow("wide circle") << pen(7, Surface::PenSolid, [](Surface& s) {
        s.circle(QPointF(80, 60), 35);
    }) << false << 3;
    QTest::newRow("filled circle") << pen(1, Surface::PenSolid, [](Surface& s) {
        s.fillStyle = Surface::FillSolid;
        s.fillColor = 0x0000FF;
        s.circle(QPointF(80, 60), 20);
    }) << false << 3;
    QTest::newRow("quarter arc") << pen(4, Surface::PenSolid, [](Surface& s) {
        s.arc(QPointF(80, 60), 50, 30, 0, 1.5707963);
    }) << false << 55; // the whole ellipse is reported, the arc is a quarter of it
    // Italic text at 24 pixels with ascenders, descenders and a kana character; the report may
    // reach up to 12 pixels past what was drawn.
    QTest::newRow("text") << pen(1, Surface::PenSolid, [](Surface& s) {
        QFont f = s.font;
        f.setPixelSize(24);
        f.setItalic(true);
        s.font = f;
        s.current = QPointF(20, 40);
        s.print(QStringLiteral("Ajy あ"));
    }) << false << 12;
    QTest::newRow("one pixel") << pen(1, Surface::PenSolid, [](Surface& s) {
        s.setPixel(7, 9, 0x123456);
    }) << false << 0;
    // x=-1 lies outside the bitmap, so no pixel changes and the report must be empty.
    QTest::newRow("pixel outside")
        << pen(1, Surface::PenSolid, [](Surface& s) { s.setPixel(-1, 9, 0x123456); }) << false << 0;
    // The 70x50 source placed at (150,120) runs past the 170x130 bitmap; only the 20x10 part
    // inside can change, and it must be reported exactly.
    QTest::newRow("copy reaching off the bitmap") << Draw([](Surface& s) {
        s.copyRect(picture(80, 60, 0x00FF00), QRect(10, 10, 70, 50), QPoint(150, 120));
    }) << false << 0;
    // The destination starts at x=-10 and is stretched from 16x16 to 64x48. XOR-ing blue onto the
    // destination changes every pixel it covers.
    QTest::newRow("stretched xor picture") << Draw([](Surface& s) {
        s.paintPicture(picture(16, 16, 0x0000FF), QRectF(-10, 30, 64, 48), QRectF(0, 0, 16, 16),
                       Surface::Rop::SrcXorDest);
    }) << false << 0;
    // The seed (60,60) lies inside the black frame drawn in the test, so the fill is bounded by
    // that frame's colour.
    QTest::newRow("flood fill inside a box") << Draw([](Surface& s) {
        s.fillColor = 0xFFFF00;
        s.floodFill(QPoint(60, 60), 0x000000);
    }) << false << 0;
    // The seed lies on the frame itself, which already has the border colour.
    QTest::newRow("flood fill on the border") << Draw([](Surface& s) {
        s.fillColor = 0xFFFF00;
        s.floodFill(QPoint(40, 30), 0x000000);
    }) << false << 0;
    // Rows marked whole must report exactly the bitmap's rectangle, whatever pixels actually
    // differ.
    QTest::newRow("clear") << Draw([](Surface& s) { s.clear(); }) << true << 0;
    // The 30x30 picture is smaller than the surface, yet the whole bitmap must still be reported.
    QTest::newRow("picture") << Draw([](Surface& s) { s.setPicture(picture(30, 30, 0x00FF00)); })
                             << true << 0;
    QTest::newRow("assigned picture")
        << Draw([](Surface& s) { s.assign(picture(s.width(), s.height(), 0x00FF00)); }) << true
        << 0;
}

void TestSurfaceDirty::dirtyHoldsWhatChanged() {
    QFETCH(Draw, draw);
    QFETCH(bool, whole);
    QFETCH(int, slack);
    // A map with a black frame (the fill's border) and nothing reported yet.
    Surface s(170, 130);
    s.box(QPointF(40, 30), QPointF(90, 100), 0x000000);
    // Taking the report here discards the frame's drawing, so only what the row's drawing changes
    // is measured.
    s.takeDirty();
    // copy() makes a deep copy, so drawing on the surface cannot alter this reference picture.
    const QImage before = s.image().copy();
    draw(s);
    const QRect changed = changedBox(before, s.image());
    const QRect dirty = s.dirty();
    // An empty change is exempt because QRect::contains returns false for a null rectangle.
    QVERIFY2(dirty.contains(changed) || changed.isEmpty(),
             qPrintable(QStringLiteral("changed %1,%2 %3x%4 outside the report")
                            .arg(changed.x())
                            .arg(changed.y())
                            .arg(changed.width())
                            .arg(changed.height())));
    if (whole) {
        QCOMPARE(dirty, s.image().rect());
    } else {
        // The report must never reach outside the bitmap.
        QVERIFY(s.image().rect().contains(dirty) || dirty.isEmpty());
        // For example, a change at 20,30 of size 71x41 with a slack of 3 gives 17,27 of size
        // 77x47.
        const QRect loose = changed.adjusted(-slack, -slack, slack, slack);
        // When nothing changed, the report itself must be empty.
        QVERIFY2(changed.isEmpty() ? dirty.isEmpty() : loose.contains(dirty),
                 qPrintable(QStringLiteral("reported %1,%2 %3x%4")
                                .arg(dirty.x())
                                .arg(dirty.y())
                                .arg(dirty.width())
                                .arg(dirty.height())));
    }
}

void TestSurfaceDirty::takeGivesUnionAndClears() {
    Surface s(100, 100);
    // Clears whatever the construction reported, so only the two pixels count.
    s.takeDirty();
    s.setPixel(10, 10, 0);
    s.setPixel(50, 70, 0);
    // The union of the two one-pixel rectangles spans (10,10) to (50,70), which is 41x61.
    QCOMPARE(s.takeDirty(), QRect(QPoint(10, 10), QPoint(50, 70)));
    // Taking the report also clears it, so the second take is empty.
    QVERIFY(s.takeDirty().isEmpty());
}

// A preview puts its backup back at every move: the map must equal the backup
// afterwards however the two were changed in between.
void TestSurfaceDirty::copyBackGivesThePicture_data() {
    QTest::addColumn<Draw>("onBackup");       // what happens to the backup between the copies
    QTest::addColumn<bool>("onlyTheDrawing"); // the second copy reports just the drawing
    // Only an untouched backup lets the copy report just the drawing; any change to the backup
    // expects the whole bitmap instead.
    QTest::newRow("backup untouched") << Draw([](Surface&) {}) << true;
    QTest::newRow("backup drawn on")
        << Draw([](Surface& b) { b.setPixel(150, 5, 0x00FF00); }) << false;
    QTest::newRow("backup replaced") << Draw([](Surface& b) {
        QImage other(b.size(), QImage::Format_RGB32);
        other.fill(0x0000FF);
        // adopt replaces the backup's whole picture with the blue image.
        b.adopt(other);
    }) << false;
    QTest::newRow("backup cleared") << Draw([](Surface& b) { b.clear(); }) << false;
}

void TestSurfaceDirty::copyBackGivesThePicture() {
    QFETCH(Draw, onBackup);
    QFETCH(bool, onlyTheDrawing);
    Surface map(170, 130), backup(170, 130);
    backup.filledBox(QPointF(10, 10), QPointF(60, 60), 0xFF0000);
    map.copyRect(backup.image(), backup.image().rect(), QPoint(0, 0));
    QCOMPARE(map.image(), backup.image());
    // Clears the report of the first copy, so drawn holds only the line and the pixel.
    map.takeDirty();
    map.penWidth = 5;
    // The line and the lone pixel at (3,120) lie apart, so drawn is the union of two separate
    // spots.
    map.line(QPointF(100, 20), QPointF(140, 90), 0x000000);
    map.setPixel(3, 120, 0x000000);
    const QRect drawn = map.takeDirty();
    onBackup(backup);
    // Putting the backup back must restore the map exactly, even over the drawn pixels.
    map.copyRect(backup.image(), backup.image().rect(), QPoint(0, 0));
    QCOMPARE(map.image(), backup.image());
    QCOMPARE(map.takeDirty(), onlyTheDrawing ? drawn : map.image().rect());
    // Once more without anything drawn in between: nothing to copy.
    map.copyRect(backup.image(), backup.image().rect(), QPoint(0, 0));
    QVERIFY(map.takeDirty().isEmpty());
}

// A circle preview puts back only the ring its circle may have touched: every
// pixel a circle drew lies in that ring, and the map equals the backup again
// after circles of every pen and size were drawn and taken back in turn.
void TestSurfaceDirty::copyBackRemovesEveryCircle_data() {
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::newRow("large thin circle") << QPointF(85, 65) << 60.0 << 1 << int(Surface::PenSolid);
    QTest::newRow("large wide circle")
        << QPointF(85.5, 64.25) << 52.0 << 15 << int(Surface::PenSolid);
    QTest::newRow("dashed circle") << QPointF(85, 65) << 40.0 << 1 << int(Surface::PenDash);
    QTest::newRow("dotted circle") << QPointF(84.5, 65.5) << 33.3 << 1 << int(Surface::PenDot);
    QTest::newRow("off the pixel grid")
        << QPointF(84.7, 65.3) << 37.6 << 2 << int(Surface::PenSolid);
    // The 9-pixel pen is wider than the radius of 3, so the drawn pixels spread around the centre.
    QTest::newRow("smaller than its pen") << QPointF(85, 65) << 3.0 << 9 << int(Surface::PenSolid);
    // A radius of 0 still draws with a 6-pixel pen, and the ring must cover the dot.
    QTest::newRow("no radius") << QPointF(85, 65) << 0.0 << 6 << int(Surface::PenSolid);
    // With its centre near the bottom-left corner and a radius of 70, the circle runs past the
    // bitmap's edges.
    QTest::newRow("past the corner") << QPointF(10, 120) << 70.0 << 5 << int(Surface::PenSolid);
}

void TestSurfaceDirty::copyBackRemovesEveryCircle() {
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    QFETCH(int, width);
    QFETCH(int, style);
    Surface map(170, 130), backup(170, 130);
    // Two differently coloured boxes make circle pixels differ from the backup over every
    // background.
    backup.filledBox(QPointF(10, 10), QPointF(60, 60), 0xFF0000);
    backup.filledBox(QPointF(70, 40), QPointF(160, 120), 0x00FF00);
    map.copyRect(backup.image(), backup.image().rect(), QPoint(0, 0));
    map.penWidth = width;
    map.penStyle = style;
    // A transparent fill means only the circle's outline changes pixels.
    map.fillStyle = Surface::FillTransparent;
    // The drag's moves: a circle, the next one slightly smaller and moved, and so on.
    for (int step = 0; step < 4; ++step) {
        // Each step shifts the centre; for example, step 3 moves it by (2.25, -1.5).
        const QPointF at = centre + QPointF(step * 0.75, -step * 0.5);
        // A radius of 60 gives 60, 51, 42 and 33 over the four steps.
        const double r = radius * (1.0 - step * 0.15);
        map.circle(at, r, 0x000000);
        // The ring's margin is half the pen width plus 2, for example 9 for a width of 15 and 2
        // for a width of 1. Every changed pixel must fall inside one of the returned rectangles.
        const auto parts = circlereach::ring(at, r, std::max(1, width) / 2 + 2);
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                if (map.image().pixel(x, y) != backup.image().pixel(x, y))
                    QVERIFY2(std::any_of(parts.begin(), parts.end(),
                                         [&](const QRect& p) { return p.contains(x, y); }),
                             qPrintable(QStringLiteral("step %1: %2,%3 outside the ring")
                                            .arg(step)
                                            .arg(x)
                                            .arg(y)));
        // Restoring after each step means any pixel left behind would also fail the comparison on
        // the next step.
        map.copyRect(backup.image(), backup.image().rect(), QPoint(0, 0));
        QCOMPARE(map.image(), backup.image());
    }
}

// Builds a main that runs each private slot. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestSurfaceDirty)
#include "tst_surfacedirty.moc"
