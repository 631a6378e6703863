// The flood fill bounded by a colour: a scanline fill whose span searches test
// blocks of pixels at a time: in the portable path as plain loops the compiler
// turns into vector code, in the AVX2 path eight pixels per instruction.
#include "platform/SurfaceFloodFill.h"

#include "platform/Surface.h"
#include "platform/SurfacePaint.h"

#include <algorithm>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

using namespace surfacepaint;
using surfacefloodfill::ScanPath;

namespace {

// Pixels are tested in blocks of this many: a block with no stop in it is passed
// (or filled) whole; the block holding a stop is finished pixel by pixel.
constexpr int kBlock = 16;

// A pixel that stops the fill (1) or that it may take (0): one taken in this pass
// (alpha 0: no separate visited map is needed) or one of the border colour. Kept
// as integer arithmetic without branches, so a block of tests becomes vector code.
struct Stop {
    QRgb border;
    quint32 operator()(QRgb v) const {
        return quint32(v < 0x01000000u) | quint32((v & 0xFFFFFFu) == border);
    }
};

// The pixel-by-pixel ends of the three scans below, shared by both paths.
int markRightTail(QRgb* row, int x, int end, Stop stop, QRgb mark) {
    for (; x < end && !stop(row[x]); ++x)
        row[x] = mark;
    return x;
}

int markLeftTail(QRgb* row, int x, Stop stop, QRgb mark) {
    for (; x > 0 && !stop(row[x - 1]); --x)
        row[x - 1] = mark;
    return x;
}

int findFillableTail(const QRgb* row, int x, int end, Stop stop) {
    for (; x < end && stop(row[x]); ++x) {
    }
    return x;
}

// Marks the run of fillable pixels from x on (at most up to end) and returns
// where it stops. Each block is tested first and then written whole.
int markRight(QRgb* row, int x, int end, Stop stop, QRgb mark) {
    for (; x + kBlock <= end; x += kBlock) {
        quint32 any = 0;
        for (int k = 0; k < kBlock; ++k)
            any |= stop(row[x + k]);
        if (any) break;
        for (int k = 0; k < kBlock; ++k)
            row[x + k] = mark;
    }
    return markRightTail(row, x, end, stop, mark);
}

// Marks the run of fillable pixels that ends just left of x and returns its first pixel.
int markLeft(QRgb* row, int x, Stop stop, QRgb mark) {
    for (; x - kBlock >= 0; x -= kBlock) {
        quint32 any = 0;
        for (int k = 1; k <= kBlock; ++k)
            any |= stop(row[x - k]);
        if (any) break;
        for (int k = 1; k <= kBlock; ++k)
            row[x - k] = mark;
    }
    return markLeftTail(row, x, stop, mark);
}

// The first fillable pixel in [x, end), or end.
int findFillable(const QRgb* row, int x, int end, Stop stop) {
    for (; x + kBlock <= end; x += kBlock) {
        quint32 all = 1;
        for (int k = 0; k < kBlock; ++k)
            all &= stop(row[x + k]);
        if (!all) break;
    }
    return findFillableTail(row, x, end, stop);
}

void fillRun(QRgb* from, QRgb* to, QRgb colour) {
    std::fill(from, to, colour);
}

// The scans one fill runs, chosen once per fill.
struct Scans {
    int (*markRight)(QRgb*, int, int, Stop, QRgb);
    int (*markLeft)(QRgb*, int, Stop, QRgb);
    int (*findFillable)(const QRgb*, int, int, Stop);
    void (*fillRun)(QRgb*, QRgb*, QRgb);
};

constexpr Scans kPortable{markRight, markLeft, findFillable, fillRun};

#if defined(__x86_64__) || defined(__i386__)
#define POTEMACHI_FILL_AVX2 1

// The same scans eight pixels at a time. A block holding a stop is left to the
// pixel-by-pixel end, as in the portable path.
#define AVX2 __attribute__((target("avx2")))

struct StopVector {
    __m256i alpha = _mm256_set1_epi32(int(0xFF000000u));
    __m256i rgb = _mm256_set1_epi32(0xFFFFFF);
    __m256i border;
    AVX2 explicit StopVector(Stop s) : border(_mm256_set1_epi32(int(s.border))) {}
    // All ones in the lanes that stop the fill.
    AVX2 __m256i operator()(const QRgb* p) const {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        return _mm256_or_si256(
            _mm256_cmpeq_epi32(_mm256_and_si256(v, alpha), _mm256_setzero_si256()),
            _mm256_cmpeq_epi32(_mm256_and_si256(v, rgb), border));
    }
};

AVX2 int markRightAvx2(QRgb* row, int x, int end, Stop stop, QRgb mark) {
    const StopVector stops(stop);
    const __m256i marks = _mm256_set1_epi32(int(mark));
    for (; x + 8 <= end; x += 8) {
        const __m256i s = stops(row + x);
        if (!_mm256_testz_si256(s, s)) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), marks);
    }
    return markRightTail(row, x, end, stop, mark);
}

AVX2 int markLeftAvx2(QRgb* row, int x, Stop stop, QRgb mark) {
    const StopVector stops(stop);
    const __m256i marks = _mm256_set1_epi32(int(mark));
    for (; x - 8 >= 0; x -= 8) {
        const __m256i s = stops(row + x - 8);
        if (!_mm256_testz_si256(s, s)) break;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x - 8), marks);
    }
    return markLeftTail(row, x, stop, mark);
}

AVX2 int findFillableAvx2(const QRgb* row, int x, int end, Stop stop) {
    const StopVector stops(stop);
    const __m256i ones = _mm256_set1_epi32(-1);
    for (; x + 8 <= end; x += 8) {
        // testc: every lane of the stop mask is set.
        if (!_mm256_testc_si256(stops(row + x), ones)) break;
    }
    return findFillableTail(row, x, end, stop);
}

AVX2 void fillRunAvx2(QRgb* from, QRgb* to, QRgb colour) {
    const __m256i c = _mm256_set1_epi32(int(colour));
    for (; to - from >= 8; from += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(from), c);
    for (; from < to; ++from)
        *from = colour;
}

#undef AVX2

constexpr Scans kAvx2{markRightAvx2, markLeftAvx2, findFillableAvx2, fillRunAvx2};

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

ScanPath& chosenPath() {
    static ScanPath path =
        surfacefloodfill::available(ScanPath::Avx2) ? ScanPath::Avx2 : ScanPath::Portable;
    return path;
}

const Scans& scans() {
#ifdef POTEMACHI_FILL_AVX2
    if (chosenPath() == ScanPath::Avx2) return kAvx2;
#endif
    return kPortable;
}

} // namespace

namespace surfacefloodfill {

bool available(ScanPath path) {
#ifdef POTEMACHI_FILL_AVX2
    if (path == ScanPath::Avx2) return hasAvx2();
#endif
    return path == ScanPath::Portable;
}

bool use(ScanPath path) {
    if (!available(path)) return false;
    chosenPath() = path;
    return true;
}

ScanPath current() {
    return chosenPath();
}

} // namespace surfacefloodfill

void Surface::floodFill(QPoint seed, QRgb border) {
    const Scans& scan = scans();
    const int W = img_.width(), H = img_.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= W || seed.y() >= H) return;
    const Stop stop{border & 0xFFFFFF};
    auto* base = reinterpret_cast<QRgb*>(img_.bits());
    const qsizetype stride = img_.bytesPerLine() / 4;
    if (stop(base[seed.y() * stride + seed.x()])) return;
    const QRgb mark = fillColor & 0xFFFFFF;

    // A stretch [x1, x2] of row y next to a run just filled on row y - dy: every
    // fillable run touching it is filled and its neighbours are searched in turn.
    // Towards the row it came from, only the parts beyond [x1, x2] need a look.
    struct Stretch {
        int x1, x2, y, dy;
    };
    struct Run {
        int x1, x2, y;
    };
    std::vector<Stretch> todo;
    std::vector<Run> runs; // every filled run, made opaque again at the end
    todo.reserve(256);
    runs.reserve(size_t(H));
    todo.push_back({seed.x(), seed.x(), seed.y(), 1});
    todo.push_back({seed.x(), seed.x(), seed.y() - 1, -1});
    int minX = seed.x(), maxX = seed.x(), minY = seed.y(), maxY = seed.y();
    while (!todo.empty()) {
        const Stretch s = todo.back();
        todo.pop_back();
        if (s.y < 0 || s.y >= H) continue;
        QRgb* row = base + s.y * stride;
        int x = s.x1;
        int left;
        if (!stop(row[x])) {
            left = scan.markLeft(row, x, stop, mark);
            if (left < s.x1) todo.push_back({left, s.x1 - 1, s.y - s.dy, -s.dy});
        } else {
            x = scan.findFillable(row, x + 1, s.x2 + 1, stop);
            if (x > s.x2) continue;
            left = x;
        }
        for (;;) {
            const int right = scan.markRight(row, x, W, stop, mark); // one past the run
            runs.push_back({left, right - 1, s.y});
            minX = std::min(minX, left);
            maxX = std::max(maxX, right - 1);
            minY = std::min(minY, s.y);
            maxY = std::max(maxY, s.y);
            todo.push_back({left, right - 1, s.y + s.dy, s.dy});
            if (right - 1 > s.x2) todo.push_back({s.x2 + 1, right - 1, s.y - s.dy, -s.dy});
            if (right + 1 > s.x2) break;
            x = scan.findFillable(row, right + 1, s.x2 + 1, stop);
            if (x > s.x2) break;
            left = x;
        }
    }
    const QRgb filled = mark | kOpaque;
    for (const Run& r : runs) {
        QRgb* row = base + r.y * stride;
        scan.fillRun(row + r.x1, row + r.x2 + 1, filled);
    }
    touch(QRect(QPoint(minX, minY), QPoint(maxX, maxY)));
}
