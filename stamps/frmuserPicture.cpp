#include "stamps/frmuserPicture.h"

#include <QMouseEvent>
#include <QPainter>

frmuserPicture::frmuserPicture(QWidget* parent) : QWidget(parent) {}

void frmuserPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void frmuserPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull()) p.drawImage(QPoint(1, 1), picture_, QRect(0, 0, 32, 32));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Every press starts a new click. The release that ends a double click may never
// arrive (the file dialog it opens takes it), so its mark must not outlive it.
void frmuserPicture::mousePressEvent(QMouseEvent* e) {
    pressed_ = true;
    inDoubleClick_ = false;
    e->accept();
}

void frmuserPicture::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && !inDoubleClick_ && rect().contains(e->position().toPoint());
    pressed_ = inDoubleClick_ = false;
    if (click) emit clicked();
}

void frmuserPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    inDoubleClick_ = true;
    pressed_ = true;
    e->accept();
    emit doubleClicked();
}
