#include "editor/LineCommands.h"

#include "editor/MapEditor.h"
#include "lines/LineKind.h"
#include "platform/vbmath.h"

void LineCommands::chooseThickness(std::optional<int> cell) {
    // A press outside the grid keeps the thickness.
    if (cell) lines().futosa = *cell;
    canvas().picmain().penWidth = canvas().thicknessPenWidth();
    // A thickness is a single line again; the pattern stays.
    lines().nijyuflag = 0;
}

void LineCommands::chooseRoadWidth(std::optional<int> row) {
    if (row) lines().roadwidth = *row;
}

LineCommands::LineKindMenu LineCommands::openLineKindMenu() {
    // Line kinds are drawn one pixel wide, so opening the menu starts from the
    // thinnest line whether or not a kind is then chosen.
    canvas().picmain().penWidth = 1;
    lines().futosa = 0;
    const Tool* t = canvas().currentTool();
    return {currentLineKind(lines().sentype, lines().nijyuflag), !t || t->hasDoubleForm()};
}

void LineCommands::chooseLineKind(int kind) {
    if (kind < 0 || kind >= int(kLineKinds.size())) return;
    const LineKind& k = kLineKinds[size_t(kind)];
    canvas().picmain().penStyle = k.penStyle;
    lines().sentype = k.sentype;
    lines().nijyuflag = k.twin ? -1 : 0;
}

void LineCommands::changeDoubleLineGap() {
    LineSettings& l = lines();
    const QString answer =
        services().inputBox(QStringLiteral("２重線の幅を入れてください。3から40の間です。"),
                            QStringLiteral("線の幅の変更"), QString::number(l.nijyuhaba));
    const double value = leadingNumber(answer);
    if (value >= 3 && value <= 40) {
        l.nijyuhaba = vbround(value);
        return;
    }
    services().messageBox(QStringLiteral("数字は3から40の間です。"),
                          QStringLiteral("数字を変えてください。"), Services::Buttons::Ok);
}

void LineCommands::armCurve() {
    canvas().armCurve();
}

void LineCommands::setRiverFrame(bool framed) {
    lines().kawawaku = framed ? -1 : 0;
}

void LineCommands::setRailwayKind(int sitetuflag) {
    lines().sitetuflag = sitetuflag;
}

void LineCommands::changePenColour() {
    canvas().selection().hide();
    // A cancelled dialog keeps the pen colour.
    const auto colour = services().chooseColor();
    if (!colour) return;
    canvas().picmain().penColor = colour->rgb() & 0xFFFFFF;
}
