/*
 * Creates the full view on demand and reuses it while it lives, showing it modally or, for
 * printing, modelessly with the main window hidden until printing ends.
 */
#include "files/frmhyojiHost.h"

#include "editor/MapEditor.h"

frmhyojiHost::~frmhyojiHost() {
    delete view_.data();
}

frmhyoji* frmhyojiHost::open() {
    if (!view_) view_ = new frmhyoji(editor_, editor_.services().screenArea());
    return view_;
}

void frmhyojiHost::showModal() {
    editor_.services().showWindow(open(), Services::WindowMode::Modal);
}

void frmhyojiHost::beginPrinting() {
    editor_.services().showWindow(open(), Services::WindowMode::Modeless);
    if (main_) main_->hide();
}

void frmhyojiHost::endPrinting() {
    if (main_) main_->show();
    if (view_) view_->close();
}
