// Choosing the tool. choose() is the one command every way of choosing goes
// through: the palette, the menus, the stamp sheets and scale labels, the stamp and
// text windows. The palette's choice adds what a click on a palette image does. And
// what the pointer does off the canvas: leaving it, moving over the palette, and
// a stroke that will get no release.
#pragma once

#include "canvas/ToolState.h"
#include "editor/EditorCommand.h"

class ToolChoice : private EditorCommand {
public:
    explicit ToolChoice(MapEditor& editor) : EditorCommand(editor) {}

    // The tool state; `afresh` starts the tool anew even when it is chosen already.
    void choose(ToolState state, bool afresh = false);
    // Choosing a palette tool (0..11) with the left or the right button: the stroke
    // of the tool left behind ends, the tool starts afresh with its pen width and
    // what it forces, and the map counts as changed. False when the choice ended
    // early (the paint bucket's colour dialog was cancelled).
    bool choosePalette(int index, bool rightButton);

    // A move over a palette image hides the pen outline.
    void palettePointerMoved();
    // A move over the palette panel or the window's background, or a menu opening,
    // takes the pointer off the canvas: the outlines that follow it go.
    void pointerOffCanvas();
    // Ends a stroke that will get no release: a dialog or a menu opens, or the
    // window loses the pointer.
    void endStroke();
};
