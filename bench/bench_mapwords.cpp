// Starting kana-kanji conversion with the map words. The converter starts once a
// process (when the keyboard first opens), so each start runs in a fresh process:
// this program again, which starts the converter in the given Anthy home and
// converts こうえん once. The first start begins from an empty home and installs
// the dictionary; a later start finds it and only compares it. Between the timed
// starts with the map words runs the same start without them, so both see the same
// machine load: "without_ms" is its mean, "x_without" the ratio.
// In the process itself: building and installing the dictionary, and one
// conversion with and without it (Anthy reads the file at every conversion).
#include "BenchSupport.h"

#include "text/AnthyConverter.h"
#include "text/KanjiInput.h"
#include "text/KeyboardLayout.h"
#include "text/MapDictionary.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

namespace {

using MapWords = AnthyConverter::MapWords;
using Clock = std::chrono::steady_clock;

// The child: one converter start and one conversion; exit code 0 when the first
// candidate is what the map words promise (公園 with them, Anthy's 講演 without).
int startOnce(const QString& home, MapWords mapWords) {
    AnthyConverter conv(home, mapWords);
    if (!conv.ok() || !conv.convert(QStringLiteral("こうえん"))) return 1;
    const QString expected =
        mapWords == MapWords::Install ? QStringLiteral("公園") : QStringLiteral("講演");
    return conv.candidates(0).value(0) == expected ? 0 : 2;
}

bool runChild(const QString& home, MapWords mapWords) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--start"), home,
             mapWords == MapWords::Install ? QStringLiteral("install") : QStringLiteral("skip")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Times with() as the benchmark's iterations and, after each, without() outside
// that time but timed here, between the untimed steps before() and after();
// sets "without_ms" and "x_without".
template <typename With, typename Without, typename Before, typename After>
void timeAgainstWithout(benchmark::State& state, With&& with, Without&& without, Before&& before,
                        After&& after) {
    double withoutTotal = 0;
    const double mean = timeManually(state, with, [&] {
        before();
        const auto s = Clock::now();
        without();
        withoutTotal += std::chrono::duration<double>(Clock::now() - s).count();
        after();
    });
    if (state.iterations() == 0 || withoutTotal <= 0) return;
    const double withoutMean = withoutTotal / double(state.iterations());
    state.counters["without_ms"] = withoutMean * 1e3;
    state.counters["x_without"] = mean / withoutMean;
}

// A converter start in a child process; a first start gets fresh homes every
// time (made outside the timing), a later one the homes of an earlier start.
void BM_ConverterStart(benchmark::State& state, bool first) {
    auto with = std::make_unique<QTemporaryDir>();
    auto without = std::make_unique<QTemporaryDir>();
    bool ok = first || (runChild(with->path(), MapWords::Install) &&
                        runChild(without->path(), MapWords::Skip));
    timeAgainstWithout(
        state, [&] { ok = runChild(with->path(), MapWords::Install) && ok; },
        [&] { ok = runChild(without->path(), MapWords::Skip) && ok; }, [] {},
        [&] {
            if (!first) return;
            with = std::make_unique<QTemporaryDir>();
            without = std::make_unique<QTemporaryDir>();
        });
    if (!ok) state.SkipWithError("the converter did not start right");
}
BENCHMARK_CAPTURE(BM_ConverterStart, first, true)->UseManualTime()->Iterations(30);
BENCHMARK_CAPTURE(BM_ConverterStart, later, false)->UseManualTime()->Iterations(30);

// The shipped list read, checked, sorted and written as Anthy's text.
void BM_BuildDictionary(benchmark::State& state) {
    timeAgainstMemcpy(state, [] {
        benchmark::DoNotOptimize(MapDictionary::anthyDictionary(
            MapDictionary::parse(MapDictionary::shippedList()).words));
    });
}
BENCHMARK(BM_BuildDictionary)->UseManualTime();

// Installing into a home without the dictionary, and finding it up to date.
void BM_Install(benchmark::State& state, bool fresh) {
    auto home = std::make_unique<QTemporaryDir>();
    if (!fresh) MapDictionary::install(home->path(), MapDictionary::shippedDictionary());
    timeAgainstMemcpy(
        state,
        [&] {
            benchmark::DoNotOptimize(
                MapDictionary::install(home->path(), MapDictionary::shippedDictionary()));
        },
        [&] {
            if (fresh) home = std::make_unique<QTemporaryDir>();
        });
}
BENCHMARK_CAPTURE(BM_Install, fresh_home, true)->UseManualTime();
BENCHMARK_CAPTURE(BM_Install, up_to_date, false)->UseManualTime();

// A sentence of map words converted with the dictionary in place, and without it
// (moved aside between the timed conversions).
void BM_Convert(benchmark::State& state) {
    static QTemporaryDir home;
    AnthyConverter conv(home.path());
    if (!conv.ok() || AnthyConverter::startedHome().isEmpty()) {
        state.SkipWithError("Anthy did not start");
        return;
    }
    const QString path = MapDictionary::installedPath(AnthyConverter::startedHome());
    KanjiInput in(&conv);
    const QString keys =
        KeyboardLayout::romajiFor(QStringLiteral("えきまえのはなやにこうえんがある"));
    const auto convert = [&] {
        in.feed(keys);
        in.convert();
        benchmark::DoNotOptimize(in.preedit());
        in.clear();
    };
    const QString aside = path + QStringLiteral(".aside");
    timeAgainstWithout(
        state, convert, convert, [&] { QFile::rename(path, aside); },
        [&] { QFile::rename(aside, path); });
}
BENCHMARK(BM_Convert)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--start") == 0)
        return startOnce(QString::fromLocal8Bit(argv[2]),
                         std::strcmp(argv[3], "install") == 0 ? MapWords::Install : MapWords::Skip);
    return runBenchmarks<QCoreApplication>(argc, argv);
}
