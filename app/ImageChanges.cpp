#include "app/ImageChanges.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace imagechanges {

namespace {

bool rowsDiffer(const QImage& a, const QImage& b, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        if (std::memcmp(a.constScanLine(y) + r.left() * 4, b.constScanLine(y) + r.left() * 4,
                        size_t(r.width()) * 4) != 0)
            return true;
    return false;
}

} // namespace

QRegion differing(const QImage& now, const QImage& before, const QRegion& within) {
    const QRegion area = within & now.rect();
    if (area.isEmpty()) return {};
    if (now.size() != before.size() || now.depth() != 32 || before.depth() != 32) return area;
    // Tiles sit on a grid from the picture's corner, as the bands of a circle's
    // ring do: a part of the region then meets a row of tiles whole.
    const QRect bounds = area.boundingRect();
    const QRect box(
        QPoint(bounds.left() / kTileWidth * kTileWidth, bounds.top() / kTileHeight * kTileHeight),
        bounds.bottomRight());
    const int columns = (box.width() + kTileWidth - 1) / kTileWidth;
    const int bands = (box.height() + kTileHeight - 1) / kTileHeight;
    std::vector<char> changed(size_t(columns) * size_t(bands), 0);
    auto tile = [&](int band, int column) {
        return QRect(box.left() + column * kTileWidth, box.top() + band * kTileHeight, kTileWidth,
                     kTileHeight) &
               box;
    };
    // Each part of the region is compared where it meets each tile not yet found changed.
    for (const QRect& part : area) {
        const int firstBand = (part.top() - box.top()) / kTileHeight;
        const int lastBand = (part.bottom() - box.top()) / kTileHeight;
        const int firstColumn = (part.left() - box.left()) / kTileWidth;
        const int lastColumn = (part.right() - box.left()) / kTileWidth;
        for (int band = firstBand; band <= lastBand; ++band)
            for (int column = firstColumn; column <= lastColumn; ++column) {
                char& mark = changed[size_t(band) * size_t(columns) + size_t(column)];
                if (!mark && rowsDiffer(now, before, part & tile(band, column))) mark = 1;
            }
    }
    // Band by band, left to right, abutting tiles joined: the order and shape a
    // region is made of, so it takes them as they are.
    std::vector<QRect> tiles;
    for (int band = 0; band < bands; ++band) {
        const char* row = changed.data() + size_t(band) * size_t(columns);
        for (int c = 0; c < columns;) {
            if (!row[c]) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < columns && row[end])
                ++end;
            tiles.push_back(tile(band, c) | tile(band, end - 1));
            c = end;
        }
    }
    QRegion region;
    region.setRects(tiles.data(), int(tiles.size()));
    // A tile reaches past the parts compared (the ring of a circle, say): only
    // what lies in both is painted.
    return region & area;
}

} // namespace imagechanges
