// State 12: each press prints the keyboard's text with its top-left at the point,
// along the line or, written vertically, one character under the other.
#pragma once

#include "canvas/Tool.h"

class TextTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
};
