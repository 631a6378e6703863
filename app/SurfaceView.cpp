#include "app/SurfaceView.h"

#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

SurfaceView::SurfaceView(Surface* surface, QWidget* parent) : QWidget(parent), surface_(surface) {}

void SurfaceView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_->image());
}

void SurfaceView::mousePressEvent(QMouseEvent* e) {
    emit pressed(buttonCode(e->button()), float(e->position().x()), float(e->position().y()));
}
