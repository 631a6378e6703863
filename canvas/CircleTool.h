// Tools 6 and 8: a circle outline (with an inner circle for double lines) or a
// filled circle centred at the press point. The preview is redrawn from the
// backup at every move; the radius is kept from one circle to the next.
#pragma once

#include "canvas/Tool.h"

class CircleTool : public Tool {
public:
    explicit CircleTool(bool filled) : filled_(filled) {}
    void press(ToolContext& c, const PointerEvent& e) override;
    void drag(ToolContext& c, const PointerEvent& e) override;
    void release(ToolContext& c, const PointerEvent& e) override;
    ToolPanels panels() const override { return {!filled_, false, false, false}; }
    bool choose(ToolContext& c, bool rightButton) override;

private:
    bool filled_;
};
