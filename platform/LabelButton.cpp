#include "platform/LabelButton.h"

#include "platform/ImageButton.h"

#include <QMouseEvent>

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    restyle();
}

void LabelButton::setBackColor(QRgb colour) {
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

// Without its border the label keeps its size: a border in the back colour takes
// the black one's place, so the caption does not jump.
void LabelButton::restyle() {
    const QString back = QStringLiteral("%1").arg(back_, 6, 16, QChar(u'0'));
    setStyleSheet(QStringLiteral("QLabel { background-color: #%1; color: #%2; border: 1px solid "
                                 "%3; padding: 0px; }")
                      .arg(back)
                      .arg(fore_, 6, 16, QChar(u'0'))
                      .arg(border_ ? QStringLiteral("black") : QLatin1Char('#') + back));
}

void LabelButton::mousePressEvent(QMouseEvent* e) { emit pressed(buttonCode(e->button())); }

void LabelButton::mouseReleaseEvent(QMouseEvent* e) {
    emit released(buttonCode(e->button()));
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
