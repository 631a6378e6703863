// Tool 1: a straight line with a rubber band, straightened by Shift or Ctrl.
#pragma once

#include "canvas/Tool.h"

class StraightLineTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    bool canBend(const ToolContext&) const override { return true; }
    ToolPanels panels() const override { return {true, false, false, false}; }
};
