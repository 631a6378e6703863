#include "platform/HoldCue.h"

#include <QPainter>

HoldCue::HoldCue(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(kDiameter, kDiameter);
    hide();
}

void HoldCue::showAt(QPoint at, double progress) {
    progress_ = progress;
    move(at - QPoint(kDiameter / 2, kDiameter / 2));
    if (isHidden()) show();
    raise();
    update();
}

void HoldCue::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring = QRectF(rect()).adjusted(4, 4, -4, -4);
    // A faint full ring, and the part of it the hold has filled, from the top clockwise.
    p.setPen(QPen(QColor(0, 0, 0, 70), 5));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(0xFF, 0x80, 0x00), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(ring, 90 * 16, -int(progress_ * 360 * 16));
}
