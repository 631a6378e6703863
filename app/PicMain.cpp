#include "app/PicMain.h"

#include "app/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor opaque(QRgb c) { return QColor::fromRgb(c | 0xFF000000u); }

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

} // namespace

PicMain::PicMain(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

void PicMain::syncSize() { resize(canvas_.picmain().size()); }

void PicMain::syncPointer() {
    switch (canvas_.pointer()) {
    case Canvas::PointerShape::SizeWE: setCursor(Qt::SizeHorCursor); break;
    case Canvas::PointerShape::SizeNS: setCursor(Qt::SizeVerCursor); break;
    case Canvas::PointerShape::SizeNWSE: setCursor(Qt::SizeFDiagCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

// Losing the mouse grab takes the release away: the stroke ends here instead.
bool PicMain::event(QEvent* e) {
    if (e->type() == QEvent::UngrabMouse) canvas_.endStroke();
    return QWidget::event(e);
}

void PicMain::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = canvas_.picmain().image();
    const QRect r = e->rect();
    p.drawImage(r.topLeft(), img, r);
    p.fillRect(QRect(img.width(), 0, std::max(0, width() - img.width()), height()), Qt::white);
    const Overlays& ov = canvas_.ov();
    if (ov.Line1.visible) {
        QPen pen(opaque(ov.Line1.colour));
        pen.setWidth(std::max(1, ov.Line1.width));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(ov.Line1.line);
    }
    paintShape(p, ov.Shape6);
    paintShape(p, ov.Shape2);
    paintShape(p, ov.Shape3);
    paintShape(p, ov.Shape4);
    paintShape(p, ov.Shape5);
}

void PicMain::mousePressEvent(QMouseEvent* e) {
    canvas_.press({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseMoveEvent(QMouseEvent* e) {
    canvas_.move({buttonsCode(e->buttons()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseReleaseEvent(QMouseEvent* e) {
    canvas_.release({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::leaveEvent(QEvent*) {
    canvas_.ov().Shape2.visible = canvas_.ov().Shape4.visible = canvas_.ov().Shape5.visible = false;
    update();
}
