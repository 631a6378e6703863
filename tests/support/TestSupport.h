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

// The command layer without a window, started as the program starts it, in a
// temporary program folder holding a valid user list; it records what the
// windows would hear.
struct EditorFixture : EditorListener {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MapEditor> editor;
    QList<CanvasPopup> popups;
    QList<ToolState> toolStates;
    QList<int> scales;
    QList<int> rotations;

    EditorFixture();
    ~EditorFixture() override;
    Canvas& canvas() { return editor->canvas(); }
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
