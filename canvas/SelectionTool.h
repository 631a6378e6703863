// State 13: dragging the selection frame for the cut, copy and delete commands.
#pragma once

#include "canvas/Tool.h"

class SelectionTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    CanvasPopup popup() const override { return CanvasPopup::Edit; }
};
