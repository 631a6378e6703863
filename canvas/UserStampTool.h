// State 16: each press puts the chosen user stamp, centred on the point. Once the
// user-stamp window has been closed, a press first reads the slot's pictures again
// from the files the list names; a slot without them paints nothing.
#pragma once

#include "canvas/Tool.h"

class UserStampTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void hover(Canvas& c, QPointF at) override;
    CanvasPopup popup() const override { return CanvasPopup::StampScale; }
};
