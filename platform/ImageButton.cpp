/*
 * Paints a button filled with a picture and an optional one-pixel border, and turns mouse events
 * into signals with the 1, 2, 4 button codes that the free functions here also give for buttons
 * and modifiers.
 */
#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>

// Any other button, such as back or forward, gives 0.
int buttonCode(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// The bits add up: left and middle held gives 1 | 4 = 5.
int buttonsCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

// Ctrl+Alt gives 2 | 4 = 6; other modifiers such as Meta are dropped.
int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Tracking, so moved is emitted even with no button held.
ImageButton::ImageButton(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void ImageButton::setPicture(const QIcon& picture) {
    picture_ = picture;
    update();
}

void ImageButton::setBorder(bool on) {
    if (border_ == on) return;
    border_ = on;
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture leaves a one-pixel edge all round, even with the border off.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    // The resolution nearest above the button's size in device pixels, brought to it.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull()) p.drawPixmap(inner, picture_.pixmap(inner.size(), devicePixelRatioF()));
    if (border_) {
        // One pixel wide at any scale, drawn as four strips so no edge of it lands
        // on the picture.
        const QColor line(0x40, 0x40, 0x40);
        const int w = width(), h = height();
        p.fillRect(0, 0, w, 1, line);
        p.fillRect(0, h - 1, w, 1, line);
        p.fillRect(0, 0, 1, h, line);
        p.fillRect(w - 1, 0, 1, h, line);
    }
}

void ImageButton::mousePressEvent(QMouseEvent* e) { emit pressed(buttonCode(e->button())); }

void ImageButton::mouseMoveEvent(QMouseEvent*) { emit moved(); }

void ImageButton::mouseReleaseEvent(QMouseEvent* e) {
    emit released(buttonCode(e->button()));
    // released always comes first; clicked follows only for a left release inside the button, so
    // dragging off before letting go gives no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
