#include "app/OutlinePaint.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <list>

namespace outlinepaint {

namespace {

QColor opaque(QRgb c) {
    return QColor::fromRgb(c | 0xFF000000u);
}

void drawShape(QPainter& p, const OverlayShape& s) {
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

// Small outlines kept as pictures: the pixels an outline gives depend only on its
// look and its rectangle's place within the pixel grid, so one drawn into a
// transparent picture is copied wherever it moves by whole pixels. A round outline
// costs the stroker tens of thousands of instructions each time it is drawn; the
// copy costs a few hundred. Each outline is opaque and aliased: a copied pixel is
// the outline's colour or left as it was, exactly as drawn.
class SpriteCache {
public:
    // Draws the shape from its kept picture; false when it is no candidate (too
    // large, or the painter turns, scales or shifts by part of a pixel).
    bool paint(QPainter& p, const OverlayShape& s) {
        const QRect area = bounds(s);
        const QTransform& t = p.deviceTransform();
        if (area.width() > kMaxSide || area.height() > kMaxSide ||
            t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
            t.dy() != std::floor(t.dy()) || p.testRenderHint(QPainter::Antialiasing))
            return false;
        OverlayShape key = s;
        key.rect.translate(-area.topLeft());
        p.drawImage(area.topLeft(), sprite(key, area.size()));
        return true;
    }

private:
    static constexpr int kMaxSide = 160;
    static constexpr size_t kKept = 8;

    const QImage& sprite(const OverlayShape& key, QSize size) {
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->first != key) continue;
            kept_.splice(kept_.begin(), kept_, it);
            return kept_.front().second;
        }
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        drawShape(q, key);
        q.end();
        kept_.emplace_front(key, std::move(img));
        if (kept_.size() > kKept) kept_.pop_back();
        return kept_.front().second;
    }

    std::list<std::pair<OverlayShape, QImage>> kept_; // the last used first
};

SpriteCache& sprites() {
    static SpriteCache cache; // painting runs on the one event thread
    return cache;
}

void paintShape(QPainter& p, const OverlayShape& s, bool direct) {
    if (!s.visible) return;
    if (direct || !sprites().paint(p, s)) drawShape(p, s);
}

void paintAll(QPainter& p, const Overlays& ov, bool direct) {
    if (ov.rubberLine.visible) {
        QPen pen(opaque(ov.rubberLine.colour));
        pen.setWidth(std::max(1, ov.rubberLine.width));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(ov.rubberLine.line);
    }
    paintShape(p, ov.shapeBand, direct);
    paintShape(p, ov.textOutline, direct);
    paintShape(p, ov.selectionFrame, direct);
    paintShape(p, ov.stampOutline, direct);
    paintShape(p, ov.penOutline, direct);
}

} // namespace

void paint(QPainter& p, const Overlays& ov) {
    paintAll(p, ov, false);
}

void paintDirect(QPainter& p, const Overlays& ov) {
    paintAll(p, ov, true);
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
