// Tool 10: fills the area under the pointer with the fill colour, bounded by
// pixels of the pen colour only.
#pragma once

#include "canvas/Tool.h"

class FloodFillTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    bool choose(ToolContext& c, bool rightButton) override;
};
