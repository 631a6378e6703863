#include "stamps/StampRotation.h"

#include "platform/vbmath.h"

#include <cmath>

void StampRotation::rotate(const QImage& source, QPoint topLeft, int kaiten) {
    // The angle from 3.14159, as the turned pictures have always been made: the
    // rounding below lands every pixel on the exact quarter turn.
    const double theta = kaiten * 90 * 3.14159 / 180;
    Pickaiten3.clear();
    Pickaiten1.clear();
    Pickaiten1.copyRect(source, QRect(topLeft, QSize(32, 32)), QPoint(0, 0));
    const double cs = std::cos(theta), sn = std::sin(theta);
    // An exact quarter turn reaches every pixel; white first all the same.
    Pickaiten2.clear();
    for (int i = -16; i <= 16; ++i) {
        for (int j = -16; j <= 16; ++j) {
            const int p = Pickaiten1.pixel(i + 16, j + 16);
            const int x = vbround(cs * i - sn * j) + 16;
            const int y = vbround(sn * i + cs * j) + 16;
            Pickaiten2.setPixel(x, y, QRgb(p));
            if (p != 0xFFFFFF) Pickaiten3.setPixel(x, y, 0x000000);
        }
    }
}
