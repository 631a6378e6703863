#include "editor/ToolChoice.h"

#include "editor/MapEditor.h"

void ToolChoice::choose(ToolState state, bool afresh) {
    canvas().chooseTool(state, afresh);
}

bool ToolChoice::choosePalette(int index, bool rightButton) {
    // The stroke of the tool left behind puts its pen back before the new tool sets it.
    canvas().endStroke();
    choose(paletteTool(index), true);
    saved().mapChanged();
    return canvas().chooseOnPalette(rightButton);
}

void ToolChoice::palettePointerMoved() {
    canvas().hidePenOutline();
}

void ToolChoice::pointerOffCanvas() {
    canvas().pointerLeft();
}

void ToolChoice::endStroke() {
    canvas().endStroke();
}
