// The recovery copy's cost to the event thread on a 1500 x 900 map: the map's
// pixels put into the writer's buffer and handed over. The writer's encoding and
// writing run on its own thread, outside the time (each copy waits for the one
// before to reach the disk, as the program's timing does).
#include "BenchSupport.h"

#include "support/EditorFixture.h"
#include "support/ScriptedClock.h"
#include "editor/MapRecovery.h"

#include <QGuiApplication>

namespace {

void BM_RecoveryCopy(benchmark::State& state) {
    QTemporaryDir data;
    ScriptedClock clock;
    EditorFixture f;
    EditCommands(*f.editor).resizeMap(1500, 900);
    MapRecovery& recovery = f.editor->recovery();
    if (!recovery.start(data.filePath(QStringLiteral("recovery")), clock)) {
        state.SkipWithError("no recovery folder");
        return;
    }
    int i = 0;
    timeAgainstMemcpy(state, [&] { recovery.takeCopy(); },
                      [&] {
                          // A new map for every copy, so that the writer writes each one.
                          ++i;
                          f.stroke(QPointF(i % 1400, 10), QPointF(i % 1400 + 50, 800));
                          recovery.waitForWriter();
                      });
    recovery.endCleanly();
}
BENCHMARK(BM_RecoveryCopy)->UseManualTime()->Iterations(200);

} // namespace

POTEMACHI_BENCH_MAIN(QGuiApplication)
