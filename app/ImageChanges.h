// Where a picture differs from an earlier copy of it within a region, found tile
// by tile so that a repaint can skip the unchanged inside of a large shape.
#pragma once

#include <QImage>
#include <QRegion>

namespace imagechanges {

// Tiles of this many pixels: wide enough for a fast comparison of whole rows,
// small enough that the outline of a large rectangle leaves its inside out.
constexpr int kTileWidth = 32;
constexpr int kTileHeight = 8;

// The part of `within` (clipped to the pictures) in the tiles, counted from the
// top-left corner of its bounding rectangle, where `now` and `before` differ in a
// pixel of it: every such pixel lies inside, every tile inside holds one.
// Pictures of different sizes, or not of 32 bits a pixel, differ everywhere.
QRegion differing(const QImage& now, const QImage& before, const QRegion& within);

} // namespace imagechanges
