// The selection clipboard on a 1500 x 900 map: pasting a 1500 x 900 picture
// from the clipboard (into the paste buffer and onto the map, with the backup),
// and one move of that picture being dragged into place.
#include "BenchSupport.h"
#include "BenchWindow.h"

#include "editor/MapClipboard.h"

#include <QApplication>

namespace {

constexpr int W = 1500, H = 900;

QImage photo() {
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 90));
    return img;
}

void BM_Paste1500x900(benchmark::State& state) {
    BenchWindow win(W, H);
    win.services.clipboard = photo();
    MapClipboard clip(win.w->editor());
    timeAgainstMemcpy(state, [&] { clip.paste(); });
}
BENCHMARK(BM_Paste1500x900)->UseManualTime();

void BM_PastedPictureDragMove(benchmark::State& state) {
    BenchWindow win(W, H);
    win.services.clipboard = photo();
    MapClipboard(win.w->editor()).paste();
    win.send(QEvent::MouseButtonPress, QPointF(700, 400), Qt::LeftButton, Qt::LeftButton);
    int i = 0;
    timeAgainstMemcpy(state, [&] {
        // Back and forth by a few pixels, so the pointer never leaves the frame.
        ++i;
        const double d = (i % 2) ? 3 : -3;
        win.send(QEvent::MouseMove, QPointF(700 + d, 400 + d), Qt::NoButton, Qt::LeftButton);
    });
    win.send(QEvent::MouseButtonRelease, QPointF(700, 400), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_PastedPictureDragMove)->UseManualTime();

} // namespace

POTEMACHI_BENCH_MAIN(QApplication)
