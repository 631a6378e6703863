// The canvas on a 1500 x 900 map: the backup copy and a flood fill of the blank
// map (both builds of the fill's scans), and pointer steps through the real, shown window with the
// repaint each causes: hovers, a free-line move, a circle-preview move, the press and first move of
// a stroke and a paint-bucket click.
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "platform/SurfaceFloodFill.h"

#include <QApplication>

namespace {

constexpr int W = 1500, H = 900;

void BM_BackupCopy(benchmark::State& state) {
    Surface canvas(W, H), back(W, H);
    canvas.line(QPointF(0, 0), QPointF(W, H));
    int i = 0;
    // The source changes between copies, so each is a whole copy.
    timeAgainstMemcpy(
        state, [&] { back.copyRect(canvas.image(), canvas.image().rect(), QPoint(0, 0)); },
        [&] { canvas.setPixel(++i % W, 0, 0x000000); });
}
BENCHMARK(BM_BackupCopy)->UseManualTime();

// Both builds of the fill's scans, each against the same memcpy of the canvas.
void BM_FloodFillBlank(benchmark::State& state, surfacefloodfill::ScanPath path) {
    const surfacefloodfill::ScanPath usual = surfacefloodfill::current();
    if (!surfacefloodfill::use(path)) {
        state.SkipWithError("this processor lacks the path");
        return;
    }
    Surface canvas(W, H);
    canvas.fillColor = 0xFF0000;
    bool red = true;
    timeAgainstMemcpy(state, [&] {
        canvas.fillColor = red ? 0xFF0000 : 0x00FF00;
        red = !red;
        canvas.floodFill(QPoint(W / 2, H / 2), 0x000000);
    });
    surfacefloodfill::use(usual);
}
BENCHMARK_CAPTURE(BM_FloodFillBlank, portable, surfacefloodfill::ScanPath::Portable)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_FloodFillBlank, avx2, surfacefloodfill::ScanPath::Avx2)->UseManualTime();

// Hovers over the map, moving back and forth, with the tool's outline following.
void hover(benchmark::State& state, ToolState tool) {
    BenchWindow win;
    canvasOf(win.w->editor()).chooseTool(tool);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        win.send(QEvent::MouseMove, QPointF(300 + (i % 40) * 3, 300 + (i % 30) * 2), Qt::NoButton,
                 Qt::NoButton);
    });
}

// The circle tool shows no outline while hovering: nothing to repaint.
void BM_HoverNoOutline(benchmark::State& state) {
    hover(state, ToolState::Circle);
}
BENCHMARK(BM_HoverNoOutline)->UseManualTime();

// The free line's pen outline follows the pointer.
void BM_HoverPenOutline(benchmark::State& state) {
    hover(state, ToolState::FreeLine);
}
BENCHMARK(BM_HoverPenOutline)->UseManualTime();

// The stamp square (32 x 32 at x1) follows the pointer.
void BM_HoverStampOutline(benchmark::State& state) {
    hover(state, ToolState::Stamp);
}
BENCHMARK(BM_HoverStampOutline)->UseManualTime();

void BM_FreeLineMove(benchmark::State& state) {
    BenchWindow win;
    win.send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        // Short segments, as a hand draws them between two pointer events.
        win.send(QEvent::MouseMove, QPointF(100 + (i % 200) * 5, 100 + (i % 100) * 6), Qt::NoButton,
                 Qt::LeftButton);
    });
    win.send(QEvent::MouseButtonRelease, QPointF(100, 100), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_FreeLineMove)->UseManualTime();

void BM_CirclePreviewMove(benchmark::State& state) {
    BenchWindow win;
    canvasOf(win.w->editor()).chooseTool(ToolState::Circle);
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

// The press of a free line (snapshot and backup) and its first move with the
// repaint; the release is outside the time. With changedBetween, the map is
// drawn on between strokes (as a command or a restore does), so the press must
// copy the map into its snapshot; otherwise the slot still holds the map the
// release stored and the press copies nothing.
void pressFirstMove(benchmark::State& state, bool changedBetween) {
    BenchWindow win;
    Canvas& c = canvasOf(win.w->editor());
    int i = 0;
    auto at = [&] { return QPointF(100 + (i % 100) * 10, 100 + (i % 70) * 10); };
    timeAgainstMemcpy(
        state,
        [&] {
            ++i;
            win.send(QEvent::MouseButtonPress, at(), Qt::LeftButton, Qt::LeftButton);
            win.send(QEvent::MouseMove, at() + QPointF(4, 3), Qt::NoButton, Qt::LeftButton);
        },
        [&] {
            win.send(QEvent::MouseButtonRelease, at() + QPointF(4, 3), Qt::LeftButton,
                     Qt::NoButton);
            if (changedBetween) c.picmain().setPixel(i % W, 0, 0x000000);
        });
}

void BM_PressFirstMove(benchmark::State& state) {
    pressFirstMove(state, false);
}
BENCHMARK(BM_PressFirstMove)->UseManualTime();

void BM_PressFirstMoveMapChanged(benchmark::State& state) {
    pressFirstMove(state, true);
}
BENCHMARK(BM_PressFirstMoveMapChanged)->UseManualTime();

// A paint-bucket click on the blank map: press (snapshot, fill), release
// (snapshot) and the repaint of the filled map.
void BM_PaintBucketClick(benchmark::State& state) {
    BenchWindow win;
    Canvas& c = canvasOf(win.w->editor());
    c.chooseTool(ToolState::PaintBucket);
    bool red = true;
    timeAgainstMemcpy(state, [&] {
        c.picmain().fillColor = red ? 0xFF0000 : 0x00FF00;
        red = !red;
        win.send(QEvent::MouseButtonPress, QPointF(W / 2, H / 2), Qt::LeftButton, Qt::LeftButton);
        win.send(QEvent::MouseButtonRelease, QPointF(W / 2, H / 2), Qt::LeftButton, Qt::NoButton);
    });
}
BENCHMARK(BM_PaintBucketClick)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QApplication)
