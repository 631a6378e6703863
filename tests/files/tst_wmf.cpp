// The metafile player record by record: files built by the test writer, checked pixel by pixel
// where the result is exact and by region where antialiased edges leave room.
#include "files/WmfCharset.h"
#include "files/WmfFontFace.h"
#include "files/WmfPlayer.h"
#include "support/WmfWriter.h"

#include <QPainter>
#include <QStringEncoder>
#include <QTest>

namespace {

// Colours are full-alpha ARGB values, so they compare directly with what px returns. Every probe
// and expectation in the tests is one of these six.
constexpr QRgb white = 0xFFFFFFFF, black = 0xFF000000, red = 0xFFFF0000, green = 0xFF00FF00,
               blue = 0xFF0000FF, cyan = 0xFF00FFFF;

// One expectation about the played picture: records() reads the pixel at `at` and fails with both
// colours in hex when it differs from `colour`.
struct Probe {
    QPoint at;
    QRgb colour;
};
using Probes = QList<Probe>;

// A picture of w x h pixels: no placeable header, the window extent gives the size.
WmfWriter canvas(int w = 100, int h = 100) {
    // With no placeable header, pictureSize shows that the window extent alone sets the image
    // size, for example canvas(321, 123) gives 321 x 123 pixels at 96 per inch. The default of 100
    // keeps every probe in 0 to 99.
    WmfWriter m;
    m.setWindowExt(w, h);
    return m;
}

// A filled rectangle checked at its four inside corners and just outside them.
Probes rectProbes(QRect r, QRgb c, QRgb outside = white) {
    // QRect's right and bottom are inclusive, so {10, 10, 20, 20} gives inside corners (10,10),
    // (29,10), (10,29) and (29,29), and outside points (9,9), (30,30), (30,10) and (10,30). A fill
    // one pixel too large or too small fails here.
    return {{r.topLeft(), c},
            {r.topRight(), c},
            {r.bottomLeft(), c},
            {r.bottomRight(), c},
            {r.topLeft() - QPoint(1, 1), outside},
            {r.bottomRight() + QPoint(1, 1), outside},
            {r.topRight() + QPoint(1, 0), outside},
            {r.bottomLeft() + QPoint(0, 1), outside}};
}

// Red fill, no outline: the usual way a test draws the shape it checks.
WmfWriter& redFill(WmfWriter& m) {
    // The brush takes object slot 0 and the pen takes slot 1. Rows that add a region or another
    // object after redFill therefore find it in slot 2, as the select clip region row does.
    return m.createBrush(0, red).selectObject(0).createPen(5, 0, black).selectObject(1);
}

QRgb px(const QImage& img, QPoint p) {
    // The alpha byte is forced to full, so a probe compares the red, green and blue channels only.
    return img.pixel(p) | 0xFF000000;
}

// The box around every pixel darker than light grey.
QRect ink(const QImage& img) {
    // This unites a one-pixel rectangle for each pixel whose grey level is under 160. If nothing
    // is that dark, the result is a null QRect with zero width, so the callers' width checks fail
    // instead of passing on a blank picture.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    return box;
}

QByteArray sjis(const QString& s) {
    // Qt's Shift_JIS encoder builds both the font face names and the text bytes for the charset
    // 128 rows.
    return QStringEncoder("Shift_JIS").encode(s);
}

// A 4 x 4 test bitmap: each pixel its own colour, so every block of a blit can be told apart.
QRgb cell(int x, int y) {
    // Red steps by x, green steps by y, and blue alternates with the parity of x + y. For example,
    // cell(1, 2) is qRgb(100, 160, 220). Neighbouring blocks always differ in at least two
    // channels.
    return qRgb(40 + 60 * x, 40 + 60 * y, (x + y) % 2 ? 220 : 20);
}
QList<QRgb> cellTable() {
    // Palette index i holds cell(i % 4, i / 4) without its alpha, so the index y * 4 + x (indexOf)
    // shows cell(x, y). For example, index 6 is cell(2, 1).
    QList<QRgb> t;
    for (int i = 0; i < 16; ++i)
        t << (cell(i % 4, i / 4) & 0xFFFFFF);
    return t;
}

// Probes at the centre of each 10 x 10 block a 4 x 4 bitmap covers when drawn at (10, 10).
Probes blockProbes(const std::function<QRgb(int, int)>& colour, int cols = 4, int rows = 4,
                   int size = 10) {
    // Block (x, y) is probed at (10 + size * x + size / 2, 10 + size * y + size / 2), so block (3,
    // 3) at size 10 is probed at (45, 45). At size 1, size / 2 is 0, and each probe falls on the
    // single pixel of a one-to-one blit.
    Probes p;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            p << Probe{{10 + size * x + size / 2, 10 + size * y + size / 2},
                       colour(x, y) | 0xFF000000};
    return p;
}

// This starts from an ordinary 8-bit DIB whose pixel callback doesn't matter, because its bits are
// cut off. It keeps the first 52 bytes, the 40-byte info header followed by twelve bytes that in
// the DIB layout hold three four-byte colour entries. It then patches the compression field at
// offset 16 and the image size field at offset 20 before appending the encoded pixels.
QByteArray rle8Dib() {
    // 4 x 2, bottom row first: four of index 1, end of line; three literal indices; end.
    QByteArray pixels("\x04\x01\x00\x00\x00\x03\x00\x01\x02\x00\x00\x01", 12);
    QByteArray d =
        WmfWriter::dib(8, 4, 2, {0xFF0000, 0x00FF00, 0x0000FF}, [](int, int) { return 0u; });
    d.truncate(40 + 12);
    d[16] = 1; // run-length encoded, 8 bits
    d[20] = char(pixels.size());
    return d + pixels;
}

} // namespace

// These declarations let Probe and WmfLimits travel through QTest data columns. Probes is a
// QList<Probe>, so it works once Probe is declared.
Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(WmfLimits)

class TestWmf : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills a table, and QTest runs the slot of the same name without the suffix
    // once for each row.
    void records_data();
    void records();
    void hatches_data();
    void hatches();
    void pictureSize_data();
    void pictureSize();
    void refused_data();
    void refused();
    void sniff_data();
    void sniff();
    void charsets_data();
    void charsets();
    void fontFaces_data();
    void fontFaces();
    void shiftJisText();
    void rotatedText_data();
    void rotatedText();
    void textAlignment_data();
    void textAlignment();
    void textBackground();
    void extTextOutOptions();
};

// Each row is a metafile scripted with WmfWriter, the pixels per inch to play it at, and the
// probes its picture must satisfy.
void TestWmf::records_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<Probes>("probes");

    // The bytes are taken when row is called, so every record must already be written by then. The
    // pixels per inch default to 96, where one window unit is one pixel on a canvas().
    auto row = [](const char* name, const WmfWriter& m, const Probes& p, double dpi = 96) {
        QTest::newRow(name) << m.bytes() << dpi << p;
    };
    {
        WmfWriter m = canvas();
        row("rectangle, no pen: fill covers right and bottom exclusive",
            redFill(m).rectangle({10, 10, 20, 20}), rectProbes({10, 10, 20, 20}, red));
    }
    {
        WmfWriter m = canvas();
        // A solid one-pixel black pen outlines a red brush. The probes show the outline falls on
        // the outermost pixels, 10 and 29, and the red starts at 11, so the outline adds nothing
        // outside the 20 x 20 area.
        m.createBrush(0, red)
            .selectObject(0)
            .createPen(0, 1, black)
            .selectObject(1)
            .rectangle({10, 10, 20, 20});
        row("rectangle, one-pixel pen on its inside edge", m,
            {{{20, 10}, black},
             {{10, 20}, black},
             {{29, 20}, black},
             {{20, 29}, black},
             {{20, 20}, red},
             {{11, 11}, red},
             {{30, 20}, white},
             {{20, 30}, white}});
    }
    {
        WmfWriter m = canvas();
        // The brush style is 1, which the row names hollow, so (30, 30) stays white. The
        // five-pixel pen straddles x = 20, reaching 18 and 22 but not 15.
        m.createBrush(1, red)
            .selectObject(0)
            .createPen(0, 5, blue)
            .selectObject(1)
            .rectangle({20, 20, 41, 41});
        row("wide pen centred on the edge, hollow brush", m,
            {{{18, 30}, blue},
             {{22, 30}, blue},
             {{30, 18}, blue},
             {{30, 30}, white},
             {{15, 30}, white}});
    }
    {
        WmfWriter m = canvas();
        // The corners of the bounding box, (13, 13) and (86, 86), fall outside the curve. (50, 12)
        // and (88, 50) lie just inside its top and right extremes.
        row("ellipse", redFill(m).ellipse({10, 10, 80, 80}),
            {{{50, 50}, red},
             {{50, 12}, red},
             {{88, 50}, red},
             {{13, 13}, white},
             {{86, 86}, white}});
    }
    {
        WmfWriter m = canvas();
        row("round rectangle", redFill(m).roundRect({10, 10, 80, 80}, 40, 40),
            {{{50, 11}, red},
             {{11, 50}, red},
             {{50, 50}, red},
             {{11, 11}, white},
             {{88, 88}, white}});
    }
    {
        WmfWriter m = canvas();
        // The sweep runs from (90, 50) to (50, 10) on a circle centred at (50, 50), which covers
        // only the upper right quadrant. So (65, 35) is red and the other three quadrants stay
        // white.
        row("pie from three o'clock anticlockwise to twelve",
            redFill(m).pie({10, 10, 80, 80}, {90, 50}, {50, 10}),
            {{{65, 35}, red}, {{35, 35}, white}, {{35, 65}, white}, {{65, 65}, white}});
    }
    {
        WmfWriter m = canvas();
        // The chord joins (90, 50) and (50, 10) along y = x - 40. At x = 75 that line is at y =
        // 35, so (75, 25) lies on the arc side and is red. At x = 55 it is at y = 15, so (55, 45)
        // lies on the centre side and stays white.
        row("chord", redFill(m).chord({10, 10, 80, 80}, {90, 50}, {50, 10}),
            {{{75, 25}, red}, {{55, 45}, white}, {{30, 70}, white}});
    }
    {
        WmfWriter m = canvas();
        // Only a pen is selected. (77, 22) lies about 39 pixels from the centre, on the radius-40
        // circle within the five-pixel pen. The probes inside and outside the arc stay white, so
        // nothing is filled.
        m.createPen(0, 5, black).selectObject(0).arc({10, 10, 80, 80}, {90, 50}, {50, 10});
        row("arc is outline only", m,
            {{{77, 22}, black}, {{50, 50}, white}, {{22, 77}, white}, {{60, 40}, white}});
    }
    {
        WmfWriter m = canvas();
        // The triangle's apex is at (50, 10). The probes near the top corners of the canvas lie
        // outside its slanted sides.
        row("polygon", redFill(m).polygon({{10, 90}, {50, 10}, {90, 90}}),
            {{{50, 60}, red}, {{50, 85}, red}, {{15, 20}, white}, {{85, 20}, white}});
    }
    {
        WmfWriter m = canvas();
        // (50, 50) lies on the diagonal from (90, 90) back to (10, 10). Its staying white shows
        // the polyline is neither closed nor filled. (50, 14) shows the three-pixel pen doesn't
        // reach four pixels below the line.
        m.createPen(0, 3, black).selectObject(0).polyline({{10, 10}, {90, 10}, {90, 90}});
        row("polyline", m,
            {{{50, 10}, black}, {{90, 50}, black}, {{50, 50}, white}, {{50, 14}, white}});
    }
    // Both squares run in the same direction, and the inner one covers 30 to 70 inside the outer
    // 10 to 90.
    const QList<QList<QPoint>> nested{{{10, 10}, {90, 10}, {90, 90}, {10, 90}},
                                      {{30, 30}, {70, 30}, {70, 70}, {30, 70}}};
    {
        WmfWriter m = canvas();
        // The default fill mode, which the row calls alternate, counts the inner square twice, so
        // its centre (50, 50) stays white.
        row("poly-polygon, alternate fill leaves the hole", redFill(m).polyPolygon(nested),
            {{{20, 20}, red}, {{50, 50}, white}, {{80, 50}, red}});
    }
    {
        WmfWriter m = canvas();
        // Fill mode 2 is the one the row names winding. Because both squares turn the same way,
        // the hole has a winding count of two and is filled.
        redFill(m).setPolyFillMode(2).polyPolygon(nested);
        row("poly-polygon, winding fill fills the hole", m, {{{20, 20}, red}, {{50, 50}, red}});
    }
    {
        WmfWriter m = canvas();
        // The one-pixel line must light only row 50. White at rows 49 and 51 shows it isn't spread
        // by antialiasing.
        m.createPen(0, 1, black).selectObject(0).moveTo(10, 50).lineTo(90, 50);
        row("move and line", m, {{{50, 50}, black}, {{50, 49}, white}, {{50, 51}, white}});
    }
    {
        WmfWriter m = canvas();
        // Only the addressed pixel changes, with no spread to its right or below.
        m.setPixel(7, 8, blue);
        row("set pixel", m, {{{7, 8}, blue}, {{8, 8}, white}, {{7, 9}, white}});
    }
    {
        WmfWriter m = canvas();
        // The period is 24 pixels: 0 to 17 on, 18 to 23 off, and on again from 24. The probes at 5
        // and 16 land in the first dash, 21 in the gap, and 30 in the second dash. Background mode
        // 1 leaves the gaps white.
        m.createPen(1, 1, black).selectObject(0).setBkMode(1).moveTo(0, 50).lineTo(99, 50);
        row("dashed pen: 18 on, 6 off", m,
            {{{5, 50}, black}, {{16, 50}, black}, {{21, 50}, white}, {{30, 50}, black}});
    }
    {
        WmfWriter m = canvas();
        // The period is 6 pixels: 0 to 2 on, 3 to 5 off, 6 to 8 on. That gives black at 1 and 7
        // and white at 4 and 5.
        m.createPen(2, 1, black).selectObject(0).setBkMode(1).moveTo(0, 50).lineTo(99, 50);
        row("dotted pen: 3 on, 3 off", m,
            {{{1, 50}, black}, {{4, 50}, white}, {{5, 50}, white}, {{7, 50}, black}});
    }
    {
        // With background mode 2, the gap at x = 21, white in the dashed row above, takes the
        // green background colour.
        WmfWriter m = canvas();
        m.createPen(1, 1, black)
            .selectObject(0)
            .setBkColor(green)
            .setBkMode(2)
            .moveTo(0, 50)
            .lineTo(99, 50);
        row("dashed pen, opaque background fills the gaps", m,
            {{{5, 50}, black}, {{21, 50}, green}});
    }
    {
        WmfWriter m = canvas();
        // At width 4, x = 21, a gap for the one-pixel dashed pen, is black, so the dash style is
        // not applied.
        m.createPen(1, 4, black).selectObject(0).moveTo(0, 50).lineTo(99, 50);
        row("a wide dashed pen draws solid", m, {{{21, 50}, black}, {{60, 50}, black}});
    }
    {
        WmfWriter m = canvas();
        // The pen takes slot 0 and the palette takes slot 1. The raw record that follows becomes
        // slot 2, and once selected it provides the rectangle's fill, which the row expects to be
        // the third palette entry, blue.
        m.createPen(5, 0, black)
            .selectObject(0)
            .createPalette({red, green, blue})
            .selectPalette(1)
            .realizePalette();
        m.record(0x02FC, {0, 0x0002, 0x0100, 0}).selectObject(2).rectangle({10, 10, 20, 20});
        row("a palette index colour from the selected palette", m,
            rectProbes({10, 10, 20, 20}, blue));
    }

    // Saved states: a relative restore goes back one, an absolute one to the first; a restore past
    // the bottom of the stack changes nothing.
    {
        // The trace runs as follows. The first save holds red and origin 0. The second save holds
        // blue and origin -50. restoreDc(-1) brings back blue with x shifted right by 50. The next
        // saveDc stacks that state on top of the first, and restoreDc(1) goes back to red and
        // origin 0, emptying the stack. The last restore then finds nothing and leaves red.
        WmfWriter m = canvas();
        m.createPen(5, 0, black).selectObject(0);
        m.createBrush(0, red).createBrush(0, blue).createBrush(0, green); // slots 1, 2, 3
        m.selectObject(1)
            .saveDc()
            .selectObject(2)
            .setWindowOrg(-50, 0)
            .saveDc()
            .selectObject(3)
            .setWindowOrg(0, 0);
        m.restoreDc(-1).rectangle({0, 10, 10, 10}); // blue, window moved right by 50
        m.saveDc().selectObject(3).restoreDc(1).rectangle({0, 30, 10, 10}); // red, window back
        m.restoreDc(-1).rectangle({0, 50, 10, 10}); // nothing left to restore: still red
        row("nested save and restore", m,
            {{{55, 15}, blue},
             {{5, 15}, white},
             {{5, 35}, red},
             {{55, 35}, white},
             {{5, 55}, red}});
    }
    // The object table: deleting frees a slot, the next object takes the lowest free one.
    {
        // The three brushes take slots 0 to 2, and the pen takes slot 3. Deleting slot 1 frees it
        // for the green brush, which the first rectangle shows.
        WmfWriter m = canvas();
        m.createBrush(0, red)
            .createBrush(0, blue)
            .createBrush(0, black)
            .createPen(5, 0, black)
            .selectObject(3);
        m.deleteObject(1).createBrush(0, green); // takes slot 1
        m.selectObject(1).rectangle({10, 10, 10, 10});
        m.selectObject(2).deleteObject(1).selectObject(1).selectObject(99).selectObject(65535);
        m.rectangle({30, 10, 10, 10}); // still black: slot 1 is empty, 99 and 65535 are outside
        // After the second delete, slot 1 is again the lowest free one, so the new blue brush is
        // reached by selecting 1.
        m.createBrush(0, blue).selectObject(1).rectangle({50, 10, 10, 10});
        row("object table reuses the lowest free slot", m,
            {{{15, 15}, green}, {{35, 15}, black}, {{55, 15}, blue}});
    }

    // Mapping: map modes, window and viewport.
    struct Mode {
        const char* name;
        int mode, unitsPerInch, ySign;
    };
    // Each mode is listed with its units per inch. ySign negates the y values written for the
    // modes marked -1, so every rectangle is expected in the same place. Each one still lands at
    // pixels 48 to 95 on both axes, which rectProbes checks for a 48-pixel square.
    for (const Mode& mm :
         {Mode{"map mode text", 1, 96, 1}, Mode{"map mode low metric", 2, 254, -1},
          Mode{"map mode high metric", 3, 2540, -1}, Mode{"map mode low English", 4, 100, -1},
          Mode{"map mode high English", 5, 1000, -1}, Mode{"map mode twips", 6, 1440, -1}}) {
        WmfWriter m = canvas(200, 200);
        redFill(m).setMapMode(mm.mode);
        // Half an inch to an inch: 48 to 96 pixels on both axes.
        const int a = mm.unitsPerInch / 2, b = mm.unitsPerInch;
        // For example, in low metric a = 127 and b = 254. At 96 pixels per inch, those become 48
        // and 96 pixels.
        m.record(0x041B, {mm.ySign * b, b, mm.ySign * a, a});
        row(mm.name, m, rectProbes({48, 48, 48, 48}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // The viewport is twice as wide as the window but only as tall. Keeping the aspect means
        // both axes use the smaller factor, 1, so the rectangle stays at 10 to 39.
        redFill(m).setMapMode(7).setWindowExt(100, 100).setViewportExt(200, 100).rectangle(
            {10, 10, 30, 30});
        row("map mode isotropic keeps the aspect", m, rectProbes({10, 10, 30, 30}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // Each axis scales on its own here, so x doubles to 20 to 79 while y stays at 10 to 39.
        redFill(m).setMapMode(8).setWindowExt(100, 100).setViewportExt(200, 100).rectangle(
            {10, 10, 30, 30});
        row("map mode anisotropic stretches", m, rectProbes({20, 10, 60, 30}, red));
    }
    {
        WmfWriter m;
        // There is no canvas here. The picture is sized from the absolute extent, 200 x 200. With
        // the origin at y 100 and the extent negated, logical y 10 and 40 land at pixel rows 90
        // and 60, so the expected rows are 60 to 89, while x is unchanged.
        m.setWindowOrg(0, 100).setWindowExt(200, -200);
        redFill(m).rectangle({10, 10, 30, 30});
        row("a negative window extent turns y upwards", m, rectProbes({10, 60, 30, 30}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // The viewport origin shifts every point by (30, 20) in pixels, so the rectangle moves
        // from 10 to 40 and 30.
        redFill(m).setViewportOrg(30, 20).rectangle({10, 10, 30, 30});
        row("viewport origin", m, rectProbes({40, 30, 30, 30}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // The viewport is 400 against a window of 200, a factor of two. That maps 10 to 20 and the
        // 30-unit side to 60 pixels.
        redFill(m).setViewportExt(400, 400).rectangle({10, 10, 30, 30});
        row("viewport extent", m, rectProbes({20, 20, 60, 60}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // Halving both window extents, from 200 to 100, has the same doubling effect as widening
        // the viewport above.
        redFill(m).scaleWindowExt(1, 2, 1, 2).rectangle({10, 10, 30, 30});
        row("scale window extent", m, rectProbes({20, 20, 60, 60}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // Halving only the viewport's x extent maps x = 10 to 5 and the width of 30 to 15. The
        // window scaling with zero denominators must leave the y axis as it was.
        redFill(m)
            .scaleViewportExt(1, 2, 1, 1)
            .scaleWindowExt(1, 0, 5, 0)
            .rectangle({10, 10, 30, 30});
        row("scale viewport extent; a zero denominator changes nothing", m,
            rectProbes({5, 10, 15, 30}, red));
    }
    {
        WmfWriter m = canvas(200, 200);
        // The window origin offset is subtracted in pixels, so (10, 10) lands at (5, 7).
        redFill(m).offsetWindowOrg(5, 3).rectangle({10, 10, 30, 30});
        row("offset window origin", m, rectProbes({5, 7, 30, 30}, red));
    }
    {
        WmfWriter m;
        // The frame is 1440 units at 1440 per inch, which is one inch. The 360-unit square is a
        // quarter inch: 24 pixels at 96 per inch and 48 at 192. The same bytes are played twice at
        // different pixels per inch.
        m.placeable({0, 0, 1440, 1440}, 1440).setWindowOrg(0, 0).setWindowExt(1440, 1440);
        redFill(m).rectangle({360, 360, 360, 360});
        row("placeable frame at 96 pixels per inch", m, rectProbes({24, 24, 24, 24}, red));
        row("placeable frame at 192 pixels per inch", m, rectProbes({48, 48, 48, 48}, red), 192);
    }

    // Clipping.
    {
        WmfWriter m = canvas();
        // A rectangle covering the whole canvas is clipped to exactly 20 to 59 on both axes.
        redFill(m).intersectClipRect({20, 20, 40, 40}).rectangle({0, 0, 100, 100});
        row("intersect clip rectangle", m, rectProbes({20, 20, 40, 40}, red));
    }
    {
        WmfWriter m = canvas();
        // Inside the excluded box the canvas stays white. (19, 19) and (60, 60) turn red, so the
        // box excludes exactly 20 to 59.
        redFill(m).excludeClipRect({20, 20, 40, 40}).rectangle({0, 0, 100, 100});
        row("exclude clip rectangle", m,
            {{{30, 30}, white}, {{59, 59}, white}, {{19, 19}, red}, {{60, 60}, red}});
    }
    {
        WmfWriter m = canvas();
        // redFill fills slots 0 and 1, so the region lands in slot 2, the index selectClipRegion
        // is given.
        redFill(m).createRegion({50, 50, 30, 30}).selectClipRegion(2).rectangle({0, 0, 100, 100});
        row("select clip region", m, rectProbes({50, 50, 30, 30}, red));
    }
    {
        WmfWriter m = canvas();
        // The clip set between save and restore must not survive the restore, so the far corners
        // of the full rectangle are drawn.
        redFill(m)
            .saveDc()
            .intersectClipRect({20, 20, 10, 10})
            .restoreDc(-1)
            .rectangle({0, 0, 100, 100});
        row("restore brings the clip back", m, {{{5, 5}, red}, {{95, 95}, red}});
    }

    // Binary raster operations of a red fill over a black left half and a white right half.
    struct Rop {
        const char* name;
        int rop;
        QRgb onBlack, onWhite;
    };
    // These are worked values for a red pen over black and white. Xor gives 0xFFFFFF ^ 0xFF0000 =
    // cyan on white. Mask gives black & red = black and white & red = red. Merge gives red and
    // white. Not xor pen gives ~(black ^ red) = cyan and ~(white ^ red) = red.
    for (const Rop& r :
         {Rop{"rop2 copy pen", 13, red, red}, Rop{"rop2 xor pen", 7, red, cyan},
          Rop{"rop2 not", 6, white, black}, Rop{"rop2 mask pen", 9, black, red},
          Rop{"rop2 merge pen", 15, red, white}, Rop{"rop2 nop", 11, black, white},
          Rop{"rop2 black", 1, black, black}, Rop{"rop2 white", 16, white, white},
          Rop{"rop2 not copy pen", 4, cyan, cyan}, Rop{"rop2 not xor pen", 10, cyan, red}}) {
        WmfWriter m = canvas();
        // The black brush takes slot 0 and the pen slot 1, which makes the red brush slot 2. The
        // raster operation is set only after the black half is painted, so that half is drawn with
        // the default operation.
        m.createBrush(0, black)
            .selectObject(0)
            .createPen(5, 0, black)
            .selectObject(1)
            .rectangle({0, 0, 50, 100});
        m.createBrush(0, red).selectObject(2).setRop2(r.rop).rectangle({0, 0, 100, 100});
        row(r.name, m, {{{25, 50}, r.onBlack}, {{75, 50}, r.onWhite}});
    }

    // Bitmaps.
    const auto indexOf = [](int x, int y) { return quint32(y * 4 + x); };
    // The 4 x 4 source stretched to 40 x 40 gives 10-pixel blocks, which the default blockProbes
    // checks at their centres.
    for (int bpp : {4, 8}) {
        WmfWriter m = canvas();
        m.stretchDib({10, 10, 40, 40}, {0, 0, 4, 4},
                     WmfWriter::dib(bpp, 4, 4, cellTable(), indexOf));
        row(bpp == 4 ? "stretch DIB, 4 bits" : "stretch DIB, 8 bits", m, blockProbes(cell));
    }
    {
        WmfWriter m = canvas();
        // The one-bit bitmap is a checkerboard, where index 0 is red and index 1 is blue.
        m.stretchDib({10, 10, 40, 40}, {0, 0, 4, 4},
                     WmfWriter::dib(1, 4, 4, {0xFF0000, 0x0000FF},
                                    [](int x, int y) { return quint32((x + y) & 1); }));
        row("stretch DIB, 1 bit", m,
            blockProbes([](int x, int y) { return (x + y) & 1 ? blue : red; }));
    }
    {
        WmfWriter m = canvas();
        m.stretchDib({10, 10, 40, 40}, {0, 0, 4, 4},
                     WmfWriter::dib(24, 4, 4, {}, [](int x, int y) { return cell(x, y); }));
        row("stretch DIB, 24 bits", m, blockProbes(cell));
    }
    {
        WmfWriter m = canvas();
        m.stretchDib({10, 10, 40, 40}, {0, 0, 4, 4},
                     WmfWriter::dib(
                         24, 4, 4, {}, [](int x, int y) { return cell(x, y); }, true));
        row("stretch DIB, 24 bits top row first", m, blockProbes(cell));
    }
    {
        WmfWriter m = canvas();
        // The source rectangle (0, 0, 2, 2) picks the bottom-left quarter, which is image rows 2
        // and 3, hence cell(x, y + 2). It is stretched to 20 x 20, giving 10-pixel blocks.
        m.stretchDib({10, 10, 20, 20}, {0, 0, 2, 2},
                     WmfWriter::dib(24, 4, 4, {}, [](int x, int y) { return cell(x, y); }));
        row("stretch DIB source rows count from the bottom", m,
            blockProbes([](int x, int y) { return cell(x, y + 2); }, 2, 2));
    }
    {
        WmfWriter m = canvas();
        m.stretchDib({10, 10, 40, 20}, {0, 0, 4, 2}, rle8Dib());
        row("stretch DIB, run-length encoded", m,
            blockProbes(
                [](int x, int y) {
                    // Row y == 1 is the bottom row of the picture, which is all green. In the top
                    // row, the fourth pixel comes out red, the same as index 0.
                    return y == 1 ? green : QList<QRgb>{red, green, blue, red}[x];
                },
                4, 2));
    }
    {
        WmfWriter m = canvas();
        m.dibStretchBlt({10, 10, 40, 40}, {0, 0, 4, 4},
                        WmfWriter::dib(8, 4, 4, cellTable(), indexOf));
        row("DIB stretch blit", m, blockProbes(cell));
    }
    {
        WmfWriter m = canvas();
        // A one-to-one blit at (10, 10) puts one pixel per cell at 10 to 13, so the probes are
        // spaced 1 apart.
        m.dibBitBlt({10, 10}, {0, 0, 4, 4}, WmfWriter::dib(8, 4, 4, cellTable(), indexOf));
        row("DIB bit blit is one to one", m, blockProbes(cell, 4, 4, 1));
    }
    {
        WmfWriter m = canvas();
        // The red source with this operation over the white canvas gives cyan. (5, 5) lies outside
        // the destination and stays white.
        m.dibStretchBlt({10, 10, 40, 40}, {0, 0, 4, 4},
                        WmfWriter::dib(24, 4, 4, {}, [](int, int) { return quint32(red); }),
                        0x00660046);
        row("source invert blit", m, {{{20, 20}, cyan}, {{5, 5}, white}});
    }
    {
        WmfWriter m = canvas();
        // Set bits (x < 4) come out white and clear bits come out black. The stretch doubles the
        // 4-column halves to 40 pixels, and the bit blit keeps them at 10 to 13 white, 14 to 17
        // black, and 18 untouched.
        const QByteArray bits = WmfWriter::deviceBitmap(8, 8, [](int x, int) { return x < 4; });
        m.stretchBlt({10, 10, 80, 40}, {0, 0, 8, 8}, bits).bitBlt({10, 60}, {0, 0, 8, 8}, bits);
        row("stretch blit and bit blit of a device bitmap", m,
            {{{20, 30}, white},
             {{70, 30}, black},
             {{11, 62}, white},
             {{16, 62}, black},
             {{18, 62}, white}});
    }
    {
        WmfWriter m = canvas();
        // The 2 x 2 checkerboard brush becomes slot 0. Tiling from the picture's corner makes
        // pixels with an even x + y red, for example (0, 0) and (11, 11), and odd ones blue.
        m.createPatternBrush(WmfWriter::dib(
            24, 2, 2, {}, [](int x, int y) { return quint32((x + y) % 2 ? blue : red); }));
        m.selectObject(0).createPen(5, 0, black).selectObject(1).rectangle({0, 0, 100, 100});
        row("DIB pattern brush tiles from the picture's corner", m,
            {{{0, 0}, red}, {{1, 0}, blue}, {{0, 1}, blue}, {{11, 11}, red}, {{10, 11}, blue}});
    }
    {
        WmfWriter m = canvas();
        m.createBrush(0, black)
            .selectObject(0)
            .createPen(5, 0, black)
            .selectObject(1)
            .rectangle({0, 0, 50, 100});
        // This raw record is written word by word. The row expects it to swap black and white
        // across the whole 100 x 100 area.
        m.record(0x061D, {0x0009, 0x0055, 100, 100, 0, 0}); // destination invert
        row("pattern blit inverting", m, {{{25, 50}, white}, {{75, 50}, black}});
    }
}

// This plays the row's bytes at its pixels per inch and requires an RGB32 image. A probe outside
// the picture fails the row through QVERIFY2 instead of reading out of range. The failure message
// prints both colours as eight hex digits, such as "at 10,10: ffffffff, expected ffff0000".
void TestWmf::records() {
    QFETCH(QByteArray, file);
    QFETCH(double, dpi);
    QFETCH(Probes, probes);
    const auto img = playWmf(file, dpi);
    QVERIFY(img);
    QCOMPARE(img->format(), QImage::Format_RGB32);
    for (const Probe& p : probes) {
        QVERIFY2(img->rect().contains(p.at),
                 qPrintable(QStringLiteral("probe outside the picture")));
        if (px(*img, p.at) != p.colour)
            QFAIL(qPrintable(QStringLiteral("at %1,%2: %3, expected %4")
                                 .arg(p.at.x())
                                 .arg(p.at.y())
                                 .arg(px(*img, p.at), 8, 16)
                                 .arg(p.colour, 8, 16)));
    }
}

// Each hatch is a pattern of lines in one or two directions: a hatch pixel's neighbour along
// the line is a hatch pixel too.
void TestWmf::hatches_data() {
    QTest::addColumn<int>("hatch");
    QTest::addColumn<QList<QPoint>>("along"); // one of these neighbours is always set
    QTest::newRow("horizontal") << 0 << QList<QPoint>{{1, 0}};
    QTest::newRow("vertical") << 1 << QList<QPoint>{{0, 1}};
    QTest::newRow("forward diagonal, down to the right") << 2 << QList<QPoint>{{1, 1}};
    QTest::newRow("backward diagonal, up to the right") << 3 << QList<QPoint>{{1, -1}};
    QTest::newRow("cross") << 4 << QList<QPoint>{{1, 0}, {0, 1}};
    QTest::newRow("diagonal cross") << 5 << QList<QPoint>{{1, 1}, {1, -1}};
}

// Each hatch is played with background modes 1 and 2. Inside 10 to 89, each pixel must be blue or
// the background, which is green only in mode 2. Each blue pixel needs a blue neighbour along one
// of its row's directions. The probe at d = (1, -1) reads at most row 9 and column 90, which stay
// inside the picture.
void TestWmf::hatches() {
    QFETCH(int, hatch);
    QFETCH(QList<QPoint>, along);
    for (int bkMode : {1, 2}) {
        WmfWriter m = canvas();
        m.setBkMode(bkMode).setBkColor(green).createBrush(2, blue, hatch).selectObject(0);
        m.createPen(5, 0, black).selectObject(1).rectangle({0, 0, 100, 100});
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        int set = 0;
        for (int y = 10; y < 90; ++y)
            for (int x = 10; x < 90; ++x) {
                const QRgb c = px(*img, {x, y});
                QVERIFY(c == blue || c == (bkMode == 2 ? green : white));
                if (c != blue) continue;
                ++set;
                bool follows = false;
                for (QPoint d : along)
                    follows |= px(*img, QPoint(x, y) + d) == blue;
                QVERIFY2(follows,
                         qPrintable(QStringLiteral("lone hatch pixel at %1,%2").arg(x).arg(y)));
            }
        // 320 < set < 3200, that is between 5 and 50 percent of the 6400 checked pixels, which
        // rejects both an empty fill and a solid one.
        QVERIFY(set > 80 * 80 / 20 && set < 80 * 80 / 2);
    }
}

// Worked sizes: 2880 x 1440 twips is 2 x 1 inches, or 192 x 96 at 96 per inch. 1000 x 500 units at
// 1000 per inch and 300 pixels per inch gives 300 x 150. The frame given bottom up is expected at
// 200 x 100 units at 100 per inch.
void TestWmf::pictureSize_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::newRow("placeable, twips")
        << WmfWriter().placeable({0, 0, 2880, 1440}, 1440).bytes() << 96.0 << QSize(192, 96);
    QTest::newRow("placeable at 300 pixels per inch")
        << WmfWriter().placeable({0, 0, 1000, 500}, 1000).bytes() << 300.0 << QSize(300, 150);
    QTest::newRow("placeable frame given bottom up")
        << WmfWriter().placeable({-100, -50, 200, 100}, 100).bytes() << 96.0 << QSize(192, 96);
    QTest::newRow("window extent") << canvas(321, 123).bytes() << 96.0 << QSize(321, 123);
    QTest::newRow("negative window extent") << canvas(-50, -60).bytes() << 96.0 << QSize(50, 60);
    // 8192 is accepted here, while refused_data rejects 8193, which places the limit on a side
    // exactly at 8192.
    QTest::newRow("the largest side") << canvas(8192, 10).bytes() << 96.0 << QSize(8192, 10);
}

void TestWmf::pictureSize() {
    QFETCH(QByteArray, file);
    QFETCH(double, dpi);
    QFETCH(QSize, size);
    const auto img = playWmf(file, dpi);
    QVERIFY(img);
    QCOMPARE(img->size(), size);
    // The corner pixel of a picture with no drawing records must be white, so the background is
    // filled before playback.
    QCOMPARE(img->pixel(0, 0), white);
}

// Each row is expected to make playWmf return nothing under default-constructed limits.
void TestWmf::refused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<WmfLimits>("limits");
    const WmfLimits usual;
    QTest::newRow("wider than 8192") << canvas(8193, 10).bytes() << 96.0 << usual;
    // 4097 units at 192 per inch is 8194 pixels, over the side limit even though the width in
    // units is not.
    QTest::newRow("8192 wide but too tall at 192 per inch")
        << canvas(4097, 10).bytes() << 192.0 << usual;
    // 8192 x 8000 is 65,536,000 pixels, which is refused although each side alone is allowed.
    QTest::newRow("over 64 megapixels") << canvas(8192, 8000).bytes() << 96.0 << usual;
    QTest::newRow("empty frame") << WmfWriter().placeable({0, 0, 0, 1000}, 96).bytes() << 96.0
                                 << usual;
    QTest::newRow("no units per inch")
        << WmfWriter().placeable({0, 0, 100, 100}, 0).bytes() << 96.0 << usual;
    QTest::newRow("no frame and no window extent")
        << WmfWriter().setWindowOrg(0, 0).bytes() << 96.0 << usual;
    QTest::newRow("not a metafile")
        << QByteArray("GIF89a and then some bytes of a picture") << 96.0 << usual;
    QTest::newRow("header cut short") << canvas().bytes().left(12) << 96.0 << usual;
    QTest::newRow("no pixels per inch") << canvas().bytes() << 0.0 << usual;
}

void TestWmf::refused() {
    QFETCH(QByteArray, file);
    QFETCH(double, dpi);
    QFETCH(WmfLimits, limits);
    QVERIFY(!playWmf(file, dpi, limits));
}

// The first word is the type and byte 2 is the header size in words. The rows change one byte of a
// valid header to show that only types 1 and 2 and the usual header size are recognised. Four key
// bytes with nothing after them, and empty input, are refused.
void TestWmf::sniff_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wmf");
    QTest::newRow("placeable") << WmfWriter().placeable({0, 0, 10, 10}, 96).bytes() << true;
    QTest::newRow("standard header, disk type") << canvas().bytes() << true;
    QByteArray memory = canvas().bytes();
    memory[0] = 1;
    QTest::newRow("standard header, memory type") << memory << true;
    QByteArray wrongType = canvas().bytes();
    wrongType[0] = 3;
    QTest::newRow("type 3") << wrongType << false;
    QByteArray wrongSize = canvas().bytes();
    wrongSize[2] = 10;
    QTest::newRow("header of ten words") << wrongSize << false;
    QTest::newRow("placeable key alone") << QByteArray("\xD7\xCD\xC6\x9A", 4) << false;
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestWmf::sniff() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wmf);
    QCOMPARE(looksLikeWmf(bytes), wmf);
}

void TestWmf::charsets_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    // Charset 128 bytes are decoded as Shift-JIS, including single-byte half-width kana. An empty
    // face leaves the choice to the charset alone.
    QTest::newRow("Shift-JIS") << sjis(u"ちずのきごう　学校"_qs) << 128 << QString()
                               << u"ちずのきごう　学校"_qs;
    QTest::newRow("Shift-JIS half-width kana")
        << QByteArray("\xC1\xBD\xDE") << 128 << QString() << u"ﾁｽﾞ"_qs;
    QTest::newRow("Windows-1252") << QByteArray("\x80 caf\xE9") << 0 << QString() << u"€ café"_qs;
    QTest::newRow("Cyrillic") << QByteArray("\xEA\xE0\xF0\xF2\xE0") << 204 << QString()
                              << u"карта"_qs;
    QTest::newRow("Greek") << QByteArray("\xF7\xDC\xF1\xF4\xE7\xF2") << 161 << QString()
                           << u"χάρτης"_qs;
    // Charset 2 maps to symbol letters only when the face is Symbol. In Wingdings, the same
    // charset leaves the bytes as Latin letters.
    QTest::newRow("symbol font") << QByteArray("a\xB3p") << 2 << u"Symbol"_qs << u"α≥π"_qs;
    QTest::newRow("symbol set in another font")
        << QByteArray("ab") << 2 << u"Wingdings"_qs << u"ab"_qs;
}

void TestWmf::charsets() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, charset);
    QFETCH(QString, face);
    QFETCH(QString, text);
    QCOMPARE(WmfCharset::decode(bytes, quint8(charset), face), text);
}

// The rows expect the IPA and Liberation families to be present wherever the tests run. Charset
// 128 with an unknown face falls back to IPAPGothic, a Latin face the desktop lacks falls back to
// Liberation Sans, and a face already installed is kept as given.
void TestWmf::fontFaces_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("family");
    QTest::newRow("ＭＳ ゴシック") << u"ＭＳ ゴシック"_qs << 128 << u"IPAGothic"_qs;
    QTest::newRow("ＭＳ Ｐゴシック") << u"ＭＳ Ｐゴシック"_qs << 128 << u"IPAPGothic"_qs;
    QTest::newRow("ＭＳ 明朝") << u"ＭＳ 明朝"_qs << 128 << u"IPAMincho"_qs;
    QTest::newRow("ＭＳ Ｐ明朝") << u"ＭＳ Ｐ明朝"_qs << 128 << u"IPAPMincho"_qs;
    QTest::newRow("MS PGothic") << u"MS PGothic"_qs << 0 << u"IPAPGothic"_qs;
    QTest::newRow("MS Mincho") << u"MS Mincho"_qs << 0 << u"IPAMincho"_qs;
    QTest::newRow("unknown Japanese face") << u"HGP創英角ﾎﾟｯﾌﾟ体"_qs << 128 << u"IPAPGothic"_qs;
    // The Windows faces to metric-compatible ones, whatever the desktop's language.
    QTest::newRow("Arial") << u"Arial"_qs << 0 << u"Liberation Sans"_qs;
    QTest::newRow("Helvetica") << u"Helvetica"_qs << 0 << u"Liberation Sans"_qs;
    QTest::newRow("Times New Roman") << u"Times New Roman"_qs << 0 << u"Liberation Serif"_qs;
    QTest::newRow("Courier New") << u"Courier New"_qs << 0 << u"Liberation Mono"_qs;
    QTest::newRow("ARIAL in capitals") << u"ARIAL"_qs << 0 << u"Liberation Sans"_qs;
    QTest::newRow("a face this desktop lacks") << u"Tahoma"_qs << 0 << u"Liberation Sans"_qs;
    QTest::newRow("an installed face kept") << u"IPAGothic"_qs << 0 << u"IPAGothic"_qs;
}

void TestWmf::fontFaces() {
    QFETCH(QString, face);
    QFETCH(int, charset);
    QFETCH(QString, family);
    QCOMPARE(WmfFontFace::family(face, quint8(charset)), family);
}

// Shift-JIS text in a Gothic face comes out as the same pixels as drawing the string in IPAGothic.
void TestWmf::shiftJisText() {
    const QString label = u"ちずのきごう　学校"_qs;
    WmfWriter m = canvas(300, 100);
    m.createFont(-24, 0, 128, sjis(u"ＭＳ ゴシック"_qs))
        .selectObject(0)
        .setBkMode(1)
        .setTextAlign(24);
    m.textOut(10, 60, sjis(label));
    const auto img = playWmf(m.bytes());
    QVERIFY(img);

    QImage expected(300, 100, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(24);
    f.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(f);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawText(QPointF(10, 60), label);
    p.end();

    // dark counts pixels under grey level 128 in the reference, and differ counts pixels whose
    // grey levels differ by more than 64. Fewer than one differing pixel per 50 dark ones is
    // allowed, which absorbs antialiasing. A blank result would differ at every dark pixel.
    int dark = 0, differ = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            dark += qGray(expected.pixel(x, y)) < 128;
            differ += qAbs(qGray(expected.pixel(x, y)) - qGray(img->pixel(x, y))) > 64;
        }
    QVERIFY(dark > 500);
    QVERIFY2(differ < dark / 50,
             qPrintable(QStringLiteral("%1 of %2 differ").arg(differ).arg(dark)));
    // An ink box over 180 pixels wide rules out only part of the string being drawn.
    QVERIFY(ink(*img).width() > 180);
}

void TestWmf::rotatedText_data() {
    QTest::addColumn<int>("escapement");
    // Escapement is given in tenths of a degree, so 450 is 45 degrees.
    QTest::newRow("45 degrees") << 450;
    QTest::newRow("90 degrees") << 900;
    QTest::newRow("none") << 0;
}

// Rotated text runs anticlockwise from its start point.
void TestWmf::rotatedText() {
    QFETCH(int, escapement);
    WmfWriter m = canvas(300, 300);
    m.createFont(-24, escapement, 128, sjis(u"ＭＳ ゴシック"_qs))
        .selectObject(0)
        .setBkMode(1)
        .setTextAlign(24);
    m.textOut(40, 260, sjis(u"ちずのきごう　学校"_qs));
    const auto img = playWmf(m.bytes());
    QVERIFY(img);
    const QRect box = ink(*img);
    // The baseline starts at (40, 260), so for every angle the ink must stay right of x = 10 and
    // above row 270.
    QVERIFY2(box.left() >= 10 && box.bottom() <= 270, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(box.x())
                                                                     .arg(box.y())
                                                                     .arg(box.width())
                                                                     .arg(box.height())));
    switch (escapement) {
    case 0:
        QVERIFY(box.width() > 180 && box.height() < 30);
        break;
    case 900:
        QVERIFY(box.height() > 180 && box.width() < 30);
        break;
    default: {
        QVERIFY(box.width() > 120 && box.height() > 120);
        // Ink on the left is lower on the picture than ink on the right.
        double leftY = 0, rightY = 0;
        int left = 0, right = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(img->pixel(x, y)) >= 128) continue;
                (x < box.center().x() ? leftY : rightY) += y;
                ++(x < box.center().x() ? left : right);
            }
        QVERIFY(left > 0 && right > 0);
        QVERIFY(leftY / left > rightY / right + 50);
    }
    }
}

void TestWmf::textAlignment_data() {
    QTest::addColumn<int>("align");
    // The columns are read against the point (150, 50) given to textOut. Each check allows a few
    // pixels for side bearings and antialiasing.
    QTest::addColumn<int>("horizontal"); // -1 ink ends at the point, 0 around it, 1 starts at it
    QTest::addColumn<int>("vertical");   // -1 ink above the point, 1 below it, 0 on the baseline
    QTest::newRow("left top") << 0 << 1 << 1;
    QTest::newRow("right top") << 2 << -1 << 1;
    QTest::newRow("centre top") << 6 << 0 << 1;
    QTest::newRow("left bottom") << 8 << 1 << -1;
    QTest::newRow("left baseline") << 24 << 1 << 0;
    QTest::newRow("centre baseline") << 30 << 0 << 0;
}

void TestWmf::textAlignment() {
    QFETCH(int, align);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    WmfWriter m = canvas(300, 100);
    m.createFont(-30, 0, 0, "Arial")
        .selectObject(0)
        .setBkMode(1)
        .setTextAlign(align)
        .textOut(150, 50, "HH");
    const auto img = playWmf(m.bytes());
    QVERIFY(img);
    const QRect box = ink(*img);
    QVERIFY(box.width() > 20);
    if (horizontal == 1) QVERIFY(box.left() >= 150 && box.left() <= 156);
    if (horizontal == -1) QVERIFY(box.right() <= 150 && box.right() >= 143);
    if (horizontal == 0) QVERIFY(qAbs(box.center().x() - 150) <= 2);
    if (vertical == 1) QVERIFY(box.top() >= 50 && box.top() <= 60);
    if (vertical == -1) QVERIFY(box.bottom() < 48);
    if (vertical == 0) QVERIFY(box.bottom() >= 47 && box.bottom() <= 50);
}

// The text colour draws the glyphs; an opaque background mode fills behind them.
void TestWmf::textBackground() {
    for (int mode : {1, 2}) {
        WmfWriter m = canvas(200, 60);
        m.createFont(-30, 0, 0, "Arial")
            .selectObject(0)
            .setTextColor(red)
            .setBkColor(green)
            .setBkMode(mode);
        m.textOut(10, 10, "Map");
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        int reds = 0, greens = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) {
                reds += px(*img, {x, y}) == red;
                greens += px(*img, {x, y}) == green;
            }
        QVERIFY(reds > 50);
        QCOMPARE(greens > 200, mode == 2);
    }
}

void TestWmf::extTextOutOptions() {
    {
        WmfWriter m = canvas(200, 100);
        m.createFont(-30, 0, 0, "Arial").selectObject(0).setBkColor(green).setBkMode(1);
        // The string is empty, yet with option 0x0002 the row expects the rectangle to be filled
        // with the background colour, even in mode 1. The fill covers exactly 10 to 49 and 10 to
        // 29.
        m.extTextOut(100, 40, "", 0x0002, {10, 10, 40, 20});
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        QCOMPARE(px(*img, {10, 10}), green);
        QCOMPARE(px(*img, {49, 29}), green);
        QCOMPARE(px(*img, {50, 30}), white);
    }
    {
        WmfWriter m = canvas(200, 100);
        m.createFont(-30, 0, 0, "Arial").selectObject(0).setBkMode(1);
        // With option 0x0004 and the rectangle ending at x = 60, ten H's that would run past it
        // must show ink only left of 60.
        m.extTextOut(10, 30, "HHHHHHHHHH", 0x0004, {0, 0, 60, 100});
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        const QRect box = ink(*img);
        QVERIFY(box.width() > 30);
        QVERIFY(box.right() < 60);
    }
    {
        // Advances per character: the second I lands 80 pixels after the first.
        WmfWriter m = canvas(200, 100);
        m.createFont(-30, 0, 0, "Arial")
            .selectObject(0)
            .setBkMode(1)
            .extTextOut(10, 30, "II", 0, {}, {80, 10});
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        QList<int> columns;
        // For each column, the first dark pixel counts the column as inked. A new entry starts
        // after any blank column, and otherwise the last entry is moved forward, so each entry
        // ends as the rightmost column of an inked run. Two I's give two entries about 80 apart.
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 100; ++y)
                if (qGray(img->pixel(x, y)) < 128) {
                    if (columns.isEmpty() || x > columns.last() + 1)
                        columns << x;
                    else
                        columns.last() = x;
                    break;
                }
        QCOMPARE(columns.size(), 2);
        QVERIFY(qAbs(columns[1] - columns[0] - 80) <= 2);
    }
    {
        // Updating the current position: two single letters come out side by side.
        WmfWriter m = canvas(200, 100);
        m.createFont(-30, 0, 0, "Arial")
            .selectObject(0)
            .setBkMode(1)
            .setTextAlign(1)
            .moveTo(10, 30);
        // With alignment 1, the coordinates (0, 0) are not used. The first H starts at the
        // position set by moveTo, and the second follows it. A box over 30 pixels wide shows the
        // two letters did not print over each other.
        m.textOut(0, 0, "H").textOut(0, 0, "H");
        const auto img = playWmf(m.bytes());
        QVERIFY(img);
        const QRect box = ink(*img);
        // The ink starts at row 30 or below, so the text hangs from the current position instead
        // of sitting on it.
        QVERIFY(box.top() >= 30);
        QVERIFY(box.left() >= 10 && box.width() > 30);
    }
}

// TestWmf is declared in this source file with Q_OBJECT, so the generated moc file must be
// included at its end.
QTEST_MAIN(TestWmf)
#include "tst_wmf.moc"
