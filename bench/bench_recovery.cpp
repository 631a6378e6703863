// The recovery copy's cost to the event thread on a 1500 x 900 map: the map's
// pixels put into the writer's buffer and handed over. The writer's encoding and
// writing run on its own thread, outside the time.
#include "BenchSupport.h"

#include "editor/MapRecovery.h"
#include "support/EditorFixture.h"
#include "support/ScriptedClock.h"

#include <QGuiApplication>

namespace {

// The map, its recovery started in a temporary folder.
struct Rig {
    QTemporaryDir data;
    ScriptedClock clock;
    EditorFixture f;
    MapRecovery& recovery = f.editor->recovery();
    Rig() {
        EditCommands(*f.editor).resizeMap(1500, 900);
        recovery.start(data.filePath(QStringLiteral("recovery")), clock);
    }
    ~Rig() { recovery.endCleanly(); }
};

// As in the program: a stroke since the copy before, which the writer has written
// (so the pixels are no longer in the processor's caches).
void BM_RecoveryCopy(benchmark::State& state) {
    Rig r;
    int i = 0;
    timeAgainstMemcpy(
        state, [&] { r.recovery.takeCopy(); },
        [&] {
            ++i;
            r.f.stroke(QPointF(i % 1400, 10), QPointF(i % 1400 + 50, 800));
            r.recovery.waitForWriter();
        });
}
BENCHMARK(BM_RecoveryCopy)->UseManualTime()->Iterations(200);

// The same copy again and again with nothing between: the buffers stay warm, as
// the yardstick's do.
void BM_RecoveryCopyWarm(benchmark::State& state) {
    Rig r;
    timeAgainstMemcpy(
        state, [&] { r.recovery.takeCopy(); }, [&] { r.recovery.waitForWriter(); });
}
BENCHMARK(BM_RecoveryCopyWarm)->UseManualTime()->Iterations(200);

} // namespace

POTEMACHI_BENCH_MAIN(QGuiApplication)
