// What the freehand road and the framed freehand river share: the recorded path
// along which the centre line or the inner river line is drawn at release.
#pragma once

#include "canvas/ToolContext.h"

namespace featurestroke {

inline void recordPoint(ToolContext& c, QPointF p) {
    c.stroke().path.push_back(p);
}

// A full path ends its stroke (through the tool's abort step, which draws the line).
inline bool pathFull(const ToolContext& c) {
    return c.stroke().path.size() >= StrokeState::kPathLimit;
}

// Lines from each recorded point to the next with the canvas pen; empties the path.
inline void drawPath(ToolContext& c) {
    const std::vector<QPointF>& path = c.stroke().path;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        c.picmain().line(path[i], path[i + 1]);
    c.stroke().path.clear();
}

} // namespace featurestroke
