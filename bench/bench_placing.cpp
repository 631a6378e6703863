// Placing on a 1500 x 900 map: one stamp at x3 (a 96 x 96 masked paint from the
// real sheet) and one move of a pasted picture being dragged into place, which
// redraws the whole map from its backup.
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "canvas/StampPlacement.h"

#include <QApplication>

namespace {

constexpr int W = 1500, H = 900;

void BM_StampAtX3(benchmark::State& state) {
    BenchWindow win;
    Canvas& c = win.w->editor().canvas();
    win.w->editor().map().bairitu = 3;
    win.w->editor().map().stampleft = 33 * 5;
    win.w->editor().map().stamptop = 33 * 2;
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        placeSheetStamp(c, QPointF(60 + (i * 37) % (W - 120), 60 + (i * 23) % (H - 120)));
    });
}
BENCHMARK(BM_StampAtX3)->UseManualTime();

void BM_PasteDragMove(benchmark::State& state) {
    BenchWindow win;
    Canvas& c = win.w->editor().canvas();
    // A 300 x 200 picture pasted at (100, 100) over a map with something on it.
    c.picmain().line(QPointF(0, 0), QPointF(W, H));
    c.picback().setPicture(c.picmain().image(), true);
    c.piccopy().resize(W, H);
    c.piccopy().filledBox(QPointF(0, 0), QPointF(299, 199), 0xFF0000);
    c.ov().Shape3.rect = QRectF(100, 100, 300, 200);
    c.ov().Shape3.visible = true;
    win.w->editor().canvas().setToolState(ToolState(14));
    win.send(QEvent::MouseButtonPress, QPointF(250, 200), Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        // Back and forth by a few pixels, so the pointer never leaves the frame.
        ++i;
        const double d = (i % 2) ? 3 : -3;
        win.send(QEvent::MouseMove, QPointF(250 + d, 200 + d), Qt::NoButton, Qt::LeftButton);
    });
    win.send(QEvent::MouseButtonRelease, QPointF(250, 200), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PasteDragMove)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QApplication)
