#include "files/frmhyoji.h"

#include "canvas/Canvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

frmhyoji::frmhyoji(const Canvas& canvas, QSize screen)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), canvas_(canvas) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setGeometry(0, 0, screen.width(), screen.height());
    picture_ = canvas_.picmain().image();
}

bool frmhyoji::event(QEvent* e) {
    // Each activation shows the map as it is now.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
        picture_ = canvas_.picmain().image();
        update();
    }
    return QWidget::event(e);
}

void frmhyoji::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, picture_);
}

void frmhyoji::mousePressEvent(QMouseEvent*) {
    close();
}
