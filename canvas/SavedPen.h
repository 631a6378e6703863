// The one way a stroke borrows the shared pen: the pen and fill are saved at the
// press and put back exactly once when the stroke ends.
#pragma once

#include "platform/Surface.h"

struct SavedPen {
    int style = Surface::PenSolid;
    int width = 1;
    QRgb colour = 0;
    int fillStyle = Surface::FillTransparent;
    QRgb fillColour = 0;

    static SavedPen of(const Surface& s) {
        return {s.penStyle, s.penWidth, s.penColor, s.fillStyle, s.fillColor};
    }
    void restore(Surface& s) const {
        s.penStyle = style;
        s.penWidth = width;
        s.penColor = colour;
        s.fillStyle = fillStyle;
        s.fillColor = fillColour;
    }
};
