// The ranges of the main window's two scroll bars for a canvas size, so that the
// whole map stays reachable. The size dialog's own formulas scale with the window
// (k = inner height / 554); where they fall short of a large map, the maximum is
// raised until the far edge (and so the corner) can be scrolled into view with a
// little room beyond it to grab the edge. Pure: the window applies the result after
// every change of the canvas's or its own size.
#pragma once

#include <QSize>

struct ScrollRanges {
    int hMin = 0;
    int hMax = 0;
    int vMin = 0;
    int vMax = 0;
    bool operator==(const ScrollRanges&) const = default;
};

namespace scrollranges {

// Where the canvas's left edge stands with the horizontal bar at 0.
inline constexpr int kCanvasHome = 78;
// Grey room kept beyond the far edge, so the edge can be seen and grabbed.
inline constexpr int kEdgeRoom = 8;

// The formulas alone: hMin = -76w / 640k, hMax = 100w / 400k, vMax = 130h / 480k,
// each rounded half to even.
ScrollRanges formula(QSize canvas, double k);
// k for an inner window height: height / 554, taken as 1 for a window with no height.
double factor(int innerHeight);
// The formulas, raised to what the far edges need in a client area of this size
// (the area below the menu bar, palette included).
ScrollRanges forCanvas(QSize canvas, QSize client);

} // namespace scrollranges
