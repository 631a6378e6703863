// What the stamp drawings share: a local coordinate square, the emoji loader,
// the palette of inks and the pens of the black-line map symbols.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QString>

class QSvgRenderer;

namespace drawkit {
// Draws in a local square of `units` units mapped onto r, so that every
// picture can be written once and rendered at 32 or 64 pixels.
struct Local {
    QPainter &p;
    Local(QPainter &painter, const QRectF &r, double units) : p(painter) {
        p.save();
        p.translate(r.topLeft());
        p.scale(r.width() / units, r.height() / units);
    }
    ~Local() { p.restore(); }
};

// The emoji picture of a code point sequence, loaded once.
QSvgRenderer *renderer(const QString &code);

inline const QColor kBlack(0, 0, 0);
inline const QColor kInk(40, 40, 40);
// Near-white for surfaces that must stay opaque: pure white touching the
// outside would be treated as background by the mask.
inline const QColor kCream(255, 250, 236);
inline const QColor kGlass(214, 238, 255);

inline QPen pen(const QColor &c, double w) {
    QPen pn(c, w);
    pn.setCapStyle(Qt::RoundCap);
    pn.setJoinStyle(Qt::RoundJoin);
    return pn;
}

inline void symPen(QPainter &p, double w = 2.2) {
    p.setPen(pen(kBlack, w));
    p.setBrush(Qt::NoBrush);
}

} // namespace drawkit
