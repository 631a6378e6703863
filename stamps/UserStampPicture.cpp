#include "stamps/UserStampPicture.h"

#include "stamps/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace userstamppicture {

namespace {

// Any picture flattened onto white, as a plain RGB32 picture.
QImage onWhite(const QImage& picture) {
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}

// A stored stamp file: a BMP of at most a few kilobytes.
constexpr qint64 kMaxStampFile = 1 << 20;

QImage readBmp(const QString& path) {
    const auto bytes = regularfile::read(path, kMaxStampFile);
    if (!bytes) return {};
    QImage img = QImage::fromData(*bytes, "BMP");
    if (img.isNull()) return {};
    return stampFrom(onWhite(img));
}

// The picture a stored path names, wherever it lies: a list copied from a
// program folder the child cannot write still names that folder's stamps.
QImage readStored(const QString& path) {
    if (path.isEmpty() || !path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) return {};
    return readBmp(path);
}

} // namespace

std::optional<QImage> loadSource(const QString& path) {
    if (!regularfile::isRegular(path)) return std::nullopt;
    // An icon carries several sizes; the stamp is made from the 32 x 32 one.
    int chosen = 0;
    {
        QImageReader probe(path);
        probe.setDecideFormatFromContent(true);
        const int count = probe.imageCount();
        for (int i = 0; count > 1 && i < count; ++i) {
            if (!probe.jumpToImage(i)) break;
            if (probe.size() == QSize(kSize, kSize)) {
                chosen = i;
                break;
            }
        }
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (chosen > 0 && !reader.jumpToImage(chosen)) return std::nullopt;
    const QImage img = reader.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return std::nullopt;
    return onWhite(img);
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
        QImage img = readStored(stored);
        if (img.isNull()) img = readBmp(QDir(folder).filePath(fileName(kind, slot)));
        return img;
    };
    Slot s{find(stampPath, Kind::Stamp), find(blackPath, Kind::Black)};
    if (s.empty()) return {};
    return s;
}

} // namespace userstamppicture
