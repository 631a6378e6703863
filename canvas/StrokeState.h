// The variables of the stroke in progress: the press point, the circle's radius,
// the pen saved while a road, railway, river or eraser borrows it, and the
// recorded path of a freehand road or framed river.
#pragma once

#include "canvas/SavedPen.h"

#include <QPointF>
#include <array>
#include <optional>

struct StrokeState {
    static constexpr int kPathLength = 200;

    float startx = 0, starty = 0; // press point (grab offset while a pasted picture moves)
    double hankei = 0;            // radius of the circle being dragged ("hankei", radius)
    std::optional<SavedPen> motopen; // pen borrowed by the stroke ("moto", original)
    std::array<float, kPathLength> pathx{}, pathy{};
    int pathcount = 0;
};
