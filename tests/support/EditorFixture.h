// The command layer without a window: a MapEditor with the scripted services,
// started as the program starts it, in a temporary program folder holding a valid
// user list, recording what the windows would hear. EditorAccess reaches inside an
// editor as a command would, to set up a case or look at the canvas.
#pragma once

#include "editor/EditCommands.h"
#include "editor/EditorCommand.h"
#include "editor/LineCommands.h"
#include "editor/MapEditor.h"
#include "editor/StampCommands.h"
#include "editor/ToolChoice.h"
#include "editor/UserStampCommands.h"
#include "support/CanvasRig.h"

#include <QList>
#include <memory>

// Inside an editor, for tests only: the canvas, the map state and the line settings.
struct EditorAccess : private EditorCommand {
    explicit EditorAccess(MapEditor& editor) : EditorCommand(editor) {}
    using EditorCommand::canvas;
    using EditorCommand::lines;
    using EditorCommand::map;
};
inline Canvas& canvasOf(MapEditor& editor) {
    return EditorAccess(editor).canvas();
}
inline MapState& mapOf(MapEditor& editor) {
    return EditorAccess(editor).map();
}
inline LineSettings& linesOf(MapEditor& editor) {
    return EditorAccess(editor).lines();
}

struct EditorFixture : EditorListener {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MapEditor> editor;
    QList<CanvasPopup> popups;
    QList<ToolState> toolStates;
    QList<int> scales;
    QList<int> rotations;
    int outlineNews = 0;

    EditorFixture();
    ~EditorFixture() override;
    Canvas& canvas() { return canvasOf(*editor); }
    ToolContext tools() { return ToolContext(canvas()); }
    MapState& map() { return mapOf(*editor); }
    LineSettings& lines() { return linesOf(*editor); }
    // Pointer steps on the canvas, in canvas pixels, with the Shift state (1 Shift, 2 Ctrl).
    void press(QPointF p, int button = PointerEvent::Left, int shift = 0);
    void drag(QPointF p, int buttons = PointerEvent::Left, int shift = 0);
    void release(QPointF p, int button = PointerEvent::Left, int shift = 0);
    void stroke(QPointF from, QPointF to, int shift = 0);
    // A palette tool chosen as a click on its image does.
    bool chooseTool(int index, bool rightButton = false);

    void toolStateChanged(ToolState s) override { toolStates << s; }
    void popupRequested(CanvasPopup p) override { popups << p; }
    void stampScaleChanged(int i) override { scales << i; }
    void rotationChanged(int k) override { rotations << k; }
    void overlaysChanged() override { ++outlineNews; }
};
