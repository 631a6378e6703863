/*
 * A QLabel drawn by a style sheet built from three fields: each setter stores its value and calls
 * restyle, so the sheet always reflects the current colours and border. Presses and releases
 * become signals carrying buttonCode's value for the button.
 */
#include "app/LabelButton.h"

#include "app/ImageButton.h"

#include <QMouseEvent>

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    restyle();
}

void LabelButton::setBackColor(QRgb colour) {
    // Alpha is dropped so the six hex digits of the sheet hold only red, green and blue:
    // 0xFF336699 is kept as 0x336699 and written #336699.
    back_ = colour & 0xFFFFFF;
    restyle();
}

void LabelButton::setTextColor(QRgb colour) {
    fore_ = colour & 0xFFFFFF;
    restyle();
}

void LabelButton::setSingleBorder(bool on) {
    border_ = on;
    restyle();
}

void LabelButton::restyle() {
    setStyleSheet(QStringLiteral("QLabel { background-color: #%1; color: #%2; border: %3; }")
                      .arg(back_, 6, 16, QChar(u'0'))
                      .arg(fore_, 6, 16, QChar(u'0'))
                      .arg(border_ ? QStringLiteral("1px solid black") : QStringLiteral("none")));
}

void LabelButton::mousePressEvent(QMouseEvent* e) { emit pressed(buttonCode(e->button())); }

void LabelButton::mouseReleaseEvent(QMouseEvent* e) {
    emit released(buttonCode(e->button()));
    // A click needs a left release over the widget, so moving off before releasing gives no click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
