// The outlines that follow the pointer over the canvas: the pen outline Shape5
// of the drawing tools and the stamp outline Shape4 of the stamp tools.
#pragma once

#include <QPointF>

class Canvas;

namespace hoveroutline {

// Shape5, the pen width across, centred on the pointer.
void pen(Canvas& c, QPointF at);
// Shape4, 32 x bairitu across, centred on the pointer (an unknown scale keeps its place).
void stamp(Canvas& c, QPointF at);
// Shape4, the 64 x 64 big stamp centred on the pointer.
void bigStamp(Canvas& c, QPointF at);

} // namespace hoveroutline
