// Outlines painted over the canvas bitmap and never part of it, each named for what
// it shows. Windows read them; only the tools and the commands change them, through
// the canvas, which tells its host of every change.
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
    // The rubber line of straight strokes, roads, railways and rivers (once Line1).
    OverlayLine rubberLine;
    // The dotted outline of the text a press would print (once Shape2).
    OverlayShape textOutline{QRectF(), OverlayShape::Rectangle, 0x000000, 1, true, false};
    // The dotted frame of the selection and of a paste being placed (once Shape3).
    OverlayShape selectionFrame{
        QRectF(0, 0, 200, 200), OverlayShape::Rectangle, 0x000000, 1, true, false};
    // The square a stamp would cover (once Shape4).
    OverlayShape stampOutline{
        QRectF(0, 0, 32, 32), OverlayShape::Rectangle, 0x000000, 1, false, false};
    // The pen's width around the pointer, round or, for the square eraser, square (once Shape5).
    OverlayShape penOutline{QRectF(0, 0, 1, 1), OverlayShape::Circle, 0xC0C0C0, 2, false, false};
    // The band of a rectangle being dragged out (once Shape6).
    OverlayShape shapeBand{QRectF(0, 0, 1, 1), OverlayShape::Rectangle, 0x808080, 1, false, false};
    bool operator==(const Overlays&) const = default;
};
