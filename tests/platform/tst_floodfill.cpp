// The flood fill against a plain breadth-first fill over random scenes: lines of
// every slope and width, circles and arcs as borders, other colours (the fill
// colour among them) inside, seeds anywhere. Any pixel of difference fails.
// Both builds of the fill's scans run the same scenes: the portable one and,
// where the processor has it, the AVX2 one.
#include <QtTest>

#include "platform/Surface.h"
#include "platform/SurfaceFloodFill.h"

#include <QRandomGenerator>
#include <utility>
#include <vector>

Q_DECLARE_METATYPE(surfacefloodfill::ScanPath)

class TestFloodFill : public QObject {
    Q_OBJECT
private slots:
    void sameAsPlainFill_data();
    void sameAsPlainFill();
};

namespace {

constexpr QRgb kBorder = 0x000000;

// Every pixel 4-connected to the seed without a border-coloured pixel becomes
// the fill colour: the definition, one pixel at a time.
QImage plainFill(QImage img, QPoint seed, QRgb border, QRgb fill) {
    const int W = img.width(), H = img.height();
    auto colour = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFF; };
    if (!img.rect().contains(seed) || colour(seed.x(), seed.y()) == border) return img;
    std::vector<char> seen(size_t(W) * size_t(H), 0);
    std::vector<QPoint> todo{seed};
    seen[size_t(seed.y()) * W + seed.x()] = 1;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        img.setPixel(p, fill | 0xFF000000u);
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!img.rect().contains(q)) continue;
            char& s = seen[size_t(q.y()) * W + q.x()];
            if (s || colour(q.x(), q.y()) == border) continue;
            s = 1;
            todo.push_back(q);
        }
    }
    return img;
}

// A scene of borders and colour patches drawn with the surface itself.
void drawScene(Surface& s, QRandomGenerator& rnd, QRgb fill) {
    const int W = s.width(), H = s.height();
    auto at = [&] { return QPointF(rnd.bounded(-20, W + 20), rnd.bounded(-20, H + 20)); };
    // Patches of other colours, the fill colour among them: the fill passes through.
    const QRgb patches[] = {0xFF0000, 0x00FF00, fill, 0x808080};
    for (int i = 0; i < 6; ++i) {
        s.penWidth = 1;
        s.filledBox(at(), at(), patches[rnd.bounded(4)]);
    }
    const int borders = rnd.bounded(3, 14);
    for (int i = 0; i < borders; ++i) {
        s.penWidth = rnd.bounded(1, 5);
        s.penStyle = rnd.bounded(4) == 0 ? Surface::PenDot : Surface::PenSolid;
        s.penColor = kBorder;
        s.fillStyle = Surface::FillTransparent;
        switch (rnd.bounded(3)) {
        case 0:
            s.line(at(), at());
            break;
        case 1:
            s.circle(at(), rnd.bounded(5, 120));
            break;
        default:
            s.arc(at(), rnd.bounded(5, 150), rnd.bounded(5, 150), rnd.bounded(7.0),
                  rnd.bounded(7.0) + 1);
            break;
        }
    }
    // Single border pixels, which a block-wise search must not step over.
    for (int i = 0; i < 40; ++i)
        s.setPixel(rnd.bounded(W), rnd.bounded(H), kBorder);
}

} // namespace

void TestFloodFill::sameAsPlainFill_data() {
    using surfacefloodfill::ScanPath;
    QTest::addColumn<ScanPath>("path");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QSize>("size");
    // Odd sizes leave a tail after the last whole block of every row.
    const QSize sizes[] = {QSize(97, 83), QSize(301, 203), QSize(16, 40),
                           QSize(1, 50),  QSize(640, 480), QSize(7, 30)};
    for (const auto& [path, name] :
         {std::pair{ScanPath::Portable, "portable"}, std::pair{ScanPath::Avx2, "avx2"}})
        for (quint32 seed = 1; seed <= 60; ++seed) {
            const QSize size = sizes[seed % 6];
            QTest::addRow("%s, seed %u, %dx%d", name, seed, size.width(), size.height())
                << path << seed << size;
        }
}

void TestFloodFill::sameAsPlainFill() {
    QFETCH(surfacefloodfill::ScanPath, path);
    QFETCH(quint32, seed);
    QFETCH(QSize, size);
    if (!surfacefloodfill::use(path)) QSKIP("this processor lacks the path");
    QRandomGenerator rnd(seed);
    const QRgb fill = rnd.bounded(2) ? 0xFFFF00 : 0xFF0000;
    Surface s(size.width(), size.height());
    drawScene(s, rnd, fill);
    // Several fills on the same map, each over the result of the one before.
    for (int i = 0; i < 4; ++i) {
        const QPoint at(rnd.bounded(size.width()), rnd.bounded(size.height()));
        const QRgb colour = i % 2 ? fill : 0x00FFFF;
        const QImage expected = plainFill(s.image(), at, kBorder, colour);
        s.fillColor = colour;
        s.takeDirty();
        s.floodFill(at, kBorder);
        QCOMPARE(s.image(), expected);
        // The fill's own marks (alpha 0 while it runs) are all gone.
        for (int y = 0; y < size.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(s.image().constScanLine(y));
            for (int x = 0; x < size.width(); ++x)
                QVERIFY2(qAlpha(row[x]) == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestFloodFill)
#include "tst_floodfill.moc"
