// Tools 5 and 7: a rectangle outline (with an inner outline for double lines)
// or a rectangle filled with the pen colour, dragged out with the shape band.
#pragma once

#include "canvas/Tool.h"

class RectangleTool : public Tool {
public:
    explicit RectangleTool(bool filled) : filled_(filled) {}
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    ToolPanels panels() const override { return {!filled_, false, false, false}; }
    bool choose(ToolContext& c, bool rightButton) override;

private:
    bool filled_;
};
