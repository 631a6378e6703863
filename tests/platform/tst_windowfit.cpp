// Where a window goes on the screen: its designed size where the frame fits in
// the screen's free part, else the largest size that does, and never a frame
// above or beside the free part (the faults: a menu bar off the top of the
// screen, a bottom row cut off below a panel). A layout's uniform scale.
#include "platform/WindowFit.h"

#include <QtTest>

using windowfit::Placement;

class TestWindowFit : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void keepInside_data();
    void keepInside();
    void scaleToFit_data();
    void scaleToFit();
    void designScale();
};

void TestWindowFit::place_data() {
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("placement");
    QTest::addColumn<QRect>("client");
    const int centred = int(Placement::Centred), top = int(Placement::TopCentred);
    // The main window: 792 x 554 under a menu bar of 23.
    const QSize main(792, 577);
    QTest::newRow("fits, centred") << main << QMargins(2, 22, 2, 2) << QRect(0, 0, 1920, 1040)
                                   << centred << QRect(564, 241, 792, 577);
    // 1920 x 1080 at 2x is 960 x 540, less a panel of 12 along the bottom.
    QTest::newRow("2x on 1920x1080, too high")
        << main << QMargins(1, 12, 1, 3) << QRect(0, 0, 960, 528) << centred
        << QRect(84, 12, 792, 513);
    // 1366 x 768 at 1.25x is 1093 x 614, less a panel of 24.
    QTest::newRow("1.25x on 1366x768 under a panel")
        << main << QMargins(2, 24, 2, 2) << QRect(0, 0, 1093, 590) << centred
        << QRect(150, 24, 792, 564);
    QTest::newRow("panel along the top")
        << main << QMargins() << QRect(0, 32, 1366, 736) << centred << QRect(287, 111, 792, 577);
    QTest::newRow("2x on 1366x768, too wide and high")
        << main << QMargins(1, 12, 1, 1) << QRect(0, 0, 683, 372) << centred
        << QRect(1, 12, 681, 359);
    QTest::newRow("second screen")
        << QSize(410, 400) << QMargins(1, 20, 1, 1) << QRect(1920, 0, 1366, 728) << centred
        << QRect(2398, 173, 410, 400);
    QTest::newRow("top centred") << QSize(115, 270) << QMargins(1, 20, 1, 1)
                                 << QRect(0, 0, 1024, 768) << top << QRect(454, 20, 115, 270);
    QTest::newRow("top centred under a panel")
        << QSize(115, 270) << QMargins(1, 20, 1, 1) << QRect(0, 27, 1024, 741) << top
        << QRect(454, 47, 115, 270);
    // Nothing fits: the title bar's corner stays on the screen, the window keeps a pixel.
    QTest::newRow("screen smaller than the frame")
        << main << QMargins(5, 30, 5, 5) << QRect(0, 0, 20, 20) << centred << QRect(5, 30, 10, 1);
}

void TestWindowFit::place() {
    QFETCH(QSize, designed);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(int, placement);
    QFETCH(QRect, client);
    const QRect placed = windowfit::place(designed, frame, available, Placement(placement));
    QCOMPARE(placed, client);
    if (available.width() < 40) return;
    // Whatever the numbers: the frame inside, the designed size kept where it fits.
    QVERIFY(available.contains(placed + frame));
    const QSize room = available.size().shrunkBy(frame);
    QCOMPARE(placed.size(), designed.boundedTo(room));
}

void TestWindowFit::keepInside_data() {
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("inside");
    const QRect screen(0, 0, 800, 600);
    QTest::newRow("inside stays") << QRect(100, 100, 200, 100) << QRect(100, 100, 200, 100);
    QTest::newRow("touching the edges stays") << QRect(1, 20, 798, 579) << QRect(1, 20, 798, 579);
    QTest::newRow("off the right edge") << QRect(700, 100, 200, 100) << QRect(599, 100, 200, 100);
    QTest::newRow("title bar above the top")
        << QRect(100, -30, 200, 100) << QRect(100, 20, 200, 100);
    QTest::newRow("left of the screen") << QRect(-50, 200, 200, 100) << QRect(1, 200, 200, 100);
    QTest::newRow("too large") << QRect(-10, -10, 1000, 700) << QRect(1, 20, 798, 579);
}

void TestWindowFit::keepInside() {
    QFETCH(QRect, client);
    QFETCH(QRect, inside);
    const QMargins frame(1, 20, 1, 1);
    QCOMPARE(windowfit::keepInside(client, frame, QRect(0, 0, 800, 600)), inside);
}

void TestWindowFit::scaleToFit_data() {
    QTest::addColumn<QSize>("designed");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<double>("scale");
    QTest::newRow("fits") << QSize(78, 530) << QSize(78, 600) << 1.0;
    QTest::newRow("exactly") << QSize(78, 530) << QSize(78, 530) << 1.0;
    QTest::newRow("half as high") << QSize(78, 530) << QSize(78, 265) << 0.5;
    QTest::newRow("narrower decides") << QSize(410, 400) << QSize(205, 300) << 0.5;
    QTest::newRow("no room") << QSize(400, 200) << QSize(0, 0) << 1.0 / 400;
    QTest::newRow("nothing designed") << QSize() << QSize(100, 100) << 1.0;
}

void TestWindowFit::scaleToFit() {
    QFETCH(QSize, designed);
    QFETCH(QSize, room);
    QFETCH(double, scale);
    QCOMPARE(windowfit::scaleToFit(designed, room), scale);
}

// Each edge is scaled and rounded on its own (halves to the even pixel): the
// palette's buttons, touching at their designed size, touch at any scale.
void TestWindowFit::designScale() {
    QCOMPARE(DesignScale{}.rect(36, 72, 36, 36), QRect(36, 72, 36, 36));
    const DesignScale s{0.607};
    for (int i = 0; i < 14; ++i) {
        const QRect above = s.rect(0, 36 * i, 36, 36), below = s.rect(0, 36 * (i + 1), 36, 36);
        QCOMPARE(above.bottom() + 1, below.top());
    }
    QCOMPARE(DesignScale{0.5}.rect(45, 45, 36, 36), QRect(22, 22, 18, 18));
    QCOMPARE(DesignScale{0.5}.px(45), 22);
    QCOMPARE(DesignScale{0.5}.points(14), 7.0);
    QCOMPARE(DesignScale{0.5}.toDesign(QPointF(12, 3)), QPointF(24, 6));
}

QTEST_GUILESS_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
