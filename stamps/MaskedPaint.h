// The masked paint every stamp uses: first the mask with source AND (NOT
// destination), then the stamp with source XOR destination, into the same
// destination from the same source rectangle. Black mask shows the stamp pixel;
// white mask with a white stamp pixel keeps the canvas pixel.
#pragma once

#include "platform/Surface.h"

void maskedPaint(Surface& canvas, const QImage& mask, const QImage& stamp, const QRectF& dst,
                 const QRectF& src);
