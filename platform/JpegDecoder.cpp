#include "platform/JpegDecoder.h"

#include "platform/PictureLimits.h"

#include <QTransform>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr qint64 kPiece = 64 * 1024;

// libjpeg reports a fatal error (and our own refusals) by calling error_exit, which
// must not return: it jumps back to where decoding started.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (a truncated file, a bogus progression) are not shown anywhere.
void silent(j_common_ptr) {}

struct Progress {
    jpeg_progress_mgr pub;
    const PictureSource* source;
};

// Called at every step of libjpeg's work: between rows of output and between rows of
// blocks of every scan it takes in.
void progressHook(j_common_ptr cinfo) {
    const auto* p = reinterpret_cast<Progress*>(cinfo->progress);
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > picturelimits::kMaxJpegScans || p->source->stopped())
        errorExit(cinfo);
}

// Feeds libjpeg from the source a piece at a time; at the end of the data (or once
// stopped) an end marker, as libjpeg's own sources do, so a cut file ends cleanly.
struct Source {
    jpeg_source_mgr pub;
    const PictureSource* source;
    qint64 offset = 0;
    std::vector<JOCTET> buffer;
};

const JOCTET kEnd[2] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
    auto* s = reinterpret_cast<Source*>(cinfo->src);
    const QByteArrayView memory = s->source->memory();
    qint64 n = 0;
    if (memory.isNull()) {
        n = s->source->read(s->offset, reinterpret_cast<char*>(s->buffer.data()),
                            qint64(s->buffer.size()));
        s->pub.next_input_byte = s->buffer.data();
    } else if (s->offset < memory.size()) {
        n = memory.size() - s->offset;
        s->pub.next_input_byte = reinterpret_cast<const JOCTET*>(memory.data() + s->offset);
    }
    if (n <= 0) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        s->pub.next_input_byte = kEnd;
        s->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    s->offset += n;
    s->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    auto* s = reinterpret_cast<Source*>(cinfo->src);
    if (count <= 0) return;
    if (size_t(count) <= s->pub.bytes_in_buffer) {
        s->pub.next_input_byte += count;
        s->pub.bytes_in_buffer -= size_t(count);
        return;
    }
    // Past what is buffered: straight to the offset, read on the next fill.
    s->offset += qint64(count) - qint64(s->pub.bytes_in_buffer);
    s->pub.bytes_in_buffer = 0;
}

// Everything a decode keeps, outside the frame that jumps back on an error.
struct Context {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    Progress progress{};
    Source source{};
    QImage image;
    std::vector<JOCTET> row;
    int orientation = 1;
    QSize stored; // before turning upright
    int rowsRead = 0;
};

QSize turned(QSize s, int orientation) {
    return orientation >= 5 ? s.transposed() : s;
}

// The reduction M/8 (M = 8 down to 1) that fits the stored size into keep.
int reductionFor(QSize stored, QSize keep) {
    for (int m = 8; m > 1; --m) {
        const qint64 w = (qint64(stored.width()) * m + 7) / 8;
        const qint64 h = (qint64(stored.height()) * m + 7) / 8;
        if (w <= keep.width() && h <= keep.height()) return m;
    }
    return 1;
}

// Copies one row of libjpeg's output into the picture's row.
void storeRow(const Context& c, QRgb* out, int width) {
    const JOCTET* in = c.row.data();
    if (c.cinfo.out_color_space == JCS_CMYK) {
        // Stored inverted, as image programs write it (the Adobe convention).
        for (int x = 0; x < width; ++x, in += 4) {
            const int k = in[3];
            out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
    } else {
        std::memcpy(out, in, size_t(width) * 4);
    }
}

// The decode itself. Holds no object that needs destroying: an error anywhere in
// libjpeg jumps back here and returns false.
bool run(Context& c, const JpegDecoder::Options& o) {
    if (setjmp(c.err.jump)) return false;
    jpeg_save_markers(&c.cinfo, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&c.cinfo, TRUE) != JPEG_HEADER_OK) return false;
    c.stored = QSize(int(c.cinfo.image_width), int(c.cinfo.image_height));
    for (jpeg_saved_marker_ptr m = c.cinfo.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1) {
            c.orientation = JpegDecoder::exifOrientation(
                QByteArrayView(reinterpret_cast<const char*>(m->data), qsizetype(m->data_length)));
            if (c.orientation != 1) break;
        }
    const QSize upright = turned(c.stored, c.orientation);
    if (upright.isEmpty() || upright.width() > o.maxSide || upright.height() > o.maxSide ||
        qint64(upright.width()) * upright.height() > o.maxPixels)
        return false;

    // Decoded whole unless the part kept can be taken while reading: a reduction, or
    // the top-left part of a picture stored upright.
    QSize keep = o.keep;
    if (o.fit == JpegDecoder::Fit::Reduce) {
        c.cinfo.scale_num = unsigned(reductionFor(c.stored, turned(o.keep, c.orientation)));
        c.cinfo.scale_denom = 8;
        keep = QSize(INT_MAX, INT_MAX);
    } else if (c.orientation != 1) {
        keep = QSize(INT_MAX, INT_MAX);
    }
    jpeg_calc_output_dimensions(&c.cinfo);
    const qint64 outW = c.cinfo.output_width, outH = c.cinfo.output_height;
    const qint64 keptW = std::min<qint64>(outW, keep.width());
    const qint64 keptH = std::min<qint64>(outH, keep.height());
    if (keptW * keptH > picturelimits::kMaxWholeDecodePixels) return false;

    const bool cmyk = c.cinfo.jpeg_color_space == JCS_CMYK || c.cinfo.jpeg_color_space == JCS_YCCK;
    c.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    c.cinfo.dct_method = JDCT_ISLOW;
    if (!jpeg_start_decompress(&c.cinfo)) return false;
    if (keptW < qint64(c.cinfo.output_width)) {
        JDIMENSION x = 0, w = JDIMENSION(keptW);
        jpeg_crop_scanline(&c.cinfo, &x, &w);
    }
    c.image = QImage(int(keptW), int(keptH), QImage::Format_RGB32);
    if (c.image.isNull()) return false;
    c.image.fill(Qt::white);
    c.row.resize(size_t(c.cinfo.output_width) * size_t(c.cinfo.output_components));
    while (c.rowsRead < keptH && c.cinfo.output_scanline < c.cinfo.output_height) {
        JSAMPROW rows[1] = {c.row.data()};
        if (jpeg_read_scanlines(&c.cinfo, rows, 1) != 1) break;
        storeRow(c, reinterpret_cast<QRgb*>(c.image.scanLine(c.rowsRead)), int(keptW));
        ++c.rowsRead;
    }
    // The rows below the part kept are never decoded.
    if (c.cinfo.output_scanline < c.cinfo.output_height)
        jpeg_abort_decompress(&c.cinfo);
    else
        jpeg_finish_decompress(&c.cinfo);
    return true;
}

} // namespace

bool JpegDecoder::isJpeg(QByteArrayView head) {
    return head.size() >= 3 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8 &&
           uchar(head[2]) == 0xFF;
}

std::optional<JpegDecoder::Result> JpegDecoder::decode(const PictureSource& source,
                                                       const Options& options) {
    if (options.keep.isEmpty()) return std::nullopt;
    Context c;
    c.cinfo.err = jpeg_std_error(&c.err.pub);
    c.err.pub.error_exit = errorExit;
    c.err.pub.output_message = silent;
    c.progress.pub.progress_monitor = progressHook;
    c.progress.source = &source;
    c.source.source = &source;
    if (source.memory().isNull()) c.source.buffer.resize(size_t(kPiece));
    if (setjmp(c.err.jump)) {
        jpeg_destroy_decompress(&c.cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&c.cinfo);
    c.cinfo.progress = &c.progress.pub;
    c.cinfo.mem->max_memory_to_use = long(picturelimits::kMaxDecoderBytes);
    c.cinfo.src = &c.source.pub;
    c.source.pub.init_source = initSource;
    c.source.pub.fill_input_buffer = fillInput;
    c.source.pub.skip_input_data = skipInput;
    c.source.pub.resync_to_restart = jpeg_resync_to_restart;
    c.source.pub.term_source = termSource;
    const bool ok = run(c, options);
    jpeg_destroy_decompress(&c.cinfo);
    if (!ok || source.stopped() || c.rowsRead == 0) return std::nullopt;

    QImage image = upright(c.image, c.orientation);
    if (options.fit == Fit::Reduce) {
        // Beyond what 1/8 reaches, the rest of the way smoothly.
        if (image.width() > options.keep.width() || image.height() > options.keep.height())
            image = image.scaled(options.keep, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QSize size = image.size();
        return Result{std::move(image), size};
    }
    const QSize whole = turned(c.stored, c.orientation);
    if (image.width() > options.keep.width() || image.height() > options.keep.height())
        image = image.copy(QRect(QPoint(0, 0), options.keep.boundedTo(image.size())));
    return Result{std::move(image), whole};
}

int JpegDecoder::exifOrientation(QByteArrayView app1) {
    // "Exif\0\0", then a TIFF header (byte order, 42, first directory) and the first
    // directory's entries of 12 bytes; orientation is tag 0x0112, a short.
    if (app1.size() < 14 || !app1.startsWith(QByteArrayView("Exif\0\0", 6))) return 1;
    const QByteArrayView tiff = app1.sliced(6);
    const bool little = tiff.startsWith("II");
    if (!little && !tiff.startsWith("MM")) return 1;
    auto u16 = [&](qsizetype at) -> int {
        if (at < 0 || at + 2 > tiff.size()) return -1;
        const uchar a = uchar(tiff[at]), b = uchar(tiff[at + 1]);
        return little ? (a | b << 8) : (a << 8 | b);
    };
    auto u32 = [&](qsizetype at) -> qint64 {
        const int lo = u16(little ? at : at + 2), hi = u16(little ? at + 2 : at);
        return lo < 0 || hi < 0 ? -1 : (qint64(hi) << 16 | lo);
    };
    const qint64 dir = u32(4);
    const int entries = int(u16(dir));
    if (dir < 8 || entries < 0) return 1;
    for (int i = 0; i < entries; ++i) {
        const qint64 e = dir + 2 + 12 * qint64(i);
        if (e + 12 > tiff.size()) break;
        if (u16(e) == 0x0112 && u16(e + 2) == 3) {
            const int value = u16(e + 8);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

QImage JpegDecoder::upright(const QImage& stored, int orientation) {
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5: // the stored rows are the columns: a quarter turn right, mirrored
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}
