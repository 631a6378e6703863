// The big-stamp command: the cell confirmed in the big-stamp window becomes the
// big stamp that state 15 places. The small stamps keep their own cell.
#pragma once

#include "editor/EditorCommand.h"

#include <QPoint>

class BigStampCommands : private EditorCommand {
public:
    explicit BigStampCommands(MapEditor& editor);

    // "けってい": the cell (top-left in atlas pixels) and tool state 15.
    void confirm(QPoint cell);
};
