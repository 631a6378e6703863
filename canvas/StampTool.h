// State 11: each press puts the chosen small stamp, centred on the point.
#pragma once

#include "canvas/Tool.h"

class StampTool : public Tool {
public:
    void press(Canvas& c, const PointerEvent& e) override;
};
