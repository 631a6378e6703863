// State 14: the pasted picture (the selection's picture, in its frame) follows a
// drag that starts inside the shown frame; a press outside it (or with the frame
// hidden) leaves the picture where it is and ends the placement, as does a new map.
#pragma once

#include "canvas/Tool.h"

class PasteTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    // "やりなおす" puts back the map from before the paste; the ring is untouched.
    void undo(ToolContext& c) override;
    void mapReplaced(ToolContext& c) override;
    CanvasPopup popup() const override { return CanvasPopup::None; }
    // The backup keeps the map from before the paste: the picture is drawn over it.
    bool takesBackup() const override { return false; }
};
