// The full view ("hyoji", showing): a borderless screen-sized white window with the
// map at 1:1 from its top-left, taken afresh whenever it is shown or activated. A
// click anywhere closes and deletes it.
#pragma once

#include <QWidget>

class MapEditor;

class frmhyoji : public QWidget {
    Q_OBJECT
public:
    frmhyoji(const MapEditor& editor, QSize screen);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    const MapEditor& editor_;
    QImage picture_;
};
