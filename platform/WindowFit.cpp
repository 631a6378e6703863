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

// The largest client size up to `size` whose frame fits the available area, never
// below one pixel.
QSize cut(QSize size, QMargins frame, QRect available) {
    return size.boundedTo(available.size().shrunkBy(frame)).expandedTo(QSize(1, 1));
}

} // namespace

QRect keepInside(QRect client, QMargins frame, QRect available) {
    const QSize size = cut(client.size(), frame, available);
    const QSize outer = size.grownBy(frame);
    const int fx =
        clampStart(client.x() - frame.left(), outer.width(), available.x(), available.width());
    const int fy =
        clampStart(client.y() - frame.top(), outer.height(), available.y(), available.height());
    return QRect(QPoint(fx + frame.left(), fy + frame.top()), size);
}

QRect place(QSize designed, QMargins frame, QRect available, Placement placement) {
    const QSize size = cut(designed, frame, available);
    const QSize outer = size.grownBy(frame);
    const int fx = available.x() + (available.width() - outer.width()) / 2;
    const int fy = placement == Placement::TopCentred
                       ? available.y()
                       : available.y() + (available.height() - outer.height()) / 2;
    return keepInside(QRect(QPoint(fx + frame.left(), fy + frame.top()), size), frame, available);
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
    const int l = px(left), t = px(top);
    return QRect(l, t, px(left + width) - l, px(top + height) - t);
}
