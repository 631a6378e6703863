// Undo, clear-all, the two pop-up menus of the canvas, the stamp scale and the
// stamp rotation.
#include "app/frmmap5.h"

#include "canvas/StampPlacement.h"
#include "stamps/MaskedPaint.h"

#include <QCursor>

namespace {
constexpr double kScales[4] = {0.5, 1, 2, 3};

int scaleIndex(double bairitu) {
    for (int i = 0; i < 4; ++i)
        if (bairitu == kScales[i]) return i;
    return -1;
}
} // namespace

void frmmap5::connectEditing() {
    connect(imgundo, &ImageButton::pressed, this, [this] { imgundo->setBorder(false); });
    connect(imgundo, &ImageButton::released, this, [this] { imgundo->setBorder(true); });
    connect(imgundo, &ImageButton::clicked, this, &frmmap5::yarinaosu);
    connect(menus.mnuyarinaosi3, &QAction::triggered, this, &frmmap5::yarinaosu);
    connect(menus.mnuyarinaosi, &QAction::triggered, this, &frmmap5::yarinaosu);

    connect(lblclear, &LabelButton::pressed, this, [this] { lblclear->setBackColor(0x0000FF); });
    connect(lblclear, &LabelButton::released, this, [this] { lblclear->setBackColor(0xFF00FF); });
    connect(lblclear, &LabelButton::clicked, this, &frmmap5::lblclear_Click);

    for (int i = 0; i < 4; ++i)
        connect(lblookisa[size_t(i)], &LabelButton::clicked, this, [this, i] { lblookisa_Click(i); });
    const std::array<QAction*, 4> scaleItems{menus.mnuhanbun, menus.mnu1bai, menus.mnu2bai, menus.mnu3bai};
    for (int i = 0; i < 4; ++i)
        connect(scaleItems[size_t(i)], &QAction::triggered, this, [this, i] { rescaleLastStamp(i); });

    const std::array<QAction*, 4> turnItems{menus.mnukaitenmodosu, menus.mnu90, menus.mnu180, menus.mnu270};
    for (int k = 0; k < 4; ++k)
        connect(turnItems[size_t(k)], &QAction::triggered, this, [this, k] { setRotation(k); });
}

void frmmap5::yarinaosu() {
    canvas.undo.restore(canvas.picmain, canvas.picback, map.toolstate == 14);
    canvas.ov.Shape3.visible = false;
    canvasResized();
}

void frmmap5::lblclear_Click() {
    canvas.ov.Shape2.visible = false;
    canvas.picmain.setPicture(QImage());
    map.toolstate = 0;
    canvas.ov.Shape3.visible = false;
    setPaletteBorders(imgtool[0]);
    refresh();
    overlaysChanged();
}

void frmmap5::prepareYarinaosuMenu() {
    menus.mnuyarinaosi3->setEnabled(true);
    menus.mnucolor->setEnabled(true);
    const int ts = map.toolstate;
    if (ts == 2 || ts == 3 || ts == 4) menus.mnucolor->setEnabled(false);
}

void frmmap5::prepareScaleMenu() {
    const std::array<QAction*, 4> items{menus.mnuhanbun, menus.mnu1bai, menus.mnu2bai, menus.mnu3bai};
    for (QAction* a : items) a->setEnabled(true);
    const int i = scaleIndex(map.bairitu);
    if (i >= 0) items[size_t(i)]->setEnabled(false);
}

void frmmap5::showPopup(Popup popup) {
    QMenu* menu = nullptr;
    switch (popup) {
    case Popup::Yarinaosu:
        prepareYarinaosuMenu();
        menu = menus.mnuyarinaosi2;
        break;
    case Popup::StampScale:
        prepareScaleMenu();
        menu = menus.mnubairitu;
        break;
    case Popup::Edit:
        menu = menus.mnuhensyu;
        break;
    }
    lastPopup = menu;
    if (menu) menu->popup(QCursor::pos());
}

void frmmap5::markScale(int i) {
    for (LabelButton* l : lblookisa) l->setBackColor(0xFFFFFF);
    if (i >= 0 && i < 4) lblookisa[size_t(i)]->setBackColor(0xFFFF00);
}

void frmmap5::lblookisa_Click(int i) {
    map.toolstate = 11;
    markScale(i);
    map.bairitu = kScales[i];
}

void frmmap5::rescaleLastStamp(int i) {
    yarinaosu();
    map.bairitu = kScales[i];
    Canvas& c = canvas;
    const QRectF dst = stampSquare(QPointF(c.startx, c.starty), map.bairitu);
    if (c.kaiten != 0) {
        maskedPaint(c.picmain, c.rotation.Pickaiten3.image(), c.rotation.Pickaiten2.image(), dst,
                    QRectF(0, 0, 33, 33));
    } else if (map.toolstate == 11) {
        const auto k = size_t(c.stampdaibango);
        maskedPaint(c.picmain, c.picstampm[k], c.picstamp[k], dst, QRectF(map.stampleft, map.stamptop, 32, 32));
    } else if (map.userbango >= 0 && map.userbango < 10) {
        const auto u = size_t(map.userbango);
        maskedPaint(c.picmain, c.userblack[u], c.userpic[u], dst, QRectF(0, 0, 32, 32));
    }
    markScale(i);
    refresh();
}

void frmmap5::setRotation(int kaiten) {
    canvas.kaiten = kaiten;
    const std::array<QAction*, 4> items{menus.mnukaitenmodosu, menus.mnu90, menus.mnu180, menus.mnu270};
    for (int k = 0; k < 4; ++k) items[size_t(k)]->setEnabled(k != kaiten);
}
