// What the road, railway and river strokes share: the pen saved at press and put
// back at release (their bands change it), and the recorded path of a freehand
// stroke along which the centre line or the inner river line is drawn at release.
#pragma once

#include "canvas/Canvas.h"

namespace featurestroke {

inline void savePen(Canvas& c) {
    c.motostyle = c.picmain.penStyle;
    c.motowidth = c.picmain.penWidth;
    c.motocolor = c.picmain.penColor;
}

inline void restorePen(Canvas& c) {
    c.picmain.penStyle = c.motostyle;
    c.picmain.penWidth = c.motowidth;
    c.picmain.penColor = c.motocolor;
}

// Moves are drawn and recorded only while the path has room.
inline bool pathHasRoom(const Canvas& c) {
    return c.pathcount < Canvas::kPathLength;
}

inline void recordPoint(Canvas& c, QPointF p) {
    c.pathx[size_t(c.pathcount)] = float(p.x());
    c.pathy[size_t(c.pathcount)] = float(p.y());
    ++c.pathcount;
}

// Lines from each recorded point to the next with the canvas pen; empties the path.
inline void drawPath(Canvas& c) {
    for (int i = 0; i + 1 < c.pathcount; ++i)
        c.picmain.line(QPointF(c.pathx[size_t(i)], c.pathy[size_t(i)]),
                       QPointF(c.pathx[size_t(i + 1)], c.pathy[size_t(i + 1)]));
    c.pathcount = 0;
}

} // namespace featurestroke
