// Tool 2: a road, a grey band with a white centre line. Straight (a rubber band,
// straightened by Shift or Ctrl, bendable by the curve option) or freehand.
#pragma once

#include "canvas/Tool.h"

class RoadTool : public Tool {
public:
    static constexpr unsigned kBand = 0x808080;
    static constexpr unsigned kCentre = 0xFFFFFF;

    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    void abort(ToolContext& c) override;
    bool canBend(const ToolContext& c) const override;
    bool penColourChangeable() const override { return false; }
    bool hasVariant() const override { return true; }
    bool variantOn(const ToolContext& c) const override;
    bool choose(ToolContext& c, bool rightButton) override;
    const char* variantIcon() const override { return "roadfree"; }
    ToolPanels panels() const override { return {false, true, false, false}; }
};
