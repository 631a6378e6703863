/*
 * Shows the editor's map picture in a frameless tool window over the given area, takes a fresh
 * copy on each show or activation, and closes on any click.
 */
#include "files/frmhyoji.h"

#include "editor/MapEditor.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

frmhyoji::frmhyoji(const MapEditor& editor, QRect area)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), editor_(editor) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    setGeometry(area);
    picture_ = editor_.mapPicture();
}

bool frmhyoji::event(QEvent* e) {
    // Each activation shows the map as it is now.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
        picture_ = editor_.mapPicture();
        update();
    }
    return QWidget::event(e);
}

void frmhyoji::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // White first, so a map smaller than the window has white around it.
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(0, 0, picture_);
}

void frmhyoji::mousePressEvent(QMouseEvent*) {
    close();
}
