// Tool 4: a river in the river colour, with or without a grey frame. Straight (a
// rubber band, straightened by Shift or Ctrl, bendable by the curve option) or
// freehand.
#pragma once

#include "canvas/Tool.h"

class RiverTool : public Tool {
public:
    static constexpr unsigned kFrame = 0x808080;

    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    void abort(ToolContext& c) override;
    bool canBend(const ToolContext& c) const override;
    void hover(ToolContext& c, QPointF at) override;
    int penWidth(const LineSettings& lines) const override;
    bool penColourChangeable() const override { return false; }
    bool hasVariant() const override { return true; }
    bool variantOn(const ToolContext& c) const override;
    bool choose(ToolContext& c, bool rightButton) override;
    const char* variantIcon() const override { return "riverstraight"; }
};
