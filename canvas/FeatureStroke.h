// What the freehand road and the framed freehand river share: the recorded path
// along which the centre line or the inner river line is drawn at release.
#pragma once

#include "canvas/Canvas.h"

namespace featurestroke {

// Moves are drawn and recorded only while the path has room.
inline bool pathHasRoom(Canvas& c) {
    return c.stroke().pathcount < StrokeState::kPathLength;
}

inline void recordPoint(Canvas& c, QPointF p) {
    c.stroke().pathx[size_t(c.stroke().pathcount)] = float(p.x());
    c.stroke().pathy[size_t(c.stroke().pathcount)] = float(p.y());
    ++c.stroke().pathcount;
}

// Lines from each recorded point to the next with the canvas pen; empties the path.
inline void drawPath(Canvas& c) {
    for (int i = 0; i + 1 < c.stroke().pathcount; ++i)
        c.picmain().line(QPointF(c.stroke().pathx[size_t(i)], c.stroke().pathy[size_t(i)]),
                       QPointF(c.stroke().pathx[size_t(i + 1)], c.stroke().pathy[size_t(i + 1)]));
    c.stroke().pathcount = 0;
}

} // namespace featurestroke
