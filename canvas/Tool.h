// A tool state's steps inside the canvas handlers: what a left press, a drag with
// the left button held and a left release do. The shared frame around them
// (snapshots, backup copy, outlines, curve state) is the canvas's.
#pragma once

#include "canvas/PointerEvent.h"

class Canvas;

class Tool {
public:
    virtual ~Tool() = default;
    virtual void press(Canvas&, const PointerEvent&) {}
    virtual void drag(Canvas&, const PointerEvent&) {}
    virtual void release(Canvas&, const PointerEvent&) {}
};
