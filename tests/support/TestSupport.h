// Helpers shared by the tests: a main window with scripted services, pointer
// events on its controls, and pixel counting.
#pragma once

#include "support/ScriptedServices.h"
#include "app/frmmap5.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A main window started in a temporary program folder holding a valid user list.
struct WindowFixture {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmmap5> w;

    explicit WindowFixture(bool withUserList = true);
    Canvas& canvas() { return w->editor().canvas(); }
    // Pointer steps on the canvas widget, in canvas pixels.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void drag(QPoint p, Qt::MouseButtons b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
    void stroke(QPoint from, QPoint to, Qt::KeyboardModifiers m = {});
    // A click (press and release) on a palette image.
    void chooseTool(int index, Qt::MouseButton b = Qt::LeftButton);
};

// The canvas logic alone, without a window: a tool state, a filled undo ring and
// pointer steps with button and shift state.
struct CanvasRig {
    MapState map;
    LineSettings lines;
    ScriptedServices services;
    Canvas c{map, lines, services};

    explicit CanvasRig(int tool) {
        c.setToolState(ToolState(tool));
        c.undo().fillAtStart(c.picmain().image());
    }
    void press(QPointF p, int shift = 0, int button = PointerEvent::Left) {
        c.press({button, shift, p});
    }
    void drag(QPointF p, int shift = 0, int buttons = PointerEvent::Left) {
        c.move({buttons, shift, p});
    }
    void release(QPointF p, int shift = 0, int button = PointerEvent::Left) {
        c.release({button, shift, p});
    }
};

// Mouse event straight to a widget.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m = {});

int countPixels(const QImage& img, QRgb colour, QRect area = QRect());
