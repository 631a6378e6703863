/*
 * Bitmaps from metafiles come here. decode hands a header-led bitmap to BmpDecoder with fixed
 * limits. decodeDeviceBitmap rebuilds an old device bitmap as a top-down bitmap with its own
 * colour table and passes it to decode. isDib and declaredSize read only header fields, so a size
 * is known before any decoding. All multi-byte fields are read and written little-endian.
 */
#include "files/DibDecoder.h"

#include "platform/BmpDecoder.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr quint32 biRgb = 0;

quint16 u16(const uchar* p) {
    return quint16(p[0] | p[1] << 8);
}
quint32 u32(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

void put16(QByteArray& a, quint16 v) {
    a.append(char(v & 0xFF));
    a.append(char(v >> 8));
}
void put32(QByteArray& a, quint32 v) {
    put16(a, quint16(v & 0xFFFF));
    put16(a, quint16(v >> 16));
}

// Gives the row length in bytes, padded to a 4-byte boundary. For example, width 3 at 24 bits is
// 72 bits, and (72+31)/32 = 3 words, which is 12 bytes.
qint64 strideFor(qint64 width, int bpp) {
    return ((width * bpp + 31) / 32) * 4;
}

} // namespace

std::optional<DibDecoder::Result>
DibDecoder::decode(QByteArrayView bytes, const QList<QRgb>* palette, const LoadStop* stop) {
    BmpDecoder::Options o;
    o.maxSide = 65535;
    o.maxPixels = maxPixels;
    o.paletteIndices = palette;
    o.needAllRows = true;
    o.unsetIsFirstColour = true;
    auto result = BmpDecoder::decodeDib(PictureSource(bytes, stop), o);
    if (!result) return std::nullopt;
    return Result{std::move(result->image), result->bottomUp};
}

bool DibDecoder::isDib(QByteArrayView bytes) {
    // The first four bytes are the header's own length. Only the listed lengths count as a header;
    // any other value is taken for a device bitmap.
    if (bytes.size() < 4) return false;
    const quint32 size = u32(reinterpret_cast<const uchar*>(bytes.data()));
    return size == 12 || size == 16 || size == 40 || size == 52 || size == 56 || size == 64 ||
           size == 108 || size == 124;
}

QSize DibDecoder::declaredSize(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    if (bytes.size() < 12) return {};
    if (!isDib(bytes)) // an old device bitmap: type, width, height
        return QSize(std::max(0, int(qint16(u16(p + 2)))), std::max(0, int(qint16(u16(p + 4)))));
    if (u32(p) == 12) return QSize(u16(p + 4), u16(p + 6));
    // The sign of the height only gives the row order, so both sides are taken as absolute values.
    // Each side is capped at 1 << 20 so that it fits an int.
    const qint64 w = std::abs(qint64(qint32(u32(p + 4)))), h = std::abs(qint64(qint32(u32(p + 8))));
    return QSize(int(std::min<qint64>(w, 1 << 20)), int(std::min<qint64>(h, 1 << 20)));
}

std::optional<DibDecoder::Result> DibDecoder::decodeDeviceBitmap(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qint64 n = bytes.size();
    if (n < 10) return std::nullopt;
    const qint64 width = qint16(u16(p + 2));
    const qint64 height = qint16(u16(p + 4));
    const qint64 rowBytes = qint16(u16(p + 6));
    const int planes = p[8];
    const int bpp = p[9];
    if (width <= 0 || height <= 0 || planes != 1) return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return std::nullopt;
    // Each row must hold width*bpp bits rounded up to bytes, and all rows must fit after the
    // 10-byte header. For example, width 10 at 4 bits needs rowBytes of at least 5.
    if (rowBytes < (width * bpp + 7) / 8 || rowBytes * height > n - 10) return std::nullopt;

    // Re-packed as a top-down bitmap with a fixed colour table: device bitmaps carry none.
    const qint64 stride = strideFor(width, bpp);
    // Up to 8 bits the table is full: 2 entries for 1 bit, 16 for 4 bits, and 256 greys for 8
    // bits.
    const qint64 tableSize = bpp <= 8 ? (qint64(1) << bpp) : 0;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(width));
    // A negative height marks the rows as top row first, which is the order a device bitmap stores
    // them in.
    put32(dib, quint32(-height));
    put16(dib, 1);
    put16(dib, quint16(bpp));
    put32(dib, biRgb);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, quint32(tableSize));
    put32(dib, 0);
    static const QRgb vga[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (qint64 i = 0; i < tableSize; ++i) {
        QRgb c;
        if (bpp == 1)
            c = i ? 0xFFFFFF : 0;
        else if (bpp == 4)
            c = vga[i];
        else
            c = qRgb(int(i), int(i), int(i));
        put32(dib, c & 0xFFFFFF);
    }
    for (qint64 row = 0; row < height; ++row) {
        QByteArray line(stride, '\0');
        // Each row copies min(stride, rowBytes) bytes. For example, width 10 at 4 bits gives
        // stride 8; with rowBytes 6, six bytes are copied and the last two stay zero.
        memcpy(line.data(), p + 10 + row * rowBytes, size_t(std::min(stride, rowBytes)));
        dib.append(line);
    }
    auto result = decode(dib);
    // bottomUp is set outright, because the rebuilt bitmap was written top-down.
    if (result) result->bottomUp = false;
    return result;
}
