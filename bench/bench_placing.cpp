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
    ToolContext c(canvasOf(win.w->editor()));
    mapOf(win.w->editor()).bairitu = 3;
    mapOf(win.w->editor()).stampleft = 33 * 5;
    mapOf(win.w->editor()).stamptop = 33 * 2;
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        placeSheetStamp(c, QPointF(60 + (i * 37) % (W - 120), 60 + (i * 23) % (H - 120)));
    });
}
BENCHMARK(BM_StampAtX3)->UseManualTime();

void BM_PasteDragMove(benchmark::State& state) {
    BenchWindow win;
    Canvas& c = canvasOf(win.w->editor());
    // A 300 x 200 picture pasted at (100, 100) over a map with something on it.
    c.chooseTool(ToolState::PastePlacement);
    c.picmain().line(QPointF(0, 0), QPointF(W, H));
    ToolContext(c).picback().setPicture(c.picmain().image(), true);
    Surface pasted(W, H);
    pasted.filledBox(QPointF(0, 0), QPointF(299, 199), 0xFF0000);
    c.selection().hold(pasted.image());
    c.selection().show(QRectF(100, 100, 300, 200));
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
