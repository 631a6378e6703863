// A picture box that shows a Surface's bitmap and reports presses in its pixels.
#pragma once

#include "platform/Surface.h"

#include <QWidget>

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(Surface* surface, QWidget* parent = nullptr);
    Surface& surface() { return *surface_; }

signals:
    void pressed(int button, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Surface* surface_;
};
