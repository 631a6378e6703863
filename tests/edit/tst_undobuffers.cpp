// The undo ring, the backup and the canvas keep their pixel buffers: strokes and
// restores copy into memory that is already there, and the canvas never shares
// its pixels, so no drawing pays for a fresh copy of the whole map.
#include "support/TestSupport.h"

#include <QtTest>
#include <functional>
#include <set>

class TestUndoBuffers : public QObject {
    Q_OBJECT
private slots:
    void buffersSurviveStrokesAndRestores_data();
    void buffersSurviveStrokesAndRestores();
    void backupFollowsPressAndRestore();
    void pressStoresTheMapAsItIs_data();
    void pressStoresTheMapAsItIs();
};

namespace {

// Where the canvas and every ring slot keep their pixels.
std::vector<const uchar*> buffers(const Canvas& c) {
    std::vector<const uchar*> b{c.picmain().image().constBits()};
    for (const QImage& slot : c.undo().imgyarinaosi)
        b.push_back(slot.constBits());
    return b;
}

} // namespace

void TestUndoBuffers::buffersSurviveStrokesAndRestores_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("restores"); // after each stroke
    QTest::newRow("free lines") << int(ToolState::FreeLine) << 0;
    QTest::newRow("circles with previews") << int(ToolState::Circle) << 0;
    QTest::newRow("paint bucket") << int(ToolState::PaintBucket) << 0;
    QTest::newRow("free lines and a restore each") << int(ToolState::FreeLine) << 1;
    QTest::newRow("free lines and three restores each") << int(ToolState::FreeLine) << 3;
}

void TestUndoBuffers::buffersSurviveStrokesAndRestores() {
    QFETCH(int, tool);
    QFETCH(int, restores);
    WindowFixture f;
    Canvas& c = f.canvas();
    f.chooseTool(tool);
    auto stroke = [&](int i) {
        f.press(QPoint(30 + 37 * i % 500, 40));
        f.drag(QPoint(60 + 37 * i % 500, 120 + i));
        f.drag(QPoint(90 + 37 * i % 500, 300));
        f.release(QPoint(90 + 37 * i % 500, 300));
        for (int r = 0; r < restores; ++r)
            EditCommands(f.w->editor()).yarinaosu();
    };
    // Once round the ring, so that every slot holds a map of its own.
    for (int i = 0; i < 6; ++i)
        stroke(i);
    const auto warm = buffers(c);
    QCOMPARE(std::set<const uchar*>(warm.begin(), warm.end()).size(), warm.size());
    for (int i = 6; i < 20; ++i) {
        stroke(i);
        QVERIFY(c.picmain().image().isDetached());
    }
    QVERIFY(buffers(c) == warm);
}

// The backup holds the map as it was at the press (and after a restore, the
// restored map) without the canvas sharing its pixels with it.
void TestUndoBuffers::backupFollowsPressAndRestore() {
    WindowFixture f;
    Canvas& c = f.canvas();
    f.stroke(QPoint(10, 10), QPoint(200, 200));
    const QImage beforePress = c.picmain().image().copy();
    f.press(QPoint(300, 10));
    f.drag(QPoint(300, 300));
    QCOMPARE(ToolContext(c).picback().image(), beforePress);
    QVERIFY(c.picmain().image() != beforePress);
    QVERIFY(c.picmain().image().constBits() != ToolContext(c).picback().image().constBits());
    f.release(QPoint(300, 300));
    EditCommands(f.w->editor()).yarinaosu();
    QCOMPARE(c.picmain().image(), beforePress);
    QCOMPARE(ToolContext(c).picback().image(), beforePress);
    QVERIFY(c.picmain().image().constBits() != ToolContext(c).picback().image().constBits());
}

using Between = std::function<void(WindowFixture&)>;
Q_DECLARE_METATYPE(Between)

// A press may skip its copy only when the slot already holds the map: whatever
// happens between a release and the next press, the snapshot is the map as it
// is at the press.
void TestUndoBuffers::pressStoresTheMapAsItIs_data() {
    QTest::addColumn<Between>("between");
    QTest::newRow("nothing") << Between([](WindowFixture&) {});
    QTest::newRow("a drawing without a press") << Between([](WindowFixture& f) {
        f.canvas().picmain().filledBox(QPointF(5, 5), QPointF(50, 50), 0x00FF00);
    });
    QTest::newRow("clear-all") << Between(
        [](WindowFixture& f) { EditCommands(f.w->editor()).clearAll(); });
    QTest::newRow("a restore") << Between(
        [](WindowFixture& f) { EditCommands(f.w->editor()).yarinaosu(); });
    QTest::newRow("the slot written") << Between([](WindowFixture& f) {
        UndoRing& u = undoOf(f.canvas());
        u.imgyarinaosi[size_t(u.undoindex)].fill(0x0000FF);
    });
}

void TestUndoBuffers::pressStoresTheMapAsItIs() {
    QFETCH(Between, between);
    WindowFixture f;
    Canvas& c = f.canvas();
    f.stroke(QPoint(10, 10), QPoint(200, 200));
    f.stroke(QPoint(300, 10), QPoint(300, 200));
    between(f);
    const QImage atPress = c.picmain().image().copy();
    f.press(QPoint(400, 300));
    const int slot = (c.undo().undoindex + UndoRing::kSlots - 1) % UndoRing::kSlots;
    QCOMPARE(c.undo().imgyarinaosi[size_t(slot)], atPress);
    QCOMPARE(ToolContext(c).picback().image(), atPress);
}

QTEST_MAIN(TestUndoBuffers)
#include "tst_undobuffers.moc"
