// What the clipboard's bytes become: the format a picture is fetched in, chosen
// among those the holder announces; a picture read from what it sends, refused
// by its header alone when its size is over the limits; and the size told by
// the first pieces of a picture that arrives in pieces.
#include "platform/ClipboardPicture.h"
#include "support/TestBasics.h"

#include <QBuffer>
#include <QtTest>

namespace {

QByteArray encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

// The header of a 24-bit BMP file of this size, with no pixels after it.
QByteArray bmpHeaderOnly(qint32 width, qint32 height) {
    QByteArray h(54, '\0');
    auto put = [&](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            h[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    h[0] = 'B';
    h[1] = 'M';
    put(2, 54, 4);  // file size, as a writer that never finished would leave it
    put(10, 54, 4); // pixels start
    put(14, 40, 4); // info header size
    put(18, quint32(width), 4);
    put(22, quint32(height), 4);
    put(26, 1, 2);  // planes
    put(28, 24, 2); // bits per pixel
    return h;
}

} // namespace

class TestClipboardPicture : public QObject {
    Q_OBJECT
private slots:
    void formatToFetch_data();
    void formatToFetch();
    void read_data();
    void read();
    void sizeFromFirstPieces_data();
    void sizeFromFirstPieces();
};

void TestClipboardPicture::formatToFetch_data() {
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("fetched");
    QTest::newRow("nothing") << QStringList() << QString();
    QTest::newRow("text and files")
        << QStringList{"TARGETS", "text/plain", "text/uri-list"} << QString();
    QTest::newRow("a browser's PNG among text")
        << QStringList{"TARGETS", "text/html", "image/png"} << "image/png";
    QTest::newRow("PNG before JPEG whatever the order")
        << QStringList{"image/jpeg", "image/png", "image/bmp"} << "image/png";
    QTest::newRow("BMP before Qt's own")
        << QStringList{"application/x-qt-image", "image/bmp"} << "image/bmp";
    QTest::newRow("Qt's own in this program")
        << QStringList{"application/x-qt-image"} << "application/x-qt-image";
    QTest::newRow("another readable picture")
        << QStringList{"image/x-portable-pixmap"} << "image/x-portable-pixmap";
    QTest::newRow("a picture we cannot read") << QStringList{"image/x-unheard-of"} << QString();
}

void TestClipboardPicture::formatToFetch() {
    QFETCH(QStringList, announced);
    QFETCH(QString, fetched);
    QCOMPARE(ClipboardPicture::formatToFetch(announced), fetched);
}

void TestClipboardPicture::read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("decoded");
    const QImage small = noisePicture(QSize(7, 5));
    using R = ClipboardPicture::Result;
    QTest::newRow("PNG") << encoded(small, "PNG") << int(R::Picture) << QSize(7, 5) << true;
    QTest::newRow("BMP") << encoded(small, "BMP") << int(R::Picture) << QSize(7, 5) << true;
    QTest::newRow("not a picture")
        << QByteArray("<html>hello</html>") << int(R::NoPicture) << QSize() << false;
    QTest::newRow("nothing sent") << QByteArray() << int(R::NoPicture) << QSize() << false;
    QTest::newRow("a real PNG one pixel too wide")
        << encoded(QImage(8193, 2, QImage::Format_Mono), "PNG") << int(R::Picture) << QSize(8193, 2)
        << false;
    // Decoding this would fail for want of pixels: its header alone refuses it.
    QTest::newRow("header of a huge BMP, no pixels")
        << bmpHeaderOnly(30000, 20) << int(R::Picture) << QSize(30000, 20) << false;
}

void TestClipboardPicture::read() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QSize, size);
    QFETCH(bool, decoded);
    const ClipboardPicture p = ClipboardPicture::read(bytes);
    QCOMPARE(int(p.result), result);
    QCOMPARE(p.size, size);
    QCOMPARE(!p.image.isNull(), decoded);
    QCOMPARE(p.tooLarge(), result == int(ClipboardPicture::Result::Picture) && !decoded);
    if (decoded) QCOMPARE(p.image.size(), size);
}

void TestClipboardPicture::sizeFromFirstPieces_data() {
    QTest::addColumn<QByteArray>("whole");
    QTest::addColumn<int>("firstBytes");
    QTest::addColumn<QSize>("size"); // invalid: not told yet
    const QByteArray png = encoded(noisePicture(QSize(300, 200)), "PNG");
    const QByteArray bmp = encoded(noisePicture(QSize(30, 20)), "BMP");
    QTest::newRow("PNG, a first piece") << png << 4096 << QSize(300, 200);
    QTest::newRow("PNG, its signature only") << png << 8 << QSize();
    QTest::newRow("BMP, its headers") << bmp << 54 << QSize(30, 20);
    QTest::newRow("BMP, its file header only") << bmp << 14 << QSize();
}

void TestClipboardPicture::sizeFromFirstPieces() {
    QFETCH(QByteArray, whole);
    QFETCH(int, firstBytes);
    QFETCH(QSize, size);
    QCOMPARE(ClipboardPicture::sizeFromHeader(whole.left(firstBytes)), size);
}

QTEST_MAIN(TestClipboardPicture)
#include "tst_clipboardpicture.moc"
