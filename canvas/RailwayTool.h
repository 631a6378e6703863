// Tool 3: a straight railway with a grey rubber band, straightened by Shift or
// Ctrl; JR or private railway as the railway labels chose.
#pragma once

#include "canvas/Tool.h"

class RailwayTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    bool penColourChangeable() const override { return false; }
    ToolPanels panels() const override { return {false, false, true, false}; }
};
