/*
 * Draws a stamp through its mask in two raster-op passes over the same rectangles.
 */
#include "stamps/MaskedPaint.h"

void maskedPaint(Surface& canvas, const QImage& mask, const QImage& stamp, const QRectF& dst,
                 const QRectF& src) {
    canvas.paintPicture(mask, dst, src, Surface::Rop::SrcAndNotDest);
    canvas.paintPicture(stamp, dst, src, Surface::Rop::SrcXorDest);
}
