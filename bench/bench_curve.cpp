// One bending move of a framed river on a large map: the canvas put back from
// its backup and four arcs drawn (frame and water, arc A and arc B), against a
// memcpy of the same canvas.
#include "BenchSupport.h"

#include "support/ScriptedServices.h"
#include "canvas/Canvas.h"

#include <QGuiApplication>

namespace {

void BM_BendFramedRiver(benchmark::State& state) {
    MapState map;
    LineSettings lines;
    ScriptedServices services;
    Canvas c(map, lines, services);
    c.picmain().resize(1500, 900);
    c.startUndo();
    c.chooseTool(ToolState::River);
    ToolContext(c).variants().kawamassugu = -1;
    lines.kawawaku = -1;
    lines.futosa = 8; // the widest river: 40 with its frame
    // Arm, draw the base line across the map, then press to start bending.
    c.armCurve();
    const auto at = [](double x, double y) {
        return PointerEvent{PointerEvent::Left, 0, QPointF(x, y)};
    };
    c.press(at(200, 700));
    c.move(at(1300, 700));
    c.release(at(1300, 700));
    c.press(at(750, 300));
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        // Alternate between two pointer places so every move draws a fresh curve.
        c.move(at(750 + (i & 1), 150 + (i & 1)));
        ++i;
        benchmark::DoNotOptimize(c.picmain().image().constBits());
    });
}

} // namespace

BENCHMARK(BM_BendFramedRiver)->UseManualTime()->Unit(benchmark::kMicrosecond);

POTEMACHI_BENCH_MAIN(QGuiApplication)
