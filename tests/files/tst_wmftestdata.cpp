// Metafiles from other programs: each opens at the size its header gives and shows the same
// picture, checked coarsely by the colours of regions one can see in it and by where its ink is.
#include "files/WmfPlayer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>

namespace {

// The folder is the "wmf" subfolder of the one named by SHARED_TESTDATA, read on every call, so
// folderIsThere checks the same path that every other test reads from.
QDir dataDir() {
    return QDir(qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf"));
}

// A file that cannot be opened gives no image; otherwise whatever playWmf returns for its bytes is
// passed on unchanged.
std::optional<QImage> open(const QString& name) {
    QFile f(dataDir().filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return playWmf(f.readAll());
}

using Test = std::function<bool(QRgb)>;
// Each test is a coarse band on the 0–255 channels so that near colours still pass: (200, 60, 60)
// counts as red, (170, 60, 60) does not.
const Test isRed = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; };
// Relative rather than absolute, so dark and light ends of a gradient both pass: (40, 40, 101) and
// (150, 150, 211) are both blueish.
const Test isBlueish = [](QRgb c) { return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60; };
const Test isCyan = [](QRgb c) { return qRed(c) < 100 && qGreen(c) > 180 && qBlue(c) > 180; };
const Test isMagenta = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) > 200; };
const Test isPink = [](QRgb c) {
    return qRed(c) > 220 && qGreen(c) > 100 && qGreen(c) < 200 && qBlue(c) > 100 && qBlue(c) < 200;
};
const Test isMaroon = [](QRgb c) {
    return qRed(c) > 100 && qRed(c) < 160 && qGreen(c) < 40 && qBlue(c) < 40;
};
const Test isBlack = [](QRgb c) { return qGray(c) < 50; };
// qGray weights the channels; below 128 takes in the mid greys along the edges of strokes as well
// as the black, which isBlack (below 50) does not.
const Test isDark = [](QRgb c) { return qGray(c) < 128; };

// The share of pixels passing a test in a part of the picture given in fractions of its size.
double share(const QImage& img, QRectF part, const Test& test) {
    // Fractions become pixels by truncation: (0.15, 0.1, 0.7, 0.3) on 600×300 gives x 90, y 30,
    // 420×90. Width and height are kept at one or more, so a tiny part still samples a pixel and
    // the division never has zero below it.
    const QRect r(int(part.x() * img.width()), int(part.y() * img.height()),
                  std::max(1, int(part.width() * img.width())),
                  std::max(1, int(part.height() * img.height())));
    qint64 hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += test(img.pixel(x, y));
    // The pixel count is formed in 64 bits.
    return double(hits) / (qint64(r.width()) * r.height());
}

// Bounding box of every pixel that is not opaque white, so a transparent pixel also counts as ink;
// a picture with no ink gives an empty rectangle.
QRect ink(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != 0xFFFFFFFF) box |= QRect(x, y, 1, 1);
    return box;
}

// part is in fractions of the picture's size; test points at one of the tests above, which outlive
// every row; atLeast is the lowest share that passes.
struct Region {
    QRectF part;
    const Test* test;
    double atLeast;
};

} // namespace

// Needed so QList<Region> can be a data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Region)

class TestWmfTestdata : public QObject {
    Q_OBJECT
private slots:
    void folderIsThere();
    void everyFileOpens();
    void pictures_data();
    void pictures();
};

// A missing folder is a failure: without it nothing else here means anything.
void TestWmfTestdata::folderIsThere() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("SHARED_TESTDATA"), "SHARED_TESTDATA is not set");
    QVERIFY2(dataDir().exists(), qPrintable(dataDir().path()));
    // The table in pictures_data names twelve files, so fewer means at least one row cannot pass.
    QVERIFY(dataDir().entryList({QStringLiteral("*.wmf")}, QDir::Files).size() >= 12);
}

// Every file, including ones added later: opens, sensible size, something drawn, some white left.
void TestWmfTestdata::everyFileOpens() {
    const QStringList files = dataDir().entryList({QStringLiteral("*.wmf")}, QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        const auto img = open(name);
        QVERIFY2(img, qPrintable(name));
        QVERIFY2(img->width() >= 16 && img->height() >= 16, qPrintable(name));
        const QRect box = ink(*img);
        QVERIFY2(!box.isEmpty(), qPrintable(name));
        // Catches a picture that came out almost wholly dark, which the ink check alone would
        // accept.
        QVERIFY2(share(*img, {0, 0, 1, 1}, isDark) < 0.9, qPrintable(name));
    }
}

void TestWmfTestdata::pictures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>(
        "size"); // frame and units per inch of the placeable header at 96 per inch
    QTest::addColumn<QRectF>("inkAtLeast"); // the drawn pixels reach at least this far out
    QTest::addColumn<QList<Region>>("regions");

    QTest::newRow("Eg: red title on a blue gradient")
        << "Eg.wmf" << QSize(600, 300) << QRectF(0.02, 0.02, 0.96, 0.96)
        << QList<Region>{{{0.15, 0.1, 0.7, 0.3}, &isRed, 0.2},
                         {{0, 0, 0.05, 1}, &isBlueish, 0.9},
                         {{0.2, 0.75, 0.55, 0.1}, &isDark, 0.04}};
    QTest::newRow("ant: a red ant") << "ant.wmf" << QSize(211, 137) << QRectF(0.1, 0.15, 0.8, 0.7)
                                    << QList<Region>{{{0, 0, 1, 1}, &isRed, 0.15}};
    QTest::newRow("arrow01: pink arrow with a black shadow")
        << "arrow01.wmf" << QSize(169, 158) << QRectF(0.05, 0.05, 0.9, 0.9)
        << QList<Region>{{{0.45, 0.35, 0.1, 0.1}, &isPink, 0.8}, {{0, 0, 1, 1}, &isBlack, 0.03}};
    QTest::newRow("fjftest: shapes, a pie in its quarter")
        << "fjftest.wmf" << QSize(794, 1123) << QRectF(0.05, 0.05, 0.8, 0.8)
        << QList<Region>{{{0.14, 0.1, 0.08, 0.05}, &isMagenta, 0.8},
                         {{0.15, 0.3, 0.3, 0.15}, &isBlueish, 0.9},
                         {{0.72, 0.42, 0.1, 0.15}, &isCyan, 0.8},
                         {{0.67, 0.76, 0.08, 0.08}, &isMaroon, 0.9}};
    // Each formula row gets the same expected ink reach and the same small dark share; only the
    // name and size differ.
    for (const auto& [name, w, h] :
         {std::tuple{"formula1.wmf", 222, 41}, std::tuple{"formula2.wmf", 175, 61},
          std::tuple{"formula3.wmf", 656, 58}, std::tuple{"formula4.wmf", 245, 70}})
        QTest::newRow(name) << name << QSize(w, h) << QRectF(0.1, 0.2, 0.8, 0.6)
                            << QList<Region>{{{0, 0, 1, 1}, &isDark, 0.03}};
    // Without a placeable header: the window extent is the size.
    QTest::newRow("p0000001: formula without a frame")
        << "p0000001.wmf" << QSize(4800, 1792) << QRectF(0.05, 0.2, 0.9, 0.6)
        << QList<Region>{{{0, 0, 1, 1}, &isDark, 0.02}};
    QTest::newRow("p0000016: formula without a frame")
        << "p0000016.wmf" << QSize(8192, 608) << QRectF(0.05, 0.2, 0.9, 0.6)
        << QList<Region>{{{0, 0, 1, 1}, &isDark, 0.02}};
    QTest::newRow("sample: skier in red with cyan skis")
        << "sample.wmf" << QSize(302, 271) << QRectF(0.05, 0.05, 0.9, 0.9)
        << QList<Region>{{{0.3, 0.25, 0.4, 0.3}, &isRed, 0.15},
                         {{0, 0.75, 1, 0.25}, &isCyan, 0.05}};
    QTest::newRow("sample2: black shuttle")
        << "sample2.wmf" << QSize(300, 129) << QRectF(0.05, 0.1, 0.9, 0.8)
        << QList<Region>{{{0.2, 0.5, 0.4, 0.1}, &isBlack, 0.9}};
}

void TestWmfTestdata::pictures() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QRectF, inkAtLeast);
    QFETCH(QList<Region>, regions);
    const auto img = open(file);
    QVERIFY(img);
    // QCOMPARE ends the row on a mismatch, so the later fractions are always scaled to the size
    // the picture really has.
    QCOMPARE(img->size(), size);
    const QRect box = ink(*img);
    // For Eg, 600×300 with (0.02, 0.02, 0.96, 0.96) gives (12, 6, 576, 288): the ink must come
    // within 12 pixels of the left and right edges and 6 of the top and bottom.
    const QRect inner(int(inkAtLeast.x() * size.width()), int(inkAtLeast.y() * size.height()),
                      int(inkAtLeast.width() * size.width()),
                      int(inkAtLeast.height() * size.height()));
    QVERIFY2(box.contains(inner), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                 .arg(box.x())
                                                 .arg(box.y())
                                                 .arg(box.width())
                                                 .arg(box.height())));
    for (const Region& r : regions) {
        // Regions are checked in order and the first one below its share ends the row, naming its
        // share and corner.
        const double s = share(*img, r.part, *r.test);
        QVERIFY2(
            s >= r.atLeast,
            qPrintable(QStringLiteral("share %1 in %2,%3").arg(s).arg(r.part.x()).arg(r.part.y())));
    }
}

QTEST_MAIN(TestWmfTestdata)
#include "tst_wmftestdata.moc"
