/*
 * Stores the confirmed cell as the big stamp's top-left in the shared map state, then chooses the
 * big-stamp tool.
 */
#include "editor/BigStampCommands.h"

#include "editor/MapEditor.h"
#include "editor/ToolChoice.h"

BigStampCommands::BigStampCommands(MapEditor& editor) : EditorCommand(editor) {}

void BigStampCommands::confirm(QPoint cell) {
    map().bigleft = float(cell.x());
    map().bigtop = float(cell.y());
    ToolChoice(editor()).choose(ToolState::BigStamp);
}
