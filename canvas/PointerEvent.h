// One pointer event on the canvas: the button (1 left, 2 right, 4 middle; for
// moves the held buttons), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the
// position in canvas pixels.
#pragma once

#include <QPointF>

struct PointerEvent {
    enum Button { Left = 1, Right = 2, Middle = 4 };
    enum Shift { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
    int button = Left;
    int shift = 0;
    QPointF pos;

    float x() const { return float(pos.x()); }
    float y() const { return float(pos.y()); }
};
