#include "platform/PictureFile.h"

#include "platform/FileReplacement.h"
#include "platform/PictureLimits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace picturefile {

namespace {

MetafilePlayer& metafilePlayer() {
    static MetafilePlayer player;
    return player;
}

// Windows metafiles: the placeable header's key, or a plain header (type 1 or 2,
// header size 9 words).
bool isMetafile(const QByteArray& b) {
    if (b.size() < 18) return false;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    if (qFromLittleEndian<quint32>(p) == 0x9AC6CDD7u) return true;
    const quint16 type = qFromLittleEndian<quint16>(p);
    return (type == 1 || type == 2) && qFromLittleEndian<quint16>(p + 2) == 9;
}

// A BMP whose decoder may leave pixels unset: run-length compressed data (which
// may stop early or skip), or fewer pixel bytes than its header promises.
bool bmpMayLeaveGaps(const QByteArray& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qint64 offset = qFromLittleEndian<quint32>(p + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(p + 14);
    qint64 w = 0, h = 0, bpp = 0;
    quint32 compression = 0;
    if (headerSize == 12) {
        w = qFromLittleEndian<quint16>(p + 18);
        h = qFromLittleEndian<quint16>(p + 20);
        bpp = qFromLittleEndian<quint16>(p + 24);
    } else {
        if (b.size() < 34) return true;
        w = qFromLittleEndian<qint32>(p + 18);
        h = qAbs(qint64(qFromLittleEndian<qint32>(p + 22)));
        bpp = qFromLittleEndian<quint16>(p + 28);
        compression = qFromLittleEndian<quint32>(p + 30);
    }
    if (compression != 0 && compression != 3 && compression != 6) return true;
    const qint64 stride = ((w * bpp + 31) / 32) * 4;
    return b.size() < offset + stride * h;
}

// A run-length BMP describes at most one run of 255 pixels in two bytes: a file
// declaring far more pixels than its bytes could describe is not a picture, however
// small its header claims it is to allocate.
bool plausibleSize(const QByteArray& b, QSize size) {
    if (b.size() < 34 || b[0] != 'B' || b[1] != 'M') return true;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    if (qFromLittleEndian<quint32>(p + 14) < 40) return true;
    const quint32 compression = qFromLittleEndian<quint32>(p + 30);
    if (compression != 1 && compression != 2) return true;
    return qint64(size.width()) * size.height() <= qint64(b.size()) * 128;
}

// The program's own maps: an uncompressed 24-bit BMP with the plain 40-byte header
// and all its rows, read directly (the common case, and the fastest).
std::optional<QImage> plainBmp24(const QByteArray& b, QSize size) {
    if (b.size() < 54) return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qint64 offset = qFromLittleEndian<quint32>(p + 10);
    const qint32 h = qFromLittleEndian<qint32>(p + 22);
    if (qFromLittleEndian<quint32>(p + 14) != 40 || qFromLittleEndian<quint16>(p + 26) != 1 ||
        qFromLittleEndian<quint16>(p + 28) != 24 || qFromLittleEndian<quint32>(p + 30) != 0 ||
        offset < 54)
        return std::nullopt;
    const int w = size.width(), rows = size.height();
    const qint64 stride = (qint64(w) * 3 + 3) & ~qint64(3);
    if (offset + stride * rows > b.size()) return std::nullopt;
    QImage img(size, QImage::Format_RGB32);
    if (img.isNull()) return std::nullopt;
    for (int y = 0; y < rows; ++y) {
        // Bottom-up unless the height is negative.
        const uchar* src = p + offset + stride * (h > 0 ? rows - 1 - y : y);
        auto* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x, src += 3)
            dst[x] = 0xFF000000u | src[2] << 16 | src[1] << 8 | src[0];
    }
    return img;
}

// Opaque black for palette entries a file uses but does not define.
void completeColourTable(QImage& img) {
    const int entries = img.depth() == 1 ? 2 : img.depth() == 8 ? 256 : 0;
    if (!entries) return;
    QList<QRgb> table = img.colorTable();
    if (table.size() >= entries) return;
    table.resize(entries, qRgb(0, 0, 0));
    img.setColorTable(table);
}

// The one defined form every picture takes: opaque RGB32, anything transparent
// laid on white.
QImage opaqueOnWhite(QImage img) {
    completeColourTable(img);
    if (!img.hasAlphaChannel()) return img.convertToFormat(QImage::Format_RGB32);
    QImage out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = px[x];
            const int clear = 255 - qAlpha(c);
            px[x] = qRgb(qRed(c) + clear, qGreen(c) + clear, qBlue(c) + clear);
        }
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

// Decodes into a buffer filled with one byte value beforehand, so that what the
// decoder leaves unset is known. Null when the decoder fails or would not decode
// into the buffer it was given.
QImage decodeInto(const QByteArray& bytes, QSize size, QImage::Format format, uchar fill) {
    QByteArray copy = bytes; // shared, not copied
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setAutoTransform(true);
    QImage img(size, format);
    if (img.isNull()) return {};
    std::fill(img.bits(), img.bits() + img.sizeInBytes(), fill);
    const uchar* given = img.constBits();
    if (!reader.read(&img) || img.constBits() != given) return {};
    return img;
}

} // namespace

void setMetafilePlayer(MetafilePlayer player) {
    metafilePlayer() = std::move(player);
}

std::optional<QImage> decode(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    if (isMetafile(bytes)) {
        // Metafiles are drawn by their player, not decoded.
        const MetafilePlayer& play = metafilePlayer();
        std::optional<QImage> img = play ? play(bytes) : std::nullopt;
        if (!img || !picturelimits::pictureAllowed(img->size())) return std::nullopt;
        return opaqueOnWhite(*img);
    }

    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setAutoTransform(true);
    // The header's size decides before a single pixel is allocated (a top-down
    // BMP reports a negative height).
    const QSize declared = reader.size();
    if (declared.width() <= 0 || declared.height() == 0 || declared == QSize(-1, -1))
        return std::nullopt;
    const QSize size(declared.width(), qAbs(declared.height()));
    if (!picturelimits::pictureAllowed(size) || !plausibleSize(bytes, size)) return std::nullopt;

    const bool bmp = bytes.startsWith("BM");
    if (bmp) {
        if (auto plain = plainBmp24(bytes, size)) return plain;
    }
    if (!bmp) {
        QImage img = reader.read();
        if (img.isNull() || !picturelimits::pictureAllowed(img.size())) return std::nullopt;
        return opaqueOnWhite(std::move(img));
    }
    // Other BMPs are decoded twice into buffers filled differently: a pixel that
    // differs was never written by the decoder (a run-length stream that stops or
    // skips, rows the file lacks, data read from the wrong place) and comes out white.
    const QImage::Format format = reader.imageFormat();
    if (format == QImage::Format_Invalid) return std::nullopt;
    QImage low = decodeInto(bytes, size, format, 0x00);
    QImage high = decodeInto(bytes, size, format, 0xFF);
    if (low.isNull() || high.isNull() || low.size() != high.size()) {
        // A top-down BMP is decoded into the reader's own buffer: accepted only when
        // the file holds every row.
        if (bmpMayLeaveGaps(bytes)) return std::nullopt;
        QImage img = reader.read();
        if (img.isNull() || img.size() != size) return std::nullopt;
        return opaqueOnWhite(std::move(img));
    }
    QImage out = opaqueOnWhite(std::move(low));
    const QImage other = opaqueOnWhite(std::move(high));
    for (int y = 0; y < out.height(); ++y) {
        auto* a = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (a[x] != b[x]) a[x] = qRgb(255, 255, 255);
    }
    return out;
}

std::optional<QImage> load(const QString& path) {
    // Only regular files: a pipe or a device would block or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() <= 0) return std::nullopt;
    // No picture within the limits needs more bytes than its raw pixels and a header.
    if (info.size() > picturelimits::kMaxPicturePixels * 8 + (1 << 20)) return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return decode(f.readAll());
}

QByteArray bmpBytes(const QImage& image) {
    const QImage img =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const qint64 rowBytes = (qint64(w) * 3 + 3) & ~qint64(3);
    const quint32 dataSize = quint32(rowBytes * h);
    QByteArray out(qsizetype(54 + dataSize), Qt::Uninitialized);
    std::fill(out.data(), out.data() + 54, '\0');
    auto* o = reinterpret_cast<uchar*>(out.data());
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, o + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, o + at); };
    o[0] = 'B';
    o[1] = 'M';
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    put32(22, quint32(h));
    put16(26, 1);
    put16(28, 24);
    put32(30, 0); // uncompressed
    put32(34, dataSize);
    put32(38, 3780); // 96 dpi
    put32(42, 3780);
    // Rows bottom-up, blue-green-red, each padded to four bytes of 0.
    for (int y = 0; y < h; ++y) {
        const auto* px = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        uchar* row = o + 54 + rowBytes * (h - 1 - y);
        std::fill(row + 3 * qint64(w), row + rowBytes, uchar(0));
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            row[3 * x] = uchar(c);
            row[3 * x + 1] = uchar(c >> 8);
            row[3 * x + 2] = uchar(c >> 16);
        }
    }
    return out;
}

namespace {
SaveError saveErrorOf(FileReplacement::Error e) {
    switch (e) {
    case FileReplacement::Error::None:
        return SaveError::None;
    case FileReplacement::Error::ReadOnlyFile:
        return SaveError::ReadOnlyFile;
    case FileReplacement::Error::ReadOnlyFolder:
        return SaveError::ReadOnlyFolder;
    case FileReplacement::Error::DiskFull:
        return SaveError::DiskFull;
    case FileReplacement::Error::NameTooLong:
        return SaveError::NameTooLong;
    case FileReplacement::Error::Other:
        break;
    }
    return SaveError::Other;
}
} // namespace

SaveError writeBmp(const QImage& image, const QString& path,
                   const std::function<void()>& beforeRename) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return SaveError::EmptyPicture;
    FileReplacement file(path);
    if (!file.write(bmpBytes(image))) return saveErrorOf(file.error());
    if (beforeRename) beforeRename();
    file.commit();
    return saveErrorOf(file.error());
}

} // namespace picturefile
