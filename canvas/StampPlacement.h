// Painting a stamp centred on a point of the canvas: a small stamp from the
// current sheet, a user stamp or a big stamp, each through the masked paint.
// The stamp tools call these at a press; the scale menu calls them again to
// put the last stamp back at another size.
#pragma once

#include <QPointF>
#include <QRectF>

class ToolContext;

// The square a small or user stamp covers when placed at `at`: 32 x bairitu
// pixels, centred on the point.
QRectF stampSquare(QPointF at, double bairitu);

// The chosen cell of the current sheet, turned by kaiten quarter turns.
// Remembers the point in startx/starty.
void placeSheetStamp(ToolContext& canvas, QPointF at);

// The user stamp of slot userbango; a slot without a file places nothing.
void placeUserStamp(ToolContext& canvas, QPointF at);

// The chosen 64 x 64 big stamp (bigleft, bigtop) centred on the point; no scale,
// no turn.
void placeBigStamp(ToolContext& canvas, QPointF at);
