/*
 * Builds a Windows metafile in memory: each added record is appended to records_ at once as a size
 * in 16-bit words, a function word and its parameters, and bytes() wraps them in an optional
 * placeable header, the standard header and an end record. Every value is written low byte first;
 * put16 keeps only the low 16 bits, so -1 becomes FF FF. maxRecord_ follows the largest record for
 * the header. dib and deviceBitmap build the bitmap payloads the blit records carry.
 */
#include "WmfWriter.h"

namespace {
void put16(QByteArray& a, int v) {
    a.append(char(v & 0xFF));
    a.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& a, quint32 v) {
    put16(a, int(v & 0xFFFF));
    put16(a, int(v >> 16));
}
QByteArray words(const QList<int>& w) {
    QByteArray a;
    for (int v : w)
        put16(a, v);
    return a;
}
} // namespace

WmfWriter& WmfWriter::placeable(QRect frame, int unitsPerInch) {
    placeable_ = true;
    frame_ = frame;
    unitsPerInch_ = unitsPerInch;
    return *this;
}

WmfWriter& WmfWriter::record(quint16 function, const QList<int>& w) {
    return recordBytes(function, words(w));
}

WmfWriter& WmfWriter::recordBytes(quint16 function, const QByteArray& params) {
    QByteArray p = params;
    // Padded to whole words; the size is 3 words (size and function) plus parameters: 5 bytes pad
    // to 6, giving 6 words.
    if (p.size() % 2) p.append('\0');
    return rawRecord(quint32(3 + p.size() / 2), function, p);
}

WmfWriter& WmfWriter::rawRecord(quint32 sizeWords, quint16 function, const QByteArray& params) {
    put32(records_, sizeWords);
    put16(records_, function);
    records_.append(params);
    // The maximum uses the real parameter length, not sizeWords, so a misstated size word leaves
    // the header's maximum true.
    maxRecord_ = std::max(maxRecord_, int(3 + params.size() / 2));
    return *this;
}

WmfWriter& WmfWriter::colourRecord(quint16 function, QRgb c) {
    QByteArray p;
    put32(p, colorRef(c));
    return recordBytes(function, p);
}

WmfWriter& WmfWriter::createPen(int style, int width, QRgb colour) {
    QByteArray p = words({style, width, 0});
    put32(p, colorRef(colour));
    return recordBytes(0x02FA, p);
}

WmfWriter& WmfWriter::createBrush(int style, QRgb colour, int hatch) {
    QByteArray p = words({style});
    put32(p, colorRef(colour));
    put16(p, hatch);
    return recordBytes(0x02FC, p);
}

WmfWriter& WmfWriter::createPatternBrush(const QByteArray& dib) {
    return recordBytes(0x0142, words({5, 0}) + dib);
}

WmfWriter& WmfWriter::createFont(int height, int escapement, int charset, const QByteArray& face,
                                 int weight) {
    // Height, width 0, escapement written twice, then weight; the face name follows the flag
    // bytes.
    QByteArray p = words({height, 0, escapement, escapement, weight});
    p.append('\0'); // italic
    p.append('\0'); // underline
    p.append('\0'); // strike out
    p.append(char(charset));
    p.append(QByteArray(4, '\0')); // precisions, quality, pitch
    QByteArray name = face.left(31);
    // Cut to 31 bytes and padded to 32, so a zero byte always ends the name.
    name.append(QByteArray(32 - name.size(), '\0'));
    return recordBytes(0x02FB, p + name);
}

WmfWriter& WmfWriter::createPalette(const QList<QRgb>& colours) {
    QByteArray p = words({0x0300, int(colours.size())});
    for (QRgb c : colours) {
        // Each entry is red, green, blue, then a zero flag byte.
        p.append(char(qRed(c)));
        p.append(char(qGreen(c)));
        p.append(char(qBlue(c)));
        p.append('\0');
    }
    return recordBytes(0x00F7, p);
}

WmfWriter& WmfWriter::createRegion(QRect r) {
    const int l = r.left(), t = r.top(), rr = r.right() + 1, b = r.bottom() + 1;
    // Chain, type, count (2 words), size, scans, max scan, bounds, then one scan.
    return record(0x06FF, {0, 6, 0, 0, 0, 1, 2, l, t, rr, b, 2, t, b, l, rr, 2});
}

WmfWriter& WmfWriter::pointsRecord(quint16 function, const QList<QPoint>& points) {
    // A count word, then x and y per point: 3 points make 7 words.
    QList<int> w{int(points.size())};
    for (QPoint p : points)
        w << p.x() << p.y();
    return record(function, w);
}

WmfWriter& WmfWriter::polyPolygon(const QList<QList<QPoint>>& polygons) {
    QList<int> w{int(polygons.size())};
    // Every polygon's point count comes first, then all points in the same order.
    for (const auto& poly : polygons)
        w << int(poly.size());
    for (const auto& poly : polygons)
        for (QPoint p : poly)
            w << p.x() << p.y();
    return record(0x0538, w);
}

WmfWriter& WmfWriter::boxRecord(quint16 function, QRect r, const QList<int>& before) {
    // Stored reversed, bottom first and left last, with exclusive edges; extra words such as
    // roundRect's height and width come before them.
    return record(function, before + QList<int>{r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}

WmfWriter& WmfWriter::arcRecord(quint16 function, QRect r, QPoint start, QPoint end) {
    // End point, then start point, then the box, each with y before x.
    return record(function, {end.y(), end.x(), start.y(), start.x(), r.bottom() + 1, r.right() + 1,
                             r.top(), r.left()});
}

WmfWriter& WmfWriter::setPixel(int x, int y, QRgb c) {
    QByteArray p;
    put32(p, colorRef(c));
    // Colour, then y before x.
    put16(p, y);
    put16(p, x);
    return recordBytes(0x041F, p);
}

WmfWriter& WmfWriter::textOut(int x, int y, const QByteArray& text) {
    QByteArray p = words({int(text.size())}) + text;
    // Text is padded to even length before its coordinates.
    if (p.size() % 2) p.append('\0');
    put16(p, y);
    put16(p, x);
    return recordBytes(0x0521, p);
}

WmfWriter& WmfWriter::extTextOut(int x, int y, const QByteArray& text, int options, QRect rect,
                                 const QList<int>& dx) {
    QByteArray p = words({y, x, int(text.size()), options});
    // Either bit of 0x0006 adds a rectangle of four words after the header words.
    if (options & 0x0006)
        p += words({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
    p += text;
    // Padding keeps the dx words aligned after odd-length text.
    if (p.size() % 2) p.append('\0');
    p += words(dx);
    return recordBytes(0x0A32, p);
}

WmfWriter& WmfWriter::stretchDib(QRect dest, QRect source, const QByteArray& dib, quint32 rop) {
    QByteArray p;
    put32(p, rop);
    // Unlike dibStretchBlt, a zero word sits before the source height.
    p += words({0, source.height(), source.width(), source.top(), source.left(), dest.height(),
                dest.width(), dest.top(), dest.left()});
    return recordBytes(0x0F43, p + dib);
}

WmfWriter& WmfWriter::dibStretchBlt(QRect dest, QRect source, const QByteArray& dib, quint32 rop) {
    QByteArray p;
    put32(p, rop);
    p += words({source.height(), source.width(), source.top(), source.left(), dest.height(),
                dest.width(), dest.top(), dest.left()});
    return recordBytes(0x0B41, p + dib);
}

WmfWriter& WmfWriter::dibBitBlt(QPoint dest, QRect source, const QByteArray& dib, quint32 rop) {
    QByteArray p;
    put32(p, rop);
    // Bit blits store source origin before source height and width, and no destination size.
    p += words({source.top(), source.left(), source.height(), source.width(), dest.y(), dest.x()});
    return recordBytes(0x0940, p + dib);
}

WmfWriter& WmfWriter::stretchBlt(QRect dest, QRect source, const QByteArray& bitmap, quint32 rop) {
    QByteArray p;
    put32(p, rop);
    p += words({source.height(), source.width(), source.top(), source.left(), dest.height(),
                dest.width(), dest.top(), dest.left()});
    return recordBytes(0x0B23, p + bitmap);
}

WmfWriter& WmfWriter::bitBlt(QPoint dest, QRect source, const QByteArray& bitmap, quint32 rop) {
    QByteArray p;
    put32(p, rop);
    p += words({source.top(), source.left(), source.height(), source.width(), dest.y(), dest.x()});
    return recordBytes(0x0922, p + bitmap);
}

QByteArray WmfWriter::bytes() const {
    QByteArray out;
    if (placeable_) {
        QByteArray h;
        // Key, zero handle word, frame with exclusive right and bottom, units per inch and a
        // reserved zero doubleword.
        put32(h, 0x9AC6CDD7);
        put16(h, 0);
        put16(h, frame_.left());
        put16(h, frame_.top());
        put16(h, frame_.right() + 1);
        put16(h, frame_.bottom() + 1);
        put16(h, unitsPerInch_);
        put32(h, 0);
        quint16 sum = 0;
        // The checksum XORs the first ten words of the header and is appended as its last word.
        for (int i = 0; i < 20; i += 2)
            sum ^= quint16(uchar(h[i]) | uchar(h[i + 1]) << 8);
        put16(h, sum);
        out += h;
    }
    // Size in words: 9 header words, the records and the 3-word end record; the placeable header
    // is not counted.
    const quint32 total = quint32(9 + records_.size() / 2 + 3);
    put16(out, 1);
    put16(out, 9);
    put16(out, 0x0300);
    put32(out, total);
    put16(out, objects_);
    // At least 3, so a file with no records still reports the end record's size.
    put32(out, quint32(std::max(maxRecord_, 3)));
    put16(out, 0);
    out += records_;
    put32(out, 3);
    put16(out, 0);
    return out;
}

QByteArray WmfWriter::dib(int bpp, int width, int height, const QList<QRgb>& table,
                          const std::function<quint32(int, int)>& pixel, bool topDown) {
    QByteArray d;
    put32(d, 40);
    put32(d, quint32(width));
    // A negative height marks rows stored top first.
    put32(d, quint32(topDown ? -height : height));
    put16(d, 1);
    put16(d, bpp);
    put32(d, 0);
    put32(d, 0);
    put32(d, 0);
    put32(d, 0);
    put32(d, quint32(table.size()));
    put32(d, 0);
    for (QRgb c : table)
        put32(d, c & 0xFFFFFF);
    // Rows padded to 4 bytes: width 10 at 24 bits is 30 bytes, rounded to 32.
    const int stride = ((width * bpp + 31) / 32) * 4;
    for (int i = 0; i < height; ++i) {
        // Bottom-up by default: the first row stored is y = height - 1.
        const int y = topDown ? i : height - 1 - i;
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const quint32 v = pixel(x, y);
            switch (bpp) {
            case 1:
                // The most significant bit holds the leftmost pixel of each 8.
                row[x / 8] = char(uchar(row[x / 8]) | ((v & 1) << (7 - x % 8)));
                break;
            case 4:
                // Even x fills the high nibble, odd x the low.
                row[x / 2] = char(uchar(row[x / 2]) | ((v & 0xF) << (x % 2 ? 0 : 4)));
                break;
            case 8:
                row[x] = char(v);
                break;
            default:
                // Any depth besides 1, 4 and 8 writes three bytes per pixel, blue first.
                row[3 * x] = char(qBlue(v));
                row[3 * x + 1] = char(qGreen(v));
                row[3 * x + 2] = char(qRed(v));
                break;
            }
        }
        d += row;
    }
    return d;
}

QByteArray WmfWriter::deviceBitmap(int width, int height,
                                   const std::function<bool(int, int)>& white) {
    // Rows rounded to whole words: width 20 needs 3 bytes, stored as 4.
    const int rowBytes = ((width + 15) / 16) * 2;
    QByteArray d;
    put16(d, 0);
    put16(d, width);
    put16(d, height);
    put16(d, rowBytes);
    // One plane, one bit per pixel, after type 0, width, height and row bytes.
    d.append(char(1));
    d.append(char(1));
    for (int y = 0; y < height; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x)
            if (white(x, y)) row[x / 8] = char(uchar(row[x / 8]) | (1 << (7 - x % 8)));
        d += row;
    }
    return d;
}
