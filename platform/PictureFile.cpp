/*
 * Turns a file or a byte array into an opaque picture, and a picture into a BMP file. decodeSource
 * reads the first 32 bytes and picks a decoder by signature: a metafile header, then "BM", then
 * the JPEG start marker, otherwise Qt's readers. BMP and JPEG go to their own decoders, which cut
 * or reduce while reading. Qt's formats are decoded whole against a budget and then brought down
 * by fitted. Qt and metafile results pass through opaqueOnWhite. Writing builds the BMP in memory,
 * hands it to a FileReplacement and maps its errors to SaveError.
 */
#include "platform/PictureFile.h"

#include "platform/BmpDecoder.h"
#include "platform/FileReplacement.h"
#include "platform/JpegDecoder.h"
#include "platform/LoadStop.h"
#include "platform/PictureLimits.h"
#include "platform/PictureSource.h"
#include "platform/RegularFile.h"

#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

namespace picturefile {

namespace {

MetafilePlayer& metafilePlayer() {
    // A function-local static built on first use; setMetafilePlayer assigns into this same object.
    static MetafilePlayer player;
    return player;
}

// Windows metafiles: the placeable header's key, or a plain header (type 1 or 2,
// header size 9 words).
bool isMetafile(const QByteArray& b) {
    // Eighteen bytes is the plain header's nine 16-bit words, so both checks below read inside the
    // buffer.
    if (b.size() < 18) return false;
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    if (qFromLittleEndian<quint32>(p) == 0x9AC6CDD7u) return true;
    const quint16 type = qFromLittleEndian<quint16>(p);
    return (type == 1 || type == 2) && qFromLittleEndian<quint16>(p + 2) == 9;
}

// Opaque black for palette entries a file uses but does not define.
void completeColourTable(QImage& img) {
    // Only 1-bit and 8-bit images get a table here; an 8-bit file defining 16 colours gets 240
    // more black entries, so every index a pixel can hold maps to a colour.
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
    // Without alpha, a conversion alone gives the opaque form.
    if (!img.hasAlphaChannel()) return img.convertToFormat(QImage::Format_RGB32);
    QImage out = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = px[x];
            // Premultiplied channels are already colour times alpha, so adding 255 minus alpha
            // lays the pixel over white: red 128, green 0, alpha 128 becomes red 255, green 127,
            // and no channel can pass 255.
            const int clear = 255 - qAlpha(c);
            px[x] = qRgb(qRed(c) + clear, qGreen(c) + clear, qBlue(c) + clear);
        }
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

// A picture decoded whole brought down to the part kept.
Picture fitted(QImage img, const Options& o) {
    const QSize size = img.size();
    // A picture within keep on both sides is returned as it is.
    if (size.width() <= o.keep.width() && size.height() <= o.keep.height())
        return {std::move(img), size};
    if (o.fit == Fit::Reduce) {
        // KeepAspectRatio fits the whole picture inside keep: 4000 × 3000 into 1000 × 1000 gives
        // 1000 × 750, and that reduced size is the one reported.
        QImage small = img.scaled(o.keep, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QSize reduced = small.size();
        return {std::move(small), reduced};
    }
    // Crop reports the whole size, so the caller can tell the picture was cut; boundedTo keeps the
    // rectangle inside the image when only one side overflows.
    return {img.copy(QRect(QPoint(0, 0), o.keep.boundedTo(size))), size};
}

// The source as a device Qt's image readers read from; a read fails once the stop
// is requested, which ends any decoder that asks for more.
class SourceDevice : public QIODevice {
public:
    explicit SourceDevice(const PictureSource& source) : source_(source) {
        // Unbuffered, so each read goes straight to the source at pos().
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return source_.size(); }

protected:
    qint64 readData(char* data, qint64 max) override { return source_.read(pos(), data, max); }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const PictureSource& source_;
};

// Formats only Qt reads (GIF, PNG, ICO and the rest), which decode the whole picture.
std::optional<Picture> decodeWithQt(const PictureSource& source, const Options& o) {
    // No picture within the budget needs more bytes than its raw pixels and a header.
    if (source.size() > picturelimits::kMaxWholeDecodePixels * 4 + (1 << 20)) return std::nullopt;
    SourceDevice device(source);
    QImageReader reader(&device);
    reader.setAutoTransform(true);
    // For an icon, a second device and reader probe the sizes so that the main reader is not
    // moved; index 0 stays in use when no other image matches keep.
    if (reader.format() == "ico") {
        // Of an icon's sizes, the one exactly the size kept (a stamp's 32 x 32).
        SourceDevice again(source);
        QImageReader probe(&again);
        const int count = probe.imageCount();
        for (int i = 1; i < count && probe.jumpToImage(i); ++i)
            if (probe.size() == o.keep) {
                reader.jumpToImage(i);
                break;
            }
    }
    // The header's size decides before a single pixel is allocated.
    const QSize declared = reader.size();
    // 8192 × 4096 passes the side and pixel limits and is exactly the 32 Mi whole-decode budget,
    // so it is kept; 8192 × 8192 passes the limits but exceeds the budget and is refused.
    if (!picturelimits::pictureAllowed(declared) ||
        qint64(declared.width()) * declared.height() > picturelimits::kMaxWholeDecodePixels)
        return std::nullopt;
    QImage img = reader.read();
    // The limits are checked again on what was actually decoded, and a stop during the read
    // discards whatever image came back.
    if (img.isNull() || source.stopped() || !picturelimits::pictureAllowed(img.size()))
        return std::nullopt;
    Picture p = fitted(std::move(img), o);
    p.image = opaqueOnWhite(std::move(p.image));
    return p;
}

std::optional<Picture> decodeBmp(const PictureSource& source, const Options& o) {
    BmpDecoder::Options b;
    b.keep = o.keep;
    // For Reduce the BMP decoder gets no crop but the whole-decode pixel budget, and fitted then
    // scales the result; for Crop the decoder cuts to keep while reading.
    if (o.fit == Fit::Reduce) {
        // Decoded whole, then made smaller.
        b.keep = QSize(INT_MAX, INT_MAX);
        b.maxPixels = picturelimits::kMaxWholeDecodePixels;
    }
    auto result = BmpDecoder::decodeFile(source, b);
    if (!result) return std::nullopt;
    if (o.fit == Fit::Reduce) return fitted(std::move(result->image), o);
    return Picture{std::move(result->image), result->size};
}

std::optional<Picture> decodeJpeg(const PictureSource& source, const Options& o) {
    JpegDecoder::Options j;
    j.keep = o.keep;
    j.fit = o.fit == Fit::Reduce ? JpegDecoder::Fit::Reduce : JpegDecoder::Fit::Crop;
    // Only Crop narrows the JPEG header limits to the picture limits; Reduce keeps the decoder's
    // defaults, since that decoder scales while it reads.
    if (o.fit == Fit::Crop) {
        // A map keeps to the sizes of every other picture; a photo is reduced.
        j.maxSide = picturelimits::kMaxPictureSide;
        j.maxPixels = picturelimits::kMaxPicturePixels;
    }
    auto result = JpegDecoder::decode(source, j);
    if (!result) return std::nullopt;
    return Picture{std::move(result->image), result->size};
}

std::optional<Picture> decodeMetafile(const PictureSource& source, const Options& o) {
    const MetafilePlayer& play = metafilePlayer();
    // A missing player or an oversized file fails before the file is read whole.
    if (!play || source.size() > picturelimits::kMaxMetafileBytes) return std::nullopt;
    const QByteArray bytes = source.read(0, source.size());
    // A short read counts as a failure.
    if (bytes.size() != source.size()) return std::nullopt;
    auto picture = play(bytes, o);
    // The player's reported size is held to the same picture limits as every other decoder's.
    if (!picture || picture->image.isNull() || !picturelimits::pictureAllowed(picture->size))
        return std::nullopt;
    picture->image = opaqueOnWhite(std::move(picture->image));
    return picture;
}

std::optional<Picture> decodeSource(const PictureSource& source, const Options& o) {
    // An empty source or an empty keep fails before any byte is read.
    if (source.size() <= 0 || o.keep.isEmpty()) return std::nullopt;
    const QByteArray head = source.read(0, 32);
    std::optional<Picture> p;
    if (isMetafile(head))
        p = decodeMetafile(source, o);
    else if (head.startsWith("BM"))
        p = decodeBmp(source, o);
    else if (JpegDecoder::isJpeg(head))
        p = decodeJpeg(source, o);
    else
        p = decodeWithQt(source, o);
    // A stop seen after the decoder returns still discards its picture.
    if (!p || source.stopped()) return std::nullopt;
    return p;
}

} // namespace

void setMetafilePlayer(MetafilePlayer player) {
    metafilePlayer() = std::move(player);
}

std::optional<Picture> decode(const QByteArray& bytes, const Options& options) {
    // Both entry points wrap their input in a PictureSource that carries the stop, so every
    // decoder sees the same request.
    return decodeSource(PictureSource(QByteArrayView(bytes), options.stop), options);
}

std::optional<Picture> load(const QString& path, const Options& options) {
    regularfile::Handle file = regularfile::open(path);
    if (!file.isOpen()) return std::nullopt;
    return decodeSource(PictureSource(std::move(file), options.stop), options);
}

std::optional<QImage> decode(const QByteArray& bytes) {
    // The default keep is 8192 on a side, the largest side the picture limits allow, so a picture
    // that passes those limits comes back whole.
    auto p = decode(bytes, Options{});
    if (!p) return std::nullopt;
    return std::move(p->image);
}

std::optional<QImage> load(const QString& path) {
    auto p = load(path, Options{});
    if (!p) return std::nullopt;
    return std::move(p->image);
}

QByteArray bmpBytes(const QImage& image) {
    // RGB32 and ARGB32 both store one QRgb word per pixel, which the row loop reads directly;
    // alpha is dropped rather than laid on white.
    const QImage img =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Each row holds three bytes per pixel rounded up to a multiple of four: a width of 5 gives 15
    // bytes, padded to 16.
    const qint64 rowBytes = (qint64(w) * 3 + 3) & ~qint64(3);
    const quint32 dataSize = quint32(rowBytes * h);
    // 54 bytes hold the 14-byte file header and the 40-byte info header; they are zeroed so that
    // every field not set stays 0.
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
    // A positive height marks bottom-up rows.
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
        // Image row y goes to file row h − 1 − y, so the top row is written last.
        uchar* row = o + 54 + rowBytes * (h - 1 - y);
        std::fill(row + 3 * qint64(w), row + rowBytes, uchar(0));
        for (int x = 0; x < w; ++x) {
            const QRgb c = px[x];
            // A QRgb holds blue in its low byte, then green, then red, so these shifts give the
            // file's byte order.
            row[3 * x] = uchar(c);
            row[3 * x + 1] = uchar(c >> 8);
            row[3 * x + 2] = uchar(c >> 16);
        }
    }
    return out;
}

namespace {
// Each FileReplacement error maps to the SaveError of the same name; Other and any value not
// listed give SaveError::Other.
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
    // An empty picture is refused before any file is touched.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return SaveError::EmptyPicture;
    FileReplacement file(path);
    if (!file.write(bmpBytes(image))) return saveErrorOf(file.error());
    // beforeRename runs after the temporary file is written and before commit renames it over the
    // target.
    if (beforeRename) beforeRename();
    file.commit();
    // The commit's own error decides the result.
    return saveErrorOf(file.error());
}

} // namespace picturefile
