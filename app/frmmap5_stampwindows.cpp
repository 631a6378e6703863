// The two stamp windows the menu "スタンプオプション" opens: the user stamps, beside
// the main window on top of it, and the big stamps, modally.
#include "app/frmmap5.h"

#include "editor/UserStampCommands.h"
#include "stamps/frmstamp.h"
#include "stamps/frmuser.h"

frmuser* frmmap5::userStampWindow() const {
    return userWindow_.data();
}

frmstamp* frmmap5::bigStampWindow() const {
    return bigStampWindow_.data();
}

void frmmap5::connectStampWindows() {
    connect(ui_.menus.mnuyuza, &QAction::triggered, this, &frmmap5::mnuyuza_Click);
    connect(ui_.menus.mnudaistamp, &QAction::triggered, this, &frmmap5::mnudaistamp_Click);
}

void frmmap5::mnuyuza_Click() {
    UserStampCommands(editor_).open();
    if (!userWindow_) userWindow_ = new frmuser(editor_, this);
    editor_.services().showWindow(userWindow_, Services::WindowMode::TopmostNoActivate);
}

void frmmap5::mnudaistamp_Click() {
    if (!bigStampWindow_) bigStampWindow_ = new frmstamp(editor_, this);
    editor_.services().showWindow(bigStampWindow_, Services::WindowMode::Modal);
    // Whatever was chosen, the palette marks no tool afterwards.
    setPaletteBorders(nullptr);
}
