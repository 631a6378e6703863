// Railways: where the ties fall and exactly which cells turn black, for JR and
// private railways of every length class and direction; fills stopped by black
// already on the map; and the railway tool's stroke through the real window.
#include "lines/Railway.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
const QPointF kStart(100, 100);

// A pen two pixels wide across integer coordinate t covers pixels t - 1 and t.
bool onTie(int pos, const QList<int>& ties) {
    for (int t : ties)
        if (pos == t - 1 || pos == t) return true;
    return false;
}

bool inFilledCell(int pos, const QList<int>& ties, const QList<int>& cells) {
    for (int c : cells) {
        const int lo = std::min(ties[c], ties[c + 1]), hi = std::max(ties[c], ties[c + 1]);
        if (pos >= lo - 1 && pos <= hi) return true;
    }
    return false;
}

// Pixel at a position along the stroke's axis and an offset across it.
int at(const Surface& s, bool vertical, int along, int across) {
    return vertical ? s.pixel(100 + across, along) : s.pixel(along, 100 + across);
}

QString describe(bool vertical, int along, int across) {
    return vertical ? QStringLiteral("(%1, %2)").arg(100 + across).arg(along)
                    : QStringLiteral("(%1, %2)").arg(along).arg(100 + across);
}

} // namespace

class TestRailway : public QObject {
    Q_OBJECT
private slots:
    void jr_data() { strokes(); }
    void jr();
    void privateRailway_data() { strokes(); }
    void privateRailway();
    void slanted_data();
    void slanted();
    void fillMeetsTheMap_data();
    void fillMeetsTheMap();
    void tool_data();
    void tool();

private:
    void strokes();
};

// Start (100, 100); ties as coordinates along the axis, cells by index.
void TestRailway::strokes() {
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QList<int>>("ties");
    QTest::addColumn<QList<int>>("cells");
    struct Dir {
        const char* name;
        int dx, dy;
    };
    for (Dir d :
         {Dir{"forward", 1, 0}, Dir{"backward", -1, 0}, Dir{"down", 0, 1}, Dir{"up", 0, -1}}) {
        auto end = [&](int len) { return QPointF(100 + d.dx * len, 100 + d.dy * len); };
        const int s = d.dx + d.dy;
        auto tie = [&](int i) { return 100 + s * 20 * i; };
        const QByteArray n(d.name);
        QTest::newRow(n + " 15") << end(15) << QList<int>{tie(0)} << QList<int>{};
        QTest::newRow(n + " 40") << end(40) << QList<int>{tie(0), tie(1), tie(2)} << QList<int>{0};
        QTest::newRow(n + " 59") << end(59) << QList<int>{tie(0), tie(1), tie(2)} << QList<int>{0};
        QTest::newRow(n + " 60") << end(60) << QList<int>{tie(0), tie(1), tie(2), tie(3)}
                                 << QList<int>{0, 2};
        QTest::newRow(n + " 80") << end(80) << QList<int>{tie(0), tie(1), tie(2), tie(3), tie(4)}
                                 << QList<int>{0, 2};
    }
    // Press and release at one point: a vertical stroke with one tie.
    QTest::newRow("zero length") << kStart << QList<int>{100} << QList<int>{};
}

void TestRailway::jr() {
    QFETCH(QPointF, end);
    QFETCH(QList<int>, ties);
    QFETCH(QList<int>, cells);
    Surface s(260, 260);
    s.fillColor = 0x123456;
    const auto o = railway::draw_senro(s, kStart, end);
    railway::draw_senrokuro(s, kStart, end, o);
    const bool vertical = end.x() == kStart.x();
    QCOMPARE(o.habax, vertical ? 4 : 0);
    QCOMPARE(o.habay, vertical ? 0 : 4);
    QCOMPARE(s.penWidth, 2);
    QCOMPARE(s.fillStyle, int(Surface::FillSolid));
    QCOMPARE(s.fillColor, QRgb(0x000000));

    // Along the centre line: black only on the ties and in the filled cells.
    const double e = vertical ? end.y() : end.x();
    const int from = int(std::min(e, 100.0)) - 12, to = int(std::max(e, 100.0)) + 12;
    for (int p = from; p <= to; ++p) {
        const int want = (onTie(p, ties) || inFilledCell(p, ties, cells)) ? kBlack : kWhite;
        QVERIFY2(at(s, vertical, p, 0) == want, qPrintable(describe(vertical, p, 0)));
    }
    // Across the middle of every cell: the rails, 4 either side, and the cell itself.
    for (int c = 0; c + 1 < ties.size(); ++c) {
        const int mid = (ties[c] + ties[c + 1]) / 2;
        const bool filled = cells.contains(c);
        for (int across = -7; across <= 7; ++across) {
            const bool rail = onTie(across, {-4, 4});
            const bool inside = across > -4 && across < 3;
            const int want = (rail || (inside && filled)) ? kBlack : kWhite;
            QVERIFY2(at(s, vertical, mid, across) == want,
                     qPrintable(describe(vertical, mid, across)));
        }
    }
}

void TestRailway::privateRailway() {
    QFETCH(QPointF, end);
    QFETCH(QList<int>, ties);
    Surface s(260, 260);
    const bool vertical = end.x() == kStart.x();
    // The tool draws the thick centre line first.
    s.penWidth = railway::kPrivateLineWidth;
    s.line(kStart, end, 0x000000);
    const auto o = railway::draw_senrositetu(s, kStart, end);
    QCOMPARE(o.habax, vertical ? 4 : 0);
    QCOMPARE(o.habay, vertical ? 0 : 4);
    // Beside the centre line only the ties show, and they reach 4 pixels out (5 with
    // their round ends) but no further.
    const double e = vertical ? end.y() : end.x();
    const int from = int(std::min(e, 100.0)) - 12, to = int(std::max(e, 100.0)) + 12;
    for (int p = from; p <= to; ++p) {
        for (int across : {-5, -3, 3, 4}) {
            const int want = onTie(p, ties) ? kBlack : kWhite;
            QVERIFY2(at(s, vertical, p, across) == want, qPrintable(describe(vertical, p, across)));
        }
        QVERIFY2(at(s, vertical, p, -7) == kWhite, qPrintable(describe(vertical, p, -7)));
        QVERIFY2(at(s, vertical, p, 6) == kWhite, qPrintable(describe(vertical, p, 6)));
    }
    // Nothing is ever filled.
    QCOMPARE(countPixels(s.image(), 0x000000) > 0, true);
    QCOMPARE(s.fillStyle, int(Surface::FillTransparent));
}

void TestRailway::slanted_data() {
    QTest::addColumn<bool>("jr");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("white");
    // Slope 3:4, so the ties step by (12, 16): 60 long gives four ties, two cells.
    const QList<QPoint> cell0{{106, 108}, {104, 110}}, cell1{{118, 124}}, cell2{{130, 140}};
    QTest::newRow("JR 60 down-right")
        << true << QPointF(100, 100) << QPointF(136, 148) << (cell0 + cell2) << cell1;
    QTest::newRow("JR 60 up-left")
        << true << QPointF(136, 148) << QPointF(100, 100) << (cell0 + cell2) << cell1;
    QTest::newRow("JR 50 down-right") << true << QPointF(100, 100) << QPointF(130, 140) << cell0
                                      << (cell1 + QList<QPoint>{{127, 136}});
    QTest::newRow("JR 59 down-left")
        << true << QPointF(100, 100) << QPointF(65, 148) << QList<QPoint>{{94, 108}}
        << QList<QPoint>{{82, 124}, {70, 140}};
    // Private: each tie runs from (x - 3, y + 2) to (x + 3, y - 2) across the line.
    QTest::newRow("private 60 down-right")
        << false << QPointF(100, 100) << QPointF(136, 148)
        << QList<QPoint>{{97, 102}, {103, 98}, {109, 118}, {115, 114}, {121, 134}, {133, 150}}
        << QList<QPoint>{{103, 110}, {109, 104}, {115, 126}, {127, 142}, {140, 154}};
}

void TestRailway::slanted() {
    QFETCH(bool, jr);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, white);
    Surface s(260, 260);
    if (jr) {
        const auto o = railway::draw_senro(s, start, end);
        railway::draw_senrokuro(s, start, end, o);
    } else {
        railway::draw_senrositetu(s, start, end);
    }
    for (QPoint p : black)
        QVERIFY2(s.pixel(p.x(), p.y()) == kBlack,
                 qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    for (QPoint p : white)
        QVERIFY2(s.pixel(p.x(), p.y()) == kWhite,
                 qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
}

void TestRailway::fillMeetsTheMap_data() {
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("blackAt");
    QTest::addColumn<QList<int>>("whiteAt");
    // A line across the horizontal JR from (100, 100) to (160, 100), cells 0 and 2 filled.
    QTest::newRow("black line in cell 0")
        << QRgb(0x000000) << 115 << QList<int>{102, 110, 114, 150} << QList<int>{116, 118, 130};
    QTest::newRow("black line on the seed")
        << QRgb(0x000000) << 110 << QList<int>{150} << QList<int>{102, 109, 111, 118, 130};
    QTest::newRow("red line is painted over")
        << QRgb(0xFF0000) << 115 << QList<int>{102, 110, 115, 118, 150} << QList<int>{130};
}

void TestRailway::fillMeetsTheMap() {
    QFETCH(QRgb, colour);
    QFETCH(int, x);
    QFETCH(QList<int>, blackAt);
    QFETCH(QList<int>, whiteAt);
    Surface s(260, 260);
    s.line(QPointF(x, 60), QPointF(x, 140), colour);
    const QPointF end(160, 100);
    const auto o = railway::draw_senro(s, kStart, end);
    railway::draw_senrokuro(s, kStart, end, o);
    for (int p : blackAt)
        QVERIFY2(s.pixel(p, 100) == kBlack, qPrintable(QString::number(p)));
    for (int p : whiteAt)
        QVERIFY2(s.pixel(p, 100) == kWhite, qPrintable(QString::number(p)));
    // The fill stays between the rails: the line outside them keeps its colour.
    QCOMPARE(s.pixel(x, 90), int(colour));
    QCOMPARE(s.pixel(x, 110), int(colour));
}

void TestRailway::tool_data() {
    QTest::addColumn<bool>("privateLine");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("drawnEnd"); // null: nothing drawn
    const QPoint from(100, 100), to(160, 130);
    const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
    for (bool priv : {false, true}) {
        const QByteArray k = priv ? "private " : "JR ";
        QTest::newRow(k + "free") << priv << 0 << to;
        QTest::newRow(k + "Shift keeps the row") << priv << shift << QPoint(to.x(), from.y());
        QTest::newRow(k + "Ctrl keeps the column") << priv << ctrl << QPoint(from.x(), to.y());
        QTest::newRow(k + "Alt draws nothing") << priv << alt << QPoint();
        QTest::newRow(k + "Shift+Ctrl draws nothing") << priv << (shift | ctrl) << QPoint();
    }
}

void TestRailway::tool() {
    QFETCH(bool, privateLine);
    QFETCH(int, modifiers);
    QFETCH(QPoint, drawnEnd);
    WindowFixture f;
    f.chooseTool(3);
    LabelButton* label = privateLine ? f.w->controls().lblsitetu : f.w->controls().lbljr;
    sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    Surface& pen = f.canvas().picmain();
    pen.penColor = 0xFF0000;
    pen.penStyle = Surface::PenDot;
    pen.penWidth = 1;
    pen.fillColor = 0x00FF00;
    pen.fillStyle = Surface::FillTransparent;
    const auto m = Qt::KeyboardModifiers(modifiers);
    f.press(QPoint(100, 100), Qt::LeftButton, m);
    QVERIFY(f.canvas().outlines().rubberLine.visible);
    QCOMPARE(f.canvas().outlines().rubberLine.width, 10);
    QCOMPARE(f.canvas().outlines().rubberLine.colour, QRgb(0x808080));
    f.drag(QPoint(160, 130), Qt::LeftButton, m);
    if (!drawnEnd.isNull())
        QCOMPARE(f.canvas().outlines().rubberLine.line.p2().toPoint(), drawnEnd);
    f.release(QPoint(160, 130), Qt::LeftButton, m);
    QVERIFY(!f.canvas().outlines().rubberLine.visible);

    // The pen and fill are as before the stroke, drawn or not.
    QCOMPARE(pen.penColor, QRgb(0xFF0000));
    QCOMPARE(pen.penStyle, int(Surface::PenDot));
    QCOMPARE(pen.penWidth, 1);
    QCOMPARE(pen.fillColor, QRgb(0x00FF00));
    QCOMPARE(pen.fillStyle, int(Surface::FillTransparent));

    const QImage& img = pen.image();
    if (drawnEnd.isNull()) {
        QCOMPARE(countPixels(img, 0xFFFFFF), img.width() * img.height());
        return;
    }
    QCOMPARE(countPixels(img, 0xFF0000), 0);
    // The pattern matches the routines drawn straight onto a blank bitmap.
    Surface want(img.width(), img.height());
    const QPointF a(100, 100), b(drawnEnd);
    if (privateLine) {
        want.penWidth = 3;
        want.line(a, b, 0x000000);
        railway::draw_senrositetu(want, a, b);
    } else {
        railway::draw_senrokuro(want, a, b, railway::draw_senro(want, a, b));
    }
    QCOMPARE(img, want.image());
}

QTEST_MAIN(TestRailway)
#include "tst_railway.moc"
