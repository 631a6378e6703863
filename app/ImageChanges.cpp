#include "app/ImageChanges.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace imagechanges {

QRegion differing(const QImage& now, const QImage& before, const QRect& within) {
    const QRect area = within & now.rect();
    if (area.isEmpty()) return {};
    if (now.size() != before.size() || now.depth() != 32 || before.depth() != 32) return area;
    const int columns = (area.width() + kTileWidth - 1) / kTileWidth;
    std::vector<char> changed(size_t(columns), 0);
    // Built band by band, left to right, abutting tiles joined: the order and
    // shape a region is made of, so it takes them as they are.
    std::vector<QRect> tiles;
    for (int top = area.top(); top <= area.bottom(); top += kTileHeight) {
        const int bottom = std::min(top + kTileHeight - 1, area.bottom());
        std::fill(changed.begin(), changed.end(), 0);
        bool any = false;
        for (int y = top; y <= bottom; ++y) {
            const uchar* a = now.constScanLine(y) + area.left() * 4;
            const uchar* b = before.constScanLine(y) + area.left() * 4;
            if (std::memcmp(a, b, size_t(area.width()) * 4) == 0) continue;
            for (int c = 0; c < columns; ++c) {
                if (changed[size_t(c)]) continue;
                const int x = c * kTileWidth, n = std::min(kTileWidth, area.width() - x);
                if (std::memcmp(a + x * 4, b + x * 4, size_t(n) * 4) != 0)
                    changed[size_t(c)] = any = true;
            }
        }
        if (!any) continue;
        for (int c = 0; c < columns;) {
            if (!changed[size_t(c)]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && changed[size_t(end)])
                ++end;
            const int left = c * kTileWidth, right = std::min(end * kTileWidth, area.width());
            tiles.emplace_back(area.left() + left, top, right - left, bottom - top + 1);
            c = end;
        }
    }
    QRegion region;
    region.setRects(tiles.data(), int(tiles.size()));
    return region;
}

} // namespace imagechanges
