// The rubber band Line1 of straight strokes: started at the press point and
// dragged by the axis constraint applied to its own first end.
#pragma once

#include "canvas/PointerEvent.h"
#include "canvas/StrokeGeometry.h"

#include <QPointF>

class Canvas;

namespace rubberband {
void start(Canvas& c, QPointF at, int width);
void follow(Canvas& c, const PointerEvent& e);
} // namespace rubberband
