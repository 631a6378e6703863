/*
 * Each stamp command changes the shared map state (the chosen cell, the scale in bairitu) or the
 * canvas's stamp pictures (the sheet, the turn), and the scale and the turn are also told to the
 * editor's listeners. Every scale index is checked against the scale table first, so an index
 * outside it changes nothing.
 */
#include "editor/StampCommands.h"

#include "editor/EditCommands.h"
#include "editor/MapEditor.h"
#include "editor/ToolChoice.h"
#include "stamps/StampScale.h"
#include "stamps/StampSheet.h"

namespace {
bool validScale(int index) {
    return index >= 0 && index < int(stampscale::kScales.size());
}
} // namespace

void StampCommands::chooseStampTool() {
    ToolChoice(editor()).choose(ToolState::Stamp);
}

void StampCommands::chooseStampCell(float x, float y) {
    // A press outside every cell keeps the cell chosen before, but the outline is shown either
    // way.
    if (const auto cell = stampsheet::cellAt(x, y)) {
        map().stampleft = float(cell->x());
        map().stamptop = float(cell->y());
    }
    canvas().showStampOutline();
}

int StampCommands::switchStampSheet() {
    int& sheet = canvas().stamps().stampdaibango;
    // Only the two sheets 0 and 1: any sheet other than 0 becomes 0, and 0 becomes 1.
    sheet = sheet != 0 ? 0 : 1;
    // The new sheet starts on its first cell.
    map().stampleft = 0;
    map().stamptop = 0;
    return sheet;
}

void StampCommands::chooseStampScale(int index) {
    if (!validScale(index)) return;
    ToolChoice(editor()).choose(ToolState::Stamp);
    setStampScale(index);
}

void StampCommands::setStampScale(int index) {
    if (!validScale(index)) return;
    map().bairitu = stampscale::kScales[size_t(index)];
    tell([index](EditorListener& l) { l.stampScaleChanged(index); });
}

void StampCommands::rescaleLastStamp(int index) {
    if (!validScale(index)) return;
    // The last stamp is taken back before the scale changes, so placeAgain puts it back once, at
    // the new scale.
    EditCommands(editor()).yarinaosu();
    map().bairitu = stampscale::kScales[size_t(index)];
    canvas().placeAgain();
    tell([index](EditorListener& l) { l.stampScaleChanged(index); });
    canvas().refresh();
}

int StampCommands::scaleMenuDisabledItem() const {
    return stampscale::indexOf(map().bairitu);
}

void StampCommands::setRotation(int kaiten) {
    canvas().stamps().kaiten = kaiten;
    tell([kaiten](EditorListener& l) { l.rotationChanged(kaiten); });
}
