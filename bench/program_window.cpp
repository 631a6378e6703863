// The program as it starts (repaints over the connection, Qt's services, the
// Japanese font) on a 1500 x 900 map set through the map size command, its window
// large enough for the whole canvas, with a palette tool chosen: the program side of
// realwindow_bench, which reads the canvas's top-left on screen from its first line: "ready X Y
// REFRESH". Usage: program_window X Y TOOL
#include "app/PicMain.h"
#include "app/WindowTransfer.h"
#include "app/frmmap5.h"
#include "editor/ToolChoice.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    preferSocketRepaints();
    QApplication app(argc, argv);
    QFont uiFont(QStringLiteral("IPAPGothic"));
    uiFont.setPointSize(9);
    QApplication::setFont(uiFont);
    const int x = argc > 3 ? atoi(argv[1]) : 0, y = argc > 3 ? atoi(argv[2]) : 0;
    const int tool = argc > 3 ? atoi(argv[3]) : 0;

    // A program folder of its own with the ten empty user-stamp slots of a fresh install.
    QTemporaryDir folder;
    QFile list(folder.filePath(QStringLiteral("userstamp.dat")));
    if (!list.open(QIODevice::WriteOnly)) return 1;
    for (int i = 0; i < 10; ++i)
        list.write("\"\",\"\"\r\n");
    list.close();
    QtServices services(folder.path());
    frmmap5 w(services);
    services.setParentWindow(&w);
    if (!w.files().applyMapSize(QStringLiteral("900"), QStringLiteral("1500"))) return 1;
    ToolChoice(w.editor()).choosePalette(tool, false);
    w.show();
    PicMain* view = w.controls().picmain;
    const QPoint inside = view->mapTo(&w, QPoint(0, 0));
    w.resize(inside.x() + 1500 + 20, inside.y() + 900 + 20);
    w.move(x, y);
    QTimer::singleShot(500, [&] {
        if (view->visibleRegion().boundingRect() != view->rect())
            std::fprintf(stderr, "the window shows only part of the canvas\n");
        const QPoint at = view->mapToGlobal(QPoint(0, 0));
        std::printf("ready %d %d %.0f\n", at.x(), at.y(), view->screen()->refreshRate());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
