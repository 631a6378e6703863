// The four stamp scales ("bairitu"): the labels, the pop-up items and the
// outline all use this one table.
#pragma once

#include <array>

namespace stampscale {

inline constexpr std::array<double, 4> kScales{0.5, 1, 2, 3};

// The index of a scale in the table, -1 for any other value.
inline int indexOf(double bairitu) {
    for (int i = 0; i < int(kScales.size()); ++i)
        if (bairitu == kScales[size_t(i)]) return i;
    return -1;
}

} // namespace stampscale
