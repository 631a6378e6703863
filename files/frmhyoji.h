// The full view ("hyoji", showing): a borderless white window over the screen's
// free part (the desktop's panels stay in sight and hide none of the map) with the
// map at 1:1 from its top-left, never smoothed, taken afresh whenever it is shown
// or activated. A click anywhere closes and deletes it.
#pragma once

#include <QWidget>

class MapEditor;

class frmhyoji : public QWidget {
    Q_OBJECT
public:
    frmhyoji(const MapEditor& editor, QRect area);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    const MapEditor& editor_;
    QImage picture_;
};
