/*
 * Builds the editor's parts, loads the stamp sheets and wires the callbacks that link the canvas,
 * the saved state, the services and the recovery copy. The canvas reports through the CanvasHost
 * overrides. refresh and canvasResized let the saved state check itself and the recovery copy hear
 * of the change before telling the listeners. Listeners are raw pointers that stay registered
 * until removed.
 */
#include "editor/MapEditor.h"

#include <algorithm>

namespace {
// Loads a PNG from the Qt resources under :/stamps/ and converts it to RGB32; a missing resource
// gives a null image.
QImage sheetArt(const QString& name) {
    return QImage(QStringLiteral(":/stamps/%1.png").arg(name)).convertToFormat(QImage::Format_RGB32);
}
} // namespace

// canvas_ takes map_ and lines_, which are declared before it and so are built first.
MapEditor::MapEditor(Services& services) : services_(services), canvas_(map_, lines_, services) {
    StampPictures& st = canvas_.stamps();
    // Two small-stamp sheets, each with its mask, at indices 0 and 1, as currentSheet reports.
    for (size_t k = 0; k < 2; ++k) {
        st.picstamp[k] = sheetArt(QStringLiteral("stamp%1").arg(k));
        st.picstampm[k] = sheetArt(QStringLiteral("stampmask%1").arg(k));
    }
    // The big stamps belong to the map, not to their window: state 15 paints them
    // whether the window is shown, hidden or gone.
    st.bigstamp = sheetArt(QStringLiteral("bigstamp"));
    st.bigstampm = sheetArt(QStringLiteral("bigstampmask"));
    canvas_.setHost(this);
    // Every saved-state change reaches the recovery copy, and every clipboard change reaches the
    // listeners.
    saved_.setObserver([this] { recovery_.mapNews(); });
    services_.setClipboardListener(
        [this] { tell([](EditorListener& l) { l.clipboardChanged(); }); });
}

// Unhooks the callbacks set in the constructor, so none of them reaches this editor once it is
// gone.
MapEditor::~MapEditor() {
    saved_.setObserver({});
    services_.setClipboardListener({});
    canvas_.setHost(nullptr);
}

// Adding a listener twice keeps one entry, so it is told only once.
void MapEditor::addListener(EditorListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void MapEditor::removeListener(EditorListener* listener) {
    // Removes the pointer's entry; an unknown pointer changes nothing.
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void MapEditor::tell(const std::function<void(EditorListener&)>& fn) {
    // A copy: a listener may come or go while it is told.
    for (EditorListener* l : std::vector<EditorListener*>(listeners_))
        fn(*l);
}

void MapEditor::startValues() {
    map_ = MapState();
    lines_ = LineSettings();
    saved_.startValues();
    canvas_.startValues();
}

// The saved state checks itself before the recovery copy hears the news, because mapNews reads the
// saved flag; then the listeners redraw.
void MapEditor::refresh() {
    saved_.checkSaved();
    recovery_.mapNews();
    tell([](EditorListener& l) { l.canvasChanged(); });
}

void MapEditor::outlinesChanged() {
    tell([](EditorListener& l) { l.overlaysChanged(); });
}

void MapEditor::canvasResized() {
    saved_.checkSaved();
    recovery_.mapNews();
    tell([](EditorListener& l) { l.canvasResized(); });
}

void MapEditor::toolStateChanged(ToolState state) {
    tell([state](EditorListener& l) { l.toolStateChanged(state); });
}

void MapEditor::showPopup(CanvasPopup popup) {
    tell([popup](EditorListener& l) { l.popupRequested(popup); });
}
