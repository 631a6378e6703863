/*
 * Builds oversized or malformed inputs for robustness tests. Windows metafiles come through
 * WmfWriter with huge point counts, zero-advance text, a dense clip region, a large run-length
 * bitmap and repeated fills. JPEGs come through libjpeg, including one whose last progressive scan
 * is repeated, and there is a run-length BMP and non-plain file-system entries. metafiles() lists
 * the named metafile cases, and metafile() looks one up by name. write and notPlainFile place
 * results in a folder and give an empty path when creation fails.
 */
#include "support/HostileFiles.h"

#include "support/WmfWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <sys/stat.h>

namespace hostilefiles {

namespace {

constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF;

// Little-endian words, as the files store them.
void put16(QByteArray& a, int v) {
    // The value is truncated to 16 bits, so a negative comes out in two's complement; -1 gives the
    // bytes ff ff.
    const quint16 le = qToLittleEndian(quint16(v));
    a.append(reinterpret_cast<const char*>(&le), 2);
}
void put32(QByteArray& a, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    a.append(reinterpret_cast<const char*>(&le), 4);
}

// A 1000 x 1000 picture at 96 pixels per inch.
WmfWriter square(int side = 1000) {
    WmfWriter w;
    // The bounds follow side, so repeatedFill's square(8000) spans 8000 units.
    w.placeable({0, 0, side, side}, 96);
    return w;
}

QList<QPoint> randomPoints(int count, int side, quint32 seed) {
    // A fixed seed makes each case the same bytes on every run.
    QRandomGenerator random(seed);
    QList<QPoint> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i)
        points << QPoint(random.bounded(side), random.bounded(side));
    return points;
}

QByteArray manyPoints(bool closed, int penWidth) {
    WmfWriter w = square();
    w.createPen(0, penWidth, kBlue).selectObject(0);
    w.createBrush(0, kRed).selectObject(1);
    // 65535 is the largest count a 16-bit word holds.
    const QList<QPoint> points = randomPoints(65535, 1000, 7);
    closed ? w.polygon(points) : w.polyline(points);
    return w.bytes();
}

QByteArray polyPolygon() {
    WmfWriter w = square();
    w.createPen(0, 1, kBlue).selectObject(0);
    w.createBrush(0, kRed).selectObject(1);
    QList<QList<QPoint>> polygons;
    const QList<QPoint> points = randomPoints(60000, 1000, 11);
    // Polygon i takes points 6i to 6i+5, so the 10000 polygons use all 60000 points once.
    for (int i = 0; i < 10000; ++i)
        polygons << points.mid(i * 6, 6);
    w.polyPolygon(polygons);
    return w.bytes();
}

// Text whose advances are all zero: every character on the same spot, each drawn
// on its own, at a large size.
QByteArray zeroSpacedText(int records, int length) {
    WmfWriter w = square();
    w.createFont(-900, 0, 0, "Arial").selectObject(0);
    w.setBkMode(1);
    const QByteArray text(length, 'W');
    const QList<int> dx(length, 0);
    for (int i = 0; i < records; ++i)
        w.extTextOut(10, 10, text, 0, {}, dx);
    return w.bytes();
}

// A region of 4096 one-pixel scans, each of 64 rectangles, used as the clip and
// filled and painted.
QByteArray bigRegion() {
    WmfWriter w;
    w.placeable({0, 0, 1024, 4096}, 96);
    w.createBrush(0, kRed).selectObject(0);
    constexpr int scans = 4096, rects = 64;
    QByteArray p;
    // The header words carry the scan count, 2 * rects and the 1024 by scans bounds. Each scan
    // then holds its word count, its top and bottom, the rectangle edges and the count again.
    for (int v : {0, 6, 0, 0, 0, scans, 2 * rects, 0, 0, 1024, scans})
        put16(p, v);
    for (int s = 0; s < scans; ++s) {
        put16(p, 2 * rects);
        put16(p, s);
        put16(p, s + 1);
        for (int k = 0; k < rects; ++k) {
            // Rectangles are 8 wide on a 16 pitch, shifted by s % 8, so scan 3 has edges 3 to 11,
            // 19 to 27 and so on. The pattern repeats every 8 scans.
            put16(p, 16 * k + (s % 8));
            put16(p, 16 * k + 8 + (s % 8));
        }
        put16(p, 2 * rects);
    }
    w.recordBytes(0x06FF, p); // object 1
    w.record(0x0228, {1, 0}); // FillRegion with brush 0
    w.record(0x012B, {1});    // PaintRegion
    w.selectClipRegion(1);
    // Twenty full-size rectangles are each drawn through the 262144-rectangle clip.
    for (int i = 0; i < 20; ++i)
        w.rectangle(QRect(0, 0, 1024, 4096));
    return w.bytes();
}

// A 6000 x 4000 run-length bitmap of a few bytes per row, stretched over the
// picture 200 times.
QByteArray stretchedBitmap() {
    constexpr int bw = 6000, bh = 4000;
    QByteArray dib;
    // A 40-byte info header: size, width, height, one plane, 8 bits, compression, image size, two
    // zero resolutions, two colours used, none important, then the two palette entries.
    put32(dib, 40);
    put32(dib, bw);
    put32(dib, bh);
    put16(dib, 1);
    put16(dib, 8);
    put32(dib, 1); // run-length, 8 bits
    QByteArray runs;
    for (int y = 0; y < bh; ++y)
        runs += QByteArray::fromHex("ff01") + QByteArray("\0\0", 2);
    runs += QByteArray("\0\1", 2);
    put32(dib, quint32(runs.size()));
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 2);
    put32(dib, 0);
    put32(dib, 0x00FFFFFF);
    put32(dib, 0x000000FF);
    dib += runs;
    WmfWriter w = square();
    for (int i = 0; i < 200; ++i)
        w.stretchDib(QRect(0, 0, 1000, 1000), QRect(0, 0, bw, bh), dib);
    return w.bytes();
}

QByteArray repeatedFill() {
    WmfWriter w = square(8000);
    w.createBrush(0, kRed).selectObject(0);
    for (int i = 0; i < 5000; ++i)
        w.record(0x061D, {0x0021, 0x00F0, 8000, 8000, 0, 0}); // PatBlt, pattern copy
    return w.bytes();
}

} // namespace

QList<Case> metafiles() {
    return {
        {QStringLiteral("polygon of 65535 points, thin pen"), manyPoints(true, 1)},
        {QStringLiteral("polyline of 65535 points, wide pen"), manyPoints(false, 120)},
        {QStringLiteral("polygon of 65535 points, wide pen"), manyPoints(true, 120)},
        {QStringLiteral("PolyPolygon of 10000 polygons"), polyPolygon()},
        {QStringLiteral("64 KB of text with zero spacing"), zeroSpacedText(1, 65535)},
        {QStringLiteral("2000 text records with zero spacing"), zeroSpacedText(2000, 200)},
        {QStringLiteral("region of 4096 x 64 rectangles"), bigRegion()},
        {QStringLiteral("24-megapixel bitmap stretched 200 times"), stretchedBitmap()},
        {QStringLiteral("8000 x 8000 fill 5000 times"), repeatedFill()},
    };
}

QByteArray metafile(const QString& name) {
    // Each lookup rebuilds all nine cases, and an unknown name gives an empty array.
    for (const Case& c : metafiles())
        if (c.name == name) return c.bytes;
    return {};
}

// Compresses into memory row by row, calling row(y, buffer) to fill width * components bytes per
// scanline. jpeg_mem_dest allocates out, which is freed once the bytes are copied. The standard
// error manager ends the process on a fatal libjpeg error.
QByteArray libjpeg(QSize size, bool progressive, int quality, bool cmyk,
                   const std::function<void(int y, unsigned char* row)>& row) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&cinfo, &out, &length);
    cinfo.image_width = JDIMENSION(size.width());
    cinfo.image_height = JDIMENSION(size.height());
    cinfo.input_components = cmyk ? 4 : 3;
    cinfo.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (cmyk) jpeg_set_colorspace(&cinfo, JCS_CMYK);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Progressive mode splits the image into several scans, which jpegScanBomb relies on.
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> line(size_t(size.width()) * size_t(cinfo.input_components));
    while (cinfo.next_scanline < cinfo.image_height) {
        row(int(cinfo.next_scanline), line.data());
        JSAMPROW r = line.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(length));
    std::free(out);
    return bytes;
}

QByteArray plainJpeg(QSize size, bool progressive, int quality) {
    // Grey-blue with a faint ripple across.
    return libjpeg(size, progressive, quality, false, [w = size.width()](int, unsigned char* row) {
        // Each pixel is R 40, G 120 + x % 64, B 200, so x = 70 gives G 126.
        for (int x = 0; x < w; ++x) {
            row[size_t(x) * 3] = 40;
            row[size_t(x) * 3 + 1] = uchar(120 + x % 64);
            row[size_t(x) * 3 + 2] = 200;
        }
    });
}

QByteArray jpegScanBomb(int width, int height, int scans) {
    const QByteArray jpeg = plainJpeg(QSize(width, height), true, 50);
    // The segments: markers with their lengths, each scan's entropy-coded data
    // running up to the next marker that is not a stuffed or restart byte.
    QList<qsizetype> scanStarts;
    // Parsing starts at 2 to step over the start-of-image marker.
    qsizetype at = 2, end = -1;
    while (at + 2 <= jpeg.size()) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xD9) {
            end = at;
            break;
        }
        if (at + 4 > jpeg.size()) break;
        // The big-endian length counts its own two bytes but not the marker, hence at + 2 +
        // length.
        const int length = uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]);
        qsizetype next = at + 2 + length;
        if (marker == 0xDA) {
            scanStarts << at;
            // FF 00 is a stuffed byte and FF D0 to FF D7 are restarts, so scan data ends only at
            // another real marker.
            while (next + 1 < jpeg.size() &&
                   !(uchar(jpeg[next]) == 0xFF && uchar(jpeg[next + 1]) != 0 &&
                     (uchar(jpeg[next + 1]) < 0xD0 || uchar(jpeg[next + 1]) > 0xD7)))
                ++next;
        }
        at = next;
    }
    // Without an end-of-image marker or any scan, the result is empty.
    if (end < 0 || scanStarts.isEmpty()) return {};
    // The last scan (a refinement of every coefficient) again and again.
    const QByteArray last = jpeg.mid(scanStarts.last(), end - scanStarts.last());
    QByteArray out = jpeg.left(end);
    // The copies start from the number of scans already present, so the output holds scans scans
    // in total, and a smaller scans adds none.
    for (int i = int(scanStarts.size()); i < scans; ++i)
        out += last;
    out += jpeg.mid(end);
    return out;
}

QByteArray rleBmp(QSize size) {
    const int w = size.width(), h = size.height();
    QByteArray pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w;) {
            // Rows are cut into runs of at most 255 pixels, each coloured ((x + y) / 255) % 4 from
            // its start. Width 600 on row 0 gives runs 255, 255 and 90 with indices 0, 1 and 2.
            const int run = std::min(255, w - x);
            pixels.append(char(run));
            pixels.append(char(((x + y) / 255) % 4));
            x += run;
        }
        pixels += QByteArray("\0\0", 2);
    }
    pixels += QByteArray("\0\1", 2);
    // 14 file-header bytes, 40 info bytes and four 4-byte palette entries make 70, which is also
    // the pixel offset.
    const int header = 14 + 40 + 4 * 4;
    QByteArray b;
    b += "BM";
    put32(b, quint32(header + pixels.size()));
    put32(b, 0);
    put32(b, header);
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(h));
    put16(b, 1);
    put16(b, 8);
    put32(b, 1);
    put32(b, quint32(pixels.size()));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 4);
    put32(b, 0);
    for (quint32 c : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0x00FFFF00u})
        put32(b, c);
    return b + pixels;
}

QString write(const QString& folder, const QString& name, const QByteArray& bytes) {
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    // A failed open or a short write gives an empty path, so callers can tell that creation
    // failed.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return {};
    return path;
}

QString notPlainFile(const QString& folder, const QString& kind, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    const auto fifo = [](const QString& p) {
        // mkfifo is POSIX, so this helper builds only on POSIX systems.
        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0;
    };
    if (kind == QStringLiteral("named pipe")) return fifo(path) ? path : QString();
    if (kind == QStringLiteral("folder")) return QDir(folder).mkdir(name) ? path : QString();
    if (kind == QStringLiteral("link to a named pipe")) {
        const QString target = path + QStringLiteral(".pipe");
        // The pipe takes the name plus .pipe and the link takes the requested name, so opening
        // path reaches the pipe through the link.
        return fifo(target) && QFile::link(target, path) ? path : QString();
    }
    return kind;
}

} // namespace hostilefiles
