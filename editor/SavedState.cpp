#include "editor/SavedState.h"

#include "canvas/Canvas.h"
#include "platform/Services.h"

void SavedState::setHozonflag(int flag) {
    hozonflag_ = flag;
    savedMap_ = flag == -1 ? canvas_.picmain().image() : QImage();
    if (observer_) observer_();
}

void SavedState::setMappath(const QString& path, bool overwritable) {
    mappath_ = path;
    overwritable_ = overwritable;
    if (observer_) observer_();
}

// The saved picture shares its pixels with the canvas until the canvas draws, so the
// common case (nothing drawn) costs no comparison; a press that changed nothing
// keeps the map saved.
void SavedState::checkSaved() {
    if (hozonflag_ != -1) return;
    const QImage& now = canvas_.picmain().image();
    if (now.cacheKey() == savedMap_.cacheKey() || now == savedMap_) return;
    mapChanged();
}

void SavedState::startValues() {
    setHozonflag(0);
    setMappath(QString(), false);
}

bool SavedState::mayExit() {
    if (hozonflag_ == -1) return true;
    return services_.messageBox(QStringLiteral("ぽてまちを終わりにしますか。"),
                                QStringLiteral("保存していません。"),
                                Services::Buttons::YesNo) == Services::Answer::Yes;
}
