// The conversions every services implementation shares: dialog filters, message
// line breaks, picture sizes in 0.01 mm and the print scale that fits a map to
// its page.
#include "platform/Services.h"

#include <QtTest>

// Each conversion is a pure function checked against hand-worked values.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    void filterToQt_data();
    void filterToQt();
    void messageLineBreaks();
    void hiMetricSize_data();
    void hiMetricSize();
    void printScale_data();
    void printScale();
};

void TestServices::filterToQt_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // A "name|pattern" pair becomes "name (pattern)", and pairs are joined with ";;".
    QTest::newRow("one") << "ビットマップ|*.bmp" << "ビットマップ (*.bmp)";
    QTest::newRow("four, first selected") << "ビットマップ|*.bmp|メタファイル|*.wmf|gifファイル|*.gif|ｊｐｇファイル|*.jpg"
                                    << "ビットマップ (*.bmp);;メタファイル (*.wmf);;gifファイル (*.gif);;ｊｐｇファイル (*.jpg)";
    // Semicolons between patterns become spaces inside the parentheses.
    QTest::newRow("two patterns") << "絵|*.bmp;*.gif" << "絵 (*.bmp *.gif)";
    // A name left without a pattern is dropped.
    QTest::newRow("odd part dropped") << "a|*.a|b" << "a (*.a)";
}

void TestServices::filterToQt() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(Services::qtFilter(filter), qt);
}

void TestServices::messageLineBreaks() {
    // A lone CR and a CRLF each become one LF.
    QCOMPARE(Services::displayText(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

void TestServices::hiMetricSize_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSizeF>("hiMetric");
    // One inch is 2540 hundredths of a millimetre, so a pixel is 2540/dpi: 96 pixels at 96 dpi
    // give 2540, and 48 give 1270.
    QTest::newRow("96 dpi") << QSize(96, 48) << 96.0 << QSizeF(2540, 1270);
    QTest::newRow("120 dpi") << QSize(120, 1) << 120.0 << QSizeF(2540, 2540.0 / 120);
    // An empty size or a zero resolution gives an empty size rather than a division by zero.
    QTest::newRow("no picture") << QSize() << 96.0 << QSizeF();
    QTest::newRow("no resolution") << QSize(10, 10) << 0.0 << QSizeF();
}

void TestServices::hiMetricSize() {
    QFETCH(QSize, pixels);
    QFETCH(double, dpi);
    QFETCH(QSizeF, hiMetric);
    QCOMPARE(Services::hiMetricSize(pixels, dpi), hiMetric);
}

void TestServices::printScale_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSizeF>("printable");
    QTest::addColumn<double>("scale");
    // 600 dpi printer units for a 96 dpi screen: 6.25 per pixel by nature; A4
    // landscape less margins about 6650 x 4600.
    const QSizeF a4(6650, 4600);
    // 640 × 6.25 = 4000 ≤ 6650 and 480 × 6.25 = 3000 ≤ 4600, so the natural scale stays.
    QTest::newRow("fits: screen size") << QSize(640, 480) << a4 << 6.25;
    // 1064 × 6.25 = 6650 and 736 × 6.25 = 4600: exactly equal still fits.
    QTest::newRow("just fits") << QSize(1064, 736) << a4 << 6.25;
    // 1500 × 6.25 = 9375 is too wide, so the scale becomes 6650/1500 ≈ 4.43. The height, 600 ×
    // 4.43 ≈ 2660, then fits.
    QTest::newRow("too wide: shrunk to the width") << QSize(1500, 600) << a4 << 6650.0 / 1500;
    // 900 × 6.25 = 5625 is too high, so 4600/900 ≈ 5.11. The width becomes about 5111, within
    // 6650.
    QTest::newRow("too high: shrunk to the height") << QSize(1000, 900) << a4 << 4600.0 / 900;
    QTest::newRow("small: never enlarged") << QSize(50, 40) << a4 << 6.25;
    // An empty picture keeps the natural scale.
    QTest::newRow("no picture") << QSize() << a4 << 6.25;
}

void TestServices::printScale() {
    QFETCH(QSize, picture);
    QFETCH(QSizeF, printable);
    QFETCH(double, scale);
    // 6.25 is passed in as the natural scale, so every expected value above is measured against
    // it.
    QCOMPARE(Services::printScale(picture, 6.25, printable), scale);
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
