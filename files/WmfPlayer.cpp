/*
 * Plays a Windows metafile into a white RGB32 image. The header is parsed first. setUp then fixes
 * the picture size and the window and viewport mapping, from the placeable frame, from the first
 * non-zero SetWindowExt record, or from a measuring pass over every record. run feeds each record
 * through record(), which updates the device-context state dc_, the object table objects_ and the
 * painter. Drawing goes through drawShape, text, blit and patternBlit: while measuring_ is set
 * they only grow bounds_, otherwise they charge budget_ and paint after prepare(). clipDirty_
 * links changes to dc_.clip to the painter's clip, which is pushed again only when the flag is
 * set.
 */
#include "files/WmfPlayer.h"

#include "files/DibDecoder.h"
#include "files/WmfCharset.h"
#include "files/WmfFontFace.h"
#include "platform/LoadStop.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <cmath>

namespace {

using Record = WmfRecordReader::Record;

// Record function numbers.
enum Function : quint16 {
    RealizePalette = 0x0035,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetRop2 = 0x0104,
    SetPolyFillMode = 0x0106,
    SetTextCharExtra = 0x0108,
    RestoreDc = 0x0127,
    PaintRegion = 0x012B,
    SelectClipRegion = 0x012C,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetBkColor = 0x0201,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetViewportOrg = 0x020D,
    SetViewportExt = 0x020E,
    OffsetWindowOrg = 0x020F,
    OffsetViewportOrg = 0x0211,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    OffsetClipRgn = 0x0220,
    FillRegion = 0x0228,
    SelectPalette = 0x0234,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    CreateBitmapIndirect = 0x02FD,
    Polygon = 0x0324,
    Polyline = 0x0325,
    ScaleWindowExt = 0x0400,
    ScaleViewportExt = 0x0412,
    ExcludeClipRect = 0x0415,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    PatBlt = 0x061D,
    CreateBitmap = 0x06FE,
    CreateRegion = 0x06FF,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
    BitBlt = 0x0922,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    StretchBlt = 0x0B23,
    DibStretchBlt = 0x0B41,
    SetDibToDev = 0x0D33,
    StretchDib = 0x0F43,
    CreatePalette = 0x00F7,
    SaveDc = 0x001E,
};

// SaveDc records past this many stored states are ignored, so a file that only saves cannot grow
// saved_ without end; RestoreDc then counts only the states actually stored.
constexpr int maxSavedStates = 4096;
// A region of more rectangles than this is taken as its bounding box: each one makes
// every later fill and clip slower.
constexpr int maxRegionRects = 2048;

// A blit's raster operation by the operation index in its top byte.
QPainter::CompositionMode blitMode(quint32 rop) {
    // Bits 16 to 23 pick the operation. For example 0x00CC0020 gives index 0xCC, which falls to
    // the default, so SetDibToDev, which always passes that value, draws as a plain SourceOver
    // copy.
    switch ((rop >> 16) & 0xFF) {
    case 0xEE:
        return QPainter::RasterOp_SourceOrDestination; // source paint
    case 0x88:
        return QPainter::RasterOp_SourceAndDestination; // source and
    case 0x66:
        return QPainter::RasterOp_SourceXorDestination; // source invert
    case 0x44:
        return QPainter::RasterOp_SourceAndNotDestination; // source erase
    case 0x33:
        return QPainter::RasterOp_NotSource; // inverted copy
    case 0x11:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 0xBB:
        return QPainter::RasterOp_NotSourceOrDestination; // merge paint
    default:
        return QPainter::CompositionMode_SourceOver; // copy and the rest
    }
}

// The binary raster operations of pens and brushes that files use.
QPainter::CompositionMode rop2Mode(int rop2) {
    // Values missing from this switch (1, 11, 13, 16 and anything out of range) map to SourceOver.
    // ropColour then forces 1 and 16 to solid black or white, and prepare refuses to draw at all
    // for 11.
    switch (rop2) {
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 6:
        return QPainter::RasterOp_NotDestination;
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// The bitmap of a blit record: a DIB when its first word is a bitmap header size, else an old
// device bitmap.
std::optional<DibDecoder::Result> anyBitmap(QByteArrayView bytes, const LoadStop* stop) {
    // The DIB decoder runs only when isDib accepts the bytes. If that decode fails, the bytes
    // still get a second try as a device bitmap. Only the DIB path receives the stop token.
    if (DibDecoder::isDib(bytes))
        if (auto dib = DibDecoder::decode(bytes, nullptr, stop)) return dib;
    return DibDecoder::decodeDeviceBitmap(bytes);
}

} // namespace

bool looksLikeWmf(const QByteArray& bytes) {
    // Only the header is checked; no record is read.
    return WmfHeader::parse(bytes).has_value();
}

std::optional<picturefile::Picture> playWmfPicture(const QByteArray& bytes, double dpi,
                                                   const WmfLimits& limits) {
    // Same as playWmf, except that the full picture size comes back alongside the image.
    return WmfPlayer::play(bytes, dpi, limits);
}

std::optional<QImage> playWmf(const QByteArray& bytes, double dpi, const WmfLimits& limits) {
    // Drops the picture size. The image can be smaller than that size, because setUp bounds it by
    // limits.drawn.
    auto picture = WmfPlayer::play(bytes, dpi, limits);
    if (!picture) return std::nullopt;
    return std::move(picture->image);
}

std::optional<picturefile::Picture> WmfPlayer::play(const QByteArray& bytes, double dpi,
                                                    const WmfLimits& limits) {
    const auto header = WmfHeader::parse(bytes);
    // The negated range test also rejects a NaN dpi. Order matters: setUp may run a measuring pass
    // before run paints.
    if (!header || !(dpi >= 1 && dpi <= 10000)) return std::nullopt;
    WmfPlayer player(bytes, *header, limits);
    if (!player.setUp(dpi)) return std::nullopt;
    player.run();
    // A stop requested during play discards the partial image. Running out of budget or records
    // instead keeps what was drawn.
    if (LoadStop::requested(limits.stop)) return std::nullopt;
    return picturefile::Picture{std::move(player.image_), player.size_};
}

// The object table gets the slot count from the header. budget_ combines the work budget, the time
// limit and the stop token, and is shared by measuring and painting.
WmfPlayer::WmfPlayer(const QByteArray& bytes, const WmfHeader& header, const WmfLimits& limits)
    : bytes_(bytes), header_(header), limits_(limits),
      budget_(limits.budget, limits.maxMilliseconds, limits.stop), objects_(header.objectCount) {}

bool WmfPlayer::setUp(double dpi) {
    dc_.pixelsPerInch = dpi;
    // Fonts exist only under a QGuiApplication. Under a plain core application, or with no
    // application at all, text() skips the glyphs but still moves the current position.
    canDrawText_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    double width = 0, height = 0;
    bool measured = false;
    if (header_.placeable) {
        // A zero units-per-inch value or a zero-size frame would make the scale divide by zero or
        // collapse, so the picture is refused.
        if (header_.unitsPerInch == 0) return false;
        const double sx = header_.right - header_.left, sy = header_.bottom - header_.top;
        if (sx == 0 || sy == 0) return false;
        // Example: a frame from 0 to 1440 at 1440 units per inch and 96 dpi gives 1440 * 96 / 1440
        // = 96 pixels. The signed frame size goes into windowExt, so a frame given right to left
        // mirrors the mapping.
        width = std::abs(sx) * dpi / header_.unitsPerInch;
        height = std::abs(sy) * dpi / header_.unitsPerInch;
        dc_.windowOrg = QPointF(header_.left, header_.top);
        dc_.windowExt = QPointF(sx, sy);
    } else {
        // Without a frame the picture is as large as the first window extent the file sets;
        // the file's own records then set up its window as it plays.
        WmfRecordReader reader(bytes_, header_.recordsAt);
        std::optional<QPointF> ext;
        // The scan stops at the first SetWindowExt with both parts non-zero, or at maxRecords.
        // Parameters store y before x, which is why s16(1) is the x extent.
        for (qint64 n = 0; n < limits_.maxRecords && !ext; ++n) {
            const auto r = reader.next();
            if (!r) break;
            if (r->function == SetWindowExt && r->s16(0) != 0 && r->s16(1) != 0)
                ext = QPointF(r->s16(1), r->s16(0));
        }
        if (ext) {
            // Example: an extent of 960 by 480 at 150 dpi gives 1500 by 750 pixels; the sign of
            // the extent is ignored for the size.
            width = std::abs(ext->x()) * dpi / 96;
            height = std::abs(ext->y()) * dpi / 96;
            dc_.windowExt = *ext;
        } else {
            // Nothing gives the size: it is the bounds of what the records draw, a logical
            // unit a pixel at 96 per inch, as other players show such files.
            dc_.viewportExt = QPointF(dpi / 96, dpi / 96);
            // The measuring pass maps through this viewport extent, so the bounds come back
            // already in output pixels.
            const auto bounds = measure();
            if (!bounds) return false;
            measured = true;
            // The origin is the floor of the bounds' top-left corner, and run shifts all drawing
            // by it. Example: bounds from (-3.2, 5.5) to (100.1, 50) give origin (-4, 5) and a
            // size of 101 - (-4) = 105 by 50 - 5 = 45.
            origin_ = QPoint(int(std::floor(bounds->left())), int(std::floor(bounds->top())));
            width = std::ceil(bounds->right()) - origin_.x();
            height = std::ceil(bounds->bottom()) - origin_.y();
        }
    }
    // Each side is at least one pixel. The product w * h is computed only after both sides pass
    // maxSide and is 64-bit, so it cannot overflow before the pixel limit check.
    const qint64 w = std::max<qint64>(1, std::llround(width));
    const qint64 h = std::max<qint64>(1, std::llround(height));
    if (w > limits_.maxSide || h > limits_.maxSide || w * h > limits_.maxPixels) return false;
    size_ = QSize(int(w), int(h));
    // Only the part that can be shown is drawn; the rest would be cut away anyway.
    image_ = QImage(size_.boundedTo(limits_.drawn), QImage::Format_RGB32);
    if (image_.isNull()) return false;
    image_.fill(Qt::white);
    // pictureRect_ is the drawn area in device coordinates, offset by origin_. It is the starting
    // clip for clip-rectangle records and the area that budget costs are measured against.
    pictureRect_ = QRect(origin_, image_.size());
    // For framed or extent-sized pictures, the viewport becomes the pixel size so that the window
    // fills the picture. A measured picture keeps the dpi/96 scale it was measured with.
    if (!measured) dc_.viewportExt = QPointF(w, h);
    // A pen wider than the picture covers it anyway; wider ones only cost stroking time.
    maxPenWidth_ = double(std::max(w, h));
    return true;
}

// Plays every record with measuring_ set, so drawing calls only grow bounds_. Afterwards the DC,
// the saved states, the object table and the clip flag are reset, so that run starts from the same
// state. Time and work spent here come out of the same budget_ as painting. Returns nothing if
// nothing was drawn or if the budget ran out.
std::optional<QRectF> WmfPlayer::measure() {
    const WmfDcState start = dc_;
    measuring_ = true;
    // The picture size is not known yet, so pens are capped only by the largest allowed side.
    maxPenWidth_ = limits_.maxSide;
    WmfRecordReader reader(bytes_, header_.recordsAt);
    for (qint64 n = 0; n < limits_.maxRecords && !budget_.over(); ++n) {
        const auto r = reader.next();
        if (!r) break;
        record(*r);
    }
    measuring_ = false;
    // The play proper starts from the beginning again.
    dc_ = start;
    saved_.clear();
    objects_ = WmfObjectTable(header_.objectCount);
    // Forces the first prepare() in run to push the starting clip, or no clip, to the painter.
    clipDirty_ = true;
    if (bounds_.isNull() || budget_.over()) return std::nullopt;
    return bounds_;
}

void WmfPlayer::extend(QRectF box) {
    // Only a box with both width and height zero is ignored, so the flat box of a horizontal line
    // still counts. bounds_ being null marks that nothing has been added yet.
    box = box.normalized();
    if (box.isNull()) return;
    bounds_ = bounds_.isNull() ? box : bounds_.united(box);
}

void WmfPlayer::run() {
    if (!painter_.begin(&image_)) return;
    // Device coordinates at the measured origin land on pixel 0. For framed and extent-sized
    // pictures origin_ is (0, 0).
    painter_.translate(-origin_);
    WmfRecordReader reader(bytes_, header_.recordsAt);
    qint64 count = 0;
    // At the deadline or the record limit the picture stays as drawn so far.
    while (const auto r = reader.next()) {
        // The counter goes up before the test, so exactly maxRecords records are played at most.
        if (++count > limits_.maxRecords || budget_.over()) break;
        record(*r);
    }
    painter_.end();
}

void WmfPlayer::record(const Record& r) {
    // Parameters store y before x. An extent with either part zero is ignored, because it would
    // collapse the mapping.
    auto setExtent = [&](QPointF& ext) {
        if (r.s16(0) != 0 && r.s16(1) != 0) ext = QPointF(r.s16(1), r.s16(0));
    };
    // Scaling keeps extents within a range where the mapping stays finite and non-zero.
    auto scaleExtent = [&](QPointF& ext) {
        if (r.s16(0) == 0 || r.s16(2) == 0) return;
        // Words 0 to 3 are y denominator, y numerator, x denominator, x numerator. Example: extent
        // 1000 by 500 with words 2, 1, 4, 3 gives x = 1000 * 3 / 4 = 750 and y = 500 * 1 / 2 =
        // 250. A zero denominator leaves the extent as it is.
        const QPointF next(ext.x() * r.s16(3) / r.s16(2), ext.y() * r.s16(1) / r.s16(0));
        const auto sane = [](double v) { return std::abs(v) >= 1e-6 && std::abs(v) <= 1e9; };
        if (sane(next.x()) && sane(next.y())) ext = next;
    };
    switch (r.function) {
    // Mapping.
    case SetWindowOrg:
        dc_.windowOrg = QPointF(r.s16(1), r.s16(0));
        break;
    case SetWindowExt:
        setExtent(dc_.windowExt);
        break;
    case SetViewportOrg:
        dc_.viewportOrg = QPointF(r.s16(1), r.s16(0));
        break;
    case SetViewportExt:
        setExtent(dc_.viewportExt);
        break;
    case OffsetWindowOrg:
        dc_.windowOrg += QPointF(r.s16(1), r.s16(0));
        break;
    case OffsetViewportOrg:
        dc_.viewportOrg += QPointF(r.s16(1), r.s16(0));
        break;
    case ScaleWindowExt:
        scaleExtent(dc_.windowExt);
        break;
    case ScaleViewportExt:
        scaleExtent(dc_.viewportExt);
        break;
    case SetMapMode:
        // Map-mode values outside the Text to Anisotropic range of WmfDcState are ignored.
        if (r.u16(0) >= WmfDcState::Text && r.u16(0) <= WmfDcState::Anisotropic)
            dc_.mapMode = r.u16(0);
        break;

    // Saved states: a negative count goes back that many, a positive one to that saved state.
    case SaveDc:
        if (saved_.size() < size_t(maxSavedStates)) saved_.push_back(dc_);
        break;
    case RestoreDc: {
        const int n = r.s16(0);
        const qsizetype depth = qsizetype(saved_.size());
        // Example: with three saved states, n = -1 gives target 2, the latest, and n = 2 gives
        // target 1. saved_ is then cut to target entries, so the restored state and every later
        // one are gone. n = 0 and targets out of range do nothing.
        const qsizetype target = n < 0 ? depth + n : n - 1;
        if (n == 0 || target < 0 || target >= depth) break;
        dc_ = saved_[size_t(target)];
        saved_.resize(size_t(target));
        // The restored state may carry a different clip, so the painter's clip must be set again.
        clipDirty_ = true;
        break;
    }

    // Settings.
    case SetTextColor:
        dc_.textColor = r.u32(0);
        break;
    case SetBkColor:
        dc_.bkColor = r.u32(0);
        break;
    case SetBkMode:
        dc_.bkMode = r.u16(0);
        break;
    case SetTextAlign:
        dc_.textAlign = r.u16(0);
        break;
    case SetTextCharExtra:
        dc_.textCharExtra = r.s16(0);
        break;
    case SetPolyFillMode:
        dc_.polyFillMode = r.u16(0);
        break;
    case SetRop2:
        dc_.rop2 = r.u16(0);
        break;

    // Objects.
    case CreatePenIndirect:
        // Style is word 0, width comes from word 1 only, and the colour is the 32-bit value at
        // words 3 and 4.
        createObject(WmfObjectTable::Pen{r.u16(0), r.s16(1), r.u32(3)});
        break;
    case CreateBrushIndirect:
        // Style is word 0, colour words 1 and 2, hatch word 3. The pattern image is left empty.
        createObject(WmfObjectTable::Brush{r.u16(0), r.u16(3), r.u32(1), {}});
        break;
    case DibCreatePatternBrush: {
        // Style 5 marks a pattern brush. If decoding fails the pattern stays null, and brush()
        // falls back to a solid brush of the colour field, which is 0 here.
        WmfObjectTable::Brush b{5, 0, 0, {}};
        // The DIB's colour indices go through the selected palette only when word 0 is not 3 and
        // word 1 is 1; otherwise no palette is passed to the decoder.
        const bool paletteColours = r.u16(0) != 3 && r.u16(1) == 1;
        if (auto dib = DibDecoder::decode(r.bytesFrom(2), paletteColours ? &dc_.palette : nullptr))
            b.pattern = dib->image;
        createObject(b);
        break;
    }
    case CreatePatternBrush: {
        // An old device bitmap: its ten-byte header, then unused bytes, then the pattern rows.
        WmfObjectTable::Brush b{5, 0, 0, {}};
        const QByteArrayView all = r.params;
        if (all.size() >= 32) {
            // Keeps the first 10 bytes and everything from byte 32 on, dropping the 22 bytes in
            // between. A record shorter than 32 bytes gets no pattern.
            QByteArray bitmap = all.first(10).toByteArray() + all.sliced(32).toByteArray();
            if (auto bits = DibDecoder::decodeDeviceBitmap(bitmap)) b.pattern = bits->image;
        }
        createObject(b);
        break;
    }
    case CreateFontIndirect: {
        WmfObjectTable::Font f;
        f.height = r.s16(0);
        f.width = r.s16(1);
        f.escapement = r.s16(2);
        f.weight = r.s16(4);
        // Italic is the low byte of word 5 and underline its high byte. Strike-out is the low byte
        // of word 6 and the charset its high byte.
        f.italic = (r.u16(5) & 0xFF) != 0;
        f.underline = (r.u16(5) >> 8) != 0;
        f.strikeOut = (r.u16(6) & 0xFF) != 0;
        f.charset = quint8(r.u16(6) >> 8);
        // The face name is at most 32 bytes from word 9, cut at the first NUL, then decoded with
        // the font's own charset.
        QByteArrayView face = r.bytesFrom(9).first(std::min<qsizetype>(32, r.bytesFrom(9).size()));
        if (const qsizetype nul = face.indexOf('\0'); nul >= 0) face = face.first(nul);
        f.face = WmfCharset::decode(face, f.charset);
        createObject(f);
        break;
    }
    case CreatePalette: {
        WmfObjectTable::Palette pal;
        // The count in word 1 is capped by how many two-word entries fit after word 2, so an
        // inflated count reads no further than the record. Each entry is red (low byte), green
        // (high byte), then blue (low byte of the next word); the next word's high byte is
        // ignored.
        const qsizetype n = std::min<qsizetype>(r.u16(1), (r.words() - 2) / 2);
        for (qsizetype i = 0; i < n; ++i) {
            const quint16 rg = r.u16(2 + 2 * i), bf = r.u16(3 + 2 * i);
            pal.colours.append(qRgb(rg & 0xFF, rg >> 8, bf & 0xFF));
        }
        createObject(pal);
        break;
    }
    case CreateRegion: {
        // Scans of rectangles: count, top, bottom, count/2 pairs of left and right, count again.
        WmfObjectTable::Region reg;
        // The scan count is word 5 and the bounds are words 7 to 10; the scans start at word 11.
        const int scans = r.u16(5);
        qsizetype at = 11;
        std::vector<QRect> rects;
        bool whole = true;
        for (int s = 0; whole && s < scans; ++s) {
            const int n = r.u16(at);
            // Example: a scan with n = 4 takes 3 + 4 + 1 = 8 words, namely count, top, bottom, two
            // left-right pairs and the closing count. An odd count, a scan running past the
            // record, or a total above maxRegionRects switches the whole region to its bounding
            // box.
            if (n % 2 || !r.has(at + 3 + n + 1) ||
                qsizetype(rects.size()) + n / 2 > maxRegionRects) {
                whole = false;
                break;
            }
            const int top = r.s16(at + 1), bottom = r.s16(at + 2);
            for (int k = 0; k < n; k += 2) {
                const int left = r.s16(at + 3 + k), right = r.s16(at + 4 + k);
                rects.push_back(
                    QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized());
            }
            at += 3 + n + 1;
        }
        if (whole && !rects.empty()) {
            // Top to bottom, left to right: each rectangle is then added at the end.
            std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) {
                return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
            });
            for (const QRect& q : rects)
                reg.region += q;
        } else {
            // Its bounds: a region too broken or too fine to follow.
            reg.region =
                QRect(QPoint(r.s16(7), r.s16(8)), QPoint(r.s16(9) - 1, r.s16(10) - 1)).normalized();
        }
        createObject(reg);
        break;
    }
    case CreateBitmap:
    case CreateBitmapIndirect:
        // A bitmap takes a table slot so that later indices line up, but selectObject ignores it.
        createObject(WmfObjectTable::Other{});
        break;
    case SelectObject:
    case SelectPalette:
        // Pens, brushes and fonts are copied into dc_ when selected, so a later DeleteObject does
        // not change what is already selected.
        selectObject(r.u16(0));
        break;
    case DeleteObject:
        objects_.remove(r.u16(0));
        break;
    case RealizePalette:
        break;

    // Clipping.
    case IntersectClipRect:
        clipRect(r, true);
        break;
    case ExcludeClipRect:
        clipRect(r, false);
        break;
    case SelectClipRegion: {
        // A missing index, or any object that is not a region, removes the clip so the whole
        // picture can be drawn on.
        const auto* o = objects_.at(r.u16(0));
        const auto* reg = o ? std::get_if<WmfObjectTable::Region>(o) : nullptr;
        if (!reg) {
            dc_.clip.reset();
        } else {
            QRegion device;
            for (const QRect& q : reg->region)
                device += deviceRect(q.left(), q.top(), q.right() + 1, q.bottom() + 1);
            dc_.clip = device;
        }
        clipDirty_ = true;
        break;
    }
    case OffsetClipRgn:
        if (dc_.clip) {
            // The logical offset is turned into device pixels with the current scale and clamped
            // to ±1e6, which keeps the int conversion in range.
            dc_.clip->translate(int(std::lround(std::clamp(r.s16(1) * dc_.scaleX(), -1e6, 1e6))),
                                int(std::lround(std::clamp(r.s16(0) * dc_.scaleY(), -1e6, 1e6))));
            clipDirty_ = true;
        }
        break;

    // Lines and shapes.
    case MoveTo:
        dc_.position = QPointF(r.s16(1), r.s16(0));
        break;
    case LineTo: {
        const QPointF to(r.s16(1), r.s16(0));
        // The half-pixel shift runs lines through pixel centres, so a one-pixel line covers whole
        // pixels instead of half of two.
        QPainterPath path(dc_.map(dc_.position.x(), dc_.position.y()) + QPointF(0.5, 0.5));
        path.lineTo(dc_.map(to.x(), to.y()) + QPointF(0.5, 0.5));
        drawShape({}, path);
        // The current position moves to the end point even when nothing is drawn.
        dc_.position = to;
        break;
    }
    case Polyline: {
        // With an empty fill path only the pen draws.
        QPainterPath path = polygon(r, 1, r.u16(0), 0.5);
        drawShape({}, path);
        break;
    }
    case Polygon: {
        QPainterPath outline = polygon(r, 1, r.u16(0), 0.5);
        outline.closeSubpath();
        // The fill uses the unshifted points, so its edges sit on pixel borders, while the outline
        // runs through pixel centres.
        drawShape(polygon(r, 1, r.u16(0), 0), outline);
        break;
    }
    case PolyPolygon: {
        // All the counts first: polygons that claim more points than the record holds draw nothing.
        const int polys = r.u16(0);
        // First the count words are checked, then the point words they add up to. The sum stays in
        // 64 bits, and any overrun draws nothing.
        if (!r.has(1 + qsizetype(polys))) break;
        qsizetype points = 0;
        for (int i = 0; i < polys; ++i)
            points += r.u16(1 + i);
        if (!r.has(1 + qsizetype(polys) + 2 * points)) break;
        qsizetype at = 1 + polys;
        QPainterPath fill, outline;
        for (int i = 0; i < polys; ++i) {
            const int n = r.u16(1 + i);
            QPainterPath one = polygon(r, at, n, 0);
            one.closeSubpath();
            fill.addPath(one);
            QPainterPath edge = polygon(r, at, n, 0.5);
            edge.closeSubpath();
            outline.addPath(edge);
            at += 2 * qsizetype(n);
        }
        drawShape(fill, outline);
        break;
    }
    case Rectangle: {
        const QRectF b = box(r, 0);
        QPainterPath fill, outline;
        fill.addRect(b);
        // The fill covers the whole box, and the outline's centre runs half a pixel inside it.
        // Example: a box from 10 to 20 gets an outline from 10.5 to 19.5.
        outline.addRect(b.adjusted(0.5, 0.5, -0.5, -0.5));
        drawShape(fill, outline);
        break;
    }
    case RoundRect: {
        const QRectF b = box(r, 2);
        // Words 0 and 1 give the corner ellipse's height and width; they are halved to radii after
        // mapping to device lengths.
        const double rx = dc_.lengthX(r.s16(1)) / 2, ry = dc_.lengthY(r.s16(0)) / 2;
        QPainterPath fill, outline;
        fill.addRoundedRect(b, rx, ry);
        outline.addRoundedRect(b.adjusted(0.5, 0.5, -0.5, -0.5), rx, ry);
        drawShape(fill, outline);
        break;
    }
    case Ellipse: {
        const QRectF b = box(r, 0);
        QPainterPath fill, outline;
        fill.addEllipse(b);
        outline.addEllipse(b.adjusted(0.5, 0.5, -0.5, -0.5));
        drawShape(fill, outline);
        break;
    }
    case Arc:
        arc(r, 0);
        break;
    case Pie:
        arc(r, 1);
        break;
    case Chord:
        arc(r, 2);
        break;
    case SetPixel: {
        // The point is at words 3 (x) and 2 (y) and the colour at words 0 and 1. The whole pixel
        // holding the mapped point is filled.
        const QPointF p = dc_.map(r.s16(3), r.s16(2));
        const QRectF pixel(std::floor(p.x()), std::floor(p.y()), 1, 1);
        if (measuring_) {
            extend(pixel);
            break;
        }
        if (!prepare() || !budget_.take(1)) break;
        painter_.fillRect(pixel, ropColour(dc_.colour(r.u32(0))));
        break;
    }

    // Text: the string's bytes are padded to a whole word.
    case TextOut: {
        const int n = r.u16(0);
        // Example: a 5-byte string takes (5 + 1) / 2 = 3 words after the count, so y is read from
        // word 3 and x from word 4.
        const qsizetype after = 1 + (n + 1) / 2;
        if (!r.has(after + 2)) break;
        text(r.s16(after + 1), r.s16(after), r.bytesFrom(1).first(n), {}, 0, std::nullopt);
        break;
    }
    case ExtTextOut: {
        const int n = r.u16(2);
        const quint16 options = r.u16(3);
        qsizetype at = 4;
        std::optional<QRectF> rect;
        if (options & 0x0006) { // opaque or clipped: a rectangle comes first
            // The clip or opaque rectangle is at words 4 to 7, given as left, top, right, bottom.
            if (!r.has(8)) break;
            const QPointF a = dc_.map(r.s16(4), r.s16(5)), b = dc_.map(r.s16(6), r.s16(7));
            rect = QRectF(a, b).normalized();
            at = 8;
        }
        if (!r.has(at + (n + 1) / 2)) break;
        const QByteArrayView bytes = r.bytesFrom(at).first(n);
        at += (n + 1) / 2;
        // Advances, one per byte (two per byte with vertical ones too).
        std::vector<int> dx;
        // With flag 0x2000 each byte has two words, and only the first of each pair is used. If
        // any advance is missing, dx stays empty and the font's own advances are used.
        const int step = (options & 0x2000) ? 2 : 1;
        if (r.has(at + qsizetype(n) * step)) {
            dx.reserve(size_t(n));
            for (int i = 0; i < n; ++i)
                dx.push_back(r.s16(at + i * step));
        }
        text(r.s16(1), r.s16(0), bytes, dx, options, rect);
        break;
    }

    // Bitmaps.
    case StretchDib:
    case SetDibToDev:
    case DibStretchBlt:
    case DibBitBlt:
    case StretchBlt:
    case BitBlt:
        bitmapRecord(r);
        break;
    case PatBlt:
        // The raster operation is at words 0 and 1, followed by height, width, y and x.
        patternBlit(r.s16(5), r.s16(4), r.s16(3), r.s16(2), r.u32(0));
        break;
    case FillRegion:
    case PaintRegion: {
        const auto* o = objects_.at(r.u16(0));
        const auto* reg = o ? std::get_if<WmfObjectTable::Region>(o) : nullptr;
        if (!reg) break;
        // FillRegion borrows the brush named in word 1 for this one fill and then restores the
        // selected brush. PaintRegion uses the selected brush. The empty outline means no pen is
        // used.
        const WmfObjectTable::Brush saved = dc_.brush;
        if (r.function == FillRegion) {
            const auto* b = objects_.at(r.u16(1));
            if (const auto* brush = b ? std::get_if<WmfObjectTable::Brush>(b) : nullptr)
                dc_.brush = *brush;
        }
        QPainterPath fill;
        for (const QRect& q : reg->region)
            fill.addRect(QRectF(deviceRect(q.left(), q.top(), q.right() + 1, q.bottom() + 1)));
        drawShape(fill, {});
        dc_.brush = saved;
        break;
    }
    default:
        break; // records that change nothing we draw, and unknown ones
    }
}

void WmfPlayer::createObject(WmfObjectTable::Object object) {
    objects_.add(std::move(object));
}

void WmfPlayer::selectObject(int index) {
    // An empty or missing slot is ignored. Selecting a region sets the clip just as
    // SelectClipRegion does.
    const auto* o = objects_.at(index);
    if (!o) return;
    if (const auto* p = std::get_if<WmfObjectTable::Pen>(o))
        dc_.pen = *p;
    else if (const auto* b = std::get_if<WmfObjectTable::Brush>(o))
        dc_.brush = *b;
    else if (const auto* f = std::get_if<WmfObjectTable::Font>(o))
        dc_.font = *f;
    else if (const auto* pal = std::get_if<WmfObjectTable::Palette>(o))
        dc_.palette = pal->colours;
    else if (const auto* reg = std::get_if<WmfObjectTable::Region>(o)) {
        QRegion device;
        for (const QRect& q : reg->region)
            device += deviceRect(q.left(), q.top(), q.right() + 1, q.bottom() + 1);
        dc_.clip = device;
        clipDirty_ = true;
    }
}

QRect WmfPlayer::deviceRect(double l, double t, double r, double b) const {
    // Both corners are mapped, rounded and put in order, then the exclusive far corner is made
    // inclusive. Example: logical (0, 0) to (10, 10) under a mapping that doubles lengths gives
    // QRect (0, 0) to (19, 19), 20 pixels wide.
    const QPointF a = dc_.map(l, t), c = dc_.map(r, b);
    const int x0 = int(std::lround(std::min(a.x(), c.x()))),
              x1 = int(std::lround(std::max(a.x(), c.x())));
    const int y0 = int(std::lround(std::min(a.y(), c.y()))),
              y1 = int(std::lround(std::max(a.y(), c.y())));
    return QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
}

void WmfPlayer::clipRect(const Record& r, bool intersect) {
    // Words 3, 2, 1, 0 are left, top, right, bottom. With no clip set, the whole drawn picture is
    // the start, so an exclusion has something to subtract from.
    const QRect rect = deviceRect(r.s16(3), r.s16(2), r.s16(1), r.s16(0));
    const QRegion current = dc_.clip.value_or(QRegion(pictureRect_));
    dc_.clip = intersect ? current.intersected(rect) : current.subtracted(rect);
    clipDirty_ = true;
}

bool WmfPlayer::prepare() {
    // Callers check this before charging the budget, so a skipped draw costs nothing.
    if (dc_.rop2 == 11) return false; // leaves the picture as it is
    // The clip is pushed only when something has changed it since the last push.
    if (clipDirty_) {
        if (dc_.clip)
            painter_.setClipRegion(*dc_.clip);
        else
            painter_.setClipping(false);
        clipDirty_ = false;
    }
    const QPainter::CompositionMode mode = rop2Mode(dc_.rop2);
    painter_.setCompositionMode(mode);
    // Raster operations combine whole pixels; partly covered edge pixels would come out wrong.
    painter_.setRenderHint(QPainter::Antialiasing, mode == QPainter::CompositionMode_SourceOver);
    // Background mode 2 is opaque and anything else transparent. Qt fills the gaps of dashed pens
    // and hatch brushes with the background when the mode is opaque.
    painter_.setBackgroundMode(dc_.bkMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(QColor(dc_.colour(dc_.bkColor)));
    return true;
}

QColor WmfPlayer::ropColour(QRgb c) const {
    // These two binary raster operations draw solid black or white whatever the colour.
    if (dc_.rop2 == 1) return Qt::black;
    if (dc_.rop2 == 16) return Qt::white;
    return QColor(c);
}

QPen WmfPlayer::pen() const {
    const auto& p = dc_.pen;
    // The low nibble is the line style, bits 0x0F00 the cap and bits 0xF000 the join; style 5
    // draws no pen.
    const int style = p.style & 0x0F;
    if (style == 5) return Qt::NoPen;
    // A width of 0 is one pixel whatever the mapping; no pen is ever thinner.
    const double width =
        std::min(maxPenWidth_, p.width == 0 ? 1.0 : std::max(1.0, dc_.lengthX(p.width)));
    QPen pen(ropColour(dc_.colour(p.color)), width);
    switch (p.style & 0x0F00) {
    case 0x0100:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case 0x0200:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        // Without an explicit cap, a hairline gets square ends and a wider pen round ones.
        pen.setCapStyle(width <= 1.0 ? Qt::SquareCap : Qt::RoundCap);
        break;
    }
    switch (p.style & 0xF000) {
    case 0x1000:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(width <= 1.0 ? Qt::MiterJoin : Qt::RoundJoin);
        break;
    }
    // Dashes and dots belong to one-pixel pens; wider pens draw them solid.
    if (width <= 1.0 && style >= 1 && style <= 4) {
        // Qt measures dash lengths in pen widths. The width here is at most 1, so the patterns are
        // close to pixel lengths.
        static const QList<qreal> patterns[] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};
        pen.setDashPattern(patterns[style - 1]);
        pen.setCapStyle(Qt::FlatCap);
    }
    return pen;
}

QBrush WmfPlayer::brush() const {
    const auto& b = dc_.brush;
    // Style 1 is no brush. Style 2 hatches with index 0 to 5 and falls back to solid otherwise.
    // Styles 3, 5 and 6 use the pattern image when there is one. Any other style is solid. A
    // pattern image ignores ropColour.
    switch (b.style) {
    case 1:
        return Qt::NoBrush;
    case 2: {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(ropColour(dc_.colour(b.color)),
                      b.hatch < 6 ? hatches[b.hatch] : Qt::SolidPattern);
    }
    case 3:
    case 5:
    case 6:
        if (!b.pattern.isNull()) return QBrush(b.pattern);
        return QBrush(ropColour(dc_.colour(b.color)));
    default:
        return QBrush(ropColour(dc_.colour(b.color)));
    }
}

void WmfPlayer::drawShape(const QPainterPath& fill, const QPainterPath& outline) {
    // An empty outline means no pen at all, even if one is selected.
    const QPen p = outline.isEmpty() ? QPen(Qt::NoPen) : pen();
    if (measuring_) {
        QRectF box = fill.controlPointRect();
        if (p.style() != Qt::NoPen) {
            const double half = p.widthF() / 2;
            // The stroke reaches half the pen width on each side of the outline, so its box grows
            // by that much.
            const QRectF edge = outline.controlPointRect().adjusted(-half, -half, half, half);
            box = box.isNull() ? edge : box.united(edge);
        }
        extend(box);
        return;
    }
    if (!prepare()) return;
    QPainterPath f = fill;
    // Mode 2 fills by winding; every other value uses alternate (odd-even) filling.
    f.setFillRule(dc_.polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill);
    // brush() is only built when there is something to fill.
    drawWithin(std::move(f), outline, p, fill.isEmpty() ? QBrush() : brush());
}

void WmfPlayer::drawWithin(QPainterPath fill, QPainterPath outline, QPen pen, const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) fill = QPainterPath();
    if (pen.style() == Qt::NoPen) outline = QPainterPath();
    if (fill.isEmpty() && outline.isEmpty()) return;
    WmfBudget::Shape filled = WmfBudget::measure(fill), stroked = WmfBudget::measure(outline);
    auto cost = [&](double width, bool antialiased) {
        qint64 c = 0;
        if (!fill.isEmpty()) c += WmfBudget::fillCost(filled, antialiased, pictureRect_);
        if (!outline.isEmpty())
            c += WmfBudget::strokeCost(stroked, width, antialiased, pictureRect_);
        return c;
    };
    // Too much to draw as it is: first without antialiasing, then with a one-pixel
    // pen, then with points left out evenly until it fits; past that it is skipped.
    const bool antialiased = painter_.testRenderHint(QPainter::Antialiasing);
    // Each step asks the budget for the cost of drawing that way. If antialiasing is already off,
    // the first, antialiased try is skipped.
    if (!antialiased || !budget_.take(cost(pen.widthF(), true))) {
        painter_.setRenderHint(QPainter::Antialiasing, false);
        if (!budget_.take(cost(pen.widthF(), false))) {
            pen.setWidthF(std::min(1.0, pen.widthF()));
            const qint64 thin = cost(1, false);
            if (!budget_.take(thin)) {
                const qint64 room = budget_.allowed();
                if (room <= 0) return;
                // Aims at about half the room left. Example: a thin cost of 1000 with 100 left
                // gives every = ceil(2000 / 100) = 20, so every 20th point is kept.
                const double every = std::ceil(2.0 * double(thin) / double(room));
                const int n = int(std::min(every, 1e6));
                fill = WmfBudget::everyNth(fill, n);
                outline = WmfBudget::everyNth(outline, n);
                filled = WmfBudget::measure(fill);
                stroked = WmfBudget::measure(outline);
                // Gives up if thinning left nothing, or if the thinned shape still costs more than
                // is left.
                if ((fill.isEmpty() && outline.isEmpty()) || !budget_.take(cost(1, false))) return;
            }
        }
    }
    // The fill goes first so the outline lies on top of it.
    if (!fill.isEmpty()) painter_.fillPath(fill, brush);
    if (!outline.isEmpty()) painter_.strokePath(outline, pen);
}

QPainterPath WmfPlayer::polygon(const Record& r, qsizetype word, int count, double shift) const {
    QPainterPath path;
    // A count that claims more points than the record holds draws nothing.
    if (count <= 0 || !r.has(word + 2 * qsizetype(count))) return path;
    for (int i = 0; i < count; ++i) {
        const QPointF p =
            dc_.map(r.s16(word + 2 * i), r.s16(word + 2 * i + 1)) + QPointF(shift, shift);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

QRectF WmfPlayer::box(const Record& r, qsizetype word) const {
    // bottom, right, top, left
    return QRectF(dc_.map(r.s16(word + 3), r.s16(word + 2)), dc_.map(r.s16(word + 1), r.s16(word)))
        .normalized();
}

void WmfPlayer::arc(const Record& r, int kind) {
    // The bounds start at word 4 and are inset half a pixel to match the other outlines. The start
    // point is at words 3 and 2 and the end at words 1 and 0.
    const QRectF b = box(r, 4).adjusted(0.5, 0.5, -0.5, -0.5);
    if (b.width() <= 0 || b.height() <= 0) return;
    const QPointF c = b.center();
    const double rx = b.width() / 2, ry = b.height() / 2;
    auto angle = [&](double x, double y) {
        const QPointF p = dc_.map(x, y) + QPointF(0.5, 0.5);
        // Angles are taken on the ellipse scaled to a circle, with y negated because device y
        // grows downward, so they match Qt's anticlockwise-positive arc angles.
        return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / M_PI;
    };
    const double start = angle(r.s16(3), r.s16(2)), end = angle(r.s16(1), r.s16(0));
    // Anticlockwise in logical space: a mapping that flips one axis turns it round on the picture.
    const bool flipped = (dc_.scaleX() < 0) != (dc_.scaleY() < 0);
    // Example: start 10° and end 350° give a sweep of 340°. Under a flipped mapping, 10 - 350 =
    // -340 becomes 20, which is then negated to -20.
    double sweep = flipped ? start - end : end - start;
    while (sweep <= 0)
        sweep += 360;
    while (sweep > 360)
        sweep -= 360;
    if (flipped) sweep = -sweep;
    QPainterPath path;
    // Kind 1 is a pie through the centre, kind 2 a chord that closes its ends, and kind 0 an arc
    // drawn by the pen only.
    if (kind == 1) {
        path.moveTo(c);
        path.arcTo(b, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(b, start);
        path.arcTo(b, start, sweep);
        if (kind == 2) path.closeSubpath();
    }
    drawShape(kind == 0 ? QPainterPath() : path, path);
}

QFont WmfPlayer::font() const {
    const auto& f = dc_.font;
    // The family comes from the face name and charset. Everything else is set from dc_.font and
    // the current mapping.
    QFont font(WmfFontFace::family(f.face, f.charset));
    font.setStyleStrategy(QFont::PreferAntialias);
    // No glyph needs to be larger than twice the picture (while measuring, the largest).
    const int side = image_.isNull() ? limits_.maxSide : std::max(image_.width(), image_.height());
    const double cap = std::min(4096.0, 2.0 * side);
    double px = f.height == 0 ? 12.0 : dc_.lengthY(f.height);
    // Example: if a 100-pixel font measures 120 pixels high, a cell height of 24 pixels becomes 24
    // * 100 / 120 = 20. A height of 0 gives 12 pixels.
    if (f.height > 0) { // a cell height: the character height is what is left after the leading
        QFont probe = font;
        probe.setPixelSize(100);
        const double cell = QFontMetricsF(probe).height();
        if (cell > 0) px = px * 100 / cell;
    }
    font.setPixelSize(std::max(1, int(std::lround(std::min(px, cap)))));
    // A weight of 0 means 400; others are clamped to Qt's 1 to 1000 range.
    font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    if (dc_.textCharExtra != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing,
                              std::clamp(dc_.textCharExtra * dc_.scaleX(), -cap, cap));
    return font;
}

void WmfPlayer::text(double x, double y, QByteArrayView bytes, const std::vector<int>& dx,
                     quint16 options, const std::optional<QRectF>& rect) {
    if (measuring_) {
        // Only the opaque flag 0x0002 fills the rectangle; the clip flag alone draws nothing here.
        if (rect && (options & 0x0002)) extend(*rect);
    } else {
        if (!prepare()) return;
        if (rect && (options & 0x0002) && budget_.take(WmfBudget::areaCost(*rect, pictureRect_)))
            painter_.fillRect(*rect, QColor(dc_.colour(dc_.bkColor)));
    }
    // Glyph indices name no characters; without a GUI application there are no fonts.
    if (bytes.isEmpty() || (options & 0x0010) || !canDrawText_) return;

    const QFont f = font();
    const QFontMetricsF metrics(f);
    // Each character records how many bytes it took, so the per-byte advances can be summed for
    // it. Example: a two-byte character adds two advances.
    const auto chars = WmfCharset::split(bytes, dc_.font.charset, dc_.font.face);
    // Where each character starts along the baseline, in pixels.
    std::vector<double> starts;
    double total = 0;
    const bool spaced = !dx.empty();
    if (spaced) {
        size_t byte = 0;
        for (const auto& c : chars) {
            starts.push_back(total);
            // Advances are logical units turned into pixels by |scaleX|. A dx shorter than the
            // bytes simply stops adding.
            for (int k = 0; k < c.bytes && byte < dx.size(); ++k, ++byte)
                total += dx[byte] * std::abs(dc_.scaleX());
        }
    } else {
        QString s;
        for (const auto& c : chars)
            s += c.text;
        total = metrics.horizontalAdvance(s);
    }

    const bool updateCp = dc_.textAlign & 0x0001;
    // Bit 0x0001 draws from the current position instead of the record's point, and moves that
    // position afterwards.
    const QPointF ref = updateCp ? dc_.map(dc_.position.x(), dc_.position.y()) : dc_.map(x, y);
    double x0 = 0;
    // Bits 0x0006 choose left (default), right (0x0002) or centre (0x0006) alignment.
    switch (dc_.textAlign & 0x0006) {
    case 0x0002:
        x0 = -total;
        break; // right
    case 0x0006:
        x0 = -total / 2;
        break; // centre
    default:
        break;
    }
    // The default top alignment puts the glyph tops at the reference point, so the baseline sits
    // one ascent lower.
    double y0 = metrics.ascent(); // top
    if ((dc_.textAlign & 0x0018) == 0x0018)
        y0 = 0; // baseline
    else if (dc_.textAlign & 0x0008)
        y0 = -metrics.descent(); // bottom

    if (measuring_) {
        // The line's box, each glyph's own advance counted where the spacing puts them.
        double right = total;
        for (size_t i = 0; spaced && i < starts.size(); ++i)
            right =
                std::max(right, starts[i] + metrics.horizontalAdvance(chars[qsizetype(i)].text));
        QTransform place;
        place.translate(ref.x(), ref.y());
        // Escapement is in tenths of a degree and negated because device y grows downward.
        place.rotate(-dc_.font.escapement / 10.0);
        extend(place.mapRect(
            QRectF(x0, y0 - metrics.ascent(), right, metrics.ascent() + metrics.descent())));
    } else {
        // As many glyphs, from the first, as the budget allows.
        qsizetype glyphs = chars.size();
        // If the whole string costs too much, as many glyphs as fit, less one, are drawn. Example:
        // a cost of 10 each with 55 allowed gives 55 / 10 - 1 = 4 glyphs.
        const qint64 each =
            std::max<qint64>(1, WmfBudget::glyphCost(1, f.pixelSize(), pictureRect_));
        if (!budget_.take(each * glyphs)) {
            glyphs = qsizetype(std::clamp<qint64>(budget_.allowed() / each - 1, 0, glyphs));
            if (glyphs > 0 && !budget_.take(each * glyphs)) glyphs = 0;
        }
        if (glyphs > 0)
            paintText(f, metrics, chars.first(glyphs), starts, spaced, ref, x0, y0, total,
                      options & 0x0004 ? rect : std::nullopt);
    }

    if (updateCp) {
        const double sx = dc_.scaleX();
        // The pixel advance is turned back into logical units. Example: 40 pixels at scale 2 move
        // the position 20 units. Centred text leaves the position where it is.
        const double advance = sx != 0 ? total / std::abs(sx) : 0;
        switch (dc_.textAlign & 0x0006) {
        case 0x0002:
            dc_.position.rx() -= advance;
            break;
        case 0x0006:
            break;
        default:
            dc_.position.rx() += advance;
            break;
        }
    }
}

void WmfPlayer::paintText(const QFont& f, const QFontMetricsF& metrics,
                          const QList<WmfCharset::Character>& chars,
                          const std::vector<double>& starts, bool spaced, QPointF ref, double x0,
                          double y0, double total, const std::optional<QRectF>& clip) {
    // save and restore undo the rotation, translation and extra clip. clipDirty_ then makes the
    // next prepare set the clip again from dc_.clip.
    painter_.save();
    if (clip) painter_.setClipRect(*clip, Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.translate(ref);
    painter_.rotate(-dc_.font.escapement / 10.0);
    // Background mode 2 paints one box behind the whole string, using the total advance.
    if (dc_.bkMode == 2)
        painter_.fillRect(
            QRectF(x0, y0 - metrics.ascent(), total, metrics.ascent() + metrics.descent()),
            QColor(dc_.colour(dc_.bkColor)));
    // Turned off so that drawText adds no background of its own over the box.
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setFont(f);
    painter_.setPen(ropColour(dc_.colour(dc_.textColor)));
    if (spaced) {
        for (qsizetype i = 0; i < chars.size(); ++i)
            painter_.drawText(QPointF(x0 + starts[size_t(i)], y0), chars[i].text);
    } else {
        QString s;
        for (const auto& c : chars)
            s += c.text;
        painter_.drawText(QPointF(x0, y0), s);
    }
    painter_.restore();
    clipDirty_ = true;
}

void WmfPlayer::bitmapRecord(const Record& r) {
    // Records without a bitmap are one parameter word per byte of the function's high byte.
    const bool noBitmap = r.words() == (r.function >> 8);
    const quint32 rop = r.u32(0);
    switch (r.function) {
    case StretchDib: {
        // Words 3 to 6 are the source height, width, y and x; words 7 to 10 the destination
        // height, width, y and x; the bitmap starts at word 11.
        const int sh = r.s16(3), sw = r.s16(4), sy = r.s16(5), sx = r.s16(6);
        // affordBitmap returns false while measuring, after adding the destination to the bounds,
        // so bitmaps are never decoded in that pass.
        if (!affordBitmap(r.bytesFrom(11), r.s16(10), r.s16(9), r.s16(8), r.s16(7))) return;
        const auto dib = DibDecoder::decode(r.bytesFrom(11), r.u16(2) == 1 ? &dc_.palette : nullptr,
                                            limits_.stop);
        if (!dib) return;
        // Source rows count from the bottom of a bottom-up bitmap.
        const int top = dib->bottomUp ? dib->image.height() - sy - sh : sy;
        blit(dib->image, QRect(sx, top, sw, sh), r.s16(10), r.s16(9), r.s16(8), r.s16(7), rop);
        return;
    }
    case SetDibToDev: {
        const int h = r.s16(5), w = r.s16(6), sy = r.s16(3), sx = r.s16(4);
        if (!affordBitmap(r.bytesFrom(9), r.s16(8), r.s16(7), w, h)) return;
        const auto dib = DibDecoder::decode(r.bytesFrom(9), r.u16(0) == 1 ? &dc_.palette : nullptr,
                                            limits_.stop);
        if (!dib) return;
        const int top = dib->bottomUp ? dib->image.height() - sy - h : sy;
        // This record never scales and always uses the fixed copy operation.
        blit(dib->image, QRect(sx, top, w, h), r.s16(8), r.s16(7), w, h, 0x00CC0020);
        return;
    }
    case DibStretchBlt:
    case StretchBlt: {
        if (noBitmap) {
            patternBlit(r.s16(10), r.s16(9), r.s16(8), r.s16(7), rop);
            return;
        }
        if (!affordBitmap(r.bytesFrom(10), r.s16(9), r.s16(8), r.s16(7), r.s16(6))) return;
        const auto bitmap = r.function == DibStretchBlt
                                ? DibDecoder::decode(r.bytesFrom(10), nullptr, limits_.stop)
                                : anyBitmap(r.bytesFrom(10), limits_.stop);
        if (!bitmap) return;
        // Source rectangle is words 5, 4, 3, 2 as x, y, width, height; the destination is words 9
        // to 6.
        blit(bitmap->image, QRect(r.s16(5), r.s16(4), r.s16(3), r.s16(2)), r.s16(9), r.s16(8),
             r.s16(7), r.s16(6), rop);
        return;
    }
    case DibBitBlt:
    case BitBlt: {
        if (noBitmap) {
            patternBlit(r.s16(8), r.s16(7), r.s16(6), r.s16(5), rop);
            return;
        }
        const int w = r.s16(5), h = r.s16(4);
        if (!affordBitmap(r.bytesFrom(8), r.s16(7), r.s16(6), w, h)) return;
        const auto bitmap = r.function == DibBitBlt
                                ? DibDecoder::decode(r.bytesFrom(8), nullptr, limits_.stop)
                                : anyBitmap(r.bytesFrom(8), limits_.stop);
        if (!bitmap) return;
        // The destination has the same size as the source, so nothing is scaled.
        blit(bitmap->image, QRect(r.s16(3), r.s16(2), w, h), r.s16(7), r.s16(6), w, h, rop);
        return;
    }
    default:
        return;
    }
}

void WmfPlayer::blit(const QImage& image, QRect source, double x, double y, double w, double h,
                     quint32 rop) {
    if (!prepare() || source.width() == 0 || source.height() == 0) return;
    // A destination mapped backwards on an axis, or a negative source size on it (but not both),
    // mirrors the image on that axis.
    const QPointF a = dc_.map(x, y), b = dc_.map(x + w, y + h);
    // Opposite directions of source and destination mirror the picture.
    bool mirrorX = (b.x() < a.x()) != (source.width() < 0);
    bool mirrorY = (b.y() < a.y()) != (source.height() < 0);
    source = source.normalized();
    const QRectF dest = QRectF(a, b).normalized();
    if (dest.isEmpty()) return;
    const QRect part = source.intersected(image.rect());
    if (part.isEmpty()) return;
    // The part of the source inside the bitmap lands on the matching part of the destination.
    const double fx = dest.width() / source.width(), fy = dest.height() / source.height();
    // Example: a 200-pixel-wide source over a 100-pixel bitmap onto a 400-pixel destination gives
    // fx = 2. The part is columns 0 to 99, so right = 100 * 2 = 200, leaving the left half of the
    // destination.
    double left = (part.left() - source.left()) * fx, right = (source.right() - part.right()) * fx;
    double top = (part.top() - source.top()) * fy, bottom = (source.bottom() - part.bottom()) * fy;
    if (mirrorX) std::swap(left, right);
    if (mirrorY) std::swap(top, bottom);
    const QRectF target = dest.adjusted(left, top, -right, -bottom);
    // Blits follow the record's raster operation, not the binary one prepare set.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setCompositionMode(blitMode(rop));
    // The bitmap is copied only when the part is smaller than the whole image.
    const QImage piece = part == image.rect() ? image : image.copy(part);
    painter_.drawImage(target, mirrorX || mirrorY ? piece.mirrored(mirrorX, mirrorY) : piece);
}

bool WmfPlayer::affordBitmap(QByteArrayView bitmap, double x, double y, double w, double h) {
    // The cost grows with the declared bitmap size and the destination area, before any decoding
    // is done.
    const QRectF dest = QRectF(dc_.map(x, y), dc_.map(x + w, y + h)).normalized();
    if (measuring_) {
        extend(dest);
        return false;
    }
    const QSize declared = DibDecoder::declaredSize(bitmap);
    return budget_.take(
        WmfBudget::blitCost(qint64(declared.width()) * declared.height(), dest, pictureRect_));
}

void WmfPlayer::patternBlit(double x, double y, double w, double h, quint32 rop) {
    // The destination is normalised, so negative widths and heights still cover the right area.
    const QRectF dest = QRectF(dc_.map(x, y), dc_.map(x + w, y + h)).normalized();
    if (measuring_) {
        extend(dest);
        return;
    }
    // The cost is charged for the whole area even when the operation leaves it unchanged.
    if (!prepare() || !budget_.take(WmfBudget::areaCost(dest, pictureRect_))) return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // The top byte of the raster operation picks the effect; any other value fills with the
    // selected brush.
    switch ((rop >> 16) & 0xFF) {
    case 0x00:
        painter_.fillRect(dest, Qt::black);
        break; // blackness
    case 0xFF:
        painter_.fillRect(dest, Qt::white);
        break; // whiteness
    case 0x55: // invert
        painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter_.fillRect(dest, Qt::black);
        break;
    case 0x5A: // pattern invert
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_.fillRect(dest, brush());
        break;
    case 0xAA:
        break; // leaves it
    default:
        painter_.fillRect(dest, brush());
        break; // pattern copy
    }
}
