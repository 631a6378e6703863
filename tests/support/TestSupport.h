// Helpers of the window tests: a main window with scripted services and pointer
// events on its controls; the logic fixtures come with it.
#pragma once

#include "app/frmmap5.h"
#include "support/EditorFixture.h"

#include <memory>

// A main window started in a temporary program folder holding a valid user list,
// on a screen of the size given.
struct WindowFixture {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmmap5> w;

    explicit WindowFixture(bool withUserList = true, QSize screen = QSize(1024, 768));
    Canvas& canvas() { return canvasOf(w->editor()); }
    ToolContext tools() { return ToolContext(canvas()); }
    MapState& map() { return mapOf(w->editor()); }
    LineSettings& lines() { return linesOf(w->editor()); }
    // Pointer steps on the canvas widget, in canvas pixels.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void drag(QPoint p, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void stroke(QPoint from, QPoint to, Qt::KeyboardModifiers m = {});
    // A click (press and release) on a palette image.
    void chooseTool(int index, Qt::MouseButton b = Qt::LeftButton);
};

// Mouse event straight to a widget.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m = {});
