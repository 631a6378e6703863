/*
 * Whole-map commands that change the canvas and mark the map changed through the saved state; the
 * undo menu reads only the current tool.
 */
#include "editor/EditCommands.h"

#include "editor/MapEditor.h"

void EditCommands::yarinaosu() {
    canvas().yarinaosu();
    saved().mapChanged();
}

void EditCommands::clearAll() {
    canvas().clear();
    saved().mapChanged();
    canvas().refresh();
}

void EditCommands::resizeMap(int width, int height) {
    saved().mapChanged();
    canvas().resize(width, height);
    canvas().refresh();
}

EditCommands::YarinaosuMenu EditCommands::yarinaosuMenu() const {
    const Tool* t = canvas().currentTool();
    // With no current tool, the colour item is offered.
    return {true, !t || t->penColourChangeable()};
}
