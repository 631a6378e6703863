// Opening hostile and heavy files as the map, against opening a plain 1500 x 900
// BMP the same way (the dialog, the read on the worker, the picture placed): every
// crafted metafile, the 8192 x 8192 run-length BMP and the JPEG scan bombs. The
// counter "x_open1500" is the mean time of one open over that of the 1500 x 900 BMP;
// "peak_MB" is how much the process's peak resident memory grows while one open runs
// (measured in a fresh copy of the program, so every open starts alike) and
// "x_peak1500" that growth over the 1500 x 900 BMP's.
#include "BenchSupport.h"

#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "platform/PictureFile.h"
#include "support/HostileFiles.h"
#include "support/ScriptedServices.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <QProcess>
#include <cstdio>

namespace {

struct Opener {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor editor{services};
    MapFiles files{editor};

    Opener() {
        services.folder = dir.path();
        editor.startValues();
    }
    QString write(const QString& name, const QByteArray& bytes) const {
        return hostilefiles::write(dir.path(), name, bytes);
    }
    void open(const QString& path) {
        services.fileAnswers.push_back(path);
        services.messageAnswers.push_back(Services::Answer::Yes);
        files.yomikomu();
        files.load().wait();
    }
};

struct Case {
    QString name;
    QString file;
};

Opener& opener() {
    static Opener o;
    return o;
}

// The files, written once: the yardstick first.
const QList<Case>& cases() {
    static const QList<Case> list = [] {
        QList<Case> c;
        QImage plain(1500, 900, QImage::Format_RGB32);
        for (int y = 0; y < 900; ++y)
            for (int x = 0; x < 1500; ++x)
                plain.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
        c << Case{QStringLiteral("1500 x 900 BMP"),
                  opener().write(QStringLiteral("plain.bmp"), picturefile::bmpBytes(plain))};
        c << Case{
            QStringLiteral("8192 x 8192 run-length BMP"),
            opener().write(QStringLiteral("big.bmp"), hostilefiles::rleBmp(QSize(8192, 8192)))};
        int n = 0;
        for (const auto& m : hostilefiles::metafiles())
            c << Case{m.name, opener().write(QStringLiteral("m%1.wmf").arg(n++), m.bytes)};
        c << Case{QStringLiteral("JPEG scan bomb 5784 wide, 10000 scans"),
                  opener().write(QStringLiteral("bomb.jpg"),
                                 hostilefiles::jpegScanBomb(5784, 64, 10000))};
        return c;
    }();
    return list;
}

double statusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// How far the peak resident memory rises while one open runs: in a fresh copy of
// this program, so that no memory an earlier open left behind is reused.
double peakGrowthMb(const QString& file) {
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("POTEMACHI_PEAK_OF"), file);
    copy.setProcessEnvironment(env);
    copy.start(QCoreApplication::applicationFilePath(), {});
    if (!copy.waitForFinished(120'000)) return -1;
    return copy.readAllStandardOutput().trimmed().toDouble();
}

// The copy: opens the file once and prints the growth in MB.
int reportPeak(const QString& file) {
    Opener fresh;
    const double before = statusMb("VmRSS:");
    fresh.open(file);
    std::printf("%.1f\n", statusMb("VmHWM:") - before);
    return 0;
}

double plainSeconds = 0;
double plainPeak = 0;

void BM_Open(benchmark::State& state) {
    const Case& c = cases()[state.range(0)];
    state.SetLabel(c.name.toStdString());
    const double mean = timeManually(
        state, [&] { opener().open(c.file); }, [] {});
    if (state.range(0) == 0) plainSeconds = mean;
    const double peak = peakGrowthMb(c.file);
    if (state.range(0) == 0) plainPeak = peak;
    state.counters["peak_MB"] = peak;
    if (plainSeconds > 0) state.counters["x_open1500"] = mean / plainSeconds;
    if (plainPeak > 0) state.counters["x_peak1500"] = peak / plainPeak;
}
BENCHMARK(BM_Open)->DenseRange(0, 11)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString peakOf = qEnvironmentVariable("POTEMACHI_PEAK_OF");
    if (!peakOf.isEmpty()) return reportPeak(peakOf);
    memcpyBaselineSeconds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
