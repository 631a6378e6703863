// The line settings: thickness, road width, line kind and the double line's gap,
// the curve option, the river frame, the railway kind and the pen colour.
#pragma once

#include "editor/EditorCommand.h"

#include <optional>

class LineCommands : private EditorCommand {
public:
    explicit LineCommands(MapEditor& editor) : EditorCommand(editor) {}

    // A press on the thickness grid (nullopt: outside it, the thickness stays).
    void chooseThickness(std::optional<int> cell);
    void chooseRoadWidth(std::optional<int> row);
    // Opening the line-kind menu starts from the thinnest line; it returns the
    // current kind (disabled in the menu) and whether the double form is offered.
    struct LineKindMenu {
        int current = -1;
        bool doubleForm = true;
    };
    LineKindMenu openLineKindMenu();
    void chooseLineKind(int kind);
    // Asks for the double line's gap, 3 to 40.
    void changeDoubleLineGap();
    // "直線を曲線にする": the next straight stroke becomes a base line to bend.
    void armCurve();
    void setRiverFrame(bool framed);
    void setRailwayKind(int sitetuflag);
    // The colour dialog for the pen; the selection frame goes first.
    void changePenColour();
};
