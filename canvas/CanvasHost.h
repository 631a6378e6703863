// What the canvas logic asks of the window that shows it.
#pragma once

class CanvasHost {
public:
    enum class Popup { Yarinaosu, StampScale, Edit };
    virtual ~CanvasHost() = default;
    // The bitmap changed: show it.
    virtual void refresh() = 0;
    // An outline moved, appeared or vanished, or the pointer shape changed.
    virtual void overlaysChanged() = 0;
    // The canvas bitmap changed its size.
    virtual void canvasResized() = 0;
    // A non-left press: open this pop-up menu at the pointer.
    virtual void showPopup(Popup popup) = 0;
};
