/*
 * Paints the atlas over white through ScaledPicture at the layout scale and the screen's pixel
 * ratio. It divides each press position by that scale, so pressed reports atlas pixels: at scale
 * 1.5, a press at (48, 30) reports (32, 20).
 */
#include "stamps/frmstampAtlas.h"

#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

frmstampAtlas::frmstampAtlas(QWidget* parent) : QWidget(parent) {}

void frmstampAtlas::setPicture(const QImage& picture, const QImage& sharper) {
    picture_.set(picture, sharper);
    update();
}

void frmstampAtlas::setScale(double scale) {
    scale_ = scale;
    update();
}

void frmstampAtlas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    picture_.paint(p, QPointF(0, 0), scale_, devicePixelRatioF());
}

void frmstampAtlas::mousePressEvent(QMouseEvent* e) {
    const QPointF at = e->position() / scale_;
    emit pressed(buttonCode(e->button()), float(at.x()), float(at.y()));
}
