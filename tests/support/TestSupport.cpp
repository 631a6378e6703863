/*
 * Builds the main window over scripted services in a temporary folder and drives it with synthetic
 * mouse events. Each event goes through sendEvent, so it is handled before the helper returns; the
 * held-button set follows Qt's rule that a press already includes its button and a release no
 * longer does.
 */
#include "support/TestSupport.h"

#include <QFile>
#include <QMouseEvent>

WindowFixture::WindowFixture(bool withUserList, QSize screen) {
    services.folder = dir.path();
    services.screen = screen;
    if (withUserList) {
        QFile f(dir.filePath(QStringLiteral("userstamp.dat")));
        f.open(QIODevice::WriteOnly);
        // Ten lines, each two empty quoted fields, written before the window is made so the file
        // exists when it starts.
        for (int i = 0; i < 10; ++i) f.write("\"\",\"\"\r\n");
    }
    w = std::make_unique<frmmap5>(services);
    w->show();
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m) {
    // Both local and global positions are set, so handlers reading either see the same point.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), b, held, m);
    QCoreApplication::sendEvent(w, &e);
}

void WindowFixture::press(QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    sendMouse(w->controls().picmain, QEvent::MouseButtonPress, p, b, b, m);
}

void WindowFixture::drag(QPoint p, Qt::MouseButtons b, Qt::KeyboardModifiers m) {
    sendMouse(w->controls().picmain, QEvent::MouseMove, p, Qt::NoButton, b, m);
}

void WindowFixture::release(QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    sendMouse(w->controls().picmain, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
}

void WindowFixture::stroke(QPoint from, QPoint to, Qt::KeyboardModifiers m) {
    // A move without buttons comes first, putting the pointer at the start before the press.
    drag(from, Qt::NoButton, m);
    press(from, Qt::LeftButton, m);
    drag(to, Qt::LeftButton, m);
    release(to, Qt::LeftButton, m);
}

void WindowFixture::chooseTool(int index, Qt::MouseButton b) {
    ImageButton* img = w->controls().imgtool[size_t(index)];
    // Press and release at (10, 10), a point inside the palette image.
    sendMouse(img, QEvent::MouseButtonPress, QPoint(10, 10), b, b);
    sendMouse(img, QEvent::MouseButtonRelease, QPoint(10, 10), b, Qt::NoButton);
}
