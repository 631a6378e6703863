// The selection tool, the menu "へんしゅう(&E)" with cut, copy, delete and paste,
// and the photo window: each wired to the selection clipboard of the map editor.
#include "app/frmmap5.h"

#include "editor/MapClipboard.h"
#include "photo/frmgazou.h"

void frmmap5::connectClipboard() {
    MainMenus& m = ui_.menus;
    connect(ui_.imgcopy, &ImageButton::pressed, this, [this] { setPaletteBorders(ui_.imgcopy); });
    connect(ui_.imgcopy, &ImageButton::clicked, this,
            [this] { MapClipboard(editor_).chooseSelectionTool(); });
    connect(m.mnuhensyu, &QMenu::aboutToShow, this, &frmmap5::mnuhensyu_Click);
    connect(m.mnucut, &QAction::triggered, this, [this] { MapClipboard(editor_).cut(); });
    connect(m.mnucopy, &QAction::triggered, this, [this] { MapClipboard(editor_).copy(); });
    connect(m.mnudelete, &QAction::triggered, this, [this] { MapClipboard(editor_).remove(); });
    connect(m.mnupaste, &QAction::triggered, this, [this] { MapClipboard(editor_).paste(); });
    connect(m.mnugazou, &QAction::triggered, this, &frmmap5::mnugazou_Click);
}

void frmmap5::mnuhensyu_Click() {
    const MapClipboard::EditMenu items = MapClipboard(editor_).openMenu();
    MainMenus& m = ui_.menus;
    m.mnucut->setEnabled(items.cut);
    m.mnucopy->setEnabled(items.copy);
    m.mnudelete->setEnabled(items.del);
    m.mnupaste->setEnabled(items.paste);
}

// Follows every outline change, so it only looks at the frame (asking the
// system clipboard on each pointer move would be slow) and touches the items
// only when the frame came or went: each change is news to every menu showing them.
void frmmap5::markFrameItems() {
    const bool framed = MapClipboard(editor_).selection().has_value();
    MainMenus& m = ui_.menus;
    for (QAction* a : {m.mnucut, m.mnucopy, m.mnudelete})
        if (a->isEnabled() != framed) a->setEnabled(framed);
}

// Follows every clipboard change with what its holder announced, as last heard:
// it never waits on another program, however slow that one is to answer.
void frmmap5::markPasteItem() {
    ui_.menus.mnupaste->setEnabled(MapClipboard(editor_).pasteOffered());
}

void frmmap5::clipboardChanged() {
    markPasteItem();
}

void frmmap5::mnugazou_Click() {
    frmgazou::showModal(editor_, this);
}
