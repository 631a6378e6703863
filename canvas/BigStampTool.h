// State 15: each press puts the chosen big stamp, 64 x 64, centred on the point.
#pragma once

#include "canvas/Tool.h"

class BigStampTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    CanvasPopup popup() const override { return CanvasPopup::None; }
};
