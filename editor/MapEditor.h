// The command layer: owns the map (the canvas with its pictures and tools), the
// line settings, the shared variables, the save state and the services, and holds
// every command a child can give. Windows own only their controls: they call these
// commands and follow the notifications of EditorListener. Links Qt Gui only.
#pragma once

#include "canvas/Canvas.h"
#include "canvas/CanvasHost.h"
#include "canvas/MapState.h"
#include "editor/EditorListener.h"
#include "editor/MapTextHost.h"
#include "lines/LineSettings.h"
#include "platform/Services.h"

#include <QString>
#include <optional>
#include <vector>

class MapEditor : public CanvasHost {
public:
    explicit MapEditor(Services& services);
    ~MapEditor() override;
    MapEditor(const MapEditor&) = delete;
    MapEditor& operator=(const MapEditor&) = delete;

    void addListener(EditorListener* listener);
    void removeListener(EditorListener* listener);

    Services& services() { return services_; }
    MapState& map() { return map_; }
    const MapState& map() const { return map_; }
    LineSettings& lines() { return lines_; }
    const LineSettings& lines() const { return lines_; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    // What the soft keyboard reads and writes.
    TextHost& textHost() { return textHost_; }

    // The save state: -1 once the map was saved and not changed since ("hozonflag",
    // saved flag); mappath is the map's file, the one overwrite save writes.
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
    void mapChanged();
    // Sets the canvas and its backup to a new size, keeping the top-left of the map
    // (new area white); a change like any other.
    void resizeMap(int width, int height);

    // Start: every start value in one place, then the user stamp list (false when
    // the list is incomplete; the message has been shown).
    void startValues();
    bool readUserStamps();
    // The exit question; true when the program may end.
    bool mayExit();

    // Tools.
    ToolState toolState() const { return canvas_.toolState(); }
    void setToolState(ToolState state) { canvas_.setToolState(state); }
    // A press on a palette image shows the round pen outline again; a move over it hides it.
    void paletteToolPressed();
    void palettePointerMoved();
    // A move over the palette panel or the window's background hides the text, stamp
    // and pen outlines.
    void pointerOffCanvas();
    // Ends a stroke that will get no release: a dialog or a menu opens, or the
    // window loses the pointer.
    void endStroke();
    // Choosing a palette tool (0..11) with the left or the right button: the tool
    // state, the pen width and what the tool forces. False when the choice ended
    // early (the paint bucket's colour dialog was cancelled).
    bool chooseTool(int index, bool rightButton);

    // Undo and clear-all.
    void yarinaosu();
    void clearAll();

    // The pop-ups: what their items allow now.
    struct YarinaosuMenu {
        bool undo = true;
        bool colour = true;
    };
    YarinaosuMenu yarinaosuMenu() const;
    // The scale item to disable (the current scale), -1 for none.
    int scaleMenuDisabledItem() const;

    // Line settings.
    void chooseThickness(std::optional<int> cell);
    void chooseRoadWidth(std::optional<int> row);
    // Opening the line-kind menu starts from the thinnest line; it returns the
    // current kind (disabled in the menu) and whether the double form is offered.
    struct LineKindMenu {
        int current = -1;
        bool doubleForm = true;
    };
    LineKindMenu openLineKindMenu();
    void chooseLineKind(int kind);
    void changeDoubleLineGap();
    void armCurve();
    void setRiverFrame(bool framed);
    void setRailwayKind(int sitetuflag);
    void changePenColour();

    // Stamps.
    void chooseStampScale(int index);
    // Sets the scale without choosing a tool (the user-stamp window's buttons).
    void setStampScale(int index);
    void rescaleLastStamp(int index);
    void setRotation(int kaiten);
    // The cell of the current sheet under a press on the stamp window.
    void chooseStampCell(float x, float y);
    // The other sheet becomes current, on its first cell; returns it.
    int switchStampSheet();

private:
    // CanvasHost: the canvas's news goes to every listener.
    void refresh() override;
    void overlaysChanged() override;
    void canvasResized() override;
    void toolStateChanged(ToolState state) override;
    void showPopup(CanvasPopup popup) override;
    template <typename Fn> void tell(Fn&& fn) {
        for (EditorListener* l : std::vector<EditorListener*>(listeners_)) fn(*l);
    }

    Services& services_;
    MapState map_;
    LineSettings lines_;
    Canvas canvas_;
    // Whether the canvas still shows the map as saved (the flag is then -1).
    void checkSaved();

    int hozonflag_ = 0;
    QImage savedMap_; // the map as last saved, while hozonflag_ is -1
    QString mappath_;
    bool overwritable_ = false;
    MapTextHost textHost_{*this};
    std::vector<EditorListener*> listeners_;
};
