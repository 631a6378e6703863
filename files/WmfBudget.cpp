#include "files/WmfBudget.h"

#include "platform/LoadStop.h"

#include <algorithm>
#include <cmath>

namespace {

// Units per step, measured on the raster painter (see the hostile-metafile benchmark).
constexpr double kPerPixel = 1.5;        // a pixel covered by a fill
constexpr double kPerLengthRow = 16.0;   // antialiased: a pixel of edge, at each row spanned
constexpr double kPerRise = 500.0;       // aliased: an edge at a row it crosses
constexpr double kPerThinLength = 300.0; // a pixel of a one-pixel line
constexpr double kPerJoin = 1000.0;      // the pen's outline at a corner
constexpr double kPerGlyph = 100'000.0;  // a glyph's own set-up
constexpr double kPerGlyphPixel = 8.0;   // a pixel of a glyph drawn as a shape
constexpr double kPerBitmapPixel = 6.0;  // a pixel decoded, or drawn scaled
constexpr double kPerRecord = 200.0;     // reading any record

// The part of the picture a box covers, in pixels.
double coveredArea(QRectF box, QRect picture) {
    const QRectF on = box.intersected(QRectF(picture));
    return on.isEmpty() ? 0.0 : on.width() * on.height();
}

// Rows of the picture a box spans (at least one).
double rowsSpanned(QRectF box, QRect picture) {
    const double top = std::max(box.top(), double(picture.top()));
    const double bottom = std::min(box.bottom(), double(picture.bottom() + 1));
    return std::max(1.0, bottom - top);
}

qint64 units(double v) {
    return qint64(std::clamp(v, 0.0, 1e15));
}

} // namespace

WmfBudget::Shape WmfBudget::measure(const QPainterPath& path) {
    Shape s;
    s.box = path.controlPointRect();
    const int n = path.elementCount();
    for (int i = 1; i < n; ++i) {
        const QPainterPath::Element a = path.elementAt(i - 1), b = path.elementAt(i);
        if (b.isMoveTo()) continue;
        ++s.segments;
        s.length += std::hypot(b.x - a.x, b.y - a.y);
        s.rise += std::abs(b.y - a.y);
    }
    return s;
}

WmfBudget::WmfBudget(qint64 total, qint64 milliseconds, const LoadStop* stop)
    : left_(total), perRecord_(total / 4), milliseconds_(milliseconds), stop_(stop) {
    clock_.start();
}

bool WmfBudget::over() const {
    return LoadStop::requested(stop_) || clock_.elapsed() > milliseconds_;
}

qint64 WmfBudget::allowed() const {
    return std::min(left_, perRecord_);
}

bool WmfBudget::take(qint64 cost) {
    cost += qint64(kPerRecord);
    if (cost > allowed()) return false;
    left_ -= cost;
    return true;
}

qint64 WmfBudget::fillCost(const Shape& shape, bool antialiased, QRect picture) {
    const double area = coveredArea(shape.box, picture) * kPerPixel;
    // Antialiased, long edges crossing many rows cost far more than their pixels:
    // the estimate is the worst measured, per pixel of edge and row of the shape.
    if (antialiased)
        return units(area + shape.length * rowsSpanned(shape.box, picture) * kPerLengthRow);
    return units(area + shape.rise * kPerRise);
}

qint64 WmfBudget::strokeCost(const Shape& shape, double width, bool antialiased, QRect picture) {
    if (width <= 1) return units(shape.length * kPerThinLength);
    // The pen's outline: both sides of every segment and an arc at every corner, filled.
    Shape outline;
    outline.segments = shape.segments * 4;
    outline.length = 2 * shape.length + double(shape.segments) * width * 1.6;
    outline.rise = 2 * shape.rise + double(shape.segments) * width;
    outline.box = shape.box.adjusted(-width, -width, width, width);
    return units(double(fillCost(outline, antialiased, picture)) +
                 double(shape.segments) * kPerJoin);
}

qint64 WmfBudget::glyphCost(qint64 glyphs, double pixelSize, QRect picture) {
    const double area = std::min(pixelSize * pixelSize, double(picture.width()) * picture.height());
    return units(double(glyphs) * (kPerGlyph + area * kPerGlyphPixel));
}

qint64 WmfBudget::blitCost(qint64 bitmapPixels, QRectF dest, QRect picture) {
    return units((double(bitmapPixels) + coveredArea(dest, picture)) * kPerBitmapPixel);
}

qint64 WmfBudget::areaCost(QRectF dest, QRect picture) {
    return units(coveredArea(dest, picture) * kPerPixel);
}

QPainterPath WmfBudget::everyNth(const QPainterPath& path, int n) {
    QPainterPath out;
    out.setFillRule(path.fillRule());
    const int count = path.elementCount();
    int part = 0;
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && !path.elementAt(end).isMoveTo())
            ++end;
        // A part of fewer points than n is kept whole, every n-th of them; a longer
        // one keeps every n-th point and its last.
        const bool small = end - start <= n;
        if (!small || part % n == 0) {
            int sinceKept = 0;
            for (int i = start; i < end; ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                if (e.isCurveTo()) return QPainterPath();
                if (i == start)
                    out.moveTo(e.x, e.y);
                else if (small || ++sinceKept >= n || i + 1 == end) {
                    out.lineTo(e.x, e.y);
                    sinceKept = 0;
                }
            }
        }
        ++part;
        start = end;
    }
    return out;
}
