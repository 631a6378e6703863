#include "editor/BigStampCommands.h"

#include "editor/MapEditor.h"

BigStampCommands::BigStampCommands(MapEditor& editor) : editor_(editor) {}

void BigStampCommands::confirm(QPoint cell) {
    editor_.map().bigleft = float(cell.x());
    editor_.map().bigtop = float(cell.y());
    editor_.setToolState(ToolState::BigStamp);
}
