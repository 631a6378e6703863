// Helpers the surface's drawing files share: opaque colours, the program's pen
// (patterns only on one-pixel pens) and a painter that never antialiases.
#pragma once

#include "platform/Surface.h"

#include <QPainter>
#include <QPen>

namespace surfacepaint {

constexpr QRgb kOpaque = 0xFF000000u;

inline QColor toColor(QRgb c) { return QColor::fromRgb(c | kOpaque); }

// Patterns exist only on one-pixel pens; a wider pen draws solid.
inline QPen makePen(QRgb colour, int width, int style) {
    QPen pen(toColor(colour));
    pen.setWidth(std::max(1, width));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (width <= 1) {
        if (style == Surface::PenDash)
            pen.setDashPattern({6, 3});
        else if (style == Surface::PenDot)
            pen.setDashPattern({1, 2});
    }
    return pen;
}

class AliasedPainter : public QPainter {
public:
    explicit AliasedPainter(QImage* img) : QPainter(img) {
        setRenderHint(QPainter::Antialiasing, false);
    }
};

} // namespace surfacepaint
