// What the file commands need of the full view window: show it modally until it is
// clicked away, and during printing show it in place of the main window. The
// window library implements it; tests use a fake that records the calls.
#pragma once

class FullView {
public:
    virtual ~FullView() = default;
    // Shows the map full-screen and returns once the view is clicked away.
    virtual void showModal() = 0;
    // Printing starts: the view is shown without waiting and the main window hidden.
    virtual void beginPrinting() = 0;
    // Printing ended, by any path: the main window is back and the view closed.
    virtual void endPrinting() = 0;
};
