// The undo ring fed by the canvas handlers: every left press stores and advances,
// every left release stores in place; other buttons store nothing.
#include "support/TestSupport.h"

#include <QtTest>

class TestSnapshots : public QObject {
    Q_OBJECT
private slots:
    void ringAfterStrokes_data();
    void ringAfterStrokes();
    void rightPressStoresNothing();
    void freeLineFollowsPointer();
    void releaseWithoutPressIsHarmless();
};

void TestSnapshots::ringAfterStrokes_data() {
    QTest::addColumn<int>("strokes");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("seven wraps") << 7;
}

void TestSnapshots::ringAfterStrokes() {
    QFETCH(int, strokes);
    WindowFixture f;
    Canvas& c = f.canvas();
    QList<QImage> after; // the map after each stroke
    for (int i = 0; i < strokes; ++i) {
        f.stroke(QPoint(10 + 20 * i, 10), QPoint(10 + 20 * i, 200));
        after << c.picmain().image().copy();
    }
    QCOMPARE(c.undo().undoindex, strokes % 6);
    QCOMPARE(c.undo().undostep, 0);
    // The newest slot holds the map now; each slot before it one stroke less.
    for (int back = 0; back < std::min(strokes, 6); ++back) {
        const int slot = ((strokes - back) % 6 + 6) % 6;
        QCOMPARE(c.undo().imgyarinaosi[size_t(slot)], after[strokes - 1 - back]);
    }
    if (strokes < 5) {
        // The slot before the first stroke still holds the blank canvas.
        QCOMPARE(countPixels(c.undo().imgyarinaosi[0], 0xFFFFFF), 640 * 480);
    }
}

void TestSnapshots::rightPressStoresNothing() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.press(QPoint(50, 50), Qt::RightButton);
    f.release(QPoint(50, 50), Qt::RightButton);
    QCOMPARE(c.undo().undoindex, 0);
    QCOMPARE(countPixels(c.picmain().image(), 0xFFFFFF), 640 * 480);
}

void TestSnapshots::freeLineFollowsPointer() {
    WindowFixture f;
    Canvas& c = f.canvas();
    c.picmain().penColor = 0xFF0000;
    f.press(QPoint(20, 20));
    for (int x = 30; x <= 200; x += 10) f.drag(QPoint(x, 20 + x / 4));
    f.release(QPoint(200, 70));
    // Pen-coloured pixels along the path, nowhere far from it.
    for (int x = 30; x <= 200; x += 10) QCOMPARE(c.picmain().pixel(x, 20 + x / 4), 0xFF0000);
    QCOMPARE(countPixels(c.picmain().image(), 0xFF0000, QRect(0, 100, 640, 380)), 0);
    // The pen outline follows the pointer while drawing.
    QVERIFY(c.outlines().penOutline.visible);
    QCOMPARE(c.outlines().penOutline.rect.center(), QPointF(200, 70));
}

void TestSnapshots::releaseWithoutPressIsHarmless() {
    WindowFixture f;
    f.release(QPoint(30, 30));
    QCOMPARE(f.canvas().undo().undoindex, 0);
    QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
}

QTEST_MAIN(TestSnapshots)
#include "tst_snapshots.moc"
