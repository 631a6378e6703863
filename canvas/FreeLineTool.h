// Tool 0: a free line following the pointer with the canvas pen.
#pragma once

#include "canvas/Tool.h"

class FreeLineTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    bool hasDoubleForm() const override { return false; }
    ToolPanels panels() const override { return {true, false, false, false}; }
    bool choose(ToolContext& c, bool rightButton) override;
};
