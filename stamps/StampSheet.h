// The grid of a small-stamp sheet: 22 columns and 10 rows of 32-pixel stamps on
// a 33-pixel pitch, and the cell a press on the sheet chooses.
#pragma once

#include <QPoint>
#include <optional>

namespace stampsheet {

inline constexpr int kPitch = 33;
inline constexpr int kColumns = 22;
inline constexpr int kRows = 10;

// The top-left of the cell strictly inside which (x, y) lies. A point on a
// multiple of 33 chooses nothing (the one-pixel gap after each cell belongs to
// no cell), nor does a point outside the grid.
inline std::optional<QPoint> cellAt(float x, float y) {
    for (int m = 0; m < kRows; ++m)
        for (int n = 0; n < kColumns; ++n)
            if (x > kPitch * n && x < kPitch * (n + 1) && y > kPitch * m && y < kPitch * (m + 1))
                return QPoint(kPitch * n, kPitch * m);
    return std::nullopt;
}

} // namespace stampsheet
