#include "stamps/frmstampAtlas.h"

#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

frmstampAtlas::frmstampAtlas(QWidget* parent) : QWidget(parent) {}

void frmstampAtlas::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void frmstampAtlas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(QPoint(0, 0), picture_);
}

void frmstampAtlas::mousePressEvent(QMouseEvent* e) {
    emit pressed(buttonCode(e->button()), float(e->position().x()), float(e->position().y()));
}
