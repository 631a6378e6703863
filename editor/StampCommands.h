// The small-stamp commands: the stamp tool chosen from the stamp window, a cell of
// the current sheet, the other sheet, the scale (from the labels, the user-stamp
// window or the pop-up, which puts the last stamp again at the new size) and the
// turn.
#pragma once

#include "editor/EditorCommand.h"

class StampCommands : private EditorCommand {
public:
    explicit StampCommands(MapEditor& editor) : EditorCommand(editor) {}

    // A click on the sheet or on a paging arrow chooses the stamp tool.
    void chooseStampTool();
    // The cell of the current sheet under a press on the stamp window; the stamp
    // outline shows.
    void chooseStampCell(float x, float y);
    // The other sheet becomes current, on its first cell; returns it.
    int switchStampSheet();

    // A scale label: the scale (index into the scale table) and the stamp tool.
    void chooseStampScale(int index);
    // The scale without choosing a tool (the user-stamp window's buttons).
    void setStampScale(int index);
    // The scale pop-up: the last stamp taken back and put again at this scale,
    // through the same placement as a press.
    void rescaleLastStamp(int index);
    // The scale item to disable (the current scale), -1 for none.
    int scaleMenuDisabledItem() const;

    // The turn in quarter turns 0..3 ("kaiten", rotation).
    void setRotation(int kaiten);
};
