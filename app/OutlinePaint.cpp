#include "app/OutlinePaint.h"

#include <QPainter>
#include <algorithm>

namespace outlinepaint {

namespace {

QColor opaque(QRgb c) {
    return QColor::fromRgb(c | 0xFF000000u);
}

void paintShape(QPainter& p, const OverlayShape& s) {
    if (!s.visible) return;
    QPen pen(opaque(s.border));
    pen.setWidth(std::max(1, s.width));
    if (s.dotted) pen.setStyle(Qt::DotLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Outlines are drawn inside their bounds.
    const double inset = pen.widthF() / 2.0;
    QRectF r = s.rect.adjusted(inset, inset, -inset, -inset);
    if (s.kind == OverlayShape::Circle) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        p.drawEllipse(r);
    } else if (s.kind == OverlayShape::Square) {
        const double side = std::min(r.width(), r.height());
        p.drawRect(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
    } else {
        p.drawRect(r);
    }
}

QRect grown(const QRectF& r, double margin) {
    return r.normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

} // namespace

void paint(QPainter& p, const Overlays& ov) {
    if (ov.rubberLine.visible) {
        QPen pen(opaque(ov.rubberLine.colour));
        pen.setWidth(std::max(1, ov.rubberLine.width));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(ov.rubberLine.line);
    }
    paintShape(p, ov.shapeBand);
    paintShape(p, ov.textOutline);
    paintShape(p, ov.selectionFrame);
    paintShape(p, ov.stampOutline);
    paintShape(p, ov.penOutline);
}

QRect bounds(const OverlayLine& line) {
    if (!line.visible) return {};
    // The round caps reach half the width beyond the ends; the rasterizer may
    // round a pixel further.
    return grown(QRectF(line.line.p1(), line.line.p2()), std::max(1, line.width) / 2.0 + 2);
}

QRect bounds(const OverlayShape& shape) {
    if (!shape.visible) return {};
    // Drawn inside the rectangle, except that a pen wider than the rectangle
    // spills over by up to its width.
    return grown(shape.rect, std::max(1, shape.width) + 2);
}

QRect changed(const Overlays& shown, const Overlays& now) {
    QRect r;
    if (shown.rubberLine != now.rubberLine) r |= bounds(shown.rubberLine) | bounds(now.rubberLine);
    const OverlayShape Overlays::*shapes[] = {&Overlays::textOutline, &Overlays::selectionFrame,
                                              &Overlays::stampOutline, &Overlays::penOutline,
                                              &Overlays::shapeBand};
    for (auto s : shapes)
        if (shown.*s != now.*s) r |= bounds(shown.*s) | bounds(now.*s);
    return r;
}

} // namespace outlinepaint
