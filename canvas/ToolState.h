// The tool states: which tool a left press on the canvas uses. The numbers are
// the program's own (0 to 16, and 98 to 100 while the canvas edge is dragged);
// the palette's image i chooses state i for i up to 11.
#pragma once

enum class ToolState : int {
    FreeLine = 0,
    StraightLine = 1,
    Road = 2,
    Railway = 3,
    River = 4,
    Rectangle = 5,
    Circle = 6,
    FilledRectangle = 7,
    FilledCircle = 8,
    Eraser = 9,
    PaintBucket = 10,
    Stamp = 11,
    Text = 12,
    Selection = 13,
    PastePlacement = 14,
    BigStamp = 15,
    UserStamp = 16,
    EdgeRight = 98,
    EdgeBottom = 99,
    EdgeCorner = 100,
};

// The palette images 0..11 choose the states of the same number.
inline constexpr int kPaletteTools = 12;
inline ToolState paletteTool(int index) { return ToolState(index); }
inline bool isPaletteTool(ToolState s) {
    return int(s) >= 0 && int(s) < kPaletteTools;
}
inline int paletteIndex(ToolState s) {
    return int(s);
}

inline bool isEdgeDrag(ToolState s) { return int(s) >= 98 && int(s) <= 100; }
