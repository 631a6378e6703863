// The canvas widget: shows the map's bitmap, paints the outlines above it and
// forwards the pointer to the canvas handlers. It repaints only what changed:
// the part of the bitmap drawn on and the outlines that moved.
#pragma once

#include "editor/MapEditor.h"

#include <QWidget>

class PicMain : public QWidget {
    Q_OBJECT
public:
    PicMain(MapEditor& editor, QWidget* parent = nullptr);
    void syncSize();
    void syncPointer();
    // Schedules a repaint of what changed since the last call: the bitmap's
    // drawn part and the old and new places of every outline that changed.
    void showChanges();
    // Schedules a repaint of the whole widget (the bitmap changed its size).
    void showAll();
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
    const MapEditor& editor_;
    CanvasInput& input_;
    Overlays shown_;                                                  // outlines as last scheduled
    Canvas::PointerShape shownPointer_ = Canvas::PointerShape::Arrow; // pointer as last set
    QPoint pressedAt_;
};
