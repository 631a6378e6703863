// The curve option's state pair mageru ("mageru", to bend): off (0, 0), armed (-1, -1) and bending
// (0, -1). The armed stroke becomes the base line from (magex1, magey1) to
// (magex2, magey2); the stroke after it bends that line, when it is made with
// the tool that drew it and that tool can bend.
#pragma once

#include "canvas/ToolState.h"

#include <QPointF>
#include <optional>

struct CurveState {
    int mageru[2] = {0, 0};
    float magex1 = 0, magey1 = 0, magex2 = 0, magey2 = 0;
    // The tool that drew the base line, when it can bend it; none: nothing to bend.
    std::optional<ToolState> baseTool;

    bool armed() const { return mageru[0] == -1 && mageru[1] == -1; }
    bool bending() const { return mageru[0] == 0 && mageru[1] == -1; }
    void arm() {
        mageru[0] = mageru[1] = -1;
        baseTool.reset();
    }
    // Every left release: armed -> bending (the release point ends the base line),
    // bending -> off, off stays off.
    void advance(QPointF releasePoint) {
        if (armed()) {
            magex2 = float(releasePoint.x());
            magey2 = float(releasePoint.y());
            mageru[0] = 0;
        } else if (bending()) {
            mageru[1] = 0;
        }
    }
};
