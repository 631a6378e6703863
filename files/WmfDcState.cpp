/*
 * Maps logical metafile coordinates to picture pixels from the window and viewport of the current
 * map mode, and resolves colour references against the selected palette.
 */
#include "files/WmfDcState.h"

#include <algorithm>
#include <cmath>

namespace {
// Beyond this many pixels off the picture a point is as good as infinitely far.
constexpr double coordLimit = 1e6;
} // namespace

// Fixed modes convert from their unit at pixelsPerInch: at 96 pixels per inch, 2540 HiMetric units
// (one inch) give 96 pixels.
double WmfDcState::scaleX() const {
    switch (mapMode) {
    case Text:
        return pixelsPerInch / 96;
    case LoMetric:
        return pixelsPerInch / 254;
    case HiMetric:
        return pixelsPerInch / 2540;
    case LoEnglish:
        return pixelsPerInch / 100;
    case HiEnglish:
        return pixelsPerInch / 1000;
    case Twips:
        return pixelsPerInch / 1440;
    case Isotropic: {
        // Isotropic keeps the smaller magnitude of the two ratios, with this axis's own sign: a
        // viewport of (200, −100) over a window of (100, 100) gives 1 for x and −1 for y.
        const double sx = viewportExt.x() / windowExt.x(), sy = viewportExt.y() / windowExt.y();
        return std::copysign(std::min(std::abs(sx), std::abs(sy)), sx);
    }
    default:
        return viewportExt.x() / windowExt.x();
    }
}

double WmfDcState::scaleY() const {
    switch (mapMode) {
    case Text:
        return pixelsPerInch / 96;
    case Isotropic: {
        const double sx = viewportExt.x() / windowExt.x(), sy = viewportExt.y() / windowExt.y();
        return std::copysign(std::min(std::abs(sx), std::abs(sy)), sy);
    }
    case Anisotropic:
        return viewportExt.y() / windowExt.y();
    default:
        return -scaleX(); // the metric and English modes count y upwards
    }
}

QPointF WmfDcState::map(double x, double y) const {
    const double dx = (x - windowOrg.x()) * scaleX() + viewportOrg.x();
    const double dy = (y - windowOrg.y()) * scaleY() + viewportOrg.y();
    // Clamping keeps even huge logical values within ±1e6 pixels.
    return {std::clamp(dx, -coordLimit, coordLimit), std::clamp(dy, -coordLimit, coordLimit)};
}

double WmfDcState::lengthX(double d) const {
    return std::min(std::abs(d * scaleX()), coordLimit);
}
double WmfDcState::lengthY(double d) const {
    return std::min(std::abs(d * scaleY()), coordLimit);
}

QRgb WmfDcState::colour(quint32 ref) const {
    // Any other top byte is ignored, and the low three bytes are read as red, green and blue from
    // the lowest: 0x0000FF is pure red.
    if ((ref >> 24) == 0x01) { // an index into the selected palette
        const int index = int(ref & 0xFFFF);
        return index < palette.size() ? palette.at(index) : qRgb(0, 0, 0);
    }
    return qRgb(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}
