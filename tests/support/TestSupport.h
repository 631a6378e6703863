// Helpers shared by the tests: a main window with scripted services, pointer
// events on its controls, and pixel counting.
#pragma once

#include "app/ScriptedServices.h"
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
    Canvas& canvas() { return w->canvas; }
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

int countPixels(const QImage& img, QRgb colour, QRect area = QRect());
