// Double lines: the offsets and gap of the two lines for every direction and gap,
// and the inner outline of rectangles and circles at and above their limits.
#include "platform/Surface.h"
#include "lines/DoubleLine.h"

#include <QTest>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;

// Positions along one scan where the surface is not white.
QList<int> inkAlongRow(const Surface& s, int y) {
    QList<int> xs;
    for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) != int(kWhite)) xs << x;
    return xs;
}
QList<int> inkAlongColumn(const Surface& s, int x) {
    QList<int> ys;
    for (int y = 0; y < s.height(); ++y)
        if (s.pixel(x, y) != int(kWhite)) ys << y;
    return ys;
}

int inkCount(const Surface& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != int(kWhite)) ++n;
    return n;
}

} // namespace

class TestDoubleLine : public QObject {
    Q_OBJECT
private slots:
    void offsets_data();
    void offsets();
    void straightGap_data();
    void straightGap();
    void bothLinesCarryThePattern();
    void innerBox_data();
    void innerBox();
    void innerCircle_data();
    void innerCircle();
};

void TestDoubleLine::offsets_data() {
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<int>("nijyuhaba");
    QTest::addColumn<int>("habax");
    QTest::addColumn<int>("habay");
    // Start (100, 100). h = nijyuhaba / 2; halves go to the even neighbour.
    const struct {
        int n, hv;  // gap, h rounded (horizontal habay, vertical habax)
        int d45;    // h sin 45 rounded: 1.06, 1.41, 1.77, 2.47, 2.83, 3.18
        int xs, ys; // slope 3:4 (dx 60, dy 80): h sin a (0.8h), h cos a (0.6h)
    } rows[] = {{3, 2, 1, 1, 1}, {4, 2, 1, 2, 1}, {5, 2, 2, 2, 2},
                {7, 4, 2, 3, 2}, {8, 4, 3, 3, 2}, {9, 4, 3, 4, 3}};
    for (const auto& r : rows) {
        const QByteArray n = QByteArray::number(r.n);
        QTest::newRow("right " + n) << QPointF(180, 100) << r.n << 0 << r.hv;
        QTest::newRow("left " + n) << QPointF(20, 100) << r.n << 0 << r.hv;
        QTest::newRow("down " + n) << QPointF(100, 180) << r.n << r.hv << 0;
        QTest::newRow("up " + n) << QPointF(100, 20) << r.n << r.hv << 0;
        QTest::newRow("down-right " + n) << QPointF(150, 150) << r.n << r.d45 << r.d45;
        QTest::newRow("up-right " + n) << QPointF(150, 50) << r.n << -r.d45 << r.d45;
        QTest::newRow("up-left " + n) << QPointF(50, 50) << r.n << r.d45 << r.d45;
        QTest::newRow("down-left " + n) << QPointF(50, 150) << r.n << -r.d45 << r.d45;
        QTest::newRow("3:4 down-right " + n) << QPointF(160, 180) << r.n << r.xs << r.ys;
    }
    // The stroke is rounded first: 0.4 pixels across still counts as vertical.
    QTest::newRow("nearly vertical") << QPointF(100.4, 180) << 8 << 4 << 0;
    QTest::newRow("zero length") << QPointF(100, 100) << 8 << 4 << 0;
}

void TestDoubleLine::offsets() {
    QFETCH(QPointF, end);
    QFETCH(int, nijyuhaba);
    QFETCH(int, habax);
    QFETCH(int, habay);
    Surface s(200, 200);
    s.penWidth = 5;
    const QPointF start(100, 100);
    const auto o = doubleline::draw_nijyusen(s, start, end, nijyuhaba);
    QCOMPARE(o.senrodx, qRound(end.x() - start.x()));
    QCOMPARE(o.senrody, qRound(end.y() - start.y()));
    QCOMPARE(o.habax, habax);
    QCOMPARE(o.habay, habay);
    QCOMPARE(s.penWidth, 1);
    // The lines start at the start point moved by (-habax, +habay) and (+habax, -habay);
    // the centre itself stays white unless the lines touch it.
    QCOMPARE(s.pixel(100 - habax, 100 + habay), int(kBlack));
    QCOMPARE(s.pixel(100 + habax, 100 - habay), int(kBlack));
    if (habax * habax + habay * habay > 1) QCOMPARE(s.pixel(100, 100), int(kWhite));
}

void TestDoubleLine::straightGap_data() {
    QTest::addColumn<int>("nijyuhaba");
    QTest::addColumn<int>("gap");
    QTest::newRow("3") << 3 << 4;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("7") << 7 << 8;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("9") << 9 << 8;
    QTest::newRow("40") << 40 << 40;
}

void TestDoubleLine::straightGap() {
    QFETCH(int, nijyuhaba);
    QFETCH(int, gap);
    // Horizontal: two one-pixel rows symmetric about the centre, nothing else.
    Surface h(200, 200);
    doubleline::draw_nijyusen(h, QPointF(20, 100), QPointF(180, 100), nijyuhaba);
    QCOMPARE(inkAlongColumn(h, 100), (QList<int>{100 - gap / 2, 100 + gap / 2}));
    QCOMPARE(inkCount(h), 2 * 161);
    // Vertical, drawn upwards.
    Surface v(200, 200);
    doubleline::draw_nijyusen(v, QPointF(100, 180), QPointF(100, 20), nijyuhaba);
    QCOMPARE(inkAlongRow(v, 100), (QList<int>{100 - gap / 2, 100 + gap / 2}));
    QCOMPARE(inkCount(v), 2 * 161);
}

void TestDoubleLine::bothLinesCarryThePattern() {
    Surface s(200, 200);
    s.penStyle = Surface::PenDot;
    s.penColor = 0xFF0000;
    doubleline::draw_nijyusen(s, QPointF(20, 100), QPointF(180, 100), 8);
    for (int y : {96, 104}) {
        const QList<int> xs = inkAlongRow(s, y);
        QVERIFY2(xs.size() > 30 && xs.size() < 120, qPrintable(QString::number(xs.size())));
        QCOMPARE(s.pixel(xs.first(), y), 0xFF0000);
    }
    QCOMPARE(inkAlongRow(s, 100), QList<int>());
}

void TestDoubleLine::innerBox_data() {
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("release");
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("inner"); // null: no inner outline
    // Press left-above, right-below, left-below, right-above the release.
    QTest::newRow("left-above") << QPointF(20, 30) << QPointF(120, 90) << 5
                                << QRect(QPoint(25, 35), QPoint(115, 85));
    QTest::newRow("right-below") << QPointF(120, 90) << QPointF(20, 30) << 5
                                 << QRect(QPoint(25, 35), QPoint(115, 85));
    QTest::newRow("left-below") << QPointF(20, 90) << QPointF(120, 30) << 5
                                << QRect(QPoint(25, 35), QPoint(115, 85));
    QTest::newRow("right-above") << QPointF(120, 30) << QPointF(20, 90) << 5
                                 << QRect(QPoint(25, 35), QPoint(115, 85));
    // Width and height must both exceed 2n.
    QTest::newRow("width 2n") << QPointF(20, 30) << QPointF(30, 90) << 5 << QRect();
    QTest::newRow("width 2n+1") << QPointF(20, 30) << QPointF(31, 90) << 5
                                << QRect(QPoint(25, 35), QPoint(26, 85));
    QTest::newRow("height 2n") << QPointF(20, 30) << QPointF(120, 38) << 4 << QRect();
    QTest::newRow("height 2n+1") << QPointF(20, 30) << QPointF(120, 39) << 4
                                 << QRect(QPoint(24, 34), QPoint(116, 35));
    QTest::newRow("gap 40, 81 wide")
        << QPointF(10, 10) << QPointF(91, 91) << 40 << QRect(QPoint(50, 50), QPoint(51, 51));
    QTest::newRow("gap 40, 80 wide") << QPointF(10, 10) << QPointF(90, 91) << 40 << QRect();
}

void TestDoubleLine::innerBox() {
    QFETCH(QPointF, press);
    QFETCH(QPointF, release);
    QFETCH(int, n);
    QFETCH(QRect, inner);
    Surface s(140, 120);
    s.box(press, release);
    const int outer = inkCount(s);
    doubleline::innerBox(s, press, release, n);
    if (inner.isNull()) {
        QCOMPARE(inkCount(s), outer);
        return;
    }
    // Its four corners and nothing outside it but the outer box.
    for (QPoint c : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        QCOMPARE(s.pixel(c.x(), c.y()), int(kBlack));
    QCOMPARE(s.pixel(inner.left() - 1, inner.top() + 1), int(kWhite));
    const int w = inner.width(), h = inner.height();
    const int expected = (w < 3 || h < 3) ? w * h : 2 * w + 2 * h - 4;
    QCOMPARE(inkCount(s) - outer, expected);
}

void TestDoubleLine::innerCircle_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("r = n") << 8.0 << 8 << false;
    QTest::newRow("r below n") << 5.0 << 8 << false;
    QTest::newRow("r just above n") << 8.5 << 8 << true;
    QTest::newRow("r = n + 20") << 28.0 << 8 << true;
    QTest::newRow("gap 40, r 40") << 40.0 << 40 << false;
    QTest::newRow("gap 40, r 60") << 60.0 << 40 << true;
}

void TestDoubleLine::innerCircle() {
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(bool, drawn);
    Surface s(160, 160);
    const QPointF centre(80, 80);
    s.circle(centre, r);
    const int outer = inkCount(s);
    doubleline::innerCircle(s, centre, r, n);
    if (!drawn) {
        QCOMPARE(inkCount(s), outer);
        return;
    }
    QVERIFY(inkCount(s) > outer);
    // The inner circle passes r - n right of the centre, inside the outer one.
    const QList<int> xs = inkAlongRow(s, 80);
    const int inner = int(std::lround(80 + r - n));
    QVERIFY2(xs.contains(inner) || xs.contains(inner - 1), qPrintable(QString::number(inner)));
}

QTEST_MAIN(TestDoubleLine)
#include "tst_doubleline.moc"
