// The line settings of the main window: the thickness grid and road width panel,
// the line kind menu, the double-line gap, the curve option, the river frame, the
// railway labels and the pen colour.
#include "app/frmmap5.h"

#include "app/vbmath.h"
#include "lines/Choosers.h"

namespace {

constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kBlack = 0x000000;

struct LineKind {
    QAction* MainMenus::*item;
    bool twin; // in the double submenu
    int penStyle;
    int sentype;
};

// sentype counts solid, dotted, dashed; the surface's pen styles are solid, dash, dot.
constexpr LineKind kLineKinds[6] = {
    {&MainMenus::mnutyokusen, false, Surface::PenSolid, 0},
    {&MainMenus::mnutensen, false, Surface::PenDot, 1},
    {&MainMenus::mnusasen, false, Surface::PenDash, 2},
    {&MainMenus::mnutyokusen2, true, Surface::PenSolid, 0},
    {&MainMenus::mnutensen2, true, Surface::PenDot, 1},
    {&MainMenus::mnusasen2, true, Surface::PenDash, 2},
};

} // namespace

void frmmap5::connectLineSettings() {
    connect(picfutosa, &SurfaceView::pressed, this,
            [this](int button, float x, float y) { picfutosa_MouseDown(button, x, y); });
    connect(picroadwidth, &SurfaceView::pressed, this,
            [this](int button, float, float y) { picroadwidth_MouseDown(button, y); });
    connect(menus.mnusenhenko, &QMenu::aboutToShow, this, &frmmap5::mnusenhenko_Click);
    for (const LineKind& kind : kLineKinds) {
        QAction* item = menus.*kind.item;
        connect(item, &QAction::triggered, this, [this, item] { lineKind_Click(item); });
    }
    connect(menus.mnuhabahenko, &QAction::triggered, this, &frmmap5::mnuhabahenko_Click);
    connect(menus.mnumageru, &QAction::triggered, this, &frmmap5::mnumageru_Click);
    connect(menus.mnuwakuari, &QAction::triggered, this, &frmmap5::mnuwakuari_Click);
    connect(menus.mnuwakunasi, &QAction::triggered, this, &frmmap5::mnuwakunasi_Click);
    connect(menus.mnucolor, &QAction::triggered, this, &frmmap5::changePenColour);

    // The railway labels show a grey caption while pressed.
    for (LabelButton* label : {lbljr, lblsitetu}) {
        connect(label, &LabelButton::pressed, label, [label](int) { label->setTextColor(kGrey); });
        connect(label, &LabelButton::released, label,
                [label](int) { label->setTextColor(kBlack); });
    }
    connect(lbljr, &LabelButton::clicked, this, &frmmap5::lbljr_Click);
    connect(lblsitetu, &LabelButton::clicked, this, &frmmap5::lblsitetu_Click);

    connect(imgcolor, &ImageButton::pressed, imgcolor, [this](int) { imgcolor->setBorder(false); });
    connect(imgcolor, &ImageButton::released, imgcolor, [this](int) { imgcolor->setBorder(true); });
    connect(imgcolor, &ImageButton::clicked, this, &frmmap5::changePenColour);
}

void frmmap5::picfutosa_MouseDown(int button, float x, float y) {
    if (button != 1) return;
    const double k = panelK();
    choosers::draw_picwide(futosaPanel);
    // A press outside the grid keeps the thickness but still marks it again.
    if (const auto cell = choosers::thicknessAt(x, y, k)) lines.futosa = *cell;
    choosers::markThickness(futosaPanel, lines.futosa, k);
    picfutosa->update();
    canvas.picmain.penWidth = canvas.thicknessPenWidth();
    // A thickness is a single line again; the pattern stays.
    lines.nijyuflag = 0;
}

void frmmap5::picroadwidth_MouseDown(int button, float y) {
    if (button != 1) return;
    const double k = panelK();
    choosers::draw_roadwidth(roadPanel);
    if (const auto w = choosers::roadWidthAt(y, k)) lines.roadwidth = *w;
    choosers::markRoadWidth(roadPanel, lines.roadwidth, k);
    picroadwidth->update();
}

void frmmap5::mnusenhenko_Click() {
    // Line kinds are drawn one pixel wide, so opening the menu starts from the
    // thinnest line whether or not a kind is then chosen.
    canvas.picmain.penWidth = 1;
    lines.futosa = 0;
    choosers::draw_picwide(futosaPanel);
    choosers::markThickness(futosaPanel, 0, panelK());
    picfutosa->update();

    menus.mnu1jyusen->menuAction()->setEnabled(true);
    menus.mnu2jyusen->menuAction()->setEnabled(true);
    for (const LineKind& kind : kLineKinds)
        (menus.*kind.item)->setEnabled(true);
    const bool twin = lines.nijyuflag == -1;
    for (const LineKind& kind : kLineKinds)
        if (kind.twin == twin && kind.sentype == lines.sentype)
            (menus.*kind.item)->setEnabled(false);
    // Free lines have no double form.
    if (map.toolstate == 0) menus.mnu2jyusen->menuAction()->setEnabled(false);
}

void frmmap5::lineKind_Click(QAction* item) {
    const LineKind* chosen = nullptr;
    for (const LineKind& kind : kLineKinds)
        if (menus.*kind.item == item) chosen = &kind;
    if (!chosen) return;
    canvas.picmain.penStyle = chosen->penStyle;
    lines.sentype = chosen->sentype;
    lines.nijyuflag = chosen->twin ? -1 : 0;
    // Only the items of its own submenu change.
    for (const LineKind& kind : kLineKinds)
        if (kind.twin == chosen->twin) (menus.*kind.item)->setEnabled(&kind != chosen);
}

void frmmap5::mnuhabahenko_Click() {
    const QString answer =
        services.inputBox(QStringLiteral("２重線の幅を入れてください。3から40の間です。"),
                          QStringLiteral("線の幅の変更"), QString::number(lines.nijyuhaba));
    const double value = leadingNumber(answer);
    if (value >= 3 && value <= 40) {
        lines.nijyuhaba = vbround(value);
        return;
    }
    services.messageBox(QStringLiteral("数字は3から40の間です。"),
                        QStringLiteral("数字を変えてください。"), Services::Buttons::Ok);
}

void frmmap5::mnumageru_Click() {
    canvas.curve.arm();
}

void frmmap5::mnuwakuari_Click() {
    lines.kawawaku = -1;
    menus.mnuwakuari->setEnabled(false);
    menus.mnuwakunasi->setEnabled(true);
}

void frmmap5::mnuwakunasi_Click() {
    lines.kawawaku = 0;
    menus.mnuwakunasi->setEnabled(false);
    menus.mnuwakuari->setEnabled(true);
}

void frmmap5::lbljr_Click() {
    lbljr->setBackColor(kBlue);
    lines.sitetuflag = 0;
    lblsitetu->setBackColor(kYellow);
}

void frmmap5::lblsitetu_Click() {
    lines.sitetuflag = 1;
    lblsitetu->setBackColor(kBlue);
    lbljr->setBackColor(kYellow);
}

void frmmap5::changePenColour() {
    canvas.ov.Shape3.visible = false;
    overlaysChanged();
    // A cancelled dialog keeps the pen colour.
    const auto colour = services.chooseColor();
    if (!colour) return;
    canvas.picmain.penColor = colour->rgb() & 0xFFFFFF;
}
