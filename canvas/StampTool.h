// State 11: each press puts the chosen small stamp, centred on the point.
#pragma once

#include "canvas/Tool.h"

class StampTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void hover(Canvas& c, QPointF at) override;
    CanvasPopup popup() const override { return CanvasPopup::StampScale; }
    ToolPanels panels() const override { return {false, false, false, true}; }
};
