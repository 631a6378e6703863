// The base of every command class: what a command may change. Windows hold the
// MapEditor and read its queries; a command reaches the canvas, the map state, the
// line settings and the saved state to change them, and tells the listeners of
// its own news. A new command class derives from this and takes the MapEditor.
#pragma once

#include <functional>

class Canvas;
class EditorListener;
class MapEditor;
class SavedState;
class Services;
struct LineSettings;
struct MapState;

class EditorCommand {
protected:
    explicit EditorCommand(MapEditor& editor) : editor_(editor) {}

    MapEditor& editor() const { return editor_; }
    Canvas& canvas() const;
    MapState& map() const;
    LineSettings& lines() const;
    Services& services() const;
    SavedState& saved() const;
    // Tells every listener of the editor.
    void tell(const std::function<void(EditorListener&)>& fn) const;

private:
    MapEditor& editor_;
};
