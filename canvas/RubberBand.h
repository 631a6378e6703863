// The rubber line of straight strokes: started at the press point and
// dragged by the axis constraint applied to its own first end.
#pragma once

#include "canvas/PointerEvent.h"
#include "canvas/StrokeGeometry.h"

#include <QPointF>

class ToolContext;

namespace rubberband {
void start(ToolContext& c, QPointF at, int width);
void follow(ToolContext& c, const PointerEvent& e);
} // namespace rubberband
