/*
 * Keeps a 32-bit RGB bitmap and draws on it. Lines, outlined boxes with patterns, circles, arcs
 * and text go through a QPainter; solid boxes, pixel reads and writes, copies, scaled paints with
 * raster operations and flood fill work on scan lines directly. Callers pass 24-bit colours, and
 * each direct write sets the alpha byte to full. The drawing calls share the pen colour, width and
 * style, the fill colour and style, the font and the current point, which line, box, filledBox,
 * circle and print move so that lineTo and later text continue from there. Pictures are read with
 * transparency flattened onto white and saved as uncompressed 24-bit BMP.
 */
#include "app/Surface.h"

#include "app/vbmath.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Full alpha for stored pixels; floodFill tells its own marked pixels apart by their zero alpha.
constexpr QRgb kOpaque = 0xFF000000u;

// Forcing full alpha keeps a 24-bit colour from being taken as transparent.
QColor toColor(QRgb c) { return QColor::fromRgb(c | kOpaque); }

// Patterns exist only on one-pixel pens; a wider pen draws solid.
QPen makePen(QRgb colour, int width, int style) {
    QPen pen(toColor(colour));
    // A width of 0 or less still draws one pixel wide.
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1) {
        if (style == Surface::PenDash)
            pen.setDashPattern({6, 3});
        else if (style == Surface::PenDot)
            pen.setDashPattern({1, 2});
    }
    return pen;
}

class AliasedPainter : public QPainter {
public:
    // With antialiasing off, strokes set whole pixels in the pen colour only, with no blended edge
    // colours.
    explicit AliasedPainter(QImage* img) : QPainter(img) {
        setRenderHint(QPainter::Antialiasing, false);
    }
};

} // namespace

// A negative size becomes 0, giving a null image that stroke, circle and arc return early on; only
// the background's 24 colour bits are kept.
Surface::Surface(int width, int height, QRgb background)
    : img_(std::max(0, width), std::max(0, height), QImage::Format_RGB32),
      back_(background & 0xFFFFFF) {
    img_.fill(back_ | kOpaque);
}

void Surface::clear() { img_.fill(back_ | kOpaque); }

// With autoSize the bitmap takes the picture's size; otherwise its size stays and the picture is
// copied at the top left, clipped, over the background.
void Surface::setPicture(const QImage& picture, bool autoSize) {
    if (autoSize && !picture.isNull()) {
        img_ = QImage(picture.size(), QImage::Format_RGB32);
    }
    clear();
    if (!picture.isNull()) copyRect(picture, picture.rect(), QPoint(0, 0));
}

// Takes the picture as the bitmap, size and all, with no background fill.
void Surface::adopt(const QImage& picture) {
    img_ = picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
}

void Surface::resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // The same size leaves the pixels untouched.
    if (width == img_.width() && height == img_.height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(back_ | kOpaque);
    // The overlapping top-left area is kept and the rest is background; e.g. 100x50 resized to
    // 80x70 copies 80 columns of the first 50 rows and leaves the last 20 rows as background.
    const int w = std::min(width, img_.width());
    const int h = std::min(height, img_.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(next.scanLine(y), img_.constScanLine(y), size_t(w) * 4);
    img_ = std::move(next);
}

void Surface::stroke(QPointF a, QPointF b, QRgb colour) {
    if (img_.isNull()) return;
    AliasedPainter p(&img_);
    p.setPen(makePen(colour, penWidth, penStyle));
    // A zero-length stroke draws a point, so a single press still marks a pixel.
    if (a == b) {
        p.drawPoint(a);
    } else {
        p.drawLine(a, b);
    }
}

void Surface::line(QPointF a, QPointF b) { line(a, b, penColor); }

void Surface::line(QPointF a, QPointF b, QRgb colour) {
    stroke(a, b, colour);
    // The current point ends at b, so lineTo continues from it.
    current = b;
}

void Surface::lineTo(QPointF b) { line(current, b, penColor); }

// Both ends are inclusive and are clipped to the bitmap; e.g. l = -3, r = 2 fills columns 0 to 2.
void Surface::fillRectInclusive(int l, int t, int r, int b, QRgb colour) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, img_.width() - 1);
    b = std::min(b, img_.height() - 1);
    if (l > r || t > b) return; // wholly off the bitmap
    const QRgb v = colour | kOpaque;
    for (int y = t; y <= b; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img_.scanLine(y));
        std::fill(row + l, row + r + 1, v);
    }
}

void Surface::box(QPointF a, QPointF b) { box(a, b, penColor); }

void Surface::box(QPointF a, QPointF b, QRgb colour) {
    // Corners are rounded and ordered, so a and b may be any two opposite corners.
    const int l = vbround(std::min(a.x(), b.x())), r = vbround(std::max(a.x(), b.x()));
    const int t = vbround(std::min(a.y(), b.y())), bt = vbround(std::max(a.y(), b.y()));
    if (penWidth <= 1) {
        if (penStyle == PenSolid) {
            // A solid thin outline is four one-pixel rows and columns that end exactly on the
            // rounded corners.
            fillRectInclusive(l, t, r, t, colour);
            fillRectInclusive(l, bt, r, bt, colour);
            fillRectInclusive(l, t, l, bt, colour);
            fillRectInclusive(r, t, r, bt, colour);
        } else {
            AliasedPainter p(&img_);
            p.setPen(makePen(colour, 1, penStyle));
            // An aliased one-pixel outline of a QRect covers width + 1 pixels, so this reaches
            // from l to r inclusive.
            p.drawRect(QRect(l, t, r - l, bt - t));
        }
    } else {
        // A wide outline is a band of the pen width centred on each edge.
        const int lo = penWidth / 2, hi = (penWidth - 1) / 2;
        // e.g. pen width 4: lo = 2 and hi = 1, so each band spans edge - 2 to edge + 1, four
        // pixels; width 3 gives one pixel on each side.
        fillRectInclusive(l - lo, t - lo, r + hi, t + hi, colour);
        fillRectInclusive(l - lo, bt - lo, r + hi, bt + hi, colour);
        fillRectInclusive(l - lo, t - lo, l + hi, bt + hi, colour);
        fillRectInclusive(r - lo, t - lo, r + hi, bt + hi, colour);
    }
    current = b;
}

void Surface::filledBox(QPointF a, QPointF b, QRgb colour) {
    const int l = vbround(std::min(a.x(), b.x())), r = vbround(std::max(a.x(), b.x()));
    const int t = vbround(std::min(a.y(), b.y())), bt = vbround(std::max(a.y(), b.y()));
    // Outline and inside: a wide pen makes the box larger by its half width.
    const int w = std::max(1, penWidth);
    const int lo = w / 2, hi = (w - 1) / 2;
    fillRectInclusive(l - lo, t - lo, r + hi, bt + hi, colour);
    current = b;
}

void Surface::circle(QPointF centre, double radius) { circle(centre, radius, penColor); }

void Surface::circle(QPointF centre, double radius, QRgb colour) {
    if (img_.isNull()) return;
    // A negative radius is taken as its size.
    radius = std::abs(radius);
    AliasedPainter p(&img_);
    p.setPen(makePen(colour, penWidth, penStyle));
    // The outline always uses the pen; the inside is filled with fillColor only for FillSolid.
    if (fillStyle == FillSolid)
        p.setBrush(toColor(fillColor));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    current = centre;
}

void Surface::arc(QPointF centre, double rx, double ry, double startAngle, double endAngle) {
    if (img_.isNull()) return;
    // Radians become QPainter's sixteenths of a degree; e.g. pi/2 becomes 1440. Unlike the other
    // shapes, the arc leaves the current point where it was.
    constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / 3.14159265358979323846;
    AliasedPainter p(&img_);
    p.setPen(makePen(penColor, penWidth, penStyle));
    const QRectF r(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const int start = int(std::lround(startAngle * kSixteenthsPerRadian));
    // The span is the difference of the two angles, so an end angle below the start draws the
    // other way round.
    const int span = int(std::lround((endAngle - startAngle) * kSixteenthsPerRadian));
    p.drawArc(r, start, span);
}

void Surface::print(const QString& text, bool endLine) {
    // The metrics are needed even when nothing is drawn, so the current point still advances on a
    // null bitmap or empty text.
    QFontMetrics fm(font);
    if (!img_.isNull() && !text.isEmpty()) {
        QPainter p(&img_);
        p.setFont(font);
        p.setPen(toColor(penColor));
        // The current point is the top of the text line; the baseline lies one ascent below it.
        p.drawText(QPointF(current.x(), current.y() + fm.ascent()), text);
    }
    if (endLine) {
        // A line end returns to column 0, one line height down.
        current = QPointF(0, current.y() + fm.height());
    } else {
        current.rx() += fm.horizontalAdvance(text);
    }
}

int Surface::textWidth(const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

int Surface::textHeight(const QString& text) const {
    // Lines are counted by carriage returns only: "a\rb" is two lines, and line feeds add none.
    const int lines = int(text.count(QChar(u'\r'))) + 1;
    return QFontMetrics(font).height() * lines;
}

int Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return -1;
    // The colour comes back without alpha, and -1 outside the bitmap, so no colour can be mistaken
    // for a miss.
    return int(reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x] & 0xFFFFFF);
}

void Surface::setPixel(int x, int y, QRgb colour) {
    if (x < 0 || y < 0 || x >= img_.width() || y >= img_.height()) return;
    reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = colour | kOpaque;
}

// Copies without scaling: the source rectangle is clipped to the source, then the destination to
// the bitmap, and the source is shifted and shrunk to match.
void Surface::copyRect(const QImage& srcIn, const QRect& srcRect, QPoint dst) {
    const QImage src = (srcIn.format() == QImage::Format_RGB32 || srcIn.format() == QImage::Format_ARGB32)
                           ? srcIn
                           : srcIn.convertToFormat(QImage::Format_RGB32);
    QRect s = srcRect.intersected(src.rect());
    if (s.isEmpty()) return;
    // e.g. srcRect (-2, 0, 10, 10) to dst (0, 0): s starts at x = 0, so d becomes (2, 0).
    QPoint d = dst + (s.topLeft() - srcRect.topLeft());
    QRect target = QRect(d, s.size()).intersected(img_.rect());
    if (target.isEmpty()) return;
    // The source moves by as much as the target lost at its top left.
    s.translate(target.topLeft() - d);
    s.setSize(target.size());
    const int w = target.width();
    for (int y = 0; y < target.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(s.top() + y)) + s.left();
        auto* to = reinterpret_cast<QRgb*>(img_.scanLine(target.top() + y)) + target.left();
        std::memmove(to, from, size_t(w) * 4);
        // ARGB32 pixels may carry alpha below full, so it is set after the copy.
        if (src.format() != QImage::Format_RGB32)
            for (int x = 0; x < w; ++x) to[x] |= kOpaque;
    }
}

// Scales srcF onto dstF by nearest pixel, both rounded to whole pixels, and combines each source
// pixel with the pixel under it according to rop; other rops copy the source.
void Surface::paintPicture(const QImage& srcIn, const QRectF& dstF, const QRectF& srcF, Rop rop) {
    const QImage src = srcIn.format() == QImage::Format_RGB32 ? srcIn
                                                             : srcIn.convertToFormat(QImage::Format_RGB32);
    const int dx0 = vbround(dstF.x()), dy0 = vbround(dstF.y());
    const int dw = vbround(dstF.width()), dh = vbround(dstF.height());
    const int sx0 = vbround(srcF.x()), sy0 = vbround(srcF.y());
    const int sw = vbround(srcF.width()), sh = vbround(srcF.height());
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || src.isNull() || img_.isNull()) return;

    // Nearest source pixel of each destination column, sampled at pixel centres.
    std::vector<int> colSrc(size_t(dw), -1);
    for (int i = 0; i < dw; ++i) {
        // Each column samples at its centre: sx0 + (2i + 1)·sw / (2·dw); e.g. sw = 2, dw = 4 gives
        // 0, 0, 1, 1. The 64-bit products cannot overflow.
        const int sx = sx0 + int((2LL * i + 1) * sw / (2LL * dw));
        // A column that samples outside the source is marked -1 and leaves the destination as it
        // was.
        colSrc[size_t(i)] = (sx >= 0 && sx < src.width()) ? sx : -1;
    }
    // Only the columns and rows that fall on the bitmap are visited.
    const int xBegin = std::max(0, -dx0), xEnd = std::min(dw, img_.width() - dx0);
    const int yBegin = std::max(0, -dy0), yEnd = std::min(dh, img_.height() - dy0);
    for (int j = yBegin; j < yEnd; ++j) {
        const int sy = sy0 + int((2LL * j + 1) * sh / (2LL * dh));
        if (sy < 0 || sy >= src.height()) continue;
        const auto* from = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        auto* to = reinterpret_cast<QRgb*>(img_.scanLine(dy0 + j)) + dx0;
        for (int i = xBegin; i < xEnd; ++i) {
            const int sx = colSrc[size_t(i)];
            if (sx < 0) continue;
            const QRgb s = from[sx] & 0xFFFFFF;
            const QRgb d = to[i] & 0xFFFFFF;
            QRgb v;
            switch (rop) {
            // SrcAndNotDest keeps source bits where the destination has none; XOR painted twice
            // restores the destination.
            case Rop::SrcAndNotDest: v = s & ~d; break;
            case Rop::SrcXorDest: v = s ^ d; break;
            default: v = s; break;
            }
            to[i] = (v & 0xFFFFFF) | kOpaque;
        }
    }
}

// Fills with fillColor the four-connected area around seed, stopping only at pixels of the border
// colour. A stack of row spans with a direction drives it: each fills the runs along its row,
// pushes the next row onward and, where a run reaches beyond its parent's span, the row back the
// way it came.
void Surface::floodFill(QPoint seed, QRgb border) {
    const int W = img_.width(), H = img_.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= W || seed.y() >= H) return;
    border &= 0xFFFFFF;
    auto* base = reinterpret_cast<QRgb*>(img_.bits());
    const qsizetype stride = img_.bytesPerLine() / 4;
    // Pixels filled in this pass carry alpha 0, so they are told apart from every
    // pixel of the bitmap (all opaque) without a separate visited map.
    const QRgb mark = fillColor & 0xFFFFFF;
    auto inside = [&](int x, int y) {
        if (x < 0 || x >= W || y < 0 || y >= H) return false;
        const QRgb v = base[y * stride + x];
        return (v >> 24) != 0 && (v & 0xFFFFFF) != border;
    };
    // A seed outside the bitmap or on the border colour fills nothing.
    if (!inside(seed.x(), seed.y())) return;

    struct Span {
        int x1, x2, y, dy;
    };
    std::vector<Span> stack;
    stack.reserve(256);
    // One span goes down from the seed's row and one goes up from the row above it.
    stack.push_back({seed.x(), seed.x(), seed.y(), 1});
    stack.push_back({seed.x(), seed.x(), seed.y() - 1, -1});
    // The bounding box of the filled runs limits the pass that restores alpha.
    int minY = seed.y(), maxY = seed.y(), minX = seed.x(), maxX = seed.x();
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        int x1 = s.x1;
        const int x2 = s.x2, y = s.y, dy = s.dy;
        // Spans pushed beyond the top or bottom row are dropped.
        if (y < 0 || y >= H) continue;
        QRgb* row = base + y * stride;
        auto in = [&](int x) {
            if (x < 0 || x >= W) return false;
            const QRgb v = row[x];
            return (v >> 24) != 0 && (v & 0xFFFFFF) != border;
        };
        int x = x1;
        // A run reaching left of the span's start has an unvisited row back the way it came there,
        // so that part is pushed in the reverse direction.
        if (in(x)) {
            while (in(x - 1)) {
                row[x - 1] = mark;
                --x;
            }
            if (x < x1) stack.push_back({x, x1 - 1, y - dy, -dy});
        }
        while (x1 <= x2) {
            while (in(x1)) {
                row[x1] = mark;
                ++x1;
            }
            if (x1 > x) {
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                minX = std::min(minX, x);
                maxX = std::max(maxX, x1 - 1);
                stack.push_back({x, x1 - 1, y + dy, dy});
            }
            // Likewise a run that reaches past the span's right end.
            if (x1 - 1 > x2) stack.push_back({x2 + 1, x1 - 1, y - dy, -dy});
            ++x1;
            while (x1 < x2 && !in(x1)) ++x1;
            x = x1;
        }
    }
    // Marked pixels get full alpha back and so become fillColor; the box covers each run filled.
    for (int y = minY; y <= maxY; ++y) {
        QRgb* row = base + y * stride;
        for (int x = minX; x <= maxX; ++x)
            if ((row[x] >> 24) == 0) row[x] |= kOpaque;
    }
}

std::optional<QImage> Surface::loadPictureFile(const QString& path) {
    QImageReader reader(path);
    // The format is chosen from the content, whatever the file's extension says.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    // An unreadable or empty picture gives no result.
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return std::nullopt;
    // Transparent parts (icons, GIFs) come out white.
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    p.end();
    return out;
}

bool Surface::savePicture(const QString& path) const { return saveBmp(img_, path); }

// Writes an uncompressed 24-bit BMP: a 14-byte file header and a 40-byte info header (54 bytes),
// then the rows, each padded to a multiple of four bytes.
bool Surface::saveBmp(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    const QImage img = image.format() == QImage::Format_RGB32 ? image
                                                              : image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // e.g. width 5: 15 bytes of colour padded to 16.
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
    // The two reserved fields, both zero.
    put32(0);
    put32(54);
    put32(40);
    put32(quint32(w));
    // A positive height means the rows are stored bottom-up.
    put32(quint32(h));
    put16(1);
    put16(24);
    put32(0); // BI_RGB: uncompressed
    put32(dataSize);
    put32(3780); // 96 dpi
    put32(3780);
    // Zero colours used and zero important colours: no palette.
    put32(0);
    put32(0);
    QByteArray row(rowBytes, '\0');
    // The bottom scan line is written first, matching the positive height.
    for (int y = h - 1; y >= 0; --y) {
        const auto* px = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // BMP stores each pixel as blue, green, red.
            row[3 * x] = char(qBlue(px[x]));
            row[3 * x + 1] = char(qGreen(px[x]));
            row[3 * x + 2] = char(qRed(px[x]));
        }
        out.append(row);
    }
    // QSaveFile replaces the file only on commit, so a failed write leaves the file that was
    // there.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(out) != out.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
