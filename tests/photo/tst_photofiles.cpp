// Real photo files opened by the photo window: baseline, progressive and CMYK
// JPEGs, one a phone stored sideways (EXIF orientation 6), a truncated one, and
// files that are not photos at all (a named pipe, a folder, /proc). All are made
// here: Qt writes the first two, libjpeg the CMYK one, and the EXIF block is put in
// by hand.
#include "support/TestBasics.h"

#include "editor/MapEditor.h"
#include "photo/PhotoEditor.h"
#include "photo/PhotoFile.h"
#include "support/HostileFiles.h"
#include "support/ScriptedServices.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <cstdio>

namespace {

// Left half red, right half blue: which way up the photo came out shows.
QImage halves(QSize s) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width() / 2; ++x)
            img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

QByteArray qtJpeg(const QImage& img, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return bytes;
}

// A CMYK JPEG with the Adobe marker, its inks stored inverted as image programs do.
QByteArray cmykJpeg(const QImage& img) {
    return hostilefiles::libjpeg(img.size(), false, 95, true, [&img](int y, unsigned char* row) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Plain RGB to CMYK with no black, then inverted.
            row[size_t(x) * 4 + 0] = uchar(qRed(p));
            row[size_t(x) * 4 + 1] = uchar(qGreen(p));
            row[size_t(x) * 4 + 2] = uchar(qBlue(p));
            row[size_t(x) * 4 + 3] = 255;
        }
    });
}

// An EXIF block saying "turn 90 degrees clockwise to show" (orientation 6), put
// right after the start marker.
QByteArray withOrientation6(QByteArray jpeg) {
    const QByteArray tiff = QByteArray("II*\0", 4) + QByteArray("\x08\0\0\0", 4) +
                            QByteArray("\x01\0", 2) + // one entry
                            QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12) +
                            QByteArray("\0\0\0\0", 4); // no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(body.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
    jpeg.insert(2, app1);
    return jpeg;
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

} // namespace

class TestPhotoFiles : public QObject {
    Q_OBJECT
private slots:
    void opensUpright_data();
    void opensUpright();
    void truncatedFileNeverCrashes_data();
    void truncatedFileNeverCrashes();
    void notAPhotoFile_data();
    void notAPhotoFile();
};

void TestPhotoFiles::opensUpright_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("turned"); // red on top instead of on the left
    const QImage img = halves(QSize(80, 40));
    QTest::newRow("baseline") << qtJpeg(img, false) << QSize(80, 40) << false;
    QTest::newRow("progressive") << qtJpeg(img, true) << QSize(80, 40) << false;
    QTest::newRow("CMYK") << cmykJpeg(img) << QSize(80, 40) << false;
    QTest::newRow("EXIF orientation 6")
        << withOrientation6(qtJpeg(img, false)) << QSize(40, 80) << true;
}

void TestPhotoFiles::opensUpright() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(bool, turned);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    const auto photo = photofile::load(path);
    QVERIFY(photo);
    QCOMPARE(photo->size(), size);
    QCOMPARE(photo->format(), QImage::Format_RGB32);
    const QPoint redAt = turned ? QPoint(20, 10) : QPoint(10, 20);
    const QPoint blueAt = turned ? QPoint(20, 70) : QPoint(70, 20);
    QVERIFY2(near(photo->pixel(redAt), qRgb(255, 0, 0)),
             qPrintable(QString::number(photo->pixel(redAt), 16)));
    QVERIFY2(near(photo->pixel(blueAt), qRgb(0, 0, 255)),
             qPrintable(QString::number(photo->pixel(blueAt), 16)));
}

void TestPhotoFiles::truncatedFileNeverCrashes_data() {
    QTest::addColumn<QByteArray>("file");
    const QImage img = halves(QSize(160, 120));
    const QByteArray baseline = qtJpeg(img, false);
    const QByteArray progressive = qtJpeg(img, true);
    QTest::newRow("baseline cut in half") << baseline.left(baseline.size() / 2);
    QTest::newRow("progressive cut in half") << progressive.left(progressive.size() / 2);
    QTest::newRow("header only") << baseline.left(200);
}

// Fails silently or gives the decoded part at the photo's full size.
void TestPhotoFiles::truncatedFileNeverCrashes() {
    QFETCH(QByteArray, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.jpg"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    const auto photo = photofile::load(path);
    if (photo) {
        QCOMPARE(photo->size(), QSize(160, 120));
        QVERIFY(near(photo->pixel(10, 5), qRgb(255, 0, 0)));
    }
}

void TestPhotoFiles::notAPhotoFile_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"named pipe", "folder", "/proc/self/mem", "/dev/zero"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Chosen in the photo window, they change nothing, at once: a pipe with no writer
// once held the window for ever.
void TestPhotoFiles::notAPhotoFile() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = hostilefiles::notPlainFile(dir.path(), kind, QStringLiteral("photo.jpg"));
    QVERIFY(!path.isEmpty());
    QElapsedTimer t;
    t.start();
    QVERIFY(!photofile::load(path));

    ScriptedServices services;
    MapEditor map(services);
    map.startValues();
    PhotoEditor photo(map);
    services.fileAnswers.push_back(path);
    QVERIFY(photo.open());
    QVERIFY(photo.load().wait(5000));
    QVERIFY(!photo.loaded());
    QVERIFY2(t.elapsed() < 5000, qPrintable(QString::number(t.elapsed())));
}

QTEST_MAIN(TestPhotoFiles)
#include "tst_photofiles.moc"
