// The variables of the stroke in progress: the press point, the circle's radius,
// the pen saved while a road, railway, river or eraser borrows it, and the
// recorded path of a freehand road or framed river.
#pragma once

#include "canvas/SavedPen.h"

#include <QPointF>
#include <cstddef>
#include <optional>
#include <vector>

struct StrokeState {
    // The path grows with the stroke; this bound only keeps memory in check, and a
    // stroke that reaches it ends there, centre line and all.
    static constexpr std::size_t kPathLimit = 100000;

    float startx = 0, starty = 0; // press point (grab offset while a pasted picture moves)
    double hankei = 0;            // radius of the circle being dragged ("hankei", radius)
    std::optional<SavedPen> motopen; // pen borrowed by the stroke ("moto", original)
    std::vector<QPointF> path;       // drag points of a freehand road or framed river
};
