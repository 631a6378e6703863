// Placing on the canvas: stamps of every kind through the masked paint, text
// along a line and in a column, the selection frame, dragging a pasted picture
// into place, resizing the canvas by its edge, and the scroll bars.
#include "support/ScriptedServices.h"
#include "canvas/Canvas.h"
#include "canvas/StampPlacement.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// Colours are 24-bit RGB values: the helpers below add the 0xFF000000 alpha byte when writing
// pixels and mask it off with 0xFFFFFF when reading them back.
constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x2040C0;

// The image is RGB32 with the alpha byte set, so pixel() reads back the colour with 0xFF on top,
// and comparisons have to strip it.
QImage filled(QSize size, QRgb colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour | 0xFF000000u);
    return img;
}

// Both edges are inclusive: a QRect built from a top-left and a 32 x 32 size ends at right() =
// left + 31, so exactly 32 x 32 pixels are set. No clipping is done here, so callers keep r inside
// img.
void fillRect(QImage& img, QRect r, QRgb colour) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            img.setPixel(x, y, colour | 0xFF000000u);
}

// Bounding box of the pixels of one colour.
QRect boundsOf(const QImage& img, QRgb colour) {
    // Starts as a null rect, and each union with a one-pixel rect grows it. If the colour never
    // occurs, the result stays a null QRect.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == colour) r |= QRect(x, y, 1, 1);
    return r;
}

// Pixels that are not white: text is drawn smoothed, so its ink has many colours.
int ink(const QImage& img, QRect area = QRect()) {
    // A null area, the default, stands for the whole image.
    if (area.isNull()) area = img.rect();
    // Clipping first keeps area outside the image from counting as ink in the subtraction below.
    area = area.intersected(img.rect());
    // Every pixel that is not exactly white counts as ink, so smoothed edge colours are included
    // along with the pen colour.
    return area.width() * area.height() - countPixels(img, kWhite, area);
}

// The bounds of all non-white pixels, built the same way as boundsOf. Text is smoothed, so no
// single colour can be searched for.
QRect inkBounds(const QImage& img) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != kWhite) r |= QRect(x, y, 1, 1);
    return r;
}

// The canvas logic alone, with white stamp sheets and masks to draw cells into.
struct Rig : CanvasRig {
    // Both sheets of stamps and masks start all white, stamps 738 wide and masks 728 wide. A white
    // stamp under a white mask leaves the canvas unchanged, as maskedPaintOnColour shows, so only
    // cells drawn in later can appear on the map.
    explicit Rig(int tool) : CanvasRig(tool) {
        for (size_t k = 0; k < 2; ++k) {
            c.stamps().picstamp[k] = filled(QSize(738, 332), kWhite);
            c.stamps().picstampm[k] = filled(QSize(728, 332), kWhite);
        }
    }
    // One cell of sheet 0: its stamp and mask pixels, the rest of the sheets white.
    void cell(QPoint topLeft, QRgb stamp, QRgb mask) {
        fillRect(c.stamps().picstamp[0], QRect(topLeft, QSize(32, 32)), stamp);
        fillRect(c.stamps().picstampm[0], QRect(topLeft, QSize(32, 32)), mask);
        map.stampleft = float(topLeft.x());
        map.stamptop = float(topLeft.y());
    }
    // By default the left button counts as held, so this is a drag step; pass 0 for a plain hover.
    void move(QPointF p, int buttons = PointerEvent::Left) { c.move({buttons, 0, p}); }
    // Hovers first so the canvas has seen the pointer at p before the press, then presses and
    // releases at the same point.
    void click(QPointF p) {
        move(p, 0);
        press(p);
        release(p);
    }
    int pixel(int x, int y) const { return c.picmain().pixel(x, y); }
};

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name without the suffix,
// following QtTest's data-driven convention.
class TestPlacing : public QObject {
    Q_OBJECT
private slots:
    void stampSquareAndOutline_data();
    void stampSquareAndOutline();
    void maskedPaintOnColour_data();
    void maskedPaintOnColour();
    void turnedStampFromLargerSource();
    void bigStampPartlyOffCanvas();
    void userStamp_data();
    void userStamp();
    void horizontalText();
    void verticalText_data();
    void verticalText();
    void selectionFrame();
    void pasteGrabOffset_data();
    void pasteGrabOffset();
    void pastePointerLeavesFrame();
    void pastePressOutsideEnds_data();
    void pastePressOutsideEnds();
    void checkEdge_data();
    void checkEdge();
    void edgeDragRestoresTool_data();
    void edgeDragRestoresTool();
    void cornerBelowMinimum();
    void edgeDragLeftOverByLostRelease();
    void edgeDragDuringPasteLeavesNoGhost();
    void scrollBars_data();
    void scrollBars();
};

// The square is 32 * bairitu pixels wide, with 16 * bairitu of it left of and above the point. At
// x2 it starts at 100 - 32 = 68 and ends at 68 + 63 = 131. At 1/2 it runs from 92 to 92 + 15 =
// 107.
void TestPlacing::stampSquareAndOutline_data() {
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<QRect>("square");
    QTest::newRow("1/2") << 0.5 << QRect(QPoint(92, 92), QPoint(107, 107));
    QTest::newRow("x1") << 1.0 << QRect(QPoint(84, 84), QPoint(115, 115));
    QTest::newRow("x2") << 2.0 << QRect(QPoint(68, 68), QPoint(131, 131));
    QTest::newRow("x3") << 3.0 << QRect(QPoint(52, 52), QPoint(147, 147));
}

// The pure geometry of stampSquare, the hover outline and the pixels actually placed must all
// agree for every scale.
void TestPlacing::stampSquareAndOutline() {
    QFETCH(double, bairitu);
    QFETCH(QRect, square);
    QCOMPARE(stampSquare(QPointF(100, 100), bairitu), QRectF(square));
    Rig r(11);
    r.map.bairitu = bairitu;
    // A red stamp under a black mask, which the masked paint puts down as plain stamp pixels.
    r.cell(QPoint(66, 33), kRed, kBlack);
    // A hover with no button shows the outline before any press.
    r.move(QPointF(100, 100), 0);
    QCOMPARE(r.c.outlines().stampOutline.rect, QRectF(square));
    QVERIFY(r.c.outlines().stampOutline.visible);
    r.press(QPointF(100, 100));
    r.release(QPointF(100, 100));
    QCOMPARE(boundsOf(r.c.picmain().image(), kRed), square);
    // The red count equals the square's area, so the scaled stamp has no gaps or stray pixels even
    // at x3.
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), square.width() * square.height());
    // Placing a stamp moves the stroke anchor to the press point.
    QCOMPARE(QPointF(r.c.stroke().startx, r.c.stroke().starty), QPointF(100, 100));
    // Each press places one more.
    r.click(QPointF(300, 300));
    // With a square of at most 96 pixels centred at 300, this second stamp cannot overlap the one
    // at 100, so the count doubles exactly.
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), 2 * square.width() * square.height());
}

// Going by the expected colours, the blue canvas pixel survives only where both stamp and mask are
// white. A black mask lays the stamp down opaquely, even when the stamp is white.
void TestPlacing::maskedPaintOnColour_data() {
    QTest::addColumn<QRgb>("stamp");
    QTest::addColumn<QRgb>("mask");
    QTest::addColumn<QRgb>("result");
    QTest::newRow("white mask, white stamp: canvas kept") << kWhite << kWhite << kBlue;
    QTest::newRow("black mask: stamp pixel") << kRed << kBlack << kRed;
    QTest::newRow("black mask, white stamp: opaque white") << kWhite << kBlack << kWhite;
    QTest::newRow("white mask, coloured stamp: mixed in")
        << QRgb(0x00FF00) << kWhite << QRgb(kBlue ^ 0xFF00FF);
}

void TestPlacing::maskedPaintOnColour() {
    QFETCH(QRgb, stamp);
    QFETCH(QRgb, mask);
    QFETCH(QRgb, result);
    Rig r(11);
    // A blue map, so any change the stamp makes stands out against it.
    r.c.picmain().setPicture(filled(QSize(640, 480), kBlue));
    // The cell sits at x = 693 and ends at 724, which is still inside the 728-pixel mask sheet.
    r.cell(QPoint(33 * 21, 33 * 9), stamp, mask);
    // At x1 the click at (200, 150) places the square from 200 - 16 = 184 and 150 - 16 = 134,
    // which matches the rectangle checked below.
    r.click(QPointF(200, 150));
    QCOMPARE(countPixels(r.c.picmain().image(), result, QRect(184, 134, 32, 32)), 32 * 32);
    // Everything outside the square stays blue. When the result itself is blue, the whole 640 x
    // 480 map must be blue.
    QCOMPARE(countPixels(r.c.picmain().image(), kBlue), 640 * 480 - (result == kBlue ? 0 : 32 * 32));
}

// There is no cell() call here, so the red quarter is drawn straight into the sheet's top-left 16
// x 16.
void TestPlacing::turnedStampFromLargerSource() {
    Rig r(11);
    // A red quarter in the cell's top-left; a quarter turn clockwise takes it top-right.
    fillRect(r.c.stamps().picstamp[0], QRect(0, 0, 16, 16), kRed);
    fillRect(r.c.stamps().picstampm[0], QRect(0, 0, 16, 16), kBlack);
    r.c.stamps().kaiten = 1;
    r.map.bairitu = 2;
    // At bairitu 2 the square runs from 68 to 131 on both axes, as in the stampSquareAndOutline
    // table.
    r.click(QPointF(100, 100));
    // The 33-pixel turned picture fills the 64-pixel square.
    QCOMPARE(r.pixel(68 + 48, 68 + 12), int(kRed));
    QCOMPARE(r.pixel(68 + 12, 68 + 12), int(kWhite));
    QCOMPARE(r.pixel(68 + 12, 68 + 48), int(kWhite));
    // The red bounds are checked loosely, because the 33 turned pixels do not divide evenly into
    // 64.
    const QRect red = boundsOf(r.c.picmain().image(), kRed);
    QVERIFY(red.left() > 68 + 28 && red.right() <= 131 && red.top() == 68 &&
            red.bottom() < 68 + 36);
}

// The big stamp sheet is 128 x 64. Its right half is red under a black mask, and bigleft = 64
// selects that half.
void TestPlacing::bigStampPartlyOffCanvas() {
    Rig r(15);
    r.c.stamps().bigstamp = filled(QSize(128, 64), kWhite);
    r.c.stamps().bigstampm = filled(QSize(128, 64), kWhite);
    fillRect(r.c.stamps().bigstamp, QRect(64, 0, 64, 64), kRed);
    fillRect(r.c.stamps().bigstampm, QRect(64, 0, 64, 64), kBlack);
    r.map.bigleft = 64;
    // A marker value, so the test can tell whether the press moves the anchor.
    r.tools.stroke().startx = 7;
    r.move(QPointF(10, 10), 0);
    // The 64-pixel square is centred on (10, 10), so it starts at 10 - 32 = -22, off the canvas.
    QCOMPARE(r.c.outlines().stampOutline.rect, QRectF(-22, -22, 64, 64));
    r.press(QPointF(10, 10));
    r.release(QPointF(10, 10));
    // Clipped to the canvas, the square covers 0 to 64 - 22 - 1 = 41, which is 42 pixels each way.
    QCOMPARE(boundsOf(r.c.picmain().image(), kRed), QRect(0, 0, 42, 42));
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), 42 * 42);
    QCOMPARE(r.c.stroke().startx, 7.0f); // the big stamp leaves the anchor alone
}

// Only slot 3 is given pictures. With a file name the stamp lands at (200 - 16, 100 - 16). An
// empty name, or a slot number past the slots, places nothing.
void TestPlacing::userStamp_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kaiten");
    QTest::addColumn<QRect>("red");
    QTest::newRow("slot with a file") << 3 << "userstamp3.bmp" << 0 << QRect(184, 84, 32, 32);
    // The turned picture lies in 33 x 33; a user stamp takes its first 32 x 32, so a
    // half turn drops the far edge lines and starts one pixel in.
    QTest::newRow("half turn") << 3 << "userstamp3.bmp" << 2 << QRect(185, 85, 31, 31);
    QTest::newRow("empty slot") << 3 << "" << 0 << QRect();
    QTest::newRow("slot out of range") << 12 << "userstamp3.bmp" << 0 << QRect();
}

void TestPlacing::userStamp() {
    QFETCH(int, slot);
    QFETCH(QString, file);
    QFETCH(int, kaiten);
    QFETCH(QRect, red);
    Rig r(16);
    // Only slot 3 is set up. The row's file name decides whether that slot counts as filled.
    r.map.userstampfile[3] = file;
    r.c.stamps().userpic[3] = filled(QSize(32, 32), kRed);
    r.c.stamps().userblack[3] = filled(QSize(32, 32), kBlack);
    r.map.userbango = slot;
    r.map.usermode = -1; // the user-stamp window is open: its pictures are current
    r.c.stamps().kaiten = kaiten;
    // An anchor of (5, 5) shows afterwards whether the press placed anything, because a placement
    // moves the anchor to the press point.
    r.tools.stroke().startx = r.tools.stroke().starty = 5;
    r.click(QPointF(200, 100));
    // For the two empty rows the expected QRect() has area 0, so no red may appear at all.
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), red.width() * red.height());
    if (!red.isEmpty()) {
        QCOMPARE(boundsOf(r.c.picmain().image(), kRed), red);
        QCOMPARE(QPointF(r.c.stroke().startx, r.c.stroke().starty), QPointF(200, 100));
    } else {
        // When nothing is placed, the map stays entirely white and the anchor keeps its marker
        // value.
        QCOMPARE(countPixels(r.c.picmain().image(), kWhite), 640 * 480);
        QCOMPARE(QPointF(r.c.stroke().startx, r.c.stroke().starty), QPointF(5, 5));
    }
}

namespace {

// A known pixel size and a red pen, so placed text can be measured and found by its colour.
void textRig(Rig& r) {
    r.c.picmain().font.setPixelSize(20);
    r.c.picmain().penColor = kRed;
}

} // namespace

// Tool 12 places the string mojiretu on one line, with its top-left at the press point.
void TestPlacing::horizontalText() {
    Rig r(12);
    textRig(r);
    r.map.mojiretu = QStringLiteral("WW");
    r.move(QPointF(100, 50), 0);
    // The hover outline takes its size from the canvas's own measurement of the string, so outline
    // and drawing use the same metrics.
    QCOMPARE(r.c.outlines().textOutline.rect,
             QRectF(100, 50, r.c.picmain().textWidth(QStringLiteral("WW")),
                    r.c.picmain().textHeight(QStringLiteral("WW"))));
    r.click(QPointF(100, 50));
    const int w = r.c.picmain().textWidth(QStringLiteral("W"));
    const QRect drawn = inkBounds(r.c.picmain().image());
    QVERIFY(drawn.left() >= 100 && drawn.top() >= 50);
    // Ink beyond the width of one W means the second W was drawn beside the first, not below it.
    QVERIFY(drawn.right() > 100 + w); // both on the one line
    QVERIFY(drawn.bottom() < 50 + QFontMetrics(r.c.picmain().font).height());
    QVERIFY(countPixels(r.c.picmain().image(), kRed) > 0); // in the pen colour
    // The text tool stays selected after placing text.
    QCOMPARE(int(r.c.toolState()), 12);
}

// Char 13 separates characters. With or without separators, each character gets its own row, and a
// surrogate pair stays one character.
void TestPlacing::verticalText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("column");
    const QString cr(QChar(13));
    const QString yoshi = QString::fromUtf8("\xF0\xA0\xAE\xB7"); // outside the basic plane
    const QString no = QString::fromUtf8("野");
    // An empty string prints nothing. The final check in verticalText relies on this to tell an
    // empty column from a blank image.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one character") << QStringLiteral("W") << QStringList{"W"};
    QTest::newRow("one kanji") << QString::fromUtf8("川") << QStringList{QString::fromUtf8("川")};
    QTest::newRow("two characters") << "W" + cr + "M" << QStringList{"W", "M"};
    QTest::newRow("three characters") << "W" + cr + "M" + cr + "H" << QStringList{"W", "M", "H"};
    QTest::newRow("without separators") << QStringLiteral("WMH") << QStringList{"W", "M", "H"};
    QTest::newRow("surrogate pair alone") << yoshi << QStringList{yoshi};
    QTest::newRow("surrogate pair, separated") << yoshi + cr + no << QStringList{yoshi, no};
    QTest::newRow("surrogate pair, not separated") << yoshi + no << QStringList{yoshi, no};
}

// Every character prints, one per row from the press point down, exactly as the
// same character printed alone there; a second press prints the column again.
void TestPlacing::verticalText() {
    QFETCH(QString, text);
    QFETCH(QStringList, column);
    Rig r(12);
    textRig(r);
    // Set to -1, the value that switches tool 12 to the column layout in this test.
    r.map.tategaki = -1;
    r.map.mojiretu = text;
    r.click(QPointF(300, 40));
    r.click(QPointF(500, 40));

    // The expected image is printed independently, one character at a time, with the same font and
    // pen. Any split surrogate pair or stray separator therefore shows up as a pixel difference.
    Surface expected(640, 480);
    expected.font = r.c.picmain().font;
    expected.penColor = kRed;
    // Rows are one font line height apart, and the first row's top is at the press point's y.
    const int h = QFontMetrics(expected.font).height();
    for (int x : {300, 500})
        for (int i = 0; i < column.size(); ++i) {
            expected.current = QPointF(x, 40 + i * h);
            expected.print(column[i]);
        }
    QCOMPARE(r.c.picmain().image(), expected.image());
    // This guards against both images matching only because both are blank.
    QCOMPARE(ink(r.c.picmain().image()) > 0, !column.isEmpty());
}

// Tool 13 draws a selection frame. Per the checks below it draws nothing on the map.
void TestPlacing::selectionFrame() {
    Rig r(13);
    // A frame left visible from before, which the press must hide.
    r.tools.outlines().selectionFrame.visible = true;
    r.press(QPointF(50, 50));
    QVERIFY(!r.c.outlines().selectionFrame.visible);
    // A drag with zero width (or, later, zero height) shows no new frame and leaves the old rect
    // as it is.
    r.move(QPointF(50, 80)); // on the anchor's column: no frame yet
    QVERIFY(!r.c.outlines().selectionFrame.visible);
    // The frame spans from the anchor (50, 50) to (20, 90), normalised to left 20, top 50, width
    // 30, height 40.
    r.move(QPointF(20, 90));
    QVERIFY(r.c.outlines().selectionFrame.visible);
    QCOMPARE(r.c.outlines().selectionFrame.rect, QRectF(20, 50, 30, 40));
    r.move(QPointF(90, 50)); // on the anchor's row: unchanged
    QCOMPARE(r.c.outlines().selectionFrame.rect, QRectF(20, 50, 30, 40));
    // The frame stays visible after release, ready for a later paste or copy.
    r.release(QPointF(90, 50));
    QVERIFY(r.c.outlines().selectionFrame.visible);
    QCOMPARE(countPixels(r.c.picmain().image(), kWhite), 640 * 480);
}

namespace {

// A map in blue with a 40 x 30 red picture just pasted at (100, 100).
struct PasteRig : Rig {
    // Tool 14 places a pasted picture.
    PasteRig() : Rig(14) {
        c.picmain().setPicture(filled(QSize(640, 480), kBlue));
        // The backup is taken while the map is still all blue, before the picture is drawn. This
        // lets the picture move without leaving a copy behind.
        ToolContext(c).picback().setPicture(c.picmain().image(), true);
        // The held picture is the full map size, but only its top-left 40 x 30 is red, and only
        // that part is copied onto the map.
        QImage pic = filled(QSize(640, 480), kWhite);
        fillRect(pic, QRect(0, 0, 40, 30), kRed);
        c.selection().hold(pic);
        c.picmain().copyRect(pic, QRect(0, 0, 40, 30), QPoint(100, 100));
        ToolContext(c).outlines().selectionFrame.rect = QRectF(100, 100, 40, 30);
        ToolContext(c).outlines().selectionFrame.visible = true;
    }
    // Where the picture currently lies on the map.
    QRect red() const { return boundsOf(c.picmain().image(), kRed); }
    // A drag in steps of a few pixels, as a hand moves: the pointer stays in the frame.
    void dragTo(QPointF from, QPointF to) {
        // The step count is ceil(max(|dx|, |dy|) / 4) + 1, so no step is longer than 4 pixels. For
        // example, (110, 105) to (210, 155) gives 26 steps. A longer jump can leave the frame and
        // stop the picture following, as pastePointerLeavesFrame shows.
        const QPointF d = to - from;
        const int steps = int(std::ceil(std::max(std::abs(d.x()), std::abs(d.y())) / 4)) + 1;
        for (int i = 1; i <= steps; ++i)
            move(from + d * double(i) / steps);
    }
};

} // namespace

// placed = to - grab + (100, 100). For the second row that is (60 - 139 + 100, 70 - 129 + 100) =
// (21, 41). In the half-pixel row, 109.5 becomes 110. In the last row the picture starts at (605,
// 460) and is cut off at 639 and 479.
void TestPlacing::pasteGrabOffset_data() {
    QTest::addColumn<QPointF>("grab");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("grabbed near the corner")
        << QPointF(110, 105) << QPointF(210, 155) << QPoint(200, 150);
    QTest::newRow("grabbed at the far corner, dragged up and left")
        << QPointF(139, 129) << QPointF(60, 70) << QPoint(21, 41);
    QTest::newRow("half pixels round")
        << QPointF(120.5, 110) << QPointF(130, 120) << QPoint(110, 110);
    QTest::newRow("partly off the map")
        << QPointF(120, 110) << QPointF(625, 470) << QPoint(605, 460);
}

void TestPlacing::pasteGrabOffset() {
    QFETCH(QPointF, grab);
    QFETCH(QPointF, to);
    QFETCH(QPoint, placed);
    PasteRig r;
    r.press(grab);
    QCOMPARE(int(r.c.toolState()), 14);
    r.dragTo(grab, to);
    // The frame keeps the unrounded position, while the picture is drawn at the rounded one.
    QCOMPARE(r.c.outlines().selectionFrame.rect.topLeft(), to - grab + QPointF(100, 100));
    QCOMPARE(r.red(), QRect(placed, QSize(40, 30)).intersected(QRect(0, 0, 640, 480)));
    // Only the picture moved: the rest of the map is as it was before the paste.
    QCOMPARE(countPixels(r.c.picmain().image(), kBlue) + countPixels(r.c.picmain().image(), kRed),
             640 * 480);
    r.release(to);
    // After release, the undo slot at undoindex holds the map as it now is, so the placement has
    // been recorded.
    QCOMPARE(r.c.undo().imgyarinaosi[size_t(r.c.undo().undoindex)], r.c.picmain().image());
    QCOMPARE(int(r.c.toolState()), 14);
}

// The grab offset set by the press is (10, 5).
void TestPlacing::pastePointerLeavesFrame() {
    PasteRig r;
    r.press(QPointF(110, 105));
    r.move(QPointF(130, 125)); // frame to (120, 120)
    // A jump that leaves the frame: frame and picture stay where they were, and the red count
    // shows no second copy.
    r.move(QPointF(400, 300)); // far outside: the frame stops following
    QCOMPARE(r.c.outlines().selectionFrame.rect, QRectF(120, 120, 40, 30));
    QCOMPARE(r.red(), QRect(120, 120, 40, 30));
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), 40 * 30);
    // The frame follows again with the grab offset from the press: (135 - 10, 130 - 5) = (125,
    // 125).
    r.move(QPointF(135, 130)); // back inside: it follows again with the same grab
    QCOMPARE(r.c.outlines().selectionFrame.rect, QRectF(125, 125, 40, 30));
    QCOMPARE(r.red(), QRect(125, 125, 40, 30));
}

// The frame is 40 x 30 at (100, 100). A press on its left column x = 100, or on y = 130, counts as
// outside and ends the paste, just like a distant press.
void TestPlacing::pastePressOutsideEnds_data() {
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("ends");
    QTest::newRow("inside") << QPointF(101, 101) << false;
    QTest::newRow("on the left edge") << QPointF(100, 110) << true;
    QTest::newRow("on the bottom edge") << QPointF(110, 130) << true;
    QTest::newRow("far away") << QPointF(400, 400) << true;
}

void TestPlacing::pastePressOutsideEnds() {
    QFETCH(QPointF, at);
    QFETCH(bool, ends);
    PasteRig r;
    r.press(QPointF(110, 105));
    r.dragTo(QPointF(110, 105), QPointF(210, 205)); // picture now at (200, 200)
    r.release(QPointF(210, 205));
    // Only the frame is moved back; the picture stays at (200, 200). The press below is therefore
    // tested against the frame's rect, not against where the picture is drawn.
    r.tools.outlines().selectionFrame.rect.moveTopLeft(
        QPointF(100, 100)); // the frame put back to test against
    r.press(at);
    // Ending the paste switches to tool 13, the selection-frame tool, and hides the frame.
    QCOMPARE(int(r.c.toolState()), ends ? 13 : 14);
    QCOMPARE(r.c.outlines().selectionFrame.visible, !ends);
    r.release(at);
    // The picture stays where it was last drawn.
    QCOMPARE(r.red(), QRect(200, 200, 40, 30));
}

// Each row first checks `before` and then `at`. In the rows that keep the shape, the pointer shape
// and edgemode from `before` carry over unchanged.
void TestPlacing::checkEdge_data() {
    QTest::addColumn<QPointF>("before");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("edgemode");
    // The pointer shapes are compared as ints, so QFETCH only has to handle plain columns.
    const int arrow = int(Canvas::PointerShape::Arrow), we = int(Canvas::PointerShape::SizeWE),
              ns = int(Canvas::PointerShape::SizeNS), nwse = int(Canvas::PointerShape::SizeNWSE);
    // W = 640, H = 480: the band is 632 < x <= 640 and 472 < y <= 480.
    QTest::newRow("inside") << QPointF(636, 100) << QPointF(300, 200) << arrow << 0;
    QTest::newRow("right edge") << QPointF(300, 200) << QPointF(636, 100) << we << 0;
    QTest::newRow("right edge, last column") << QPointF(300, 200) << QPointF(640, 100) << we << 0;
    QTest::newRow("bottom edge") << QPointF(300, 200) << QPointF(300, 476) << ns << 1;
    QTest::newRow("corner") << QPointF(300, 200) << QPointF(636, 476) << nwse << 2;
    QTest::newRow("corner's outer column keeps the shape")
        << QPointF(636, 100) << QPointF(640, 476) << we << 0;
    QTest::newRow("corner's outer row keeps the shape")
        << QPointF(300, 476) << QPointF(636, 480) << ns << 1;
    QTest::newRow("on x = W - 8 keeps the shape")
        << QPointF(300, 476) << QPointF(632, 100) << ns << 1;
    QTest::newRow("on y = H - 8 keeps the shape")
        << QPointF(636, 100) << QPointF(300, 472) << we << 0;
}

// The first call sets up the state that the second call may leave unchanged; only the second
// call's result is checked.
void TestPlacing::checkEdge() {
    QFETCH(QPointF, before);
    QFETCH(QPointF, at);
    QFETCH(int, shape);
    QFETCH(int, edgemode);
    Rig r(0);
    r.c.check_edge(float(before.x()), float(before.y()));
    r.c.check_edge(float(at.x()), float(at.y()));
    QCOMPARE(int(r.c.pointer()), shape);
    QCOMPARE(r.c.edgemode(), edgemode);
}

// The drag distance is added to the edge that was grabbed. On the right edge, from 636 to 686 adds
// 50, giving a width of 690, and vertical motion (the stamp row) is ignored. At the corner, +64
// and +24 give 704 x 504.
void TestPlacing::edgeDragRestoresTool_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QSize>("size");
    QTest::newRow("right edge, free line")
        << 0 << QPointF(636, 100) << QPointF(686, 100) << QSize(690, 480);
    QTest::newRow("right edge, stamp")
        << 11 << QPointF(636, 100) << QPointF(686, 130) << QSize(690, 480);
    QTest::newRow("right edge, paste")
        << 14 << QPointF(636, 100) << QPointF(686, 100) << QSize(690, 480);
    QTest::newRow("bottom edge, circle")
        << 6 << QPointF(300, 476) << QPointF(250, 426) << QSize(640, 430);
    QTest::newRow("corner, rectangle")
        << 5 << QPointF(636, 476) << QPointF(700, 500) << QSize(704, 504);
}

void TestPlacing::edgeDragRestoresTool() {
    QFETCH(int, tool);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QSize, size);
    Rig r(tool);
    // A single marked pixel shows whether the map's contents survive the resize.
    r.c.picmain().setPixel(10, 10, kRed);
    // Hovering first lets the canvas see the pointer on the edge, so the press starts an edge drag
    // instead of using the tool.
    r.move(from, 0);
    r.press(from);
    QVERIFY(isEdgeDrag(r.c.toolState()));
    r.move(to);
    r.release(to);
    QCOMPARE(r.c.picmain().size(), size);
    QCOMPARE(int(r.c.toolState()), tool);
    QCOMPARE(r.pixel(10, 10), int(kRed)); // the map keeps what is on it
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), 1);
    QVERIFY(r.services.messages.isEmpty());
}

// Moving from (636, 476) to (10, 10) takes 626 and 466 off the two sides, giving 14 x 14. Going on
// to (8, 8) would give 12 x 12; instead the single message appears and the map becomes 30 x 30.
void TestPlacing::cornerBelowMinimum() {
    Rig r(1);
    r.move(QPointF(636, 476), 0);
    r.press(QPointF(636, 476));
    r.move(QPointF(10, 10));
    QCOMPARE(r.c.picmain().size(), QSize(14, 14)); // shrunk below 24 without a word
    QVERIFY(r.services.messages.isEmpty());
    r.move(QPointF(8, 8));
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("これ以上小さくできません。"));
    QCOMPARE(r.services.messages[0].title, QStringLiteral("変更禁止"));
    QCOMPARE(r.services.messages[0].buttons, Services::Buttons::Ok);
    QCOMPARE(r.c.picmain().size(), QSize(30, 30));
    // The release after the message keeps the 30 x 30 size and returns to tool 1.
    r.release(QPointF(8, 8));
    QCOMPARE(int(r.c.toolState()), 1);
    QCOMPARE(r.c.picmain().size(), QSize(30, 30));
}

void TestPlacing::edgeDragLeftOverByLostRelease() {
    Rig r(0);
    r.move(QPointF(636, 100), 0);
    r.press(QPointF(636, 100));
    // Width 640 - 616 = 24 is still accepted. The next step, to 22, triggers the message and sets
    // the width to 30.
    r.move(QPointF(20, 100));
    r.move(QPointF(18, 100)); // the message: its box takes the release
    QCOMPARE(r.c.picmain().width(), 30);
    // Still the state that a press on the edge gives, because no release reached the canvas.
    QCOMPARE(int(r.c.toolState()), 98);
    // The next press inside the map draws with the tool instead of resizing.
    r.move(QPointF(5, 5), 0);
    // This press is inside the map, not on its edge, so it leaves the left-over state and goes
    // back to tool 0.
    r.press(QPointF(5, 5));
    QCOMPARE(int(r.c.toolState()), 0);
    r.move(QPointF(15, 15));
    r.release(QPointF(15, 15));
    // Drawing with tool 0 leaves the size set after the message unchanged.
    QCOMPARE(r.c.picmain().size(), QSize(30, 480));
    QVERIFY(countPixels(r.c.picmain().image(), kBlack) > 0);
}

// An edge drag in the middle of placing a pasted picture keeps the backup from
// before the paste: moving the picture afterwards leaves nothing at its old place.
void TestPlacing::edgeDragDuringPasteLeavesNoGhost() {
    PasteRig r;
    r.move(QPointF(636, 100), 0);
    // A press on the right edge interrupts the paste with an edge drag, and the release hands
    // control back to tool 14.
    r.press(QPointF(636, 100));
    QCOMPARE(int(r.c.toolState()), 98);
    r.move(QPointF(686, 100));
    r.release(QPointF(686, 100));
    QCOMPARE(int(r.c.toolState()), 14);
    QCOMPARE(r.c.picmain().width(), 690);
    // The backup still has no red, so it is the map from before the paste.
    QCOMPARE(countPixels(r.tools.picback().image(), kRed), 0);
    r.move(QPointF(110, 105), 0);
    r.press(QPointF(110, 105));
    r.dragTo(QPointF(110, 105), QPointF(310, 205));
    r.release(QPointF(310, 205));
    QCOMPARE(r.red(), QRect(300, 200, 40, 30));
    // Exactly one picture's worth of red means nothing was left at (100, 100).
    QCOMPARE(countPixels(r.c.picmain().image(), kRed), 40 * 30);
}

// A bar value v moves the canvas by -v from its home, so negative values move it right or down.
void TestPlacing::scrollBars_data() {
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<QPoint>("canvasAt"); // from the canvas's home right of the palette
    QTest::newRow("right end") << 0 << 76 << 0 << QPoint(-76, 0);
    QTest::newRow("left end") << 0 << -76 << 0 << QPoint(76, 0);
    QTest::newRow("both") << 0 << 10 << 130 << QPoint(-10, -130);
    // The palette, scaled down to the lower window, is narrower; the bars still
    // measure from the canvas's home beside it.
    QTest::newRow("lower window, same place") << 400 << 76 << 5 << QPoint(-76, -5);
}

void TestPlacing::scrollBars() {
    QFETCH(int, windowHeight);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(QPoint, canvasAt);
    // The whole window, so the scroll bars and palette are real widgets.
    WindowFixture f;
    QCOMPARE(f.w->controls().picmain->pos(), QPoint(78, 0));
    // A height of 0 keeps the window's starting size.
    if (windowHeight) f.w->resize(f.w->width(), windowHeight);
    const QPoint home(f.w->canvasHome(), 0);
    // After resizing, home is the palette's width. At the starting size it is 78, the canvas's
    // starting x.
    QCOMPARE(home.x(), windowHeight ? f.w->controls().pictool->width() : 78);
    f.w->controls().HScroll1->setValue(h);
    f.w->controls().VScroll1->setValue(v);
    QCOMPARE(f.w->controls().picmain->pos(), home + canvasAt);
    // Both bars back at 0 must return the canvas exactly to home.
    f.w->controls().HScroll1->setValue(0);
    f.w->controls().VScroll1->setValue(0);
    QCOMPARE(f.w->controls().picmain->pos(), home);
}

// Q_OBJECT in a .cpp file needs the included .moc file; QTEST_MAIN runs every private slot in
// turn.
QTEST_MAIN(TestPlacing)
#include "tst_placing.moc"
