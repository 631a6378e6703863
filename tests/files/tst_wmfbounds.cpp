// The metafile player held to bounds: crafted files whose single records once took
// minutes finish within seconds with a picture; the budget, the deadline and the
// stop each end the work; only the part the canvas holds is drawn; a file with
// neither frame nor window extent is sized by what it draws; and a picture played on
// a worker thread is the one played on the event thread.
#include "files/WmfBudget.h"
#include "files/WmfPlayer.h"
#include "platform/LoadStop.h"
#include "platform/PictureLimits.h"
#include "support/HostileFiles.h"
#include "support/TestBasics.h"
#include "support/WmfWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <thread>

namespace {

constexpr QRgb white = 0xFFFFFFFF, red = 0xFFFF0000, black = 0xFF000000;

QRect ink(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (row[x] != white) box |= QRect(x, y, 1, 1);
    }
    return box;
}

WmfLimits programLimits() {
    WmfLimits limits;
    limits.drawn = picturelimits::kMaxCanvas;
    return limits;
}

QList<QPoint> pointsOf(const QPainterPath& path) {
    QList<QPoint> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out << QPointF(path.elementAt(i)).toPoint();
    return out;
}

} // namespace

Q_DECLARE_METATYPE(WmfLimits)

class TestWmfBounds : public QObject {
    Q_OBJECT
private slots:
    void hostileFilesFinish_data();
    void hostileFilesFinish();
    void playStopsWithWhatWasDrawn_data();
    void playStopsWithWhatWasDrawn();
    void stopRequestedGivesNothing();
    void everyNthKeepsEnds();
    void onlyTheCanvasPartIsDrawn();
    void sizedByWhatItDraws_data();
    void sizedByWhatItDraws();
    void workerPlaysTheSamePicture();
};

// Each once froze the window for a minute or more.
void TestWmfBounds::hostileFilesFinish_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    for (const auto& c : hostilefiles::metafiles()) {
        const QSize size = c.name.startsWith(QStringLiteral("8000"))     ? QSize(8000, 8000)
                           : c.name.startsWith(QStringLiteral("region")) ? QSize(1024, 4096)
                                                                         : QSize(1000, 1000);
        QTest::newRow(qPrintable(c.name)) << c.bytes << size;
    }
}

void TestWmfBounds::hostileFilesFinish() {
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QElapsedTimer t;
    t.start();
    const auto p = playWmfPicture(file, 96, programLimits());
    // The deadline is four seconds; a record cannot run far past it.
    QVERIFY2(t.elapsed() < 10'000, qPrintable(QString::number(t.elapsed())));
    QVERIFY(p);
    QCOMPARE(p->size, size);
    QCOMPARE(p->image.size(), size.boundedTo(picturelimits::kMaxCanvas));
    // Drawn, if simplified: never skipped whole.
    QVERIFY(!ink(p->image).isEmpty());
}

void TestWmfBounds::playStopsWithWhatWasDrawn_data() {
    QTest::addColumn<WmfLimits>("limits");
    QTest::addColumn<int>("drawn"); // pixels of the ten drawn before the play stops
    WmfLimits few;
    few.maxRecords = 5; // the window extent and four pixels
    QTest::newRow("record limit") << few << 4;
    WmfLimits noTime;
    noTime.maxMilliseconds = -1;
    QTest::newRow("deadline passed") << noTime << 0;
    WmfLimits noWork;
    noWork.budget = 0;
    QTest::newRow("no budget: every record skipped") << noWork << 0;
    QTest::newRow("the usual limits") << WmfLimits() << 10;
}

void TestWmfBounds::playStopsWithWhatWasDrawn() {
    QFETCH(WmfLimits, limits);
    QFETCH(int, drawn);
    WmfWriter m;
    m.setWindowExt(20, 20);
    for (int i = 0; i < 10; ++i)
        m.setPixel(i, i, red);
    const auto img = playWmf(m.bytes(), 96, limits);
    QVERIFY(img);
    QCOMPARE(img->size(), QSize(20, 20));
    QCOMPARE(countPixels(*img, 0xFF0000), drawn);
    for (int i = 0; i < drawn; ++i)
        QCOMPARE(img->pixel(i, i), red);
}

void TestWmfBounds::stopRequestedGivesNothing() {
    LoadStop stop;
    stop.request();
    WmfLimits limits;
    limits.stop = &stop;
    QVERIFY(!playWmf(hostilefiles::metafile(QStringLiteral("2000 text records with zero spacing")),
                     96, limits));
}

// Simplified: a long part keeps every n-th point and its ends, short parts are kept
// whole, every n-th of them.
void TestWmfBounds::everyNthKeepsEnds() {
    QPainterPath path(QPointF(0, 0));
    for (int i = 1; i < 10; ++i)
        path.lineTo(i, 0);
    for (int y : {5, 10, 15}) {
        path.moveTo(0, y);
        path.lineTo(1, y);
        path.lineTo(2, y + 1);
    }
    QCOMPARE(pointsOf(WmfBudget::everyNth(path, 3)),
             (QList<QPoint>{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {0, 15}, {1, 15}, {2, 16}}));
    QPainterPath curved;
    curved.addEllipse(0, 0, 10, 10);
    QVERIFY(WmfBudget::everyNth(curved, 2).isEmpty());
}

// A picture larger than the canvas: only the part the canvas holds is allocated and
// drawn; the whole size is still reported.
void TestWmfBounds::onlyTheCanvasPartIsDrawn() {
    WmfWriter m;
    m.placeable({0, 0, 8000, 6000}, 96);
    m.createBrush(0, 0xFF0000).selectObject(0).createPen(5, 0, 0).selectObject(1);
    m.rectangle({0, 0, 8000, 6000});
    const auto p = playWmfPicture(m.bytes(), 96, programLimits());
    QVERIFY(p);
    QCOMPARE(p->size, QSize(8000, 6000));
    QCOMPARE(p->image.size(), QSize(4096, 4096));
    QCOMPARE(countPixels(p->image, 0xFF0000), 4096 * 4096);
}

// Neither a frame nor a window extent: the picture is the bounds of what the records
// draw, text included, as other players show such files.
void TestWmfBounds::sizedByWhatItDraws_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QRect>("frame"); // the same drawing framed by a window extent
    WmfWriter shapes;
    shapes.createBrush(0, 0xFF0000).selectObject(0).createPen(5, 0, 0).selectObject(1);
    shapes.rectangle({100, 50, 200, 100});
    shapes.setPixel(250, 120, 0x000000);
    QTest::newRow("a rectangle and a pixel") << shapes.bytes() << QRect(100, 50, 200, 100);
    WmfWriter lines;
    lines.createFont(-24, 0, 0, "Arial").selectObject(0).setBkMode(1);
    lines.textOut(30, 40, "Metafile lines of text");
    lines.textOut(30, 80, "made by another program");
    QTest::newRow("lines of text") << lines.bytes() << QRect();
}

void TestWmfBounds::sizedByWhatItDraws() {
    QFETCH(QByteArray, file);
    QFETCH(QRect, frame);
    const auto img = playWmf(file);
    QVERIFY(img);
    const QRect drawn = ink(*img);
    QVERIFY(!drawn.isEmpty());
    if (frame.isValid()) {
        // Nothing around the shapes: the picture is exactly what they cover.
        QCOMPARE(img->size(), frame.size());
        QCOMPARE(img->pixel(0, 0), red);
        QCOMPARE(img->pixel(150, 70), black);
        return;
    }
    // The text stands whole inside, its ink close to every edge.
    QVERIFY2(drawn.left() <= 4 && drawn.top() <= 8 && drawn.right() >= img->width() - 4 &&
                 drawn.bottom() >= img->height() - 10,
             qPrintable(QStringLiteral("%1x%2, ink %3,%4 %5x%6")
                            .arg(img->width())
                            .arg(img->height())
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())));
    QVERIFY(img->width() > 150 && img->height() > 50);
}

// Fonts and painting are used from the worker that reads the file: the picture is
// the same as on the event thread.
void TestWmfBounds::workerPlaysTheSamePicture() {
    QFile f(qEnvironmentVariable("SHARED_TESTDATA") + QStringLiteral("/wmf/Eg.wmf"));
    QVERIFY2(f.open(QIODevice::ReadOnly), "the shared test pictures are required");
    const QByteArray bytes = f.readAll();
    const auto here = playWmf(bytes);
    std::optional<QImage> there;
    std::thread worker([&] { there = playWmf(bytes); });
    worker.join();
    QVERIFY(here && there);
    QCOMPARE(*there, *here);
}

QTEST_MAIN(TestWmfBounds)
#include "tst_wmfbounds.moc"
