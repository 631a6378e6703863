#include "platform/PictureFile.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

namespace picturefile {

std::optional<QImage> load(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return std::nullopt;
    // Transparent parts (icons, GIFs) come out white.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.end();
    return out;
}

bool saveBmp(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const QImage img = image.format() == QImage::Format_RGB32 ? image
                                                              : image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 dataSize = quint32(rowBytes) * quint32(h);
    QByteArray out;
    out.reserve(int(54 + dataSize));
    auto put16 = [&](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    out.append('B').append('M');
    put32(54 + dataSize);
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(w));
    put32(quint32(h));
    put16(1);
    put16(24);
    put32(0); // BI_RGB: uncompressed
    put32(dataSize);
    put32(3780); // 96 dpi
    put32(3780);
    put32(0);
    put32(0);
    QByteArray row(rowBytes, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const auto* px = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(px[x]));
            row[3 * x + 1] = char(qGreen(px[x]));
            row[3 * x + 2] = char(qRed(px[x]));
        }
        out.append(row);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace picturefile
