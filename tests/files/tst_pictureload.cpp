// Opening pictures from outside: the BMP suite's good files against an independent
// decoder, its questionable and bad files defined or refused, headers that would
// allocate without bound, 16-bit colours at full intensity, real GIF and JPEG files,
// pictures larger than the canvas kept to what it holds, a progressive JPEG of
// thousands of scans, and files that are not plain files.
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "support/HostileFiles.h"
#include "support/TestBasics.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <QElapsedTimer>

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

// An uncompressed 16-bit BMP, one row of the given pixels; with masks given the
// pixels are packed by them (BI_BITFIELDS), else as 5-5-5.
QByteArray bmp16(const QList<quint16>& pixels, const QList<quint32>& masks = {}) {
    const int w = int(pixels.size());
    const int stride = (w * 2 + 3) & ~3;
    const int offset = 54 + int(masks.size()) * 4;
    QByteArray b = bmpHeader(w, 1, 16, masks.isEmpty() ? 0 : 3, 0);
    auto* p = reinterpret_cast<uchar*>(b.data());
    qToLittleEndian<quint32>(quint32(offset), p + 10);
    for (quint32 m : masks)
        b.append(reinterpret_cast<const char*>(&m), 4); // little-endian machine
    QByteArray row(stride, '\0');
    for (int x = 0; x < w; ++x)
        qToLittleEndian<quint16>(pixels[x], reinterpret_cast<uchar*>(row.data()) + 2 * x);
    b += row;
    qToLittleEndian<quint32>(quint32(b.size()), reinterpret_cast<uchar*>(b.data()) + 2);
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
    void sixteenBitColoursAreFull_data();
    void sixteenBitColoursAreFull();
    void largerThanTheCanvas_data();
    void largerThanTheCanvas();
    void scanBombIsRefused_data();
    void scanBombIsRefused();
    void onlyRegularFilesAreRead_data();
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
    QTest::newRow("JPEG 8193 wide") << hostilefiles::plainJpeg(QSize(8193, 8), false) << false;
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

// Five and six bits widened by repeating their top bits: full intensity is 255.
void TestPictureLoad::sixteenBitColoursAreFull_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QRgb>>("colours");
    const QList<quint32> rgb565{0xF800, 0x07E0, 0x001F};
    QTest::newRow("5-5-5") << bmp16({0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x4210})
                           << QList<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                          qRgb(0, 0, 255), qRgb(132, 132, 132)};
    QTest::newRow("5-6-5") << bmp16({0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410}, rgb565)
                           << QList<QRgb>{qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                          qRgb(0, 0, 255), qRgb(132, 130, 132)};
}

void TestPictureLoad::sixteenBitColoursAreFull() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QRgb>, colours);
    const auto img = picturefile::decode(file);
    QVERIFY(img);
    QCOMPARE(img->size(), QSize(int(colours.size()), 1));
    for (int x = 0; x < colours.size(); ++x)
        QCOMPARE(img->pixel(x, 0), colours[x] | 0xFF000000);
}

// Only the part the canvas can hold is decoded, pixel for pixel from the top-left
// (a map), or the whole picture reduced (a photo).
void TestPictureLoad::largerThanTheCanvas_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("fit");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("size");
    const int crop = int(picturefile::Fit::Crop), reduce = int(picturefile::Fit::Reduce);
    const QByteArray rle = hostilefiles::rleBmp(QSize(8192, 8192));
    QTest::newRow("8192 x 8192 run-length BMP")
        << rle << crop << QSize(4096, 4096) << QSize(8192, 8192);
    const QByteArray jpeg = hostilefiles::plainJpeg(QSize(6000, 2000), false);
    QTest::newRow("6000 x 2000 JPEG, map")
        << jpeg << crop << QSize(4096, 2000) << QSize(6000, 2000);
    QTest::newRow("6000 x 2000 JPEG, photo")
        << jpeg << reduce << QSize(3750, 1250) << QSize(3750, 1250);
    const QByteArray progressive = hostilefiles::plainJpeg(QSize(5000, 300), true);
    QTest::newRow("5000 x 300 progressive JPEG, map")
        << progressive << crop << QSize(4096, 300) << QSize(5000, 300);
}

void TestPictureLoad::largerThanTheCanvas() {
    QFETCH(QByteArray, file);
    QFETCH(int, fit);
    QFETCH(QSize, image);
    QFETCH(QSize, size);
    picturefile::Options options;
    options.keep = picturelimits::kMaxCanvas;
    options.fit = picturefile::Fit(fit);
    const auto p = picturefile::decode(file, options);
    QVERIFY(p);
    QCOMPARE(p->image.size(), image);
    QCOMPARE(p->size, size);
    QCOMPARE(p->image.format(), QImage::Format_RGB32);
    if (file.startsWith("BM")) {
        // The run-length bands: colour by (x + y) / 255, rows stored bottom first.
        const QRgb table[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
        for (QPoint at : {QPoint(0, 0), QPoint(4095, 0), QPoint(100, 4095), QPoint(3000, 2000)}) {
            const int stored = 8191 - at.y();
            const int run = at.x() / 255 * 255;
            QCOMPARE(p->image.pixel(at), table[((run + stored) / 255) % 4]);
        }
    } else {
        // The picture's grey-blue, everywhere (no white left unset).
        QCOMPARE(countPixels(p->image, 0xFFFFFF), 0);
    }
}

// Every scan of a progressive JPEG is another pass over the picture; beyond a sane
// number the file is refused as it is read, long before the passes add up.
void TestPictureLoad::scanBombIsRefused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("opens");
    QTest::newRow("4096 wide, 10 000 scans")
        << hostilefiles::jpegScanBomb(4096, 64, 10000) << false;
    QTest::newRow("5784 wide, 10 000 scans")
        << hostilefiles::jpegScanBomb(5784, 64, 10000) << false;
    QTest::newRow("100 scans") << hostilefiles::jpegScanBomb(640, 64, 100) << true;
}

void TestPictureLoad::scanBombIsRefused() {
    QFETCH(QByteArray, file);
    QFETCH(bool, opens);
    QVERIFY(!file.isEmpty());
    QTemporaryDir dir;
    const QString path = hostilefiles::write(dir.path(), QStringLiteral("bomb.jpg"), file);
    QCOMPARE(bool(picturefile::load(path)), opens);
}

// Files that are not plain files are refused as they are opened: nothing waits on a
// pipe, reads a device or the process's own memory.
void TestPictureLoad::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind :
         {"named pipe", "link to a named pipe", "folder", "/dev/zero", "/proc/self/mem",
          "/proc/self/pagemap", "/proc/self/maps", "/sys/kernel/mm/transparent_hugepage/enabled"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestPictureLoad::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = hostilefiles::notPlainFile(dir.path(), kind, QStringLiteral("map.bmp"));
    QVERIFY(!path.isEmpty());
    QElapsedTimer t;
    t.start();
    // Would block forever, or read without end, if it were opened for reading.
    QVERIFY(!picturefile::load(path));
    QVERIFY2(t.elapsed() < 5000, "refused at once");
}

QTEST_MAIN(TestPictureLoad)
#include "tst_pictureload.moc"
