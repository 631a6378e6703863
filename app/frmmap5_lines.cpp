// The line settings of the main window: the thickness grid and road width panel,
// the line kind menu, the double-line gap, the curve option, the river frame, the
// railway labels and the pen colour.
#include "app/frmmap5.h"

#include "editor/LineCommands.h"
#include "lines/Choosers.h"
#include "lines/LineKind.h"

namespace {

// Blue marks the chosen railway label and yellow the other; grey and black are the captions while
// pressed and after release.
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kBlack = 0x000000;

// The menu items of the six line kinds, in the order of the line-kind table.
std::array<QAction*, 6> lineKindItems(const MainMenus& m) {
    return {m.mnutyokusen, m.mnutensen, m.mnusasen, m.mnutyokusen2, m.mnutensen2, m.mnusasen2};
}

} // namespace

void frmmap5::connectLineSettings() {
    MainMenus& m = ui_.menus;
    connect(ui_.picfutosa, &SurfaceView::pressed, this,
            [this](int button, float x, float y) { picfutosa_MouseDown(button, x, y); });
    // Road width depends only on the pointer's height, so x is dropped.
    connect(ui_.picroadwidth, &SurfaceView::pressed, this,
            [this](int button, float, float y) { picroadwidth_MouseDown(button, y); });
    connect(m.mnusenhenko, &QMenu::aboutToShow, this, &frmmap5::mnusenhenko_Click);
    const auto items = lineKindItems(m);
    for (int k = 0; k < int(items.size()); ++k)
        connect(items[size_t(k)], &QAction::triggered, this, [this, k] { lineKind_Click(k); });
    connect(m.mnuhabahenko, &QAction::triggered, this,
            [this] { LineCommands(editor_).changeDoubleLineGap(); });
    connect(m.mnumageru, &QAction::triggered, this, [this] { LineCommands(editor_).armCurve(); });
    connect(m.mnuwakuari, &QAction::triggered, this, &frmmap5::mnuwakuari_Click);
    connect(m.mnuwakunasi, &QAction::triggered, this, &frmmap5::mnuwakunasi_Click);
    connect(m.mnucolor, &QAction::triggered, this,
            [this] { LineCommands(editor_).changePenColour(); });

    // The railway labels show a grey caption while pressed.
    for (LabelButton* label : {ui_.lbljr, ui_.lblsitetu}) {
        connect(label, &LabelButton::pressed, label, [label](int) { label->setTextColor(kGrey); });
        connect(label, &LabelButton::released, label, [label](int) { label->setTextColor(kBlack); });
    }
    connect(ui_.lbljr, &LabelButton::clicked, this, &frmmap5::lbljr_Click);
    connect(ui_.lblsitetu, &LabelButton::clicked, this, &frmmap5::lblsitetu_Click);

    ImageButton* colour = ui_.imgcolor;
    connect(colour, &ImageButton::pressed, colour, [colour](int) { colour->setBorder(false); });
    connect(colour, &ImageButton::released, colour, [colour](int) { colour->setBorder(true); });
    connect(colour, &ImageButton::clicked, this,
            [this] { LineCommands(editor_).changePenColour(); });
}

// Left button only. Drawing the grid again clears the old marker; the marker then goes on the
// thickness the editor holds after the choice, not on the spot pressed.
void frmmap5::picfutosa_MouseDown(int button, float x, float y) {
    if (button != PointerEvent::Left) return;
    const double k = kPanelK;
    choosers::draw_picwide(ui_.futosaPanel);
    // A press outside the grid keeps the thickness but still marks it again.
    LineCommands(editor_).chooseThickness(choosers::thicknessAt(x, y, k));
    choosers::markThickness(ui_.futosaPanel, editor_.lines().futosa, k);
    ui_.picfutosa->update();
}

// Same order as the thickness grid: clear, choose by height, then mark the width the editor keeps.
void frmmap5::picroadwidth_MouseDown(int button, float y) {
    if (button != PointerEvent::Left) return;
    const double k = kPanelK;
    choosers::draw_roadwidth(ui_.roadPanel);
    LineCommands(editor_).chooseRoadWidth(choosers::roadWidthAt(y, k));
    choosers::markRoadWidth(ui_.roadPanel, editor_.lines().roadwidth, k);
    ui_.picroadwidth->update();
}

// Opening the menu redraws the grid with thickness 0 marked. The single-line submenu is always
// enabled and the double-line one only when menu.doubleForm allows it. Each kind item is disabled
// only when it is the current kind; with current 2, only mnusasen is greyed.
void frmmap5::mnusenhenko_Click() {
    const LineCommands::LineKindMenu menu = LineCommands(editor_).openLineKindMenu();
    choosers::draw_picwide(ui_.futosaPanel);
    choosers::markThickness(ui_.futosaPanel, 0, kPanelK);
    ui_.picfutosa->update();

    MainMenus& m = ui_.menus;
    m.mnu1jyusen->menuAction()->setEnabled(true);
    m.mnu2jyusen->menuAction()->setEnabled(menu.doubleForm);
    const auto items = lineKindItems(m);
    for (int k = 0; k < int(items.size()); ++k) items[size_t(k)]->setEnabled(k != menu.current);
}

void frmmap5::lineKind_Click(int kind) {
    LineCommands(editor_).chooseLineKind(kind);
    // Only the items of its own submenu change.
    const auto items = lineKindItems(ui_.menus);
    // Items whose kLineKinds twin value equals the chosen kind's are enabled, except the chosen
    // one; items with another twin value keep their state.
    for (int k = 0; k < int(items.size()); ++k)
        if (kLineKinds[size_t(k)].twin == kLineKinds[size_t(kind)].twin)
            items[size_t(k)]->setEnabled(k != kind);
}

// The two frame items work as a pair: the option in effect is greyed and the other stays offered.
void frmmap5::mnuwakuari_Click() {
    LineCommands(editor_).setRiverFrame(true);
    ui_.menus.mnuwakuari->setEnabled(false);
    ui_.menus.mnuwakunasi->setEnabled(true);
}

void frmmap5::mnuwakunasi_Click() {
    LineCommands(editor_).setRiverFrame(false);
    ui_.menus.mnuwakunasi->setEnabled(false);
    ui_.menus.mnuwakuari->setEnabled(true);
}

// Railway kind 0 goes with the JR label and 1 with 私鉄; the chosen label turns blue and the other
// yellow.
void frmmap5::lbljr_Click() {
    ui_.lbljr->setBackColor(kBlue);
    LineCommands(editor_).setRailwayKind(0);
    ui_.lblsitetu->setBackColor(kYellow);
}

void frmmap5::lblsitetu_Click() {
    LineCommands(editor_).setRailwayKind(1);
    ui_.lblsitetu->setBackColor(kBlue);
    ui_.lbljr->setBackColor(kYellow);
}
