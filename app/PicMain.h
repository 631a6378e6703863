// The canvas widget: shows the map's bitmap, paints the outlines above it and
// forwards the pointer to the canvas handlers. It repaints only what changed:
// the pixels of the bitmap's drawn part that differ from those last painted
// (tile by tile) and the outlines that moved, about once per display frame: a
// change within a frame of the last repaint waits, together with every change
// after it, until the frame has passed.
#pragma once

#include "editor/MapEditor.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

class PicMain : public QWidget {
    Q_OBJECT
public:
    PicMain(MapEditor& editor, QWidget* parent = nullptr);
    void syncSize();
    void syncPointer();
    // Schedules a repaint of what changed since the last call: the bitmap's
    // drawn part and the old and new places of every outline that changed. It
    // is asked at once when the last repaint is a frame old; else it waits for
    // the next change after that, or at most one frame.
    void showChanges();
    // Schedules a repaint of the whole widget at once (the bitmap changed its size).
    void showAll();
    // Whether changes wait for the end of the frame, and how long (ms) at most.
    bool framePending() const { return frame_.isActive(); }
    int msUntilFrame() const { return frame_.remainingTime(); }
    // Asks for the waiting repaint now (the benchmarks time each move with its repaint).
    void showPendingNow();
    // One display frame in nanoseconds: the screen's refresh rate, 60 Hz when unknown.
    qint64 framePeriod() const;
    // Where the last press was, on the screen: where its pop-up menu opens.
    QPoint pressedAt() const { return pressedAt_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void showPending();
    void keepShown(const QImage& img, const QRegion& painted);

    const MapEditor& editor_;
    CanvasInput& input_;
    QRegion pending_;          // outline pixels waiting for the frame's end
    QRegion pendingDrawn_;     // the bitmap's parts drawn on since the last repaint
    QImage shownMap_;          // the bitmap as last painted; null until painted whole
    QTimer frame_;             // one frame after the first waiting change
    QElapsedTimer sinceShown_; // since the last repaint was asked for
    Overlays shown_;           // outlines as last scheduled
    Canvas::PointerShape shownPointer_ = Canvas::PointerShape::Arrow; // pointer as last set
    QPoint pressedAt_;
};
