// The canvas on a 1500 x 900 map: the backup copy, a flood fill of the blank map,
// a free-line pointer move through the real window and a circle-preview move.
#include "BenchSupport.h"
#include "BenchWindow.h"

#include <QApplication>

namespace {

constexpr int W = 1500, H = 900;

void BM_BackupCopy(benchmark::State& state) {
    Surface canvas(W, H), back(W, H);
    canvas.line(QPointF(0, 0), QPointF(W, H));
    timeAgainstMemcpy(state,
                      [&] { back.copyRect(canvas.image(), canvas.image().rect(), QPoint(0, 0)); });
}
BENCHMARK(BM_BackupCopy)->UseManualTime();

void BM_FloodFillBlank(benchmark::State& state) {
    Surface canvas(W, H);
    canvas.fillColor = 0xFF0000;
    bool red = true;
    timeAgainstMemcpy(state, [&] {
        canvas.fillColor = red ? 0xFF0000 : 0x00FF00;
        red = !red;
        canvas.floodFill(QPoint(W / 2, H / 2), 0x000000);
    });
}
BENCHMARK(BM_FloodFillBlank)->UseManualTime();

void BM_FreeLineMove(benchmark::State& state) {
    BenchWindow win;
    win.send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        win.send(QEvent::MouseMove, QPointF(100 + (i * 7) % 1300, 100 + (i * 13) % 700),
                 Qt::NoButton, Qt::LeftButton);
    });
    win.send(QEvent::MouseButtonRelease, QPointF(100, 100), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_FreeLineMove)->UseManualTime();

void BM_CirclePreviewMove(benchmark::State& state) {
    BenchWindow win;
    win.w->editor().canvas().setToolState(ToolState(6));
    win.send(QEvent::MouseButtonPress, QPointF(750, 450), Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        win.send(QEvent::MouseMove, QPointF(750 + (i % 300), 450 + (i % 200)), Qt::NoButton,
                 Qt::LeftButton);
    });
    win.send(QEvent::MouseButtonRelease, QPointF(800, 500), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_CirclePreviewMove)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QApplication)
