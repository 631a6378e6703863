// One stamp sheet in the stamp window: shows the sheet picture (the stamp window
// clips it to two columns and pages it by moving it), carries the blue selection
// frame Shape1 in sheet pixels, and reports presses, releases and clicks with
// positions in sheet pixels, whatever the paging. Laid out in sheet pixels and
// shown at the palette's scale, from the sheet drawn at twice its size where the
// screen has the pixels for it.
#pragma once

#include "canvas/Overlays.h"
#include "platform/ScaledPicture.h"

#include <QImage>
#include <QWidget>

class StampSheetView : public QWidget {
    Q_OBJECT
public:
    explicit StampSheetView(QWidget* parent = nullptr);
    // The sheet the map's stamps come from, and the same drawn at twice its size.
    void setPicture(const QImage& picture, const QImage& sharper = QImage());
    const QImage& picture() const { return picture_.picture(); }
    // Moves, shows or hides the frame; the frame moves with the sheet.
    void setFrame(QPointF topLeft);
    void setFrameVisible(bool on);
    // Width of the window the sheet is paged behind, in sheet pixels: only that
    // much of the sheet, from its current page on, shows and takes presses (0: all of it).
    void setViewWidth(int width);
    // The layout's scale: screen pixels per sheet pixel, in device-independent pixels.
    void setScale(double scale);
    // The sheet's left edge in the stamp window, in sheet pixels (0 or less: the page).
    void setLeft(int left);
    int left() const { return left_; }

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
    QPointF sheetPoint(QPointF p) const { return p / scale_; }
    ScaledPicture picture_;
    int viewWidth_ = 0;
    int left_ = 0;
    double scale_ = 1;
};
