// Quarter turns of a stamp about the centre pixel of its 33 x 33 square.
#include "stamps/StampRotation.h"

#include <QtTest>

class TestRotation : public QObject {
    Q_OBJECT
private slots:
    void turnsLandExactly_data();
    void turnsLandExactly();
};

namespace {
// An asymmetric test stamp: red top-left corner, green top-right, blue bottom-left,
// a black frame round a white hole, white elsewhere.
QImage testStamp() {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(31, 0, qRgb(0, 255, 0));
    img.setPixel(0, 31, qRgb(0, 0, 255));
    for (int x = 10; x <= 14; ++x)
        for (int y = 10; y <= 14; ++y)
            if (x == 10 || x == 14 || y == 10 || y == 14) img.setPixel(x, y, qRgb(0, 0, 0));
    img.setPixel(35, 35, qRgb(9, 9, 9)); // outside the 32 x 32 cell: never copied
    return img;
}
} // namespace

void TestRotation::turnsLandExactly_data() {
    QTest::addColumn<int>("kaiten");
    QTest::addColumn<QPoint>("red");
    QTest::addColumn<QPoint>("green");
    QTest::addColumn<QPoint>("blue");
    QTest::addColumn<QPoint>("hole");
    // 90 degrees: one pixel right; 180: right and down; 270: down.
    QTest::newRow("90") << 1 << QPoint(32, 0) << QPoint(32, 31) << QPoint(1, 0) << QPoint(20, 12);
    QTest::newRow("180") << 2 << QPoint(32, 32) << QPoint(1, 32) << QPoint(32, 1) << QPoint(20, 20);
    QTest::newRow("270") << 3 << QPoint(0, 32) << QPoint(0, 1) << QPoint(31, 32) << QPoint(12, 20);
}

void TestRotation::turnsLandExactly() {
    QFETCH(int, kaiten);
    QFETCH(QPoint, red);
    QFETCH(QPoint, green);
    QFETCH(QPoint, blue);
    QFETCH(QPoint, hole);
    StampRotation r;
    r.rotate(testStamp(), QPoint(0, 0), kaiten);
    const Surface& stamp = r.Pickaiten2;
    const Surface& mask = r.Pickaiten3;
    QCOMPARE(stamp.pixel(red.x(), red.y()), 0xFF0000);
    QCOMPARE(stamp.pixel(green.x(), green.y()), 0x00FF00);
    QCOMPARE(stamp.pixel(blue.x(), blue.y()), 0x0000FF);
    for (QPoint p : {red, green, blue}) QCOMPARE(mask.pixel(p.x(), p.y()), 0x000000);
    // White inside the figure stays transparent in the turned mask.
    QCOMPARE(stamp.pixel(hole.x(), hole.y()), 0xFFFFFF);
    QCOMPARE(mask.pixel(hole.x(), hole.y()), 0xFFFFFF);
    // Exactly the 3 corners and the 16 frame pixels are opaque.
    int opaque = 0;
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) opaque += mask.pixel(x, y) == 0 ? 1 : 0;
    QCOMPARE(opaque, 3 + 16);
}

QTEST_MAIN(TestRotation)
#include "tst_rotation.moc"
