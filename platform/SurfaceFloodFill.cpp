// The flood fill bounded by a colour.
#include "platform/Surface.h"

#include "platform/SurfacePaint.h"
#include "platform/vbmath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace surfacepaint;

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
    if (!inside(seed.x(), seed.y())) return;

    struct Span {
        int x1, x2, y, dy;
    };
    std::vector<Span> stack;
    stack.reserve(256);
    stack.push_back({seed.x(), seed.x(), seed.y(), 1});
    stack.push_back({seed.x(), seed.x(), seed.y() - 1, -1});
    int minY = seed.y(), maxY = seed.y(), minX = seed.x(), maxX = seed.x();
    while (!stack.empty()) {
        Span s = stack.back();
        stack.pop_back();
        int x1 = s.x1;
        const int x2 = s.x2, y = s.y, dy = s.dy;
        if (y < 0 || y >= H) continue;
        QRgb* row = base + y * stride;
        auto in = [&](int x) {
            if (x < 0 || x >= W) return false;
            const QRgb v = row[x];
            return (v >> 24) != 0 && (v & 0xFFFFFF) != border;
        };
        int x = x1;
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
            if (x1 - 1 > x2) stack.push_back({x2 + 1, x1 - 1, y - dy, -dy});
            ++x1;
            while (x1 < x2 && !in(x1)) ++x1;
            x = x1;
        }
    }
    for (int y = minY; y <= maxY; ++y) {
        QRgb* row = base + y * stride;
        for (int x = minX; x <= maxX; ++x)
            if ((row[x] >> 24) == 0) row[x] |= kOpaque;
    }
}

