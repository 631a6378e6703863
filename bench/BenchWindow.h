// A real main window on a 1500 x 900 map for the benchmarks, shown on the
// offscreen platform and large enough for the whole canvas. Pointer events go
// straight to its canvas widget and are followed by the repaint they cause, as
// on a screen.
#pragma once

#include "app/PicMain.h"
#include "app/frmmap5.h"
#include "support/EditorFixture.h"
#include "support/ScriptedServices.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

struct BenchWindow {
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmmap5> w;

    BenchWindow(int width = 1500, int height = 900) {
        services.folder = dir.path();
        w = std::make_unique<frmmap5>(services);
        canvasOf(w->editor()).picmain().resize(width, height);
        canvasOf(w->editor()).canvasResized();
        w->show();
        PicMain* view = w->controls().picmain;
        const QPoint at = view->mapTo(w.get(), QPoint(0, 0));
        w->resize(at.x() + width + 20, at.y() + height + 20);
        QCoreApplication::processEvents();
        if (view->visibleRegion().boundingRect() != view->rect())
            std::fprintf(stderr, "the benchmark window shows only part of the canvas\n");
    }
    // One pointer event and the paint it causes: the repaint that would wait for
    // the display frame's end is asked for at once, so every step pays for its own.
    void send(QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, p, p, b, held, Qt::NoModifier);
        PicMain* view = w->controls().picmain;
        QCoreApplication::sendEvent(view, &e);
        view->showPendingNow();
        QCoreApplication::processEvents();
    }
};
