// The tool palette: choosing a tool sets the tool state through the map editor,
// then shows and hides the panels that tool needs; the right button toggles the
// variants of the road, the river and the eraser, whose icons follow.
#include "app/frmmap5.h"

#include "lines/Choosers.h"

void frmmap5::setPaletteBorders(ImageButton* current) {
    for (ImageButton* b : ui_.imgtool) b->setBorder(true);
    ui_.imgcopy->setBorder(true);
    ui_.imgmoji->setBorder(true);
    if (current) current->setBorder(false);
}

void frmmap5::imgtool_MouseDown(int index, int) {
    setPaletteBorders(ui_.imgtool[size_t(index)]);
    editor_.paletteToolPressed();
}

void frmmap5::imgtool_MouseUp(int index, int button) {
    const Tool* tool = editor_.canvas().tool(paletteTool(index));
    const ToolPanels panels = tool ? tool->panels() : ToolPanels();
    ui_.lbljr->hide();
    ui_.lblsitetu->hide();
    ui_.menus.mnusenhenko->menuAction()->setVisible(panels.lineKindMenu);
    if (panels.stampCategories) {
        ui_.picstampmain->show();
        ui_.picstampmain->raise();
        markScale(editor_.scaleMenuDisabledItem());
    }
    const bool goOn = editor_.chooseTool(index, button == PointerEvent::Right);
    showVariantIcons();
    // A cancelled colour dialog of the paint bucket ends the choice here.
    if (!goOn) return;
    if (panels.roadWidthPanel) {
        ui_.picroadwidth->show();
        choosers::draw_roadwidth(ui_.roadPanel);
        choosers::markRoadWidth(ui_.roadPanel, editor_.lines().roadwidth, panelK());
        ui_.picroadwidth->update();
    } else {
        ui_.picroadwidth->hide();
    }
    if (panels.railwayLabels) {
        ui_.lbljr->show();
        ui_.lblsitetu->show();
    }
}

// The road, the river and the eraser show their variant's icon while it is on.
void frmmap5::showVariantIcons() {
    struct Variant {
        int index;
        QPixmap MainControls::*normal;
        QPixmap MainControls::*variant;
    };
    static constexpr Variant kVariants[3] = {
        {2, &MainControls::imghozon2, &MainControls::imgroadicon},
        {4, &MainControls::imghozon4, &MainControls::imgkawaicon},
        {9, &MainControls::Imghozon9, &MainControls::imgkesigomuicon},
    };
    for (const Variant& v : kVariants) {
        const Tool* t = editor_.canvas().tool(paletteTool(v.index));
        ImageButton* img = ui_.imgtool[size_t(v.index)];
        if ((ui_.*v.normal).isNull()) ui_.*v.normal = img->picture();
        const QPixmap& want = t->variantOn(editor_.canvas()) ? ui_.*v.variant : ui_.*v.normal;
        if (img->picture().cacheKey() != want.cacheKey()) img->setPicture(want);
    }
}
