// One stamp sheet in the stamp window: shows the sheet picture at its own size
// (the stamp window clips it to two columns and pages it by moving it), carries
// the blue selection frame Shape1 in sheet pixels, and reports presses, releases
// and clicks with positions in sheet pixels, whatever the paging.
#pragma once

#include "canvas/Overlays.h"

#include <QImage>
#include <QWidget>

class StampSheetView : public QWidget {
    Q_OBJECT
public:
    explicit StampSheetView(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Moves, shows or hides the frame; the frame moves with the sheet.
    void setFrame(QPointF topLeft);
    void setFrameVisible(bool on);
    // Width of the window the sheet is paged behind: only that much of the sheet,
    // from its current page on, shows and takes presses (0: all of it).
    void setViewWidth(int width);

    OverlayShape Shape1{QRectF(0, 0, 32, 32), OverlayShape::Rectangle, 0x0000FF, 3, false, false};

signals:
    void pressed(int button, float x, float y);
    void released(int button, float x, float y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void clipToView();
    QImage picture_;
    int viewWidth_ = 0;
};
