// State 16: each press puts the chosen user stamp, centred on the point.
#pragma once

#include "canvas/Tool.h"

class UserStampTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void hover(Canvas& c, QPointF at) override;
    CanvasPopup popup() const override { return CanvasPopup::StampScale; }
};
