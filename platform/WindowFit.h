// Where a window goes on the screen, as pure geometry in device-independent
// pixels: from its designed client size, the frame the window manager draws
// around it and the free part of the screen (without the desktop's panels) to
// the client rectangle, frame included inside the free part. A window keeps its
// designed size where it fits and otherwise takes the largest size that does;
// a layout fixed in design pixels is then shown at a uniform scale (DesignScale).
#pragma once

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace windowfit {

// Where the frame stands in the free area: centred, or at its top edge centred across it.
enum class Placement { Centred, TopCentred };

// The client rectangle of a window designed at `designed` whose frame adds `frame`:
// the designed size where the frame fits into `available`, else cut to the largest
// size that does (never below one pixel); the frame placed as asked and kept inside.
QRect place(QSize designed, QMargins frame, QRect available, Placement placement);

// An already placed client rectangle moved (and cut, where it is too large) so that its
// frame lies inside `available`; a frame that already does stays where it is.
QRect keepInside(QRect client, QMargins frame, QRect available);

// The uniform scale, at most 1, at which a layout of `designed` fits into `room`.
double scaleToFit(QSize designed, QSize room);

} // namespace windowfit

// A layout fixed in design pixels shown at a uniform scale: each edge of a control
// scaled and rounded to the nearest pixel (halves to the even one) on its own, so
// controls that touch at the designed size still touch, and scale 1 is the layout itself.
struct DesignScale {
    double s = 1.0;

    int px(double v) const;
    QRect rect(double left, double top, double width, double height) const;
    // A point of the scaled layout back in design pixels.
    QPointF toDesign(QPointF p) const { return p / s; }
    // A font size in points at this scale.
    double points(double pt) const { return pt * s; }
    bool operator==(const DesignScale&) const = default;
};
