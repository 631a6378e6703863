/*
 * The frame outline and picture surface are held by reference: show, hide and moveTo call
 * frameChanged_ only when the frame really changes, and part and grabs see the frame only while it
 * is visible.
 */
#include "canvas/Selection.h"

#include "platform/vbmath.h"

Selection::Selection(OverlayShape& frame, Surface& picture, std::function<void()> frameChanged)
    : frame_(frame), picture_(picture), frameChanged_(std::move(frameChanged)) {}

std::optional<QRect> Selection::part(QSize map) const {
    if (!frame_.visible) return std::nullopt;
    const QRectF& f = frame_.rect;
    // The frame is rounded to whole pixels, then clipped to the map. For example, a frame at
    // (-10,5) of 50x20 on a 40x40 map gives (0,5) 40x20.
    const QRect r =
        QRect(vbround(f.left()), vbround(f.top()), vbround(f.width()), vbround(f.height()))
            .intersected(QRect(QPoint(0, 0), map));
    if (r.isEmpty()) return std::nullopt;
    return r;
}

bool Selection::grabs(QPointF p) const {
    const QRectF& r = frame_.rect;
    return frame_.visible && r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() &&
           p.y() < r.top() + r.height();
}

void Selection::show(const QRectF& frame) {
    if (frame_.visible && frame_.rect == frame) return;
    frame_.rect = frame;
    frame_.visible = true;
    frameChanged_();
}

void Selection::hide() {
    if (!frame_.visible) return;
    frame_.visible = false;
    frameChanged_();
}

void Selection::moveTo(QPointF topLeft) {
    if (frame_.rect.topLeft() == topLeft) return;
    frame_.rect.moveTopLeft(topLeft);
    frameChanged_();
}

void Selection::hold(const QImage& picture) {
    picture_.adopt(picture);
}

void Selection::copyFrom(const QImage& map, const QRect& part) {
    // map.copy gives the held picture pixels of its own, unlike hold, which adopts the given
    // image.
    picture_.setPicture(map.copy(part), true);
}
