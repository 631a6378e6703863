// Bitmap as a whole, lines and shapes.
#include "platform/Surface.h"

#include "platform/CircleReach.h"
#include "platform/PixelCopy.h"
#include "platform/SurfacePaint.h"
#include "platform/vbmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace surfacepaint;

namespace {
// Pixels a pen of this width may reach around its path: half the width, and a
// pixel more on each side for the rasterizer's rounding.
int penReach(int penWidth) {
    return std::max(1, penWidth) / 2 + 2;
}

QRect reach(const QRectF& r, int penWidth) {
    const double m = penReach(penWidth);
    return r.normalized().adjusted(-m, -m, m, m).toAlignedRect();
}
} // namespace

QRect Surface::takeDirty() {
    dirtyParts_ = QRegion();
    return std::exchange(dirty_, QRect());
}

QRegion Surface::takeDirtyRegion() {
    dirty_ = QRect();
    return std::exchange(dirtyParts_, QRegion());
}

void Surface::touchParts(const QRect& whole, const std::vector<QRect>& parts) {
    const QRect within = whole & img_.rect();
    dirty_ |= within;
    // The parts come band by band from the top, left to right, apart within a
    // band: the order a region is made of, kept when each is clipped alike.
    std::vector<QRect> kept;
    kept.reserve(parts.size());
    for (const QRect& part : parts)
        if (const QRect k = part & within; !k.isEmpty()) kept.push_back(k);
    QRegion region;
    region.setRects(kept.data(), int(kept.size()));
    addPart(dirtyParts_, region);
    addPart(sinceCopy_, region);
}

// A long stroke would gather thousands of parts: past a few hundred, their
// bounding rectangle stands for them.
void Surface::addPart(QRegion& record, const QRegion& part) {
    constexpr int kMostParts = 600;
    record += part;
    if (record.rectCount() > kMostParts) record = record.boundingRect();
}

Surface::Surface(int width, int height, QRgb background)
    : img_(std::max(0, width), std::max(0, height), QImage::Format_RGB32),
      back_(background & 0xFFFFFF) {
    img_.fill(back_ | kOpaque);
}

void Surface::clear() {
    img_.fill(back_ | kOpaque);
    touchAll();
}

void Surface::setPicture(const QImage& picture, bool autoSize) {
    if (autoSize && !picture.isNull()) {
        img_ = QImage(picture.size(), QImage::Format_RGB32);
    }
    clear();
    if (!picture.isNull()) copyRect(picture, picture.rect(), QPoint(0, 0));
}

void Surface::adopt(const QImage& picture) {
    img_ = picture.format() == QImage::Format_RGB32 ? picture
                                                    : picture.convertToFormat(QImage::Format_RGB32);
    touchAll();
}

void Surface::assign(const QImage& picture) {
    copyPixelsInto(img_, picture);
    touchAll();
}

void Surface::resize(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == img_.width() && height == img_.height()) return;
    QImage next(width, height, QImage::Format_RGB32);
    next.fill(back_ | kOpaque);
    const int w = std::min(width, img_.width());
    const int h = std::min(height, img_.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(next.scanLine(y), img_.constScanLine(y), size_t(w) * 4);
    img_ = std::move(next);
    touchAll();
}

void Surface::stroke(QPointF a, QPointF b, QRgb colour) {
    if (img_.isNull()) return;
    AliasedPainter p(&img_);
    p.setPen(makePen(colour, penWidth, penStyle));
    touch(reach(QRectF(a, b), penWidth));
    if (a == b) {
        p.drawPoint(a);
    } else {
        p.drawLine(a, b);
    }
}

void Surface::line(QPointF a, QPointF b) { line(a, b, penColor); }

void Surface::line(QPointF a, QPointF b, QRgb colour) {
    stroke(a, b, colour);
    current = b;
}

void Surface::lineTo(QPointF b) { line(current, b, penColor); }

void Surface::fillRectInclusive(int l, int t, int r, int b, QRgb colour) {
    l = std::max(l, 0);
    t = std::max(t, 0);
    r = std::min(r, img_.width() - 1);
    b = std::min(b, img_.height() - 1);
    if (l > r || t > b) return; // wholly off the bitmap
    touch(QRect(QPoint(l, t), QPoint(r, b)));
    const QRgb v = colour | kOpaque;
    for (int y = t; y <= b; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img_.scanLine(y));
        std::fill(row + l, row + r + 1, v);
    }
}

void Surface::box(QPointF a, QPointF b) { box(a, b, penColor); }

void Surface::box(QPointF a, QPointF b, QRgb colour) {
    const int l = vbround(std::min(a.x(), b.x())), r = vbround(std::max(a.x(), b.x()));
    const int t = vbround(std::min(a.y(), b.y())), bt = vbround(std::max(a.y(), b.y()));
    if (penWidth <= 1) {
        if (penStyle == PenSolid) {
            fillRectInclusive(l, t, r, t, colour);
            fillRectInclusive(l, bt, r, bt, colour);
            fillRectInclusive(l, t, l, bt, colour);
            fillRectInclusive(r, t, r, bt, colour);
        } else {
            AliasedPainter p(&img_);
            p.setPen(makePen(colour, 1, penStyle));
            touch(QRect(QPoint(l, t), QPoint(r, bt)));
            p.drawRect(QRect(l, t, r - l, bt - t));
        }
    } else {
        // A wide outline is a band of the pen width centred on each edge.
        const int lo = penWidth / 2, hi = (penWidth - 1) / 2;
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
    radius = std::abs(radius);
    AliasedPainter p(&img_);
    p.setPen(makePen(colour, penWidth, penStyle));
    if (fillStyle == FillSolid)
        p.setBrush(toColor(fillColor));
    else
        p.setBrush(Qt::NoBrush);
    const QRect whole =
        reach(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), penWidth);
    if (fillStyle == FillSolid) {
        touch(whole);
    } else {
        // The pen's round ends and joins keep within its reach of the path.
        touchParts(whole, circlereach::ring(centre, radius, penReach(penWidth)));
    }
    p.drawEllipse(centre, radius, radius);
    current = centre;
}

void Surface::arc(QPointF centre, double rx, double ry, double startAngle, double endAngle) {
    if (img_.isNull()) return;
    constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / 3.14159265358979323846;
    AliasedPainter p(&img_);
    p.setPen(makePen(penColor, penWidth, penStyle));
    const QRectF r(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    const int start = int(std::lround(startAngle * kSixteenthsPerRadian));
    const int span = int(std::lround((endAngle - startAngle) * kSixteenthsPerRadian));
    touch(reach(r, penWidth)); // the whole ellipse: an arc never leaves it
    p.drawArc(r, start, span);
}

