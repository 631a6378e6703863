// The outlines that follow the pointer over the canvas: the pen outline
// of the drawing tools and the stamp outline of the stamp tools.
#pragma once

#include <QPointF>

class ToolContext;

namespace hoveroutline {

// The pen outline, the pen width across, centred on the pointer.
void pen(ToolContext& c, QPointF at);
// The stamp outline, 32 x bairitu across, centred on the pointer (an unknown scale keeps its
// place).
void stamp(ToolContext& c, QPointF at);
// The stamp outline, the 64 x 64 big stamp centred on the pointer.
void bigStamp(ToolContext& c, QPointF at);

} // namespace hoveroutline
