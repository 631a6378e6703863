// The outlines as the canvas widget paints them over the bitmap, and the pixels
// each may reach, so a repaint can be limited to the outlines that changed.
#pragma once

#include "canvas/Overlays.h"

#include <QRect>

class QPainter;

namespace outlinepaint {

// Paints every visible outline in the order they stack: the rubber line, then the
// shape band, the text outline, the selection frame, the stamp outline and the pen
// outline on top. Small outlines are copied from a picture kept of them, drawn once
// for their look and their place within the pixel grid: the same pixels as drawing
// them each time, at a fraction of the cost.
void paint(QPainter& p, const Overlays& ov);
// The same, every outline drawn with the painter (what the kept pictures hold).
void paintDirect(QPainter& p, const Overlays& ov);

// Widget pixels the outline may touch when painted (empty when it is hidden).
QRect bounds(const OverlayLine& line);
QRect bounds(const OverlayShape& shape);

// Widget pixels to paint again when the outlines shown change from `shown` to
// `now`: the old and new bounds of every outline that differs in any way.
QRect changed(const Overlays& shown, const Overlays& now);

} // namespace outlinepaint
