/*
 * Paints the Surface's bitmap enlarged by scale_ and reports presses divided back into bitmap
 * pixels.
 */
#include "app/SurfaceView.h"

#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

SurfaceView::SurfaceView(Surface* surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

void SurfaceView::setScale(double scale) {
    scale_ = scale;
    update();
}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.scale(scale_, scale_);
    p.drawImage(0, 0, surface_->image());
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    // e.g. scale 2: a press at (10, 6) reports (5, 3).
    const QPointF at = e->position() / scale_;
    emit pressed(buttonCode(e->button()), float(at.x()), float(at.y()));
}
