// Peak resident memory of the whole editor (the main window, Qt, the fonts) on a
// 1500 x 900 map after six strokes, so every slot of the undo ring holds its own
// copy of the map. Prints the figure next to the canvas size; run on demand:
//   build/bench/memory_peak [width height]
#include "BenchWindow.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace {

// VmHWM: the most this process has ever had resident, in MB.
double peakResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = argc > 2 ? atoi(argv[1]) : 1500;
    const int height = argc > 2 ? atoi(argv[2]) : 900;
    const double atStart = peakResidentMb();

    BenchWindow b(width, height);
    const double withMap = peakResidentMb();
    // Six free-line strokes across the whole map: one undo slot each.
    for (int s = 0; s < 6; ++s) {
        // The pointer comes to the start first, as a hand would: pressed where the last
        // stroke ended, by the right edge, the press would drag the edge instead.
        b.send(QEvent::MouseMove, QPointF(5, 5 + 20 * s), Qt::NoButton, Qt::NoButton);
        b.send(QEvent::MouseButtonPress, QPointF(5, 5 + 20 * s), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 40; ++i)
            b.send(QEvent::MouseMove, QPointF(5 + (width - 10) * i / 40.0, 5 + 20 * s + (height - 150) * i / 40.0),
                   Qt::NoButton, Qt::LeftButton);
        b.send(QEvent::MouseButtonRelease, QPointF(width - 5, height - 145 + 20 * s), Qt::LeftButton,
               Qt::NoButton);
    }
    const double full = peakResidentMb();
    const QSize canvas = canvasOf(b.w->editor()).picmain().size();
    if (canvas != QSize(width, height))
        std::fprintf(stderr, "the strokes changed the canvas to %d x %d\n", canvas.width(),
                     canvas.height());
    std::printf("canvas %d x %d: peak resident %.1f MB with the undo ring full "
                "(Qt started %.1f MB, window and map %.1f MB); target below 100 MB\n",
                width, height, full, atStart, withMap);
    return 0;
}
