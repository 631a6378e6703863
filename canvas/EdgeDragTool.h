// States 98, 99 and 100: dragging the canvas's right edge, bottom edge or corner.
// The canvas never shrinks to 24 pixels or less: it is set back to 30 with a message;
// it never grows past the canvas cap: it stops there with a message.
#pragma once

#include "canvas/Tool.h"

class EdgeDragTool : public Tool {
public:
    enum Edge { Right, Bottom, Corner };
    explicit EdgeDragTool(Edge edge) : edge_(edge) {}
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    void abort(ToolContext& c) override;
    CanvasPopup popup() const override { return CanvasPopup::None; }

private:
    Edge edge_;
};
