// A real main window on a 1500 x 900 map for the benchmarks, with pointer events
// sent straight to its canvas widget.
#pragma once

#include "support/ScriptedServices.h"
#include "app/frmmap5.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <memory>

struct BenchWindow {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmmap5> w;

    BenchWindow(int width = 1500, int height = 900) {
        services.folder = dir.path();
        w = std::make_unique<frmmap5>(services);
        w->editor().canvas().picmain().resize(width, height);
        w->editor().canvas().canvasResized();
    }
    void send(QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, p, p, b, held, Qt::NoModifier);
        QCoreApplication::sendEvent(w->controls().picmain, &e);
    }
};
