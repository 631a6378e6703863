// Tool 9: the eraser, in the canvas's back colour. The square eraser wipes one
// square per press where its outline stood; the round one erases along the drag.
#pragma once

#include "canvas/Tool.h"

class EraserTool : public Tool {
public:
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    void hover(ToolContext& c, QPointF at) override;
    bool hasVariant() const override { return true; }
    bool variantOn(const ToolContext& c) const override;
    bool choose(ToolContext& c, bool rightButton) override;
    const char* variantIcon() const override { return "erasersquare"; }
    // The pen outline is square while the square eraser is chosen, round otherwise.
    void activate(ToolContext& c) override;
    void deactivate(ToolContext& c) override;
};
