// The commands on the whole map: undo ("やりなおす", do over), clear-all, a new
// size, and what the undo pop-up offers.
#pragma once

#include "editor/EditorCommand.h"

class EditCommands : private EditorCommand {
public:
    explicit EditCommands(MapEditor& editor) : EditorCommand(editor) {}

    // The current tool's undo step (one step back in the ring, or the map from
    // before a paste being placed); the selection frame goes.
    void yarinaosu();
    // An empty map and the free line, chosen afresh.
    void clearAll();
    // The canvas and its backup at a new size, keeping the top-left of the map
    // (new area white); a change like any other.
    void resizeMap(int width, int height);

    // The pop-up "yarinaosu": undo always, the pen colour unless the tool's band
    // colours own the pen.
    struct YarinaosuMenu {
        bool undo = true;
        bool colour = true;
    };
    YarinaosuMenu yarinaosuMenu() const;
};
