// Undo, clear-all, the scale labels, the scale pop-up and the rotation items:
// each wired to its command of the map editor.
#include "app/frmmap5.h"

#include "editor/EditCommands.h"
#include "editor/StampCommands.h"
#include "text/frmkeyboard.h"

void frmmap5::connectEditing() {
    MainMenus& m = ui_.menus;
    ImageButton* undo = ui_.imgundo;
    connect(undo, &ImageButton::pressed, this, [undo] { undo->setBorder(false); });
    connect(undo, &ImageButton::released, this, [undo] { undo->setBorder(true); });
    auto yarinaosu = [this] { EditCommands(editor_).yarinaosu(); };
    connect(undo, &ImageButton::clicked, this, yarinaosu);
    connect(m.mnuyarinaosi3, &QAction::triggered, this, yarinaosu);
    connect(m.mnuyarinaosi, &QAction::triggered, this, yarinaosu);

    LabelButton* clear = ui_.lblclear;
    connect(clear, &LabelButton::pressed, this, [clear] { clear->setBackColor(0x0000FF); });
    connect(clear, &LabelButton::released, this, [clear] { clear->setBackColor(0xFF00FF); });
    connect(clear, &LabelButton::clicked, this, [this] { EditCommands(editor_).clearAll(); });

    for (int i = 0; i < 4; ++i)
        connect(ui_.lblookisa[size_t(i)], &LabelButton::clicked, this,
                [this, i] { StampCommands(editor_).chooseStampScale(i); });
    const std::array<QAction*, 4> scaleItems{m.mnuhanbun, m.mnu1bai, m.mnu2bai, m.mnu3bai};
    for (int i = 0; i < 4; ++i)
        connect(scaleItems[size_t(i)], &QAction::triggered, this,
                [this, i] { StampCommands(editor_).rescaleLastStamp(i); });

    // The text tool: a press marks it on the palette; a click or the menu item opens
    // the soft keyboard, which hands the text over and leaves the text tool chosen.
    connect(ui_.imgmoji, &ImageButton::pressed, this, [this] { setPaletteBorders(ui_.imgmoji); });
    connect(ui_.imgmoji, &ImageButton::clicked, this, &frmmap5::openKeyboard);
    connect(m.mnumoji, &QAction::triggered, this, &frmmap5::openKeyboard);

    const std::array<QAction*, 4> turnItems{m.mnukaitenmodosu, m.mnu90, m.mnu180, m.mnu270};
    for (int k = 0; k < 4; ++k)
        connect(turnItems[size_t(k)], &QAction::triggered, this,
                [this, k] { StampCommands(editor_).setRotation(k); });
}

void frmmap5::openKeyboard() { frmkeyboard::showModal(editor_.textHost(), this); }

void frmmap5::markScale(int i) {
    for (LabelButton* l : ui_.lblookisa) l->setBackColor(0xFFFFFF);
    if (i >= 0 && i < 4) ui_.lblookisa[size_t(i)]->setBackColor(0xFFFF00);
}
