// The tool palette: choosing a tool sets the tool state through the tool choice
// command, then shows and hides the panels that tool needs; the right button
// toggles the variants (the road, the river and the eraser have one), whose icons
// follow.
#include "app/frmmap5.h"

#include "editor/StampCommands.h"
#include "editor/ToolChoice.h"
#include "lines/Choosers.h"

void frmmap5::setPaletteBorders(ImageButton* current) {
    for (ImageButton* b : ui_.imgtool) b->setBorder(true);
    ui_.imgcopy->setBorder(true);
    ui_.imgmoji->setBorder(true);
    if (current) current->setBorder(false);
}

void frmmap5::imgtool_MouseDown(int index, int) {
    setPaletteBorders(ui_.imgtool[size_t(index)]);
}

void frmmap5::imgtool_MouseUp(int index, int button) {
    const Tool* tool = editor_.tool(paletteTool(index));
    const ToolPanels panels = tool ? tool->panels() : ToolPanels();
    ui_.lbljr->hide();
    ui_.lblsitetu->hide();
    ui_.menus.mnusenhenko->menuAction()->setVisible(panels.lineKindMenu);
    if (panels.stampCategories) {
        ui_.picstampmain->show();
        ui_.picstampmain->raise();
        markScale(StampCommands(editor_).scaleMenuDisabledItem());
    }
    const bool goOn = ToolChoice(editor_).choosePalette(index, button == PointerEvent::Right);
    showVariantIcons();
    // A cancelled colour dialog of the paint bucket ends the choice here.
    if (!goOn) return;
    if (panels.roadWidthPanel) {
        ui_.picroadwidth->show();
        choosers::draw_roadwidth(ui_.roadPanel);
        choosers::markRoadWidth(ui_.roadPanel, editor_.lines().roadwidth, kPanelK);
        ui_.picroadwidth->update();
    } else {
        ui_.picroadwidth->hide();
    }
    if (panels.railwayLabels) {
        ui_.lbljr->show();
        ui_.lblsitetu->show();
    }
}

// A tool with a variant shows the variant's icon while it is on.
void frmmap5::showVariantIcons() {
    for (int i = 0; i < kPaletteTools; ++i) {
        const QIcon& variant = ui_.variantIcons[size_t(i)];
        if (variant.isNull()) continue;
        ImageButton* img = ui_.imgtool[size_t(i)];
        QIcon& normal = ui_.normalIcons[size_t(i)];
        if (normal.isNull()) normal = img->picture();
        const QIcon& want = editor_.toolVariantOn(paletteTool(i)) ? variant : normal;
        if (img->picture().cacheKey() != want.cacheKey()) img->setPicture(want);
    }
}
