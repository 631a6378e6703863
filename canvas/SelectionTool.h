// State 13: dragging the selection frame Shape3 for the cut, copy and delete commands.
#pragma once

#include "canvas/Tool.h"

class SelectionTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    CanvasPopup popup() const override { return CanvasPopup::Edit; }
};
