// The drawing surface: exact pixels of boxes, pens, raster operations, the flood
// fill and BMP files.
#include "platform/PictureFile.h"
#include "platform/Surface.h"
#include "support/TestBasics.h"

#include <QTemporaryDir>
#include <QtTest>

// Surfaces start white: several checks count 0xFFFFFF as the untouched background.
class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void filledBoxCoversInclusiveCorners_data();
    void filledBoxCoversInclusiveCorners();
    void boxOutlineInclusive();
    void drawingOffTheBitmapIsHarmless_data();
    void drawingOffTheBitmapIsHarmless();
    void pixelOutsideIsMinusOne_data();
    void pixelOutsideIsMinusOne();
    void patternsOnlyOnOnePixelPens_data();
    void patternsOnlyOnOnePixelPens();
    void linesAreNotAntialiased();
    void rasterOperationsBitExact_data();
    void rasterOperationsBitExact();
    void paintPictureStretchesByNearestPixel();
    void floodFillStopsOnlyAtBorder();
    void floodFillOnBorderOrOutsideFillsNothing_data();
    void floodFillOnBorderOrOutsideFillsNothing();
    void floodFillWithFillColourAlreadyPresent();
    void resizeKeepsTopLeft();
    void bmpRoundTrip();
    void brokenPictureFilesAreRefused_data();
    void brokenPictureFilesAreRefused();
    void textEndsLine();
};

void TestSurface::filledBoxCoversInclusiveCorners_data() {
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::addColumn<QRect>("covered");
    // Corners are inclusive: 14 − 10 + 1 = 5 wide and 22 − 20 + 1 = 3 high.
    QTest::newRow("down-right") << QPoint(10, 20) << QPoint(14, 22) << QRect(10, 20, 5, 3);
    QTest::newRow("reversed corners") << QPoint(14, 22) << QPoint(10, 20) << QRect(10, 20, 5, 3);
    QTest::newRow("single pixel") << QPoint(3, 3) << QPoint(3, 3) << QRect(3, 3, 1, 1);
    // Only x 0..2 and y 0..1 lie on the surface, a 3 × 2 block.
    QTest::newRow("clipped at edge") << QPoint(-5, -5) << QPoint(2, 1) << QRect(0, 0, 3, 2);
}

void TestSurface::filledBoxCoversInclusiveCorners() {
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    QFETCH(QRect, covered);
    Surface s(40, 40);
    s.filledBox(a, b, 0xFF0000);
    QCOMPARE(countPixels(s.image(), 0xFF0000), covered.width() * covered.height());
    // The count inside the rectangle equals the count over the whole surface, so nothing was
    // painted outside it.
    QCOMPARE(countPixels(s.image(), 0xFF0000, covered), covered.width() * covered.height());
}

void TestSurface::boxOutlineInclusive() {
    Surface s(40, 40);
    s.box(QPointF(5, 5), QPointF(9, 8), 0x0000FF);
    // A 5 x 4 outline has 2*5 + 2*2 pixels, its corners on both given points.
    QCOMPARE(countPixels(s.image(), 0x0000FF), 14);
    QCOMPARE(s.pixel(5, 5), 0x0000FF);
    QCOMPARE(s.pixel(9, 8), 0x0000FF);
    // (7, 6) is inside the outline and stays white, so the box is not filled.
    QCOMPARE(s.pixel(7, 6), 0xFFFFFF);
}

void TestSurface::drawingOffTheBitmapIsHarmless_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("penWidth");
    // The names are indexed by kind and follow the order of the switch's cases 0 to 6.
    const char* names[] = {
        "box right of it", "box below it", "filled box left of it", "line", "circle",
        "picture",         "copy"};
    // Every shape is tried with a thin pen and with a wide one, whose breadth must not carry it
    // onto the surface either.
    for (int k = 0; k < 7; ++k) {
        QTest::addRow("%s, pen 1", names[k]) << k << 1;
        QTest::addRow("%s, pen 8", names[k]) << k << 8;
    }
}

void TestSurface::drawingOffTheBitmapIsHarmless() {
    QFETCH(int, kind);
    QFETCH(int, penWidth);
    Surface s(40, 30);
    s.penWidth = penWidth;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    switch (kind) {
    case 0:
        // A vertical outline at x = 45, right of the 40-pixel width.
        s.box(QPointF(45, 5), QPointF(45, 60));
        break;
    case 1:
        // A horizontal outline at y = 50, below the 30-pixel height.
        s.box(QPointF(-20, 50), QPointF(80, 50));
        break;
    case 2:
        s.filledBox(QPointF(-90, 5), QPointF(-20, 10), 0x000000);
        break;
    case 3:
        s.line(QPointF(-50, -50), QPointF(-10, -60));
        break;
    case 4:
        s.circle(QPointF(200, 200), 20);
        break;
    case 5:
        s.paintPicture(picture, QRectF(-30, 40, 10, 10), QRectF(0, 0, 10, 10));
        break;
    case 6:
        // The copy lands at (50, −20), entirely off the surface.
        s.copyRect(picture, picture.rect(), QPoint(50, -20));
        break;
    }
    // Every one of the 1200 pixels is still white.
    QCOMPARE(countPixels(s.image(), 0xFFFFFF), 40 * 30);
}

void TestSurface::pixelOutsideIsMinusOne_data() {
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << QPoint(0, 0) << 0xFFFFFF;
    QTest::newRow("last pixel") << QPoint(19, 9) << 0xFFFFFF;
    // The last valid column is width − 1 = 19, so x = 20 is outside and gives −1.
    QTest::newRow("x = width") << QPoint(20, 0) << -1;
    QTest::newRow("y = height") << QPoint(0, 10) << -1;
    QTest::newRow("negative") << QPoint(-1, 5) << -1;
}

void TestSurface::pixelOutsideIsMinusOne() {
    QFETCH(QPoint, p);
    QFETCH(int, expected);
    Surface s(20, 10);
    QCOMPARE(s.pixel(p.x(), p.y()), expected);
}

void TestSurface::patternsOnlyOnOnePixelPens_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("solid 1") << 1 << int(Surface::PenSolid) << false;
    QTest::newRow("dash 1") << 1 << int(Surface::PenDash) << true;
    QTest::newRow("dot 1") << 1 << int(Surface::PenDot) << true;
    // Dash and dot patterns apply only to one-pixel pens. Wider pens draw solid.
    QTest::newRow("dash 3 draws solid") << 3 << int(Surface::PenDash) << false;
    QTest::newRow("dot 5 draws solid") << 5 << int(Surface::PenDot) << false;
}

void TestSurface::patternsOnlyOnOnePixelPens() {
    QFETCH(int, width);
    QFETCH(int, style);
    QFETCH(bool, gaps);
    Surface s(120, 20);
    s.penWidth = width;
    s.penStyle = style;
    s.line(QPointF(10, 10), QPointF(100, 10));
    // QRect(10, 10, 91, 1) spans x 10..100 inclusive, the line's 91 pixels.
    const int drawn = countPixels(s.image(), 0x000000, QRect(10, 10, 91, 1));
    QCOMPARE(drawn < 91, gaps);
    // Even a patterned line must draw a good part of its length, so a blank line cannot pass as a
    // gapped one.
    QVERIFY(drawn > 20);
}

void TestSurface::linesAreNotAntialiased() {
    Surface s(100, 100);
    s.penWidth = 7;
    s.penColor = 0x123456;
    // An odd slope and a wide pen give many edge pixels. Any colour but the background or the pen
    // would be a blended pixel.
    s.line(QPointF(10, 13), QPointF(87, 71));
    s.circle(QPointF(50, 50), 30);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int p = s.pixel(x, y);
            QVERIFY2(p == 0xFFFFFF || p == 0x123456, qPrintable(QString::number(p, 16)));
        }
}

void TestSurface::rasterOperationsBitExact_data() {
    QTest::addColumn<int>("rop");
    QTest::newRow("copy") << int(Surface::Rop::Copy);
    QTest::newRow("src and not dst") << int(Surface::Rop::SrcAndNotDest);
    QTest::newRow("src xor dst") << int(Surface::Rop::SrcXorDest);
}

void TestSurface::rasterOperationsBitExact() {
    QFETCH(int, rop);
    // src is indexed by column and dst by row, so each of the 36 pairs meets exactly once.
    const QRgb src[] = {0x000000, 0xFFFFFF, 0x12AB7F, 0xF0F00F, 0x808080, 0x00FFFF};
    const QRgb dst[] = {0xFFFFFF, 0x000000, 0x5A5A5A, 0x0F0FF0, 0x00FFFF, 0x123456};
    QImage picture(6, 6, QImage::Format_RGB32);
    Surface s(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            picture.setPixel(i, j, src[i] | 0xFF000000);
            s.setPixel(i, j, dst[j]);
        }
    s.paintPicture(picture, QRectF(0, 0, 6, 6), QRectF(0, 0, 6, 6), Surface::Rop(rop));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            QRgb expected = src[i];
            // For example, src 0xFFFFFF over dst 0x5A5A5A gives 0xA5A5A5.
            if (rop == int(Surface::Rop::SrcAndNotDest)) expected = src[i] & ~dst[j] & 0xFFFFFF;
            // For example, 0x12AB7F xor 0xFFFFFF gives 0xED5480.
            if (rop == int(Surface::Rop::SrcXorDest)) expected = (src[i] ^ dst[j]) & 0xFFFFFF;
            QCOMPARE(s.pixel(i, j), int(expected));
        }
}

void TestSurface::paintPictureStretchesByNearestPixel() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    Surface s(20, 20);
    // A 2 × 2 source into a 6 × 6 destination is a factor of 3 each way.
    s.paintPicture(picture, QRectF(4, 4, 6, 6), QRectF(0, 0, 2, 2));
    // Each source pixel becomes a 3 x 3 block, nothing outside the destination.
    QCOMPARE(countPixels(s.image(), 0xFF0000, QRect(4, 4, 3, 3)), 9);
    QCOMPARE(countPixels(s.image(), 0x00FF00, QRect(7, 4, 3, 3)), 9);
    QCOMPARE(countPixels(s.image(), 0x0000FF, QRect(4, 7, 3, 3)), 9);
    QCOMPARE(countPixels(s.image(), 0x000000, QRect(7, 7, 3, 3)), 9);
    // 400 pixels less the four 9-pixel blocks are untouched.
    QCOMPARE(countPixels(s.image(), 0xFFFFFF), 400 - 36);
}

void TestSurface::floodFillStopsOnlyAtBorder() {
    Surface s(60, 40);
    // The outline runs through x 10..50 and y 10..30.
    s.box(QPointF(10, 10), QPointF(50, 30), 0x000000);
    // A red line across the box does not stop a fill bounded by black.
    s.line(QPointF(30, 11), QPointF(30, 29), 0xFF0000);
    s.fillColor = 0x00FF00;
    s.floodFill(QPoint(20, 20), 0x000000);
    QCOMPARE(s.pixel(20, 20), 0x00FF00);
    QCOMPARE(s.pixel(40, 20), 0x00FF00);
    QCOMPARE(s.pixel(30, 20), 0x00FF00);
    QCOMPARE(s.pixel(5, 5), 0xFFFFFF);
    QCOMPARE(s.pixel(10, 20), 0x000000);
    // The inside is x 11..49 by y 11..29, 39 × 19, with the red line's pixels counted as filled.
    QCOMPARE(countPixels(s.image(), 0x00FF00), 39 * 19);
}

void TestSurface::floodFillOnBorderOrOutsideFillsNothing_data() {
    QTest::addColumn<QPoint>("seed");
    // (10, 15) lies on the black vertical line.
    QTest::newRow("on border") << QPoint(10, 15);
    QTest::newRow("outside") << QPoint(-1, 5);
    // y = 40 is past the 30-pixel height.
    QTest::newRow("below") << QPoint(5, 40);
}

void TestSurface::floodFillOnBorderOrOutsideFillsNothing() {
    QFETCH(QPoint, seed);
    Surface s(30, 30);
    s.line(QPointF(10, 0), QPointF(10, 29), 0x000000);
    // copy() detaches the reference, so later writes to the surface can't reach it.
    const QImage before = s.image().copy();
    s.fillColor = 0x00FF00;
    s.floodFill(seed, 0x000000);
    QCOMPARE(s.image(), before);
}

void TestSurface::floodFillWithFillColourAlreadyPresent() {
    // Pixels that already have the fill colour neither stop the fill nor loop it.
    Surface s(50, 20);
    // The green line splits the surface. The fill starts left of it and must cross it to reach the
    // right side.
    s.line(QPointF(25, 0), QPointF(25, 19), 0x00FF00);
    s.fillColor = 0x00FF00;
    s.floodFill(QPoint(5, 5), 0x000000);
    // 50 × 20 = 1000: the whole surface ends green.
    QCOMPARE(countPixels(s.image(), 0x00FF00), 1000);
    for (int y = 0; y < 20; ++y)
        QCOMPARE(qAlpha(s.image().pixel(49, y)), 255);
}

void TestSurface::resizeKeepsTopLeft() {
    Surface s(10, 10);
    s.setPixel(9, 9, 0x112233);
    // Width grows to 20 and height shrinks to 5, which cuts off row 9. New pixels are white.
    s.resize(20, 5);
    QCOMPARE(s.width(), 20);
    QCOMPARE(s.height(), 5);
    QCOMPARE(s.pixel(15, 4), 0xFFFFFF);
    s.resize(12, 12);
    // Growing back does not restore (9, 9), which the shrink to height 5 had already dropped.
    QCOMPARE(s.pixel(9, 9), 0xFFFFFF);
    Surface t(10, 10);
    t.setPixel(3, 2, 0x112233);
    t.resize(30, 30);
    // Growing keeps each old pixel at the same coordinates from the top-left.
    QCOMPARE(t.pixel(3, 2), 0x112233);
}

void TestSurface::bmpRoundTrip() {
    QTemporaryDir dir;
    Surface s(37, 13); // odd width: rows are padded
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 37; ++x)
            s.setPixel(x, y, QRgb((x * 7) << 16 | (y * 19) << 8 | (x ^ y)));
    const QString path = dir.filePath(QStringLiteral("map.bmp"));
    QVERIFY(picturefile::saveBmp(s.image(), path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A 24-bit row is 37 × 3 = 111 bytes, padded to 112, a multiple of 4. Add 54 header bytes.
    QCOMPARE(bytes.size(), 54 + 13 * 112);
    QCOMPARE(int(quint8(bytes[28])), 24); // bits per pixel
    QCOMPARE(int(quint8(bytes[30])), 0);  // uncompressed
    const auto loaded = picturefile::load(path);
    QVERIFY(loaded);
    QCOMPARE(loaded->size(), QSize(37, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 37; ++x)
            QCOMPARE(loaded->pixel(x, y) & 0xFFFFFF, s.image().pixel(x, y) & 0xFFFFFF);
}

void TestSurface::brokenPictureFilesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // The directory comes from the environment, so the check below fails if it is unset or wrong.
    const QString data = qEnvironmentVariable("SHARED_TESTDATA");
    const QString base = data + QStringLiteral("/bmpsuite/b/");
    // Files whose header or pixel data cannot make a picture are refused; the others
    // open with every pixel defined (a bad palette index reads black, pixels a bad
    // run-length stream never sets read white).
    struct Case {
        const char* name;
        bool refused;
    };
    for (const Case c : {Case{"badbitcount.bmp", true}, {"badheadersize.bmp", true},
                         {"badplanes.bmp", true}, {"badwidth.bmp", true}, {"reallybig.bmp", true},
                         {"badpalettesize.bmp", true}, {"rletopdown.bmp", false},
                         {"badrle.bmp", false}, {"badrle4.bmp", false}, {"shortfile.bmp", false},
                         {"pal8badindex.bmp", false}})
        QTest::newRow(c.name) << base + QString::fromLatin1(c.name) << c.refused;
    // A file that doesn't exist must be refused like a broken one.
    QTest::newRow("missing") << QStringLiteral("/nonexistent/none.bmp") << true;
}

void TestSurface::brokenPictureFilesAreRefused() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    // Only the missing-file row is exempt from the existence check.
    if (!name.startsWith(QStringLiteral("/nonexistent")))
        QVERIFY2(QFile::exists(name), "the shared test pictures (../shared/testdata) are required");
    const auto img = picturefile::load(name);
    QCOMPARE(!img, refused);
    if (refused) return;
    // A defined result: opaque, the same on every load.
    QCOMPARE(img->format(), QImage::Format_RGB32);
    // A second load compares equal to the first, so no undefined pixel slipped in.
    QCOMPARE(*picturefile::load(name), *img);
    if (name.endsWith(QStringLiteral("badindex.bmp"))) {
        // The indices past the colour table are black, not whatever lay behind it.
        QVERIFY(countPixels(*img, 0x000000) > 0);
    } else if (name.contains(QStringLiteral("badrle"))) {
        // The part the stream never reaches is white.
        QVERIFY(countPixels(*img, 0xFFFFFF) > 0);
    }
}

void TestSurface::textEndsLine() {
    Surface s(200, 100);
    s.font = QFont(QStringLiteral("IPAGothic"), 12);
    s.current = QPointF(50, 10);
    // With true, the text ends the line: x goes back to 0 and y moves down one text height.
    s.print(QStringLiteral("あ"), true);
    QCOMPARE(s.current.x(), 0.0);
    QCOMPARE(s.current.y(), 10.0 + s.textHeight(QStringLiteral("あ")));
    // Some pixel is no longer white, so the glyph was drawn.
    QVERIFY(countPixels(s.image(), 0xFFFFFF) < 200 * 100);
    // Two characters measure wider than one.
    QVERIFY(s.textWidth(QStringLiteral("ああ")) > s.textWidth(QStringLiteral("あ")));
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
