// "やりなおす" on a 1500 x 900 map, and one turned stamp placed at x3.
#include "BenchSupport.h"

#include "support/ScriptedServices.h"
#include "canvas/Canvas.h"
#include "canvas/StampPlacement.h"

#include <QGuiApplication>

namespace {

constexpr int W = 1500, H = 900;

struct Map {
    MapState map;
    LineSettings lines;
    ScriptedServices services;
    Canvas canvas{map, lines, services};
    ToolContext tools{canvas};
    Map() {
        canvas.picmain().resize(W, H);
        tools.picback().resize(W, H);
    }
    // A click of the free line: the undo ring stores the map as every press does.
    void press() {
        canvas.press({PointerEvent::Left, 0, QPointF(5, 5)});
        canvas.release({PointerEvent::Left, 0, QPointF(5, 5)});
    }
};

void BM_Restore(benchmark::State& state) {
    Map m;
    for (int i = 0; i < 6; ++i) {
        m.canvas.picmain().line(QPointF(10 * i, 0), QPointF(W, H));
        m.press();
    }
    timeAgainstMemcpy(state, [&] { m.tools.restoreUndo(false); });
}
BENCHMARK(BM_Restore)->UseManualTime();

// A restore followed by the stroke that draws on the restored map: the copy the
// restore defers is paid at that first pixel, so it is timed here too.
void BM_RestoreThenDraw(benchmark::State& state) {
    Map m;
    for (int i = 0; i < 6; ++i) {
        m.canvas.picmain().line(QPointF(10 * i, 0), QPointF(W, H));
        m.press();
    }
    timeAgainstMemcpy(state, [&] {
        m.tools.restoreUndo(false);
        m.canvas.picmain().setPixel(1, 1, 0x000000);
    });
}
BENCHMARK(BM_RestoreThenDraw)->UseManualTime();

void BM_TurnedStampX3(benchmark::State& state) {
    Map m;
    QImage sheet(738, 332, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int i = 0; i < 32; ++i)
        sheet.setPixel(i, i / 2, qRgb(200, 30, 30));
    m.canvas.stamps().picstamp = {sheet, sheet};
    m.canvas.stamps().picstampm = {sheet, sheet};
    m.canvas.stamps().kaiten = 1;
    m.map.bairitu = 3;
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        ++i;
        placeSheetStamp(m.tools, QPointF(100 + i % 1200, 100 + i % 700));
    });
}
BENCHMARK(BM_TurnedStampX3)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QGuiApplication)
