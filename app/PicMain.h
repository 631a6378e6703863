// The canvas widget: shows the map's bitmap, paints the outlines above it and
// forwards the pointer to the canvas handlers.
#pragma once

#include "canvas/Canvas.h"

#include <QWidget>

class PicMain : public QWidget {
    Q_OBJECT
public:
    PicMain(Canvas& canvas, QWidget* parent = nullptr);
    void syncSize();
    void syncPointer();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    Canvas& canvas_;
};
