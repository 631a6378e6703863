// The flood fill bounded by a colour: a scanline fill whose span searches test
// blocks of pixels at a time, so the compiler can turn them into vector code.
#include "platform/Surface.h"

#include "platform/SurfacePaint.h"

#include <algorithm>
#include <vector>

using namespace surfacepaint;

namespace {

// Pixels are tested in blocks of this many: a block with no stop in it is passed
// (or filled) whole; the block holding a stop is finished pixel by pixel.
constexpr int kBlock = 16;

// A pixel that stops the fill (1) or that it may take (0): one taken in this pass
// (alpha 0: no separate visited map is needed) or one of the border colour. Kept
// as integer arithmetic without branches, so a block of tests becomes vector code.
struct Stop {
    QRgb border;
    quint32 operator()(QRgb v) const {
        return quint32(v < 0x01000000u) | quint32((v & 0xFFFFFFu) == border);
    }
};

// Marks the run of fillable pixels from x on (at most up to end) and returns
// where it stops. Each block is tested first and then written whole.
int markRight(QRgb* row, int x, int end, Stop stop, QRgb mark) {
    for (; x + kBlock <= end; x += kBlock) {
        quint32 any = 0;
        for (int k = 0; k < kBlock; ++k)
            any |= stop(row[x + k]);
        if (any) break;
        for (int k = 0; k < kBlock; ++k)
            row[x + k] = mark;
    }
    for (; x < end && !stop(row[x]); ++x)
        row[x] = mark;
    return x;
}

// Marks the run of fillable pixels that ends just left of x and returns its first pixel.
int markLeft(QRgb* row, int x, Stop stop, QRgb mark) {
    for (; x - kBlock >= 0; x -= kBlock) {
        quint32 any = 0;
        for (int k = 1; k <= kBlock; ++k)
            any |= stop(row[x - k]);
        if (any) break;
        for (int k = 1; k <= kBlock; ++k)
            row[x - k] = mark;
    }
    for (; x > 0 && !stop(row[x - 1]); --x)
        row[x - 1] = mark;
    return x;
}

// The first fillable pixel in [x, end), or end.
int findFillable(const QRgb* row, int x, int end, Stop stop) {
    for (; x + kBlock <= end; x += kBlock) {
        quint32 all = 1;
        for (int k = 0; k < kBlock; ++k)
            all &= stop(row[x + k]);
        if (!all) break;
    }
    for (; x < end && stop(row[x]); ++x) {
    }
    return x;
}

} // namespace

void Surface::floodFill(QPoint seed, QRgb border) {
    const int W = img_.width(), H = img_.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= W || seed.y() >= H) return;
    const Stop stop{border & 0xFFFFFF};
    auto* base = reinterpret_cast<QRgb*>(img_.bits());
    const qsizetype stride = img_.bytesPerLine() / 4;
    if (stop(base[seed.y() * stride + seed.x()])) return;
    const QRgb mark = fillColor & 0xFFFFFF;

    // A stretch [x1, x2] of row y next to a run just filled on row y - dy: every
    // fillable run touching it is filled and its neighbours are searched in turn.
    // Towards the row it came from, only the parts beyond [x1, x2] need a look.
    struct Stretch {
        int x1, x2, y, dy;
    };
    struct Run {
        int x1, x2, y;
    };
    std::vector<Stretch> todo;
    std::vector<Run> runs; // every filled run, made opaque again at the end
    todo.reserve(256);
    runs.reserve(size_t(H));
    todo.push_back({seed.x(), seed.x(), seed.y(), 1});
    todo.push_back({seed.x(), seed.x(), seed.y() - 1, -1});
    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    while (!todo.empty()) {
        const Stretch s = todo.back();
        todo.pop_back();
        if (s.y < 0 || s.y >= H) continue;
        QRgb* row = base + s.y * stride;
        int x = s.x1;
        int left;
        if (!stop(row[x])) {
            left = markLeft(row, x, stop, mark);
            if (left < s.x1) todo.push_back({left, s.x1 - 1, s.y - s.dy, -s.dy});
        } else {
            x = findFillable(row, x + 1, s.x2 + 1, stop);
            if (x > s.x2) continue;
            left = x;
        }
        for (;;) {
            const int right = markRight(row, x, W, stop, mark); // one past the run
            runs.push_back({left, right - 1, s.y});
            minX = std::min(minX, left);
            maxX = std::max(maxX, right - 1);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
            todo.push_back({left, right - 1, s.y + s.dy, s.dy});
            if (right - 1 > s.x2) todo.push_back({s.x2 + 1, right - 1, s.y - s.dy, -s.dy});
            if (right + 1 > s.x2) break;
            x = findFillable(row, right + 1, s.x2 + 1, stop);
            if (x > s.x2) break;
            left = x;
        }
    }
    const QRgb filled = mark | kOpaque;
    for (const Run& r : runs) {
        QRgb* row = base + r.y * stride;
        std::fill(row + r.x1, row + r.x2 + 1, filled);
    }
    touch(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
}
