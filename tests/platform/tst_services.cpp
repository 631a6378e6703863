// The conversions every services implementation shares: dialog filters, message
// line breaks and picture sizes in 0.01 mm.
#include "platform/Services.h"

#include <QtTest>

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void filterToQt_data();
    void filterToQt();
    void messageLineBreaks();
    void hiMetricSize_data();
    void hiMetricSize();
};

void TestServices::filterToQt_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("one") << "ビットマップ|*.bmp" << "ビットマップ (*.bmp)";
    QTest::newRow("four, first selected") << "ビットマップ|*.bmp|メタファイル|*.wmf|gifファイル|*.gif|ｊｐｇファイル|*.jpg"
                                    << "ビットマップ (*.bmp);;メタファイル (*.wmf);;gifファイル (*.gif);;ｊｐｇファイル (*.jpg)";
    QTest::newRow("two patterns") << "絵|*.bmp;*.gif" << "絵 (*.bmp *.gif)";
    QTest::newRow("odd part dropped") << "a|*.a|b" << "a (*.a)";
}

void TestServices::filterToQt() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(Services::qtFilter(filter), qt);
}

void TestServices::messageLineBreaks() {
    QCOMPARE(Services::displayText(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

void TestServices::hiMetricSize_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSizeF>("hiMetric");
    QTest::newRow("96 dpi") << QSize(96, 48) << 96.0 << QSizeF(2540, 1270);
    QTest::newRow("120 dpi") << QSize(120, 1) << 120.0 << QSizeF(2540, 2540.0 / 120);
    QTest::newRow("no picture") << QSize() << 96.0 << QSizeF();
    QTest::newRow("no resolution") << QSize(10, 10) << 0.0 << QSizeF();
}

void TestServices::hiMetricSize() {
    QFETCH(QSize, pixels);
    QFETCH(double, dpi);
    QFETCH(QSizeF, hiMetric);
    QCOMPARE(Services::hiMetricSize(pixels, dpi), hiMetric);
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
