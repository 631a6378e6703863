/*
 * The dialog's scaled formulas give the scroll ranges, and the maxima are then raised so that the
 * canvas's far edges can be reached.
 */
#include "canvas/ScrollRanges.h"

#include "platform/vbmath.h"

#include <algorithm>

namespace scrollranges {

double factor(int innerHeight) {
    return innerHeight > 0 ? innerHeight / 554.0 : 1.0;
}

ScrollRanges formula(QSize canvas, double k) {
    const double w = canvas.width(), h = canvas.height();
    ScrollRanges r;
    r.hMax = vbround(100.0 * w / (400.0 * k));
    r.hMin = vbround(-76.0 * w / (640.0 * k));
    r.vMin = 0;
    r.vMax = vbround(130.0 * h / (480.0 * k));
    return r;
}

ScrollRanges forCanvas(QSize canvas, QSize client) {
    ScrollRanges r = formula(canvas, factor(client.height()));
    // The canvas's left edge is at kCanvasHome - value, its top at -value.
    const int rightNeeds = canvas.width() + kCanvasHome + kEdgeRoom - client.width();
    const int bottomNeeds = canvas.height() + kEdgeRoom - client.height();
    // For example, a 1000-wide canvas in an 800-wide client needs 1000+78+8-800 = 286; at k 1 the
    // formula gives 250, so hMax becomes 286.
    r.hMax = std::max(r.hMax, rightNeeds);
    r.vMax = std::max(r.vMax, bottomNeeds);
    return r;
}

} // namespace scrollranges
