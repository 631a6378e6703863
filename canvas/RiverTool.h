// Tool 4: a river in the river colour, with or without a grey frame. Straight (a
// rubber band, straightened by Shift or Ctrl, bendable by the curve option) or
// freehand.
#pragma once

#include "canvas/Tool.h"

class RiverTool : public Tool {
public:
    static constexpr unsigned kFrame = 0x808080;

    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    void release(Canvas& c, const PointerEvent& e) override;
    void abort(Canvas& c) override;
    bool canBend(const Canvas& c) const override;
    void hover(Canvas& c, QPointF at) override;
    int penWidth(const LineSettings& lines) const override;
    bool penColourChangeable() const override { return false; }
    bool hasVariant() const override { return true; }
    bool variantOn(const Canvas& c) const override;
    bool choose(Canvas& c, bool rightButton) override;
};
