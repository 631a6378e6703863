/*
 * Implements the soft keyboard's label: each setter stores its value and rebuilds one style sheet,
 * so colours and border are always applied together. A left, right or middle press emits pressed;
 * any release emits released, and clicked only follows a left release inside the label.
 */
#include "text/frmkeyboardLabel.h"

#include <QMouseEvent>

frmkeyboardLabel::frmkeyboardLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    restyle();
}

void frmkeyboardLabel::setBackColor(QRgb colour) {
    // Only the low 24 bits are kept, so the colour prints as six hex digits in the style sheet.
    back_ = colour & 0xFFFFFF;
    restyle();
}

void frmkeyboardLabel::setTextColor(QRgb colour) {
    fore_ = colour & 0xFFFFFF;
    restyle();
}

void frmkeyboardLabel::setSingleBorder(bool on) {
    border_ = on;
    restyle();
}

// Without its border the label keeps its size; the padding takes the border's
// place so the caption does not jump.
void frmkeyboardLabel::restyle() {
    setStyleSheet(
        QStringLiteral("QLabel { background-color: #%1; color: #%2; border: %3; padding: 0px; }")
            .arg(back_, 6, 16, QChar(u'0'))
            .arg(fore_, 6, 16, QChar(u'0'))
            .arg(border_ ? QStringLiteral("1px solid black")
                         : QStringLiteral("1px solid #%1").arg(back_, 6, 16, QChar(u'0'))));
}

void frmkeyboardLabel::mousePressEvent(QMouseEvent* e) {
    // A press of any other button emits nothing, yet its release still emits released.
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton ||
        e->button() == Qt::MiddleButton)
        emit pressed();
}

void frmkeyboardLabel::mouseReleaseEvent(QMouseEvent* e) {
    emit released();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
