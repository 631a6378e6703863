// The bend of a straight base line through the pointer: the centre and quarter of
// both arcs for every slope of the base line and every place of the pointer, that
// each drawn arc really joins its two points, and the straight lines that replace
// an arc with a zero semi-axis.
#include "platform/Surface.h"
#include "canvas/CurveGeometry.h"

#include <QTest>
#include <cmath>

using namespace curvegeom;

namespace {

// Point of the ellipse at an angle counted counter-clockwise as seen on the screen.
QPointF onEllipse(const Arc& a, double angle) {
    return QPointF(a.centre.x() + a.rx * std::cos(angle), a.centre.y() - a.ry * std::sin(angle));
}

bool near(QPointF a, QPointF b, double tol) {
    return std::abs(a.x() - b.x()) <= tol && std::abs(a.y() - b.y()) <= tol;
}

// Some pixel of the colour within one pixel of p.
bool drawnNear(const Surface& s, QPointF p, QRgb colour) {
    const int x = int(std::lround(p.x())), y = int(std::lround(p.y()));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (s.pixel(x + dx, y + dy) == int(colour)) return true;
    return false;
}

// The corner written as in the table: "(x, y2)" is the pointer's column on the
// end's row, "(x2, y)" the end's column on the pointer's row.
QPointF corner(const QString& written, QPointF end, QPointF q) {
    return written.startsWith(u"(x,") ? QPointF(q.x(), end.y()) : QPointF(end.x(), q.y());
}

} // namespace

class tst_CurveGeometry : public QObject {
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void example();
    void straightWhereASemiAxisIsZero_data();
    void straightWhereASemiAxisIsZero();
};

void tst_CurveGeometry::table_data() {
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<QString>("centreA");
    QTest::addColumn<int>("quarterA"); // start angle in halves of pi
    QTest::addColumn<QString>("centreB");
    QTest::addColumn<int>("quarterB");

    // Coordinates chosen so that no two of x, x1, x2 (nor of y, y1, y2) agree.
    auto row = [](const char* base, const char* vertical, const char* horizontal, const char* ca,
                  int qa, const char* cb, int qb) {
        const QString b = QString::fromUtf8(base);
        const bool xUp = b.startsWith(u"x2 >");
        const bool yDown = b.contains(QString::fromUtf8("y1 ≥"));
        const QPointF p1(xUp ? 100 : 220, yDown ? 200 : 120);
        const QPointF p2(xUp ? 220 : 100, yDown ? 120 : 200);
        const QString v = QString::fromLatin1(vertical), h = QString::fromLatin1(horizontal);
        const double x = h == u"right" ? 300 : h == u"left" ? 30 : 160;
        const double y = v == u"above" ? 40 : v == u"below" ? 280 : 150;
        QTest::addRow("%s, %s %s", base, vertical, horizontal)
            << p1 << p2 << QPointF(x, y) << QString::fromLatin1(ca) << qa << QString::fromLatin1(cb)
            << qb;
    };
    row("x2 > x1, y1 ≥ y2", "above", "right", "(x, y2)", 1, "(x1, y)", 3);
    row("x2 > x1, y1 ≥ y2", "above", "left", "(x, y2)", 0, "(x1, y)", 2);
    row("x2 > x1, y1 ≥ y2", "above", "between", "(x, y2)", 0, "(x, y1)", 1);
    row("x2 > x1, y1 ≥ y2", "below", "right", "(x2, y)", 0, "(x, y1)", 2);
    row("x2 > x1, y1 ≥ y2", "below", "left", "(x2, y)", 1, "(x, y1)", 3);
    row("x2 > x1, y1 ≥ y2", "below", "between", "(x, y2)", 3, "(x, y1)", 2);
    row("x2 > x1, y1 ≥ y2", "between", "right", "(x2, y)", 0, "(x1, y)", 3);
    row("x2 > x1, y1 ≥ y2", "between", "left", "(x2, y)", 1, "(x1, y)", 2);
    row("x2 > x1, y1 ≥ y2", "between", "between", "(x, y2)", 3, "(x, y1)", 1);
    row("x2 > x1, y1 < y2", "above", "right", "(x2, y)", 3, "(x, y1)", 1);
    row("x2 > x1, y1 < y2", "above", "left", "(x2, y)", 2, "(x, y1)", 0);
    row("x2 > x1, y1 < y2", "above", "between", "(x, y2)", 0, "(x, y1)", 1);
    row("x2 > x1, y1 < y2", "below", "right", "(x2, y)", 0, "(x, y1)", 2);
    row("x2 > x1, y1 < y2", "below", "left", "(x, y2)", 3, "(x1, y)", 1);
    row("x2 > x1, y1 < y2", "below", "between", "(x, y2)", 3, "(x, y1)", 2);
    row("x2 > x1, y1 < y2", "between", "right", "(x2, y)", 3, "(x1, y)", 0);
    row("x2 > x1, y1 < y2", "between", "left", "(x2, y)", 2, "(x1, y)", 1);
    row("x2 > x1, y1 < y2", "between", "between", "(x, y2)", 0, "(x, y1)", 2);
    row("x2 ≤ x1, y1 ≥ y2", "above", "left", "(x, y2)", 0, "(x1, y)", 2);
    row("x2 ≤ x1, y1 ≥ y2", "above", "right", "(x, y2)", 1, "(x1, y)", 3);
    row("x2 ≤ x1, y1 ≥ y2", "above", "between", "(x, y2)", 1, "(x, y1)", 0);
    row("x2 ≤ x1, y1 ≥ y2", "below", "left", "(x2, y)", 1, "(x, y1)", 3);
    row("x2 ≤ x1, y1 ≥ y2", "below", "right", "(x, y2)", 2, "(x1, y)", 0);
    row("x2 ≤ x1, y1 ≥ y2", "below", "between", "(x, y2)", 2, "(x, y1)", 3);
    row("x2 ≤ x1, y1 ≥ y2", "between", "left", "(x2, y)", 1, "(x1, y)", 2);
    row("x2 ≤ x1, y1 ≥ y2", "between", "right", "(x2, y)", 0, "(x1, y)", 3);
    row("x2 ≤ x1, y1 ≥ y2", "between", "between", "(x, y2)", 2, "(x, y1)", 0);
    row("x2 ≤ x1, y1 < y2", "above", "left", "(x2, y)", 2, "(x, y1)", 0);
    row("x2 ≤ x1, y1 < y2", "above", "right", "(x2, y)", 3, "(x, y1)", 1);
    row("x2 ≤ x1, y1 < y2", "above", "between", "(x, y2)", 1, "(x, y1)", 0);
    row("x2 ≤ x1, y1 < y2", "below", "left", "(x, y2)", 3, "(x1, y)", 1);
    row("x2 ≤ x1, y1 < y2", "below", "right", "(x, y2)", 2, "(x1, y)", 0);
    row("x2 ≤ x1, y1 < y2", "below", "between", "(x, y2)", 2, "(x, y1)", 3);
    row("x2 ≤ x1, y1 < y2", "between", "left", "(x2, y)", 2, "(x1, y)", 1);
    row("x2 ≤ x1, y1 < y2", "between", "right", "(x2, y)", 3, "(x1, y)", 0);
    row("x2 ≤ x1, y1 < y2", "between", "between", "(x, y2)", 1, "(x, y1)", 3);
}

void tst_CurveGeometry::table() {
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, q);
    QFETCH(QString, centreA);
    QFETCH(int, quarterA);
    QFETCH(QString, centreB);
    QFETCH(int, quarterB);

    const Curve c = bend(p1, p2, q);
    QCOMPARE(c.a.centre, corner(centreA, p2, q));
    QCOMPARE(c.a.quarter, quarterA);
    QCOMPARE(c.b.centre, corner(centreB, p1, q));
    QCOMPARE(c.b.quarter, quarterB);
    QCOMPARE(c.a.start(), quarterA * 3.14159265 / 2);

    for (const Arc* arc : {&c.a, &c.b}) {
        const QPointF end = arc == &c.a ? p2 : p1;
        QVERIFY(!arc->straight());
        QCOMPARE(arc->rx, std::abs(q.x() - end.x()));
        QCOMPARE(arc->ry, std::abs(q.y() - end.y()));
        // The quarter's two ends are the end point and the pointer, in some order.
        const QPointF s = onEllipse(*arc, arc->start());
        const QPointF t = onEllipse(*arc, arc->start() + kPi / 2);
        QVERIFY2((near(s, end, 1e-3) && near(t, q, 1e-3)) ||
                     (near(s, q, 1e-3) && near(t, end, 1e-3)),
                 "the quarter does not join its two points");

        // Drawn, it touches both points and stays out of the opposite quarter.
        Surface surface(400, 400);
        surface.penColor = 0x000000;
        drawArc(surface, *arc);
        QVERIFY(drawnNear(surface, end, 0x000000));
        QVERIFY(drawnNear(surface, q, 0x000000));
        const QPointF opposite = onEllipse(*arc, arc->start() + kPi * 1.25);
        QVERIFY(!drawnNear(surface, opposite, 0x000000));
    }
}

// Base line (100,100)-(200,100) bent through (150,50): the upper half of the
// circle of radius 50 round (150,100), and nothing of its lower half.
void tst_CurveGeometry::example() {
    const Curve c = bend(QPointF(100, 100), QPointF(200, 100), QPointF(150, 50));
    QCOMPARE(c.a.centre, QPointF(150, 100));
    QCOMPARE(c.b.centre, QPointF(150, 100));
    QCOMPARE(c.a.rx, 50.0);
    QCOMPARE(c.a.ry, 50.0);
    QCOMPARE(c.b.rx, 50.0);
    QCOMPARE(c.b.ry, 50.0);

    Surface s(300, 200);
    s.penColor = 0x000000;
    drawCurve(s, c);
    int below = 0, farFromCircle = 0, drawn = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            if (s.pixel(x, y) != 0) continue;
            ++drawn;
            if (y > 101) ++below;
            if (std::abs(std::hypot(x - 150.0, y - 100.0) - 50) > 1.5) ++farFromCircle;
        }
    QCOMPARE(below, 0);
    QCOMPARE(farFromCircle, 0);
    QVERIFY(drawn > 140); // about pi * 50 pixels of a half circle
    for (QPointF p : {QPointF(100, 100), QPointF(200, 100), QPointF(150, 50), QPointF(115, 65),
                      QPointF(185, 65)})
        QVERIFY2(drawnNear(s, p, 0x000000),
                 qPrintable(QStringLiteral("gap at %1,%2").arg(p.x()).arg(p.y())));
}

void tst_CurveGeometry::straightWhereASemiAxisIsZero_data() {
    QTest::addColumn<QPointF>("q");
    QTest::addColumn<bool>("aStraight");
    QTest::addColumn<bool>("bStraight");
    // Base line from P1 (100,100) to P2 (200,160).
    QTest::newRow("on P2's column") << QPointF(200, 40) << true << false;
    QTest::newRow("on P2's row") << QPointF(300, 160) << true << false;
    QTest::newRow("on P1's column") << QPointF(100, 250) << false << true;
    QTest::newRow("on P1's row") << QPointF(20, 100) << false << true;
    QTest::newRow("P1's column, P2's row") << QPointF(100, 160) << true << true;
}

void tst_CurveGeometry::straightWhereASemiAxisIsZero() {
    QFETCH(QPointF, q);
    QFETCH(bool, aStraight);
    QFETCH(bool, bStraight);
    const QPointF p1(100, 100), p2(200, 160);
    const Curve c = bend(p1, p2, q);
    QCOMPARE(c.a.straight(), aStraight);
    QCOMPARE(c.b.straight(), bStraight);

    Surface s(400, 300);
    s.penColor = 0x000000;
    drawCurve(s, c);
    // Every point of each straight replacement is on the canvas: the line is
    // axis-aligned, so all pixels between its ends are black.
    for (const Arc* arc : {&c.a, &c.b}) {
        if (!arc->straight()) continue;
        const QPointF from = arc->end, to = arc->pointer;
        const int n = int(std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
        for (int i = 0; i <= n; ++i) {
            const QPointF p = from + (to - from) * (double(i) / n);
            QCOMPARE(s.pixel(int(p.x()), int(p.y())), 0);
        }
    }
}

QTEST_MAIN(tst_CurveGeometry)
#include "tst_curvegeometry.moc"
