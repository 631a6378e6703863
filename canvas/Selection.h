// The selection: the frame over the map (the selection frame outline) and the
// picture in piccopy that was last cut or copied, or hangs in the frame while it is
// pasted. Cut, copy, delete and paste use it, and so do the selection and paste
// tools. Every change of the frame is told through the callback it is given.
#pragma once

#include "canvas/Overlays.h"
#include "platform/Surface.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <optional>

class Selection {
public:
    Selection(OverlayShape& frame, Surface& picture, std::function<void()> frameChanged);

    // The frame is shown.
    bool framed() const { return frame_.visible; }
    const QRectF& frame() const { return frame_.rect; }
    // The framed pixels of a map of this size, the frame clamped to it; nullopt when
    // the frame is hidden or nothing of it lies on the map (a drag is captured and
    // may end off the map).
    std::optional<QRect> part(QSize map) const;
    // Whether a point lies strictly inside the shown frame (the frame's own line
    // grabs nothing).
    bool grabs(QPointF p) const;

    void show(const QRectF& frame);
    void hide();
    void moveTo(QPointF topLeft);

    // The picture held: shared with the one given (it is only read).
    const Surface& picture() const { return picture_; }
    void hold(const QImage& picture);
    // A copy of the part of the map, with its own pixels.
    void copyFrom(const QImage& map, const QRect& part);

private:
    OverlayShape& frame_;
    Surface& picture_;
    std::function<void()> frameChanged_;
};
