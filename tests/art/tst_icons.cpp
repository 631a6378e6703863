// The palette artwork: every icon the window loads is compiled into the
// program at :/icons/<name>.png, at exactly the inner size of its image
// control (Parts 1.3, 1.4), and shows a real picture.
#include <QImage>
#include <QSet>
#include <QTest>

class tst_icons : public QObject {
    Q_OBJECT
private slots:
    void icon_data();
    void icon();
    void variantsDifferFromTheirTools_data();
    void variantsDifferFromTheirTools();
};

void tst_icons::icon_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < 12; ++i) // imgtool(0..11): 36 x 36 with a one-pixel border
        QTest::newRow(qPrintable(QStringLiteral("tool%1").arg(i))) << QStringLiteral("tool%1").arg(i) << QSize(34, 34);
    QTest::newRow("roadfree") << "roadfree" << QSize(34, 34);
    QTest::newRow("riverstraight") << "riverstraight" << QSize(34, 34);
    QTest::newRow("erasersquare") << "erasersquare" << QSize(34, 34);
    QTest::newRow("color") << "color" << QSize(34, 34);
    QTest::newRow("undo") << "undo" << QSize(34, 34);
    QTest::newRow("text") << "text" << QSize(22, 22);     // imgmoji, 24 x 24
    QTest::newRow("select") << "select" << QSize(22, 22); // imgcopy, 24 x 24
    QTest::newRow("left") << "left" << QSize(32, 30);     // imgleft, 34 x 32
    QTest::newRow("right") << "right" << QSize(32, 30);   // imgright, 34 x 32
}

void tst_icons::icon() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QString path = QStringLiteral(":/icons/%1.png").arg(name);
    QImage img(path);
    QVERIFY2(!img.isNull(), qPrintable(path + " is not in the resources"));
    QCOMPARE(img.size(), size);

    // Not blank: mostly opaque, several clearly different colours, and a
    // real drawing (dark outline pixels and light background pixels both).
    img = img.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, dark = 0, light = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 250) continue;
            ++opaque;
            colours.insert(c & 0xF0F0F0); // ignore antialiasing shades
            const int grey = qGray(c);
            if (grey < 96) ++dark;
            if (grey > 200) ++light;
        }
    const int area = size.width() * size.height();
    QVERIFY2(opaque > area / 2, qPrintable(QStringLiteral("%1 opaque of %2").arg(opaque).arg(area)));
    QVERIFY2(colours.size() >= 3, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    QVERIFY2(dark >= area / 30, qPrintable(QStringLiteral("%1 dark pixels").arg(dark)));
    QVERIFY2(light >= area / 10, qPrintable(QStringLiteral("%1 light pixels").arg(light)));
}

void tst_icons::variantsDifferFromTheirTools_data() {
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("variant");
    QTest::newRow("road") << "tool2" << "roadfree";
    QTest::newRow("river") << "tool4" << "riverstraight";
    QTest::newRow("eraser") << "tool9" << "erasersquare";
    QTest::newRow("arrows") << "left" << "right";
}

// A right-click variant swaps the tool's picture: the two must
// differ in a clear share of their pixels, not by a shade.
void tst_icons::variantsDifferFromTheirTools() {
    QFETCH(QString, normal);
    QFETCH(QString, variant);
    const QImage a = QImage(QStringLiteral(":/icons/%1.png").arg(normal)).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QStringLiteral(":/icons/%1.png").arg(variant)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 96) ++differ;
        }
    const int area = a.width() * a.height();
    QVERIFY2(differ >= area / 10, qPrintable(QStringLiteral("only %1 of %2 pixels differ").arg(differ).arg(area)));
}

QTEST_GUILESS_MAIN(tst_icons)
#include "tst_icons.moc"
