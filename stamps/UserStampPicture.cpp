#include "stamps/UserStampPicture.h"

#include "platform/BmpDecoder.h"
#include "platform/PictureFile.h"
#include "platform/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace userstamppicture {

namespace {

// A stored stamp file: a BMP of at most a few kilobytes.
constexpr qint64 kMaxStampFile = 1 << 20;

// A stamp file, only when it is a plain file; one named in the data folder must
// really lie there (a link out of the folder is not followed).
QImage readBmp(const QString& path, const QString& folder) {
    const bool inFolder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() ==
                          QFileInfo(folder).canonicalFilePath();
    const auto bytes = regularfile::read(inFolder ? regularfile::openInFolder(path, folder)
                                                  : regularfile::open(path),
                                         kMaxStampFile);
    if (!bytes) return {};
    BmpDecoder::Options o;
    o.keep = QSize(kSize, kSize);
    const auto decoded = BmpDecoder::decodeFile(PictureSource(QByteArrayView(*bytes), nullptr), o);
    if (!decoded) return {};
    return stampFrom(decoded->image);
}

// The picture a stored path names, wherever it lies: a list copied from a
// program folder the child cannot write still names that folder's stamps.
QImage readStored(const QString& path, const QString& folder) {
    if (path.isEmpty() || !path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) return {};
    return readBmp(path, folder);
}

} // namespace

std::optional<QImage> loadSource(const QString& path, const LoadStop* stop) {
    // Only the top-left 32 x 32 pixels become the stamp: nothing more is kept.
    picturefile::Options o;
    o.keep = QSize(kSize, kSize);
    o.stop = stop;
    auto picture = picturefile::load(path, o);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

QImage stampFrom(const QImage& picture) {
    QImage out(kSize, kSize, QImage::Format_RGB32);
    out.fill(Qt::white);
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int w = qMin(kSize, src.width()), h = qMin(kSize, src.height());
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = from[x] & 0xFFFFFF;
            to[x] = 0xFF000000 | (c == kNearWhite ? kWhite : c);
        }
    }
    return out;
}

QImage blacksakusei(const QImage& stamp) {
    QImage mask(kSize, kSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    const QImage src = stamp.convertToFormat(QImage::Format_RGB32);
    const int w = qMin(kSize, src.width()), h = qMin(kSize, src.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = src.pixel(x, y) & 0xFFFFFF;
            if (c != kWhite && c != kNearWhite) mask.setPixel(x, y, 0xFF000000);
        }
    return mask;
}

QString fileName(Kind kind, int slot) {
    return (kind == Kind::Stamp ? QStringLiteral("userstamp") : QStringLiteral("userblack")) +
           QString::number(slot) + QStringLiteral(".bmp");
}

QString storedPath(const QString& folder, const QString& name) {
    const QChar sep = QDir::separator();
    if (folder.endsWith(sep) || folder.endsWith(u'/')) return folder + name;
    return folder + sep + name;
}

QByteArray bmpBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP")) return {};
    return bytes;
}

Slot loadSlot(const QString& folder, int slot, const QString& stampPath, const QString& blackPath) {
    if (stampPath.isEmpty()) return {};
    const auto find = [&](const QString& stored, Kind kind) {
        QImage img = readStored(stored, folder);
        if (img.isNull()) img = readBmp(QDir(folder).filePath(fileName(kind, slot)), folder);
        return img;
    };
    Slot s{find(stampPath, Kind::Stamp), find(blackPath, Kind::Black)};
    if (s.empty()) return {};
    return s;
}

} // namespace userstamppicture
