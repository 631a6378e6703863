// The two option panels of the palette: the 3 x 3 thickness grid and the four
// road widths, each drawn without a marker, and the markers of the current choice
// (k is the panel scale factor of the main window).
#pragma once

#include "platform/Surface.h"

#include <optional>

namespace choosers {

// draw_picwide: the thickness grid ("wide"); draw_roadwidth: the four road widths.
void draw_picwide(Surface& panel);
void draw_roadwidth(Surface& panel);
void markThickness(Surface& panel, int futosa, double k);
void markRoadWidth(Surface& panel, int roadwidth, double k);

// Hit tests of a press in panel pixels; nullopt keeps the current choice.
std::optional<int> thicknessAt(double x, double y, double k);
std::optional<int> roadWidthAt(double y, double k);

} // namespace choosers
