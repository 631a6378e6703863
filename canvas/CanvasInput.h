// What the canvas widget drives: the pointer handlers, the end of a stroke that
// will get no release, the pointer leaving, and the part of the bitmap drawn since
// the widget last looked.
#pragma once

#include "canvas/PointerEvent.h"

#include <QRegion>

class CanvasInput {
public:
    virtual ~CanvasInput() = default;
    virtual void press(const PointerEvent& e) = 0;
    virtual void move(const PointerEvent& e) = 0;
    virtual void release(const PointerEvent& e) = 0;
    virtual void endStroke() = 0;
    virtual void pointerLeft() = 0;
    // The bitmap's parts drawn on, emptied.
    virtual QRegion takeDirty() = 0;
};
