/*
 * Keeps a copy of the photo and part frame, sizes itself to the photo and repaints; presses and
 * moves go out as signals in widget coordinates, which equal the photo's pixels since it is drawn
 * unscaled at 0,0.
 */
#include "photo/frmgazouArea.h"

#include <QMouseEvent>
#include <QPainter>

frmgazouArea::frmgazouArea(QWidget* parent) : QWidget(parent) {
    // The widget is resized to the picture, so the drawn image covers it and Qt may skip erasing
    // the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void frmgazouArea::show(const QImage& picture, const QRectF& frame, bool frameVisible) {
    picture_ = picture;
    frame_ = frame;
    frameVisible_ = frameVisible;
    resize(picture.size());
    update();
}

void frmgazouArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    if (!frameVisible_) return;
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawRect(frame_);
}

void frmgazouArea::mousePressEvent(QMouseEvent* e) {
    emit pressed(e->button(), e->position());
}

void frmgazouArea::mouseMoveEvent(QMouseEvent* e) {
    emit moved(e->buttons(), e->position());
}
