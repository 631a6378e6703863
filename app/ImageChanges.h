// Where a picture differs from an earlier copy of it within a rectangle, found
// tile by tile so that a repaint can skip the unchanged inside of a large shape.
#pragma once

#include <QImage>
#include <QRegion>

namespace imagechanges {

// Tiles of this many pixels: wide enough for a fast comparison of whole rows,
// small enough that the ring of a large circle leaves its inside out.
constexpr int kTileWidth = 32;
constexpr int kTileHeight = 8;

// The tiles of `within` (clipped to the pictures) where `now` and `before` differ
// in some pixel: every differing pixel lies inside, every tile inside holds one.
// The tiles count from the rectangle's top-left corner. Pictures of different
// sizes, or not of 32 bits a pixel, differ everywhere.
QRegion differing(const QImage& now, const QImage& before, const QRect& within);

} // namespace imagechanges
