// Tool 2: a road, a grey band with a white centre line. Straight (a rubber band,
// straightened by Shift or Ctrl, bendable by the curve option) or freehand.
#pragma once

#include "canvas/Tool.h"

class RoadTool : public Tool {
public:
    static constexpr unsigned kBand = 0x808080;
    static constexpr unsigned kCentre = 0xFFFFFF;

    void press(Canvas& c, const PointerEvent& e) override;
    void drag(Canvas& c, const PointerEvent& e) override;
    void release(Canvas& c, const PointerEvent& e) override;
    void abort(Canvas& c) override;
    bool canBend(const Canvas& c) const override;
    bool penColourChangeable() const override { return false; }
    bool hasVariant() const override { return true; }
    bool variantOn(const Canvas& c) const override;
    bool choose(Canvas& c, bool rightButton) override;
    ToolPanels panels() const override { return {false, true, false, false}; }
};
