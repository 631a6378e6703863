// Outlines painted over the canvas bitmap and never part of it: the rubber band
// Line1, the text outline Shape2, the selection frame Shape3, the stamp outline
// Shape4, the pen outline Shape5 and the rectangle rubber band Shape6.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QRgb>

struct OverlayLine {
    QLineF line;
    int width = 10;
    QRgb colour = 0x808080;
    bool visible = false;
    bool operator==(const OverlayLine&) const = default;
};

struct OverlayShape {
    enum Kind { Rectangle, Square, Circle };
    QRectF rect;
    Kind kind = Rectangle;
    QRgb border = 0x000000;
    int width = 1;
    bool dotted = false;
    bool visible = false;
    bool operator==(const OverlayShape&) const = default;
};

struct Overlays {
    OverlayLine Line1;
    OverlayShape Shape2{QRectF(), OverlayShape::Rectangle, 0x000000, 1, true, false};
    OverlayShape Shape3{QRectF(0, 0, 200, 200), OverlayShape::Rectangle, 0x000000, 1, true, false};
    OverlayShape Shape4{QRectF(0, 0, 32, 32), OverlayShape::Rectangle, 0x000000, 1, false, false};
    OverlayShape Shape5{QRectF(0, 0, 1, 1), OverlayShape::Circle, 0xC0C0C0, 2, false, false};
    OverlayShape Shape6{QRectF(0, 0, 1, 1), OverlayShape::Rectangle, 0x808080, 1, false, false};
    bool operator==(const Overlays&) const = default;
};
