// The owner of the map: the canvas with its pictures and tools, the shared
// variables, the line settings, the saved state and the services; and the listener
// hub that passes the canvas's news and the commands' own on to every window.
// Windows read the queries below and give commands through the command classes
// (ToolChoice, EditCommands, LineCommands, StampCommands, UserStampCommands,
// BigStampCommands, MapClipboard, MapFiles, MapRecovery), which alone change the
// map; the recovery copy hears of every change. Links Qt Gui only.
#pragma once

#include "canvas/Canvas.h"
#include "canvas/CanvasHost.h"
#include "canvas/MapState.h"
#include "editor/EditorListener.h"
#include "editor/MapRecovery.h"
#include "editor/MapTextHost.h"
#include "editor/SavedState.h"
#include "lines/LineSettings.h"
#include "platform/Services.h"

#include <functional>
#include <vector>

class MapEditor : public CanvasHost {
public:
    explicit MapEditor(Services& services);
    ~MapEditor() override;
    MapEditor(const MapEditor&) = delete;
    MapEditor& operator=(const MapEditor&) = delete;

    void addListener(EditorListener* listener);
    void removeListener(EditorListener* listener);

    // Every start value in one place, as the program starts.
    void startValues();

    Services& services() { return services_; }
    // What the soft keyboard reads and writes.
    TextHost& textHost() { return textHost_; }
    // The saved flag, the map's file and the exit question.
    SavedState& saved() { return saved_; }
    const SavedState& saved() const { return saved_; }
    // The recovery copy of the unsaved map: started by the program, idle otherwise.
    MapRecovery& recovery() { return recovery_; }
    // What the canvas widget drives.
    CanvasInput& input() { return canvas_; }

    // Read-only queries for the windows.
    const MapState& map() const { return map_; }
    const LineSettings& lines() const { return lines_; }
    ToolState toolState() const { return canvas_.toolState(); }
    const Tool* tool(ToolState state) const { return canvas_.tool(state); }
    bool toolVariantOn(ToolState state) const { return canvas_.variantOn(state); }
    QSize mapSize() const { return canvas_.picmain().size(); }
    const QImage& mapPicture() const { return canvas_.picmain().image(); }
    const Overlays& outlines() const { return canvas_.outlines(); }
    Canvas::PointerShape pointerShape() const { return canvas_.pointer(); }
    const StampPictures& stampPictures() const { return canvas_.stamps(); }
    // The current small-stamp sheet, 0 or 1.
    int currentSheet() const { return canvas_.stamps().stampdaibango; }

private:
    friend class EditorCommand;

    // CanvasHost: the canvas's news goes to every listener.
    void refresh() override;
    void outlinesChanged() override;
    void canvasResized() override;
    void toolStateChanged(ToolState state) override;
    void showPopup(CanvasPopup popup) override;
    void tell(const std::function<void(EditorListener&)>& fn);

    Services& services_;
    MapState map_;
    LineSettings lines_;
    Canvas canvas_;
    SavedState saved_{canvas_, services_};
    MapTextHost textHost_{*this};
    MapRecovery recovery_{*this};
    std::vector<EditorListener*> listeners_;
};
