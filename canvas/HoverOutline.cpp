/*
 * Each function sizes and places an outline overlay around the pointer and shows it.
 */
#include "canvas/HoverOutline.h"

#include "canvas/ToolContext.h"
#include "stamps/StampScale.h"

namespace hoveroutline {

void pen(ToolContext& c, QPointF at) {
    const double w = c.picmain().penWidth;
    OverlayShape& s = c.outlines().penOutline;
    s.rect = QRectF(at.x() - w / 2, at.y() - w / 2, w, w);
    s.visible = true;
}

void stamp(ToolContext& c, QPointF at) {
    const double b = c.map().bairitu;
    OverlayShape& s = c.outlines().stampOutline;
    s.rect.setSize(QSizeF(32 * b, 32 * b));
    // With bairitu 2 the outline is 64 across and its top-left sits 32 up and left of the pointer.
    // A scale that indexOf does not find only resizes the outline.
    if (stampscale::indexOf(b) >= 0) s.rect.moveTopLeft(QPointF(at.x() - 16 * b, at.y() - 16 * b));
    s.visible = true;
}

void bigStamp(ToolContext& c, QPointF at) {
    OverlayShape& s = c.outlines().stampOutline;
    s.rect = QRectF(at.x() - 32, at.y() - 32, 64, 64);
    s.visible = true;
}

} // namespace hoveroutline
