#include "platform/WindowFit.h"

#include "platform/vbmath.h"

#include <algorithm>
#include <cmath>

namespace windowfit {

namespace {

// The frame's position along one axis: a frame longer than the room starts at its
// beginning, so the title bar and the menu stay reachable.
int clampStart(int start, int length, int roomStart, int roomLength) {
    if (length >= roomLength) return roomStart;
    return std::clamp(start, roomStart, roomStart + roomLength - length);
}

} // namespace

QRect keepInside(QRect client, QMargins frame, QRect available) {
    const int w =
        std::max(1, std::min(client.width(), available.width() - frame.left() - frame.right()));
    const int h =
        std::max(1, std::min(client.height(), available.height() - frame.top() - frame.bottom()));
    const int fw = w + frame.left() + frame.right();
    const int fh = h + frame.top() + frame.bottom();
    const int fx = clampStart(client.x() - frame.left(), fw, available.x(), available.width());
    const int fy = clampStart(client.y() - frame.top(), fh, available.y(), available.height());
    return QRect(fx + frame.left(), fy + frame.top(), w, h);
}

QRect place(QSize designed, QMargins frame, QRect available, Placement placement) {
    const int w =
        std::max(1, std::min(designed.width(), available.width() - frame.left() - frame.right()));
    const int h =
        std::max(1, std::min(designed.height(), available.height() - frame.top() - frame.bottom()));
    const int fw = w + frame.left() + frame.right();
    const int fh = h + frame.top() + frame.bottom();
    const int fx = available.x() + (available.width() - fw) / 2;
    const int fy = placement == Placement::TopCentred
                       ? available.y()
                       : available.y() + (available.height() - fh) / 2;
    return keepInside(QRect(fx + frame.left(), fy + frame.top(), w, h), frame, available);
}

double scaleToFit(QSize designed, QSize room) {
    if (designed.isEmpty()) return 1.0;
    const double sx = double(std::max(room.width(), 1)) / designed.width();
    const double sy = double(std::max(room.height(), 1)) / designed.height();
    return std::min({1.0, sx, sy});
}

} // namespace windowfit

int DesignScale::px(double v) const {
    return vbround(v * s);
}

QRect DesignScale::rect(double left, double top, double width, double height) const {
    return QRect(px(left), px(top), px(width), px(height));
}
