// Turning ("kaiten") a 32 x 32 stamp by quarter turns about the centre pixel of a 33 x 33
// square: Pickaiten1 holds the unturned copy, Pickaiten2 the turned stamp and
// Pickaiten3 its mask, made from every pixel that is not pure white.
#pragma once

#include "platform/Surface.h"

struct StampRotation {
    Surface Pickaiten1{33, 33};
    Surface Pickaiten2{33, 33};
    Surface Pickaiten3{33, 33};

    // Turns the 32 x 32 stamp at topLeft of source by kaiten quarter turns clockwise.
    void rotate(const QImage& source, QPoint topLeft, int kaiten);
};
