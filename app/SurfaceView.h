// A picture box that shows a Surface's bitmap and reports presses in its pixels.
// Laid out at the palette's scale, it shows the bitmap at that scale, its pixels
// enlarged or reduced whole (never smoothed), and takes presses back to them.
#pragma once

#include "platform/Surface.h"

#include <QWidget>

class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(Surface* surface, QWidget* parent = nullptr);
    Surface& surface() { return *surface_; }
    // Screen pixels per surface pixel, in device-independent pixels.
    void setScale(double scale);

signals:
    void pressed(int button, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Surface* surface_;
    double scale_ = 1;
};
