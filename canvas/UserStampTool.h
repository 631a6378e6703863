// State 16: each press puts the chosen user stamp, centred on the point. Once the
// user-stamp window has been closed, a press first reads the slot's pictures again
// from the files the list names; a slot without them paints nothing.
#pragma once

#include "canvas/Tool.h"

class UserStampTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    // The last stamp again, where it was put, at the scale now set.
    void placeAgain(ToolContext& c) override;
    CanvasPopup popup() const override { return CanvasPopup::StampScale; }
};
