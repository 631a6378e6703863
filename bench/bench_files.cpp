// Opening and saving a 1500 x 900 map, against reading and writing the same bytes
// with plain file I/O (each write flushed to disk, as a save is): the counter
// "x_plain_io" is the mean time of one call over the median plain-I/O time.
#include "BenchSupport.h"

#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "platform/PictureFile.h"
#include "support/ScriptedServices.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int W = 1500, H = 900;

struct Files {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor editor{services};
    MapFiles files{editor};
    QString map = dir.filePath(QStringLiteral("map.bmp"));
    QString copy = dir.filePath(QStringLiteral("copy.bmp"));
    QByteArray bytes;
    Files() {
        services.folder = dir.path();
        editor.startValues();
        QImage img(W, H, QImage::Format_RGB32);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
        picturefile::saveBmp(img, map);
        QFile f(map);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
        // The canvas takes the map's size once, so every open is the same open.
        services.fileAnswers.push_back(map);
        services.messageAnswers.push_back(Services::Answer::Yes);
        files.yomikomu();
        files.load().wait();
    }
    QByteArray plainRead() const {
        QFile f(map);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void plainWrite(bool sync) const {
        const int fd =
            ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0) break;
            done += n;
        }
        if (sync) ::fsync(fd);
        ::close(fd);
    }
    void open() {
        services.fileAnswers.push_back(map);
        files.yomikomu();
        files.load().wait();
    }
    void save() {
        services.fileAnswers.push_back(copy);
        files.hozon();
    }
};

Files& files() {
    static Files f;
    return f;
}

// The median of many plain reads plus flushed writes of the map's bytes (disk
// flushes vary too much for the best one to be a fair yardstick).
double plainSeconds() {
    static const double median = [] {
        std::vector<double> t;
        for (int i = 0; i < 31; ++i) {
            const auto s = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(files().plainRead());
            files().plainWrite(true);
            t.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - s).count());
        }
        std::nth_element(t.begin(), t.begin() + 15, t.end());
        return t[15];
    }();
    return median;
}

template <typename Fn> void timeAgainstPlain(benchmark::State& state, Fn&& fn) {
    const double mean = timeManually(state, std::forward<Fn>(fn), [] {});
    if (state.iterations() > 0) {
        state.counters["x_plain_io"] = mean / plainSeconds();
        state.counters["x_memcpy"] = mean / memcpyBaselineSeconds();
    }
}

void BM_PlainReadWrite(benchmark::State& state) {
    timeAgainstPlain(state, [] {
        benchmark::DoNotOptimize(files().plainRead());
        files().plainWrite(true);
    });
}
BENCHMARK(BM_PlainReadWrite)->UseManualTime();

void BM_PlainReadWriteNoFlush(benchmark::State& state) {
    timeAgainstPlain(state, [] {
        benchmark::DoNotOptimize(files().plainRead());
        files().plainWrite(false);
    });
}
BENCHMARK(BM_PlainReadWriteNoFlush)->UseManualTime();

void BM_OpenMap(benchmark::State& state) {
    timeAgainstPlain(state, [] { files().open(); });
}
BENCHMARK(BM_OpenMap)->UseManualTime();

void BM_SaveMap(benchmark::State& state) {
    timeAgainstPlain(state, [] { files().save(); });
}
BENCHMARK(BM_SaveMap)->UseManualTime();

// Open and save together, the pair the target is set for.
void BM_OpenAndSaveMap(benchmark::State& state) {
    timeAgainstPlain(state, [] {
        files().open();
        files().save();
    });
}
BENCHMARK(BM_OpenAndSaveMap)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QGuiApplication)
