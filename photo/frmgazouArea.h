// The photo window's photo area: shows the photo at its current reduction and
// the dotted part frame Shape1 over it, and reports presses and moves in the
// picture's pixels.
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>

class frmgazouArea : public QWidget {
    Q_OBJECT
public:
    explicit frmgazouArea(QWidget* parent = nullptr);
    void show(const QImage& picture, const QRectF& frame, bool frameVisible);
    using QWidget::show;

signals:
    void pressed(Qt::MouseButton button, QPointF pos);
    void moved(Qt::MouseButtons buttons, QPointF pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    QRectF frame_;
    bool frameVisible_ = false;
};
