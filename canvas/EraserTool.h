// Tool 9: the eraser, in the canvas's back colour. The square eraser wipes one
// square per press where its outline stood; the round one erases along the drag.
#pragma once

#include "canvas/Tool.h"

class EraserTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    void release(Canvas& c, const PointerEvent& e) override;
    void hover(Canvas& c, QPointF at) override;
    bool hasVariant() const override { return true; }
    bool variantOn(const Canvas& c) const override;
    bool choose(Canvas& c, bool rightButton) override;
};
