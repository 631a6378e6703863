// Starting kana-kanji conversion with the map words. The converter starts once a
// process (when the keyboard first opens), so each start runs in a child process:
// this program again, which times its converter's start up to the first
// conversion of こうえん. The first start begins from an empty home and installs
// the dictionary; a later start finds it and only compares it. Right after each
// start with the map words runs the same start without them, so both see the same
// machine load: "without_ms" is its mean, "x_without" the ratio.
// In the process itself: installing the dictionary (the build made it), and a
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
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using MapWords = AnthyConverter::MapWords;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The child: starts the converter and converts こうえん once, and prints the
// seconds that took. Exit code 0 when the first candidate is what the map words
// promise (公園 with them, Anthy's own 講演 without).
int startOnce(const QString& home, MapWords mapWords) {
    const auto start = Clock::now();
    AnthyConverter conv(home, mapWords);
    const bool converted = conv.ok() && conv.convert(QStringLiteral("こうえん"));
    const double seconds = secondsSince(start);
    const QString expected =
        mapWords == MapWords::Install ? QStringLiteral("公園") : QStringLiteral("講演");
    if (!converted || conv.candidates(0).value(0) != expected) return 1;
    std::printf("%.9f\n", seconds);
    return 0;
}

// One start in a child process: the seconds its converter took, or -1 on failure.
double startInChild(const QString& home, MapWords mapWords) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--start"), home,
             mapWords == MapWords::Install ? QStringLiteral("install") : QStringLiteral("skip")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

void setWithoutCounters(benchmark::State& state, double withTotal, double withoutTotal) {
    if (state.iterations() == 0 || withoutTotal <= 0) return;
    state.counters["without_ms"] = withoutTotal / double(state.iterations()) * 1e3;
    state.counters["x_without"] = withTotal / withoutTotal;
}

// On a loaded machine many starts wait for the processor far longer than their
// work takes; the best of each ("best_ms", "best_without_ms", "best_x_without")
// is the work alone, as the memcpy yardstick is taken.
void setBestCounters(benchmark::State& state, const std::vector<double>& with,
                     const std::vector<double>& without) {
    if (with.empty() || without.empty()) return;
    const double w = *std::min_element(with.begin(), with.end());
    const double wo = *std::min_element(without.begin(), without.end());
    if (wo <= 0) return;
    state.counters["best_ms"] = w * 1e3;
    state.counters["best_without_ms"] = wo * 1e3;
    state.counters["best_x_without"] = w / wo;
}

// The converter's start, with the map words as the time and without them right
// after. A first start gets fresh homes every time, a later one the homes of an
// earlier start.
void BM_ConverterStart(benchmark::State& state, bool first) {
    auto with = std::make_unique<QTemporaryDir>();
    auto without = std::make_unique<QTemporaryDir>();
    bool ok = first || (startInChild(with->path(), MapWords::Install) > 0 &&
                        startInChild(without->path(), MapWords::Skip) > 0);
    double withTotal = 0, withoutTotal = 0;
    std::vector<double> withTimes, withoutTimes;
    for (auto _ : state) {
        const double w = startInChild(with->path(), MapWords::Install);
        const double wo = startInChild(without->path(), MapWords::Skip);
        ok = ok && w > 0 && wo > 0;
        state.SetIterationTime(std::max(w, 0.0));
        withTotal += w;
        withoutTotal += wo;
        withTimes.push_back(w);
        withoutTimes.push_back(wo);
        if (first) {
            with = std::make_unique<QTemporaryDir>();
            without = std::make_unique<QTemporaryDir>();
        }
    }
    if (!ok) state.SkipWithError("the converter did not start right");
    setWithoutCounters(state, withTotal, withoutTotal);
    setBestCounters(state, withTimes, withoutTimes);
}
BENCHMARK_CAPTURE(BM_ConverterStart, first, true)->UseManualTime()->Iterations(40);
BENCHMARK_CAPTURE(BM_ConverterStart, later, false)->UseManualTime()->Iterations(40);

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

// A sentence of map words converted with the dictionary in place, and right after
// each, with the file moved aside: what reading the file at every conversion
// costs (the words Anthy has looked up stay with the process either way).
void BM_Convert(benchmark::State& state) {
    static QTemporaryDir home;
    AnthyConverter conv(home.path());
    if (!conv.ok() || AnthyConverter::startedHome().isEmpty()) {
        state.SkipWithError("Anthy did not start");
        return;
    }
    const QString path = MapDictionary::installedPath(AnthyConverter::startedHome());
    const QString aside = path + QStringLiteral(".aside");
    const QString keys =
        KeyboardLayout::romajiFor(QStringLiteral("えきまえのはなやにこうえんがある"));
    KanjiInput in(&conv);
    const auto convert = [&] {
        in.feed(keys);
        in.convert();
        benchmark::DoNotOptimize(in.preedit());
        in.clear();
    };
    double withoutTotal = 0;
    const double mean = timeManually(state, convert, [&] {
        QFile::rename(path, aside);
        const auto start = Clock::now();
        convert();
        withoutTotal += secondsSince(start);
        QFile::rename(aside, path);
    });
    setWithoutCounters(state, mean * double(state.iterations()), withoutTotal);
}
BENCHMARK(BM_Convert)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--start") == 0)
        return startOnce(QString::fromLocal8Bit(argv[2]),
                         std::strcmp(argv[3], "install") == 0 ? MapWords::Install : MapWords::Skip);
    return runBenchmarks<QCoreApplication>(argc, argv);
}
