// Railways on a 1500 x 900 map: a long diagonal JR line (rails, ties and some
// seventy flood-filled cells) and a private railway of the same length.
#include "BenchSupport.h"

#include "platform/Surface.h"
#include "lines/Railway.h"

#include <QGuiApplication>

namespace {

constexpr int W = 1500, H = 900;
const QPointF kFrom(50, 60), kTo(1450, 840);

void BM_JrDiagonal(benchmark::State& state) {
    Surface canvas(W, H);
    timeAgainstMemcpy(state, [&] {
        canvas.clear();
        const auto o = railway::draw_senro(canvas, kFrom, kTo);
        railway::draw_senrokuro(canvas, kFrom, kTo, o);
    });
}
BENCHMARK(BM_JrDiagonal)->UseManualTime();

void BM_PrivateDiagonal(benchmark::State& state) {
    Surface canvas(W, H);
    timeAgainstMemcpy(state, [&] {
        canvas.clear();
        canvas.penWidth = railway::kPrivateLineWidth;
        canvas.line(kFrom, kTo, 0x000000);
        railway::draw_senrositetu(canvas, kFrom, kTo);
    });
}
BENCHMARK(BM_PrivateDiagonal)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QGuiApplication)
