// The full view ("hyoji", showing): a borderless screen-sized white window with the
// map at 1:1 from its top-left, taken afresh whenever it is shown or activated. A
// click anywhere closes and deletes it.
#pragma once

#include <QWidget>

class Canvas;

class frmhyoji : public QWidget {
    Q_OBJECT
public:
    frmhyoji(const Canvas& canvas, QSize screen);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    const Canvas& canvas_;
    QImage picture_;
};
