#include "lines/Choosers.h"

namespace choosers {

void draw_picwide(Surface& s) {
    s.clear();
    s.penColor = 0x000000;
    s.penWidth = 1;
    s.penStyle = Surface::PenSolid;
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        s.box(QPointF(23 * col, 23 * row), QPointF(23 * col + 23, 23 * row + 23));
    }
    s.fillStyle = Surface::FillSolid;
    s.fillColor = 0x0000FF;
    for (int i = 0; i < 9; ++i) {
        const int col = i % 3, row = i / 3;
        s.circle(QPointF(23 * col + 11, 23 * row + 11), i + 1);
    }
    s.penColor = 0x000000;
    s.fillStyle = Surface::FillTransparent;
    s.fillColor = 0xFFFFFF;
}

void draw_roadwidth(Surface& s) {
    s.clear();
    s.penWidth = 1;
    s.penStyle = Surface::PenSolid;
    for (int i = 0; i < 4; ++i)
        s.box(QPointF(0, 17 * i), QPointF(72, 17 * i + 17), 0x000000);
    s.penWidth = 3;
    s.line(QPointF(10, 9), QPointF(60, 9), 0x808080);
    // Rows 2 to 4: grey bars with a white dashed centre line, as roads are drawn.
    const int ys[] = {26, 43, 60};
    for (int r = 0; r < 3; ++r) {
        s.penStyle = Surface::PenSolid;
        s.penWidth = 6 + 3 * r;
        s.line(QPointF(10, ys[r]), QPointF(60, ys[r]), 0x808080);
        s.penWidth = 1;
        s.penStyle = Surface::PenDash;
        s.line(QPointF(10, ys[r]), QPointF(60, ys[r]), 0xFFFFFF);
    }
    s.penColor = 0xFFFFFF;
}

void markThickness(Surface& s, int futosa, double k) {
    const int col = futosa % 3, row = futosa / 3;
    s.filledBox(QPointF(23 * k * col, 23 * k * row),
                QPointF(23 * k * col + 23 * k, 23 * k * row + 23 * k), 0x0000FF);
    s.fillStyle = Surface::FillSolid;
    s.fillColor = 0xFFFFFF;
    s.circle(QPointF(23 * k * col + 11 * k, 23 * k * row + 11 * k), futosa + 1);
    s.fillColor = 0x0000FF;
    s.fillStyle = Surface::FillTransparent;
}

void markRoadWidth(Surface& s, int w, double k) {
    s.filledBox(QPointF(0, (w - 1) * 17 * k), QPointF(72 * k, w * 17 * k), 0x0000FF);
    s.penWidth = w * 3;
    const double y = (w - 1) * 17 * k + 9 * k;
    s.filledBox(QPointF(10 * k, y), QPointF(60 * k, y), 0xFFFFFF);
}

// The panel factor and the press point are single precision, and so are the
// grid lines they are compared with: a press at exactly 23k then lands on column 1
// and one at exactly 69k outside the grid.
std::optional<int> thicknessAt(double x, double y, double k) {
    const float kf = float(k);
    const double bounds[4] = {0, 23.0f * kf, 46.0f * kf, 69.0f * kf};
    auto band = [&](double v) -> std::optional<int> {
        for (int i = 0; i < 3; ++i)
            if (v >= bounds[i] && v < bounds[i + 1]) return i;
        return std::nullopt;
    };
    const auto col = band(x), row = band(y);
    if (!col || !row) return std::nullopt;
    return 3 * *row + *col;
}

std::optional<int> roadWidthAt(double y, double k) {
    const float kf = float(k);
    // The last band reaches the panel's full height, 72k.
    const double bounds[5] = {0, 17.0f * kf, 34.0f * kf, 51.0f * kf, 72.0f * kf};
    for (int w = 1; w <= 4; ++w)
        if (y >= bounds[w - 1] && y < bounds[w]) return w;
    return std::nullopt;
}

} // namespace choosers
