// State 14: the pasted picture (piccopy, framed by Shape3) follows a drag that
// starts inside its shown frame; a press outside it (or with the frame hidden)
// leaves the picture where it is and ends the placement.
#pragma once

#include "canvas/Tool.h"

class PasteTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    CanvasPopup popup() const override { return CanvasPopup::None; }
    // The backup keeps the map from before the paste: the picture is drawn over it.
    bool takesBackup() const override { return false; }
};
