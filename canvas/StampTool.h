// State 11: each press puts the chosen small stamp, centred on the point.
#pragma once

#include "canvas/Tool.h"

class StampTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    // The last stamp again, where it was put, at the scale now set.
    void placeAgain(ToolContext& c) override;
    CanvasPopup popup() const override { return CanvasPopup::StampScale; }
    ToolPanels panels() const override { return {false, false, false, true}; }
};
