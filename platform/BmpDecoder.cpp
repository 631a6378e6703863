#include "platform/BmpDecoder.h"

#include <bit>
#include <cstring>

namespace {

constexpr quint32 biRgb = 0;
constexpr quint32 biRle8 = 1;
constexpr quint32 biRle4 = 2;
constexpr quint32 biBitfields = 3;
constexpr quint32 biAlphaBitfields = 6;
constexpr QRgb kWhite = 0xFFFFFFFF;

quint16 u16(const uchar* p) {
    return quint16(p[0] | p[1] << 8);
}
quint32 u32(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// One colour channel of a packed pixel: where its bits are and how many.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(quint32 m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        bits = 32 - std::countl_zero(m) - shift;
    }
    int of(quint32 pixel) const { return BmpDecoder::widen((pixel & mask) >> shift, bits); }
};

// Everything the headers say about the pixels, checked.
struct Layout {
    qint64 width = 0, height = 0;
    bool topDown = false;
    int bpp = 0;
    quint32 compression = biRgb;
    Channel red, green, blue, alpha;
    bool withAlpha = false;
    QList<QRgb> table; // 2^bpp colours for indexed pictures, undefined ones black
    qint64 pixelsAt = 0;
    qint64 pixelsEnd = 0; // where run-length data must stop
};

// Reads the bitmap header at `at` and its colour table. fileOffset is the file
// header's pixel offset (0 for a bitmap alone, whose pixels follow the table).
std::optional<Layout> parse(const PictureSource& src, qint64 at, qint64 fileOffset,
                            const BmpDecoder::Options& o) {
    const QByteArray sizeBytes = src.read(at, 4);
    if (sizeBytes.size() < 4) return std::nullopt;
    const quint32 headerSize = u32(reinterpret_cast<const uchar*>(sizeBytes.constData()));
    const bool core = headerSize == 12;
    // OS/2's second header (16 or 64 bytes) starts like the Windows one.
    const bool os2 = headerSize == 16 || headerSize == 64;
    if (!core && !os2 && headerSize != 40 && headerSize != 52 && headerSize != 56 &&
        headerSize != 108 && headerSize != 124)
        return std::nullopt;
    const QByteArray header = src.read(at, headerSize);
    if (header.size() < qsizetype(headerSize)) return std::nullopt;
    const auto* h = reinterpret_cast<const uchar*>(header.constData());

    Layout l;
    quint32 colorsUsed = 0, sizeImage = 0;
    int planes = 0;
    if (core) {
        l.width = u16(h + 4);
        l.height = u16(h + 6);
        planes = u16(h + 8);
        l.bpp = u16(h + 10);
    } else {
        l.width = qint32(u32(h + 4));
        l.height = qint32(u32(h + 8));
        planes = u16(h + 12);
        l.bpp = u16(h + 14);
        if (headerSize >= 20) l.compression = u32(h + 16);
        if (headerSize >= 24) sizeImage = u32(h + 20);
        if (headerSize >= 36) colorsUsed = u32(h + 32);
    }
    l.topDown = l.height < 0;
    l.height = std::abs(l.height);
    if (planes != 1 || l.width <= 0 || l.height <= 0 || l.width > o.maxSide ||
        l.height > o.maxSide || l.width * l.height > o.maxPixels)
        return std::nullopt;
    if (l.bpp != 1 && l.bpp != 2 && l.bpp != 4 && l.bpp != 8 && l.bpp != 16 && l.bpp != 24 &&
        l.bpp != 32)
        return std::nullopt;
    switch (l.compression) {
    case biRgb:
        break;
    case biRle8:
    case biRle4:
        // Run-length data runs bottom row first; a file that says otherwise is read
        // top row first, a metafile's bitmap is refused.
        if (l.bpp != (l.compression == biRle8 ? 8 : 4) || (l.topDown && fileOffset == 0))
            return std::nullopt;
        break;
    case biBitfields:
    case biAlphaBitfields:
        // OS/2 uses these numbers for Huffman and 24-bit run-length data.
        if (os2 || (l.bpp != 16 && l.bpp != 32)) return std::nullopt;
        break;
    default:
        return std::nullopt; // embedded JPEG or PNG, OS/2 and other codings
    }

    qint64 tableAt = at + headerSize;
    if (l.compression == biBitfields || l.compression == biAlphaBitfields) {
        // Masks follow a 40-byte header; later headers hold them.
        const int count = l.compression == biAlphaBitfields ? 4 : 3;
        QByteArray masks = headerSize >= 52 ? header.mid(40, 16) : src.read(tableAt, 4 * count);
        if (headerSize == 40) tableAt += 4 * count;
        if (masks.size() < 12) return std::nullopt;
        const auto* m = reinterpret_cast<const uchar*>(masks.constData());
        l.red = Channel(u32(m));
        l.green = Channel(u32(m + 4));
        l.blue = Channel(u32(m + 8));
        if (masks.size() >= 16 && (l.compression == biAlphaBitfields || headerSize >= 56))
            l.alpha = Channel(u32(m + 12));
        l.withAlpha = l.alpha.mask != 0;
    } else if (l.bpp == 16) {
        l.red = Channel(0x7C00);
        l.green = Channel(0x03E0);
        l.blue = Channel(0x001F);
    } else if (l.bpp == 32) {
        l.red = Channel(0xFF0000);
        l.green = Channel(0x00FF00);
        l.blue = Channel(0x0000FF);
    }

    const int entrySize = core ? 3 : (o.paletteIndices ? 2 : 4);
    const qint64 tableMax = l.bpp <= 8 ? qint64(1) << l.bpp : 0;
    // A table the header counts is there even for pictures that need none.
    qint64 entries = colorsUsed != 0 ? qint64(colorsUsed) : tableMax;
    // A file counting more colours than its pixels can name is broken.
    if (fileOffset != 0 && tableMax != 0 && entries > tableMax) return std::nullopt;
    if (fileOffset == 0) {
        // A bitmap alone: its pixels start right after the table, which must be whole.
        if (entries > (src.size() - tableAt) / entrySize) return std::nullopt;
        l.pixelsAt = tableAt + entries * entrySize;
    } else {
        l.pixelsAt = fileOffset >= tableAt ? fileOffset : tableAt + tableMax * entrySize;
        // Files whose table is shorter than its count say so by where the pixels start.
        if (fileOffset > tableAt) entries = std::min(entries, (fileOffset - tableAt) / entrySize);
    }
    const qint64 known = std::min(entries, tableMax);
    const QByteArray table = src.read(tableAt, known * entrySize);
    if (src.stopped()) return std::nullopt;
    l.table.fill(qRgb(0, 0, 0), qsizetype(tableMax));
    for (qint64 i = 0; i < known && (i + 1) * entrySize <= table.size(); ++i) {
        const auto* e = reinterpret_cast<const uchar*>(table.constData()) + i * entrySize;
        if (o.paletteIndices) {
            const int index = u16(e);
            if (index < o.paletteIndices->size()) l.table[i] = o.paletteIndices->at(index);
        } else {
            l.table[i] = qRgb(e[2], e[1], e[0]);
        }
    }
    l.pixelsEnd = src.size();
    // A bitmap alone bounds its run-length data by the size it gives.
    if (fileOffset == 0 && (l.compression == biRle8 || l.compression == biRle4) && sizeImage) {
        if (l.pixelsAt + qint64(sizeImage) > src.size()) return std::nullopt;
        l.pixelsEnd = l.pixelsAt + sizeImage;
    }
    return l;
}

// Unpacks one row of uncompressed pixels (count of them) into out.
void unpackRow(const Layout& l, const uchar* in, qint64 count, QRgb* out, bool& sawAlpha) {
    switch (l.bpp) {
    case 1:
    case 2:
    case 4: {
        const int perByte = 8 / l.bpp, mask = (1 << l.bpp) - 1;
        for (qint64 x = 0; x < count; ++x) {
            const int shift = 8 - l.bpp * (1 + int(x % perByte));
            out[x] = 0xFF000000 | l.table[(in[x / perByte] >> shift) & mask];
        }
        break;
    }
    case 8:
        for (qint64 x = 0; x < count; ++x)
            out[x] = 0xFF000000 | l.table[in[x]];
        break;
    case 24:
        for (qint64 x = 0; x < count; ++x, in += 3)
            out[x] = 0xFF000000u | quint32(in[2]) << 16 | quint32(in[1]) << 8 | in[0];
        break;
    default: {
        const bool wide = l.bpp == 32;
        for (qint64 x = 0; x < count; ++x) {
            const quint32 p = wide ? u32(in + 4 * x) : u16(in + 2 * x);
            const int a = l.withAlpha ? l.alpha.of(p) : 255;
            sawAlpha |= a != 0;
            out[x] = qRgba(l.red.of(p), l.green.of(p), l.blue.of(p), a);
        }
        break;
    }
    }
}

bool decodeRows(const PictureSource& src, const Layout& l, QImage& img, bool& sawAlpha) {
    const qint64 stride = ((l.width * l.bpp + 31) / 32) * 4;
    const qint64 need = (qint64(img.width()) * l.bpp + 7) / 8;
    QByteArray row(qsizetype(need), Qt::Uninitialized);
    for (int y = 0; y < img.height(); ++y) {
        const qint64 dataRow = l.topDown ? y : l.height - 1 - y;
        const qint64 got = src.read(l.pixelsAt + dataRow * stride, row.data(), need);
        if (got < 0) return !src.stopped();
        // A short file: the whole pixels it has, the rest stays white.
        const qint64 pixels = std::min<qint64>(img.width(), got * 8 / l.bpp);
        unpackRow(l, reinterpret_cast<const uchar*>(row.constData()), pixels,
                  reinterpret_cast<QRgb*>(img.scanLine(y)), sawAlpha);
    }
    return !src.stopped();
}

// Run-length data: runs of one index (or two alternating ones in 4-bit data),
// literal runs padded to whole words, line ends, the end and moves right and up.
bool decodeRunLength(const PictureSource& src, const Layout& l, QImage& img) {
    const bool fourBit = l.compression == biRle4;
    SourceReader in(src, l.pixelsAt, l.pixelsEnd);
    qint64 x = 0, row = 0; // row counts from the bottom
    QRgb* line = nullptr;
    auto seek = [&] {
        const qint64 y = l.topDown ? row : l.height - 1 - row;
        line = (row < l.height && y < img.height()) ? reinterpret_cast<QRgb*>(img.scanLine(int(y)))
                                                    : nullptr;
    };
    auto put = [&](int index) {
        if (line && x < img.width()) line[x] = 0xFF000000 | l.table[index];
        ++x;
    };
    seek();
    while (row < l.height) {
        const int count = in.next(), value = in.next();
        if (count < 0 || value < 0) break;
        if (count > 0) {
            for (int k = 0; k < count; ++k)
                put(fourBit ? ((k & 1) ? (value & 0x0F) : (value >> 4)) : value);
        } else if (value == 0) { // end of line
            x = 0;
            ++row;
            seek();
            if (src.stopped()) return false;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            const int dx = in.next(), dy = in.next();
            if (dx < 0 || dy < 0) break;
            x += dx;
            row += dy;
            seek();
        } else { // a literal run
            const int bytes = fourBit ? (value + 1) / 2 : value;
            int b = 0;
            for (int k = 0; k < value; ++k) {
                if (!fourBit || !(k & 1)) b = in.next();
                if (b < 0) break;
                put(fourBit ? ((k & 1) ? (b & 0x0F) : (b >> 4)) : b);
            }
            if (b < 0 || ((bytes & 1) && in.next() < 0)) break;
        }
    }
    return !src.stopped();
}

std::optional<BmpDecoder::Result> decode(const PictureSource& src, const Layout& l,
                                         const BmpDecoder::Options& o) {
    const bool runLength = l.compression == biRle8 || l.compression == biRle4;
    if (o.needAllRows && !runLength &&
        l.pixelsAt + ((l.width * l.bpp + 31) / 32) * 4 * l.height > src.size())
        return std::nullopt;
    const int w = int(std::min<qint64>(l.width, o.keep.width()));
    const int h = int(std::min<qint64>(l.height, o.keep.height()));
    if (w <= 0 || h <= 0) return std::nullopt;
    QImage img(w, h, l.withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.isNull()) return std::nullopt;
    img.fill(o.unsetIsFirstColour && !l.table.isEmpty() ? 0xFF000000 | l.table.first() : kWhite);
    bool sawAlpha = false;
    if (!(runLength ? decodeRunLength(src, l, img) : decodeRows(src, l, img, sawAlpha)))
        return std::nullopt;
    if (l.withAlpha) {
        // Laid on white; an alpha channel that is zero everywhere was never meant.
        for (int y = 0; y < h; ++y) {
            auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = px[x];
                const int a = sawAlpha ? qAlpha(c) : 255, clear = 255 * (255 - a);
                px[x] = qRgb((qRed(c) * a + clear) / 255, (qGreen(c) * a + clear) / 255,
                             (qBlue(c) * a + clear) / 255);
            }
        }
        img.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return BmpDecoder::Result{std::move(img), QSize(int(l.width), int(l.height)), !l.topDown};
}

} // namespace

int BmpDecoder::widen(quint32 value, int bits) {
    if (bits <= 0) return 0;
    if (bits >= 8) return int((value >> (bits - 8)) & 0xFF);
    const quint32 top = value << (8 - bits);
    quint32 out = top;
    for (int s = bits; s < 8; s += bits)
        out |= top >> s;
    return int(out & 0xFF);
}

std::optional<BmpDecoder::Result> BmpDecoder::decodeFile(const PictureSource& source,
                                                         const Options& options) {
    const QByteArray head = source.read(0, 14);
    if (head.size() < 14 || !head.startsWith("BM")) return std::nullopt;
    const qint64 offset = u32(reinterpret_cast<const uchar*>(head.constData()) + 10);
    const auto layout = parse(source, 14, std::max<qint64>(offset, 1), options);
    if (!layout) return std::nullopt;
    // A run-length picture describes at most one run of 255 pixels in two bytes: a
    // file declaring far more pixels than its bytes could hold is not a picture,
    // however little its header claims it allocates.
    if ((layout->compression == biRle8 || layout->compression == biRle4) &&
        layout->width * layout->height > source.size() * 128)
        return std::nullopt;
    return decode(source, *layout, options);
}

std::optional<BmpDecoder::Result> BmpDecoder::decodeDib(const PictureSource& source,
                                                        const Options& options) {
    const auto layout = parse(source, 0, 0, options);
    if (!layout) return std::nullopt;
    return decode(source, *layout, options);
}
