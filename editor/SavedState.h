// Whether the map is saved: the flag hozonflag ("hozonflag", saved flag), -1 once
// the map was saved and not changed since; the map's file mappath, the one
// overwrite save writes, and whether it may; and the exit question, asked only
// while the map is not saved. An observer hears of every change of the flag or
// the file (the recovery copy follows them).
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class Canvas;
class Services;

class SavedState {
public:
    SavedState(const Canvas& canvas, Services& services) : canvas_(canvas), services_(services) {}

    int hozonflag() const { return hozonflag_; }
    // -1 remembers the map as it is now: any later change to it sets the flag back to 0.
    void setHozonflag(int flag);
    const QString& mappath() const { return mappath_; }
    // The map's file, and whether overwrite save may write it (false for a picture
    // opened only in part, or a name overwrite save should not replace).
    void setMappath(const QString& path, bool overwritable);
    bool overwritable() const { return overwritable_; }
    // Every command that changes the map calls this: the map is no longer saved.
    // Changes made on the canvas are noticed without it.
    void mapChanged() { setHozonflag(0); }
    // Whether the canvas still shows the map as saved (the flag is then -1).
    void checkSaved();
    // Nothing saved, no file: as the program starts.
    void startValues();

    // The exit question; true when the program may end.
    bool mayExit();

    // Told after each change of the flag or the map's file (one observer).
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

private:
    const Canvas& canvas_;
    Services& services_;
    int hozonflag_ = 0;
    QImage savedMap_; // the map as last saved, while hozonflag_ is -1
    QString mappath_;
    bool overwritable_ = false;
    std::function<void()> observer_;
};
