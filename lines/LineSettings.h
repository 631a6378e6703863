// The line settings the child chooses on the palette and in the menus: thickness,
// road width, line kind, double-line gap, railway kind and river frame. The pen
// width, style and colour themselves live in the canvas surface.
#pragma once

#include <array>

struct LineSettings {
    int futosa = 0;     // thickness cell 0..8 ("futosa", thickness)
    int roadwidth = 4;  // road width row 1..4
    int sentype = 0;    // line kind ("sen", line): 0 solid, 1 dotted, 2 dashed
    int nijyuflag = 0;  // -1: double lines ("nijyu", double)
    int nijyuhaba = 4;  // gap of double lines, 3..40 ("haba", width)
    int sitetuflag = 0; // 0 JR, 1 private railway ("sitetu", private railway)
    int kawawaku = 0;   // -1: rivers get a grey frame ("kawa", river; "waku", frame)

    // Canvas pen width of every tool but the river.
    static int penWidthFor(int futosa) {
        static constexpr std::array<int, 9> widths{1, 2, 4, 8, 12, 16, 20, 26, 32};
        return (futosa >= 0 && futosa < 9) ? widths[size_t(futosa)] : 1;
    }
    static int riverWidthFor(int futosa) { return futosa * 4 + 8; }
    int penWidth() const { return penWidthFor(futosa); }
    int riverWidth() const { return riverWidthFor(futosa); }
};
