#include "files/DibDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstdlib>
#include <cstring>

namespace {

constexpr quint32 biRgb = 0;
constexpr quint32 biRle8 = 1;
constexpr quint32 biRle4 = 2;
constexpr quint32 biBitfields = 3;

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

qint64 strideFor(qint64 width, int bpp) {
    return ((width * bpp + 31) / 32) * 4;
}

// Run-length encoded pixels unpacked to one index byte per pixel, bottom row first, rows padded
// to four bytes. Runs and deltas that leave the bitmap are cut off; pixels never written stay 0.
QByteArray unpackRle(const uchar* src, qint64 size, qint64 width, qint64 height, bool fourBit) {
    const qint64 stride = strideFor(width, 8);
    QByteArray out(stride * height, '\0');
    uchar* dst = reinterpret_cast<uchar*>(out.data());
    qint64 x = 0, y = 0, i = 0;
    auto put = [&](uchar index) {
        if (x < width && y < height) dst[y * stride + x] = index;
        ++x;
    };
    while (i + 1 < size && y < height) {
        const int count = src[i];
        const uchar value = src[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(fourBit ? ((k & 1) ? (value & 0x0F) : (value >> 4)) : value);
        } else if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            if (i + 1 >= size) break;
            x += src[i];
            y += src[i + 1];
            i += 2;
        } else { // a literal run, padded to a whole word
            const qint64 bytes = fourBit ? (value + 1) / 2 : value;
            if (i + bytes > size) break;
            for (int k = 0; k < value; ++k)
                put(fourBit ? ((k & 1) ? (src[i + k / 2] & 0x0F) : (src[i + k / 2] >> 4))
                            : src[i + k]);
            i += bytes + (bytes & 1);
        }
    }
    return out;
}

// Reads a plain BMP built here and lays it on white so transparent pixels end up white.
std::optional<QImage> readBmp(const QByteArray& bmp, qint64 width, qint64 height) {
    QByteArray copy = bmp;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage decoded = reader.read();
    if (decoded.isNull() || decoded.width() != width || decoded.height() != height)
        return std::nullopt;
    QImage out(decoded.size(), QImage::Format_RGB32);
    if (out.isNull()) return std::nullopt;
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, decoded);
    p.end();
    return out;
}

} // namespace

std::optional<DibDecoder::Result> DibDecoder::decode(QByteArrayView bytes,
                                                     const QList<QRgb>* palette) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qint64 n = bytes.size();
    if (n < 12) return std::nullopt;
    const quint32 headerSize = u32(p);
    qint64 width = 0, height = 0;
    int bpp = 0;
    quint32 compression = biRgb, sizeImage = 0, colorsUsed = 0;
    bool core = false;
    if (headerSize == 12) {
        core = true;
        width = u16(p + 4);
        height = u16(p + 6);
        bpp = u16(p + 10);
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (n < qint64(headerSize)) return std::nullopt;
        width = qint32(u32(p + 4));
        height = qint32(u32(p + 8));
        bpp = u16(p + 14);
        compression = u32(p + 16);
        sizeImage = u32(p + 20);
        colorsUsed = u32(p + 32);
    } else {
        return std::nullopt;
    }
    const bool topDown = height < 0;
    height = std::abs(height);
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || width * height > maxPixels)
        return std::nullopt;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return std::nullopt;
    const bool rle = compression == biRle8 || compression == biRle4;
    if (compression == biRle8 && (bpp != 8 || topDown)) return std::nullopt;
    if (compression == biRle4 && (bpp != 4 || topDown)) return std::nullopt;
    if (compression == biBitfields && bpp != 16 && bpp != 32) return std::nullopt;
    if (compression > biBitfields) return std::nullopt;

    // Colour masks follow a 40-byte header; later headers carry them inside.
    qint64 offset = headerSize;
    const uchar* masks = nullptr;
    if (compression == biBitfields) {
        if (headerSize == 40) {
            if (n < offset + 12) return std::nullopt;
            masks = p + offset;
            offset += 12;
        } else if (headerSize >= 52) {
            masks = p + 40;
        } else {
            return std::nullopt;
        }
    }
    const qint64 tableMax = bpp <= 8 ? (qint64(1) << bpp) : 0;
    const qint64 entries = colorsUsed != 0 ? qint64(colorsUsed) : tableMax;
    const int entrySize = palette ? 2 : (core ? 3 : 4);
    if (entries > (n - offset) / entrySize) return std::nullopt;
    const uchar* table = p + offset;
    offset += entries * entrySize;

    const qint64 left = n - offset;
    QByteArray pixels;
    int outBpp = bpp;
    if (rle) {
        const qint64 size = sizeImage != 0 ? qint64(sizeImage) : left;
        if (size > left) return std::nullopt;
        pixels = unpackRle(p + offset, size, width, height, compression == biRle4);
        outBpp = 8;
    } else {
        const qint64 stride = strideFor(width, bpp);
        if (stride * height > left) return std::nullopt;
        pixels.resize(stride * height);
        // Rows go out bottom row first whatever order they came in.
        for (qint64 row = 0; row < height; ++row) {
            const qint64 from = topDown ? height - 1 - row : row;
            memcpy(pixels.data() + row * stride, p + offset + from * stride, size_t(stride));
        }
    }

    const qint64 outTable = outBpp <= 8 ? (qint64(1) << outBpp) : 0;
    const bool withMasks = masks != nullptr;
    QByteArray bmp;
    const qint64 pixelOffset = 14 + 40 + (withMasks ? 12 : 0) + outTable * 4;
    bmp.reserve(pixelOffset + pixels.size());
    bmp.append("BM");
    put32(bmp, quint32(pixelOffset + pixels.size()));
    put32(bmp, 0);
    put32(bmp, quint32(pixelOffset));
    put32(bmp, 40);
    put32(bmp, quint32(width));
    put32(bmp, quint32(height));
    put16(bmp, 1);
    put16(bmp, quint16(outBpp));
    put32(bmp, withMasks ? biBitfields : biRgb);
    put32(bmp, quint32(pixels.size()));
    put32(bmp, 2835);
    put32(bmp, 2835);
    put32(bmp, quint32(outTable));
    put32(bmp, 0);
    if (withMasks)
        for (int k = 0; k < 3; ++k)
            put32(bmp, u32(masks + 4 * k));
    // The whole table is written so that every index reads a defined colour.
    const qint64 known = std::min(entries, tableMax);
    for (qint64 i = 0; i < outTable; ++i) {
        QRgb c = qRgb(0, 0, 0);
        if (i < known) {
            const uchar* e = table + i * entrySize;
            if (palette) {
                const int index = u16(e);
                if (index < palette->size()) c = palette->at(index);
            } else {
                c = qRgb(e[2], e[1], e[0]);
            }
        }
        bmp.append(char(qBlue(c)));
        bmp.append(char(qGreen(c)));
        bmp.append(char(qRed(c)));
        bmp.append('\0');
    }
    bmp.append(pixels);
    auto image = readBmp(bmp, width, height);
    if (!image) return std::nullopt;
    return Result{*image, !topDown};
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
    if (rowBytes < (width * bpp + 7) / 8 || rowBytes * height > n - 10) return std::nullopt;

    // Re-packed as a top-down bitmap with a fixed colour table: device bitmaps carry none.
    const qint64 stride = strideFor(width, bpp);
    const qint64 tableSize = bpp <= 8 ? (qint64(1) << bpp) : 0;
    QByteArray dib;
    put32(dib, 40);
    put32(dib, quint32(width));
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
        memcpy(line.data(), p + 10 + row * rowBytes, size_t(std::min(stride, rowBytes)));
        dib.append(line);
    }
    auto result = decode(dib);
    if (result) result->bottomUp = false;
    return result;
}
