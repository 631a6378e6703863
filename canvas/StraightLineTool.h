// Tool 1: a straight line with a rubber band, straightened by Shift or Ctrl.
#pragma once

#include "canvas/Tool.h"

class StraightLineTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    void release(Canvas& c, const PointerEvent& e) override;
    void hover(Canvas& c, QPointF at) override;
    bool canBend(const Canvas&) const override { return true; }
    ToolPanels panels() const override { return {true, false, false, false}; }
};
