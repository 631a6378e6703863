// Opening pictures from outside: the BMP suite's good files against an independent
// decoder, its questionable and bad files defined or refused, headers that would
// allocate without bound, and real GIF and JPEG files.
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "support/TestBasics.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

namespace {

QString suite(const QString& folder) {
    return qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/bmpsuite/") + folder;
}

QStringList suiteFiles(const QString& folder) {
    const QDir dir(suite(folder));
    return dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

// ImageMagick's decode of a file as 8-bit RGB, the independent reference.
QImage referenceDecode(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("convert"),
            {path, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QImage img;
    img.loadFromData(p.readAllStandardOutput(), "PPM");
    return img.convertToFormat(QImage::Format_RGB32);
}

// Runs ImageMagick to make a test picture; false when it failed.
bool magick(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("convert"), args);
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

int maxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// The 54-byte header of a BMP declaring a size and a compression, with few bytes after.
QByteArray bmpHeader(qint32 w, qint32 h, quint16 bpp, quint32 compression, int tail) {
    QByteArray b(54 + (bpp <= 8 ? 4 << bpp : 0) + tail, '\0');
    auto* p = reinterpret_cast<uchar*>(b.data());
    p[0] = 'B';
    p[1] = 'M';
    qToLittleEndian<quint32>(quint32(b.size()), p + 2);
    qToLittleEndian<quint32>(quint32(54 + (bpp <= 8 ? 4 << bpp : 0)), p + 10);
    qToLittleEndian<quint32>(40, p + 14);
    qToLittleEndian<qint32>(w, p + 18);
    qToLittleEndian<qint32>(h, p + 22);
    qToLittleEndian<quint16>(1, p + 26);
    qToLittleEndian<quint16>(bpp, p + 28);
    qToLittleEndian<quint32>(compression, p + 30);
    return b;
}

} // namespace

class TestPictureLoad : public QObject {
    Q_OBJECT
private slots:
    void goodFilesMatchReference_data();
    void goodFilesMatchReference();
    void otherFilesAreDefinedOrRefused_data();
    void otherFilesAreDefinedOrRefused();
    void headersBeyondLimitsAreRefused_data();
    void headersBeyondLimitsAreRefused();
    void realPicturesOpen_data();
    void realPicturesOpen();
    void onlyRegularFilesAreRead();
};

void TestPictureLoad::goodFilesMatchReference_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("tolerance");
    const QStringList files = suiteFiles(QStringLiteral("g"));
    QVERIFY2(files.size() > 20, "the shared test pictures (../shared/testdata) are required");
    for (const QString& f : files) {
        // 16-bit channels widen to 8 bits by a rule the format leaves open (bit
        // copying or scaling); everything else is exact.
        const int tolerance = f.startsWith(QStringLiteral("rgb16")) ? 7 : 0;
        QTest::newRow(qPrintable(f)) << suite(QStringLiteral("g/")) + f << tolerance;
    }
}

void TestPictureLoad::goodFilesMatchReference() {
    QFETCH(QString, path);
    QFETCH(int, tolerance);
    const auto img = picturefile::load(path);
    QVERIFY(img);
    const QImage ref = referenceDecode(path);
    QVERIFY2(!ref.isNull(), "ImageMagick's convert is needed for the reference decode");
    QCOMPARE(img->size(), ref.size());
    QVERIFY2(maxChannelDifference(*img, ref) <= tolerance,
             qPrintable(QStringLiteral("differs by %1").arg(maxChannelDifference(*img, ref))));
}

void TestPictureLoad::otherFilesAreDefinedOrRefused_data() {
    QTest::addColumn<QString>("path");
    for (const QString& folder : {QStringLiteral("q"), QStringLiteral("b")}) {
        const QStringList files = suiteFiles(folder);
        QVERIFY2(!files.isEmpty(), "the shared test pictures (../shared/testdata) are required");
        for (const QString& f : files)
            QTest::addRow("%s/%s", qPrintable(folder), qPrintable(f)) << suite(folder + u'/') + f;
    }
}

void TestPictureLoad::otherFilesAreDefinedOrRefused() {
    QFETCH(QString, path);
    const auto first = picturefile::load(path);
    const auto second = picturefile::load(path);
    QCOMPARE(bool(first), bool(second));
    if (!first) return;
    QVERIFY(picturelimits::pictureAllowed(first->size()));
    QCOMPARE(first->format(), QImage::Format_RGB32);
    // No pixel depends on what the heap held: two loads agree to the bit.
    QCOMPARE(*first, *second);
}

void TestPictureLoad::headersBeyondLimitsAreRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    // A few bytes of run-length data declaring a huge picture.
    QTest::newRow("RLE8 5700 x 5700 in 64 bytes") << bmpHeader(5700, 5700, 8, 1, 8) << false;
    QTest::newRow("8193 wide") << bmpHeader(8193, 1, 24, 0, 8193 * 3 + 1) << false;
    QTest::newRow("8192 x 8193") << bmpHeader(8192, 8193, 8, 1, 8) << false;
    QTest::newRow("negative width") << bmpHeader(-5, 5, 24, 0, 100) << false;
    // Within the limits a truncated file opens, its missing rows white.
    QTest::newRow("8192 x 2, truncated") << bmpHeader(8192, 2, 24, 0, 30) << true;
}

void TestPictureLoad::headersBeyondLimitsAreRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    const auto img = picturefile::decode(bytes);
    QCOMPARE(bool(img), opens);
    if (img) {
        QCOMPARE(img->size(), QSize(8192, 2));
        // The top row lies at the end of the (bottom-up) data the file lacks.
        QCOMPARE(countPixels(*img, 0xFFFFFF, QRect(0, 0, 8192, 1)), 8192);
    }
}

void TestPictureLoad::realPicturesOpen_data() {
    QTest::addColumn<QString>("kind");
    for (const char* k : {"gif", "gif transparent", "jpeg baseline", "jpeg progressive",
                          "jpeg named .bmp", "jpeg turned by EXIF"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

void TestPictureLoad::realPicturesOpen() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // A 40 x 20 picture: red left half, blue right half, a green 4 x 4 square at (2, 2).
    QImage src(40, 20, QImage::Format_RGB32);
    src.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            src.setPixel(x, y, qRgb(0, 0, 255));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            src.setPixel(x, y, qRgb(0, 255, 0));
    const QString ppm = dir.filePath(QStringLiteral("src.ppm"));
    QVERIFY(src.save(ppm, "PPM"));
    QString path;
    QSize expectedSize(40, 20);
    int tolerance = 0;
    bool turned = false, transparent = false;
    if (kind == QStringLiteral("gif")) {
        path = dir.filePath(QStringLiteral("map.gif"));
        QVERIFY(magick({ppm, path}));
    } else if (kind == QStringLiteral("gif transparent")) {
        path = dir.filePath(QStringLiteral("map.gif"));
        QVERIFY(magick({ppm, QStringLiteral("-transparent"), QStringLiteral("blue"), path}));
        transparent = true;
    } else if (kind == QStringLiteral("jpeg turned by EXIF")) {
        path = dir.filePath(QStringLiteral("map.jpg"));
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        QVERIFY(src.save(&buf, "JPEG", 95));
        // An EXIF block right after the start marker: orientation 6, a quarter turn right.
        const char exif[] = "\xFF\xE1\x00\x22"
                            "Exif\0\0"
                            "II*\0\x08\0\0\0"
                            "\x01\0"
                            "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
                            "\0\0\0\0";
        QByteArray jpeg = buf.data();
        jpeg.insert(2, QByteArray(exif, sizeof(exif) - 1));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
        f.close();
        expectedSize = QSize(20, 40);
        tolerance = 40;
        turned = true;
    } else {
        path = dir.filePath(kind.contains(QStringLiteral(".bmp")) ? QStringLiteral("map.bmp")
                                                                  : QStringLiteral("map.jpg"));
        QImageWriter w(path, "jpeg");
        w.setQuality(95);
        w.setProgressiveScanWrite(kind.contains(QStringLiteral("progressive")));
        QVERIFY(w.write(src));
        tolerance = 40;
    }
    const auto img = picturefile::load(path);
    QVERIFY(img);
    QCOMPARE(img->size(), expectedSize);
    auto near = [&](QPoint at, QRgb want) {
        const QRgb got = img->pixel(at);
        return std::abs(qRed(got) - qRed(want)) <= tolerance &&
               std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
               std::abs(qBlue(got) - qBlue(want)) <= tolerance;
    };
    // Turned a quarter right: the source's top-left corner lands at the top right.
    const QPoint green = turned ? QPoint(16, 3) : QPoint(3, 3);
    const QPoint red = turned ? QPoint(10, 12) : QPoint(10, 12);
    const QPoint blue = turned ? QPoint(10, 30) : QPoint(30, 10);
    QVERIFY(near(green, qRgb(0, 255, 0)));
    QVERIFY(near(red, qRgb(255, 0, 0)));
    QVERIFY(near(blue, transparent ? qRgb(255, 255, 255) : qRgb(0, 0, 255)));
}

void TestPictureLoad::onlyRegularFilesAreRead() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.bmp"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Would block forever if it were opened for reading.
    QVERIFY(!picturefile::load(fifo));
    QVERIFY(!picturefile::load(dir.path()));
    QVERIFY(!picturefile::load(QStringLiteral("/dev/zero")));
}

QTEST_MAIN(TestPictureLoad)
#include "tst_pictureload.moc"
