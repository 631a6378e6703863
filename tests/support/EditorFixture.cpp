/*
 * Builds a windowless editor in a temporary program folder and records every notice it sends
 * through the listener lists. Pointer helpers forward to the editor's canvas, and stroke chains
 * them into one left-button drag.
 */
#include "support/EditorFixture.h"

#include "editor/ToolChoice.h"
#include "editor/UserStampCommands.h"

#include <QFile>

EditorFixture::EditorFixture() {
    services.folder = dir.path();
    // The user list is written before the editor exists, so readList finds ten lines of two quoted
    // fields each.
    QFile f(dir.filePath(QStringLiteral("userstamp.dat")));
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < 10; ++i)
        f.write("\"\",\"\"\r\n");
    f.close();
    editor = std::make_unique<MapEditor>(services);
    editor->addListener(this);
    editor->startValues();
    UserStampCommands(*editor).readList();
    // Notices sent during start-up are dropped here, so a test sees only the tool states its own
    // steps cause.
    toolStates.clear();
}

EditorFixture::~EditorFixture() {
    // The editor member is destroyed after this body, so unhooking first stops it from calling
    // back into a fixture that is being torn down.
    editor->removeListener(this);
}

void EditorFixture::press(QPointF p, int button, int shift) {
    canvas().press({button, shift, p});
}

void EditorFixture::drag(QPointF p, int buttons, int shift) {
    canvas().move({buttons, shift, p});
}

void EditorFixture::release(QPointF p, int button, int shift) {
    canvas().release({button, shift, p});
}

void EditorFixture::stroke(QPointF from, QPointF to, int shift) {
    // The buttonless move first puts the pointer at the start, as hovering would, before the
    // press.
    drag(from, 0, shift);
    press(from, PointerEvent::Left, shift);
    drag(to, PointerEvent::Left, shift);
    release(to, PointerEvent::Left, shift);
}

bool EditorFixture::chooseTool(int index, bool rightButton) {
    return ToolChoice(*editor).choosePalette(index, rightButton);
}
