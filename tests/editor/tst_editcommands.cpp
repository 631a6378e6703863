// Undo ("やりなおす") with its ring and during a paste, and clear-all, as commands
// of the editor without a window.
#include "support/EditorFixture.h"

// Each slot builds its own EditorFixture, so no map, undo ring or tool state passes from one test
// to the next; restoreSequence_data feeds restoreSequence one row per run.
class TestEditCommands : public QObject {
    Q_OBJECT
private slots:
    void restoreSequence_data();
    void restoreSequence();
    void restoreDuringPastePlacement();
    void bendingPressStoresNothing();
    void clearAllTakesNoSnapshot();
    void resizeKeepsTopLeft();
};

namespace {
// Vertical strokes at different places, so each map differs.
void strokes(EditorFixture& f, int n, QList<QImage>& maps) {
    // Stroke i runs down the column x = 20 + 30i, so three strokes land at x 20, 50 and 80 and no
    // stroke repaints another; a deep copy of the map is appended after each one, behind whatever
    // the caller already put in maps.
    for (int i = 0; i < n; ++i) {
        f.stroke(QPointF(20 + 30 * i, 20), QPointF(20 + 30 * i, 300));
        maps << f.canvas().picmain().image().copy();
    }
}
} // namespace

void TestEditCommands::restoreSequence_data() {
    QTest::addColumn<int>("strokes");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QList<int>>("shown"); // after each restore: the map after that many strokes
    QTest::newRow("right after start") << 0 << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    // Read as: restores 1 to 3 step back through the strokes to the blank start, restores 4 and 5
    // still show the start, and restore 6 shows the three-stroke map again, so the sequence comes
    // round instead of stopping.
    QTest::newRow("three strokes, seven restores") << 3 << false << QList<int>{2, 1, 0, 0, 0, 3, 2};
    // The list matches the row above: the cleared map is not stored, so the first restore shows
    // the map after two strokes.
    QTest::newRow("clear-all, then restores") << 3 << true << QList<int>{2, 1, 0, 0, 0, 3, 2};
}

void TestEditCommands::restoreSequence() {
    QFETCH(int, strokes);
    QFETCH(bool, clearFirst);
    QFETCH(QList<int>, shown);
    EditorFixture f;
    // The blank start map goes in first, so maps[k] is the map after k strokes and the indexes in
    // "shown" can be used directly.
    QList<QImage> maps{f.canvas().picmain().image().copy()};
    ::strokes(f, strokes, maps);
    if (clearFirst) {
        EditCommands(*f.editor).clearAll();
        // 640 * 480 = 307200, every pixel of the fixture's default map, all white after clearAll.
        QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
    }
    // Taken after any clear, so the check below covers only the restores.
    const int index = f.canvas().undo().undoindex;
    for (int i = 0; i < shown.size(); ++i) {
        // A new EditCommands is made for each restore, so the place reached in the sequence must
        // be kept by the editor, not by this object.
        EditCommands(*f.editor).yarinaosu();
        QVERIFY2(f.canvas().picmain().image() == maps[shown[i]],
                 qPrintable(QStringLiteral("restore %1").arg(i + 1)));
        // The tools' picback must follow each restore; otherwise the next tool would draw over a
        // stale layer.
        QCOMPARE(f.tools().picback().image(), f.canvas().picmain().image());
    }
    QCOMPARE(f.canvas().undo().undoindex, index); // restores never change the ring
    // The next stroke starts from the restored map.
    f.stroke(QPointF(600, 20), QPointF(600, 300));
    // The stroke after the restores leaves undostep at 0.
    QCOMPARE(f.canvas().undo().undostep, 0);
}

void TestEditCommands::restoreDuringPastePlacement() {
    EditorFixture f;
    Canvas& c = f.canvas();
    QList<QImage> maps;
    strokes(f, 1, maps);
    // Sets up a paste in progress: picback holds the map under the paste, and the red box drawn on
    // picmain stands for the pasted picture with its frame shown.
    ToolChoice(*f.editor).choose(ToolState::PastePlacement);
    ToolContext(c).picback().adopt(maps[0]);
    c.picmain().filledBox(QPointF(100, 100), QPointF(200, 200), 0xFF0000); // the pasted picture
    ToolContext(c).outlines().selectionFrame.visible = true;
    const int index = c.undo().undoindex;
    // The restore drops the pasted box and its frame but keeps the paste tool chosen, and it
    // changes neither undoindex nor undostep.
    EditCommands(*f.editor).yarinaosu();
    QCOMPARE(c.picmain().image(), maps[0]);
    QVERIFY(!c.outlines().selectionFrame.visible);
    QCOMPARE(f.editor->toolState(), ToolState::PastePlacement);
    QCOMPARE(c.undo().undoindex, index);
    QCOMPARE(c.undo().undostep, 0);
}

void TestEditCommands::bendingPressStoresNothing() {
    EditorFixture f;
    Canvas& c = f.canvas();
    f.chooseTool(int(ToolState::StraightLine));
    // With the curve armed, the first stroke draws the base line and the next press, drag and
    // release bend it.
    LineCommands(*f.editor).armCurve();
    f.stroke(QPointF(100, 100), QPointF(200, 100)); // the base line
    const int index = c.undo().undoindex;
    f.press(QPointF(150, 150));
    QCOMPARE(c.undo().undoindex, index);
    f.drag(QPointF(150, 50));
    f.release(QPointF(150, 50));
    // After the release, the ring slot at the index held before the press holds the bent line.
    QCOMPARE(c.undo().imgyarinaosi[size_t(index)], c.picmain().image());
    // One restore goes back to the map before the base line.
    EditCommands(*f.editor).yarinaosu();
    // A single restore gives back an all-white map, so the base line and its bend count as one
    // step.
    QCOMPARE(countPixels(c.picmain().image(), 0xFFFFFF), 640 * 480);
}

void TestEditCommands::clearAllTakesNoSnapshot() {
    EditorFixture f;
    QList<QImage> maps;
    f.chooseTool(int(ToolState::Road));
    strokes(f, 2, maps);
    // Marks the map as saved (-1) so the change clearAll makes to the flag can be seen.
    f.editor->saved().setHozonflag(-1);
    const auto ring = f.canvas().undo().imgyarinaosi;
    const int index = f.canvas().undo().undoindex;
    // Emptied so that only the tool news sent by clearAll is counted.
    f.toolStates.clear();
    EditCommands(*f.editor).clearAll();
    QCOMPARE(f.editor->toolState(), ToolState::FreeLine);
    QCOMPARE(f.toolStates, QList<ToolState>{ToolState::FreeLine}); // the palette follows
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
    QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
    QCOMPARE(f.canvas().undo().undoindex, index);
    // The whole ring compares equal, so clearAll stores no snapshot and overwrites none.
    QCOMPARE(f.canvas().undo().imgyarinaosi, ring);
    // Clearing is a change the exit question must know of.
    QCOMPARE(f.editor->saved().hozonflag(), 0);
}

void TestEditCommands::resizeKeepsTopLeft() {
    EditorFixture f;
    f.stroke(QPointF(10, 10), QPointF(100, 10));
    f.editor->saved().setHozonflag(-1);
    // The stroke along y = 10 from x 10 to 100 lies inside 300 x 200, so the pixel at (50, 10)
    // should survive if the top-left corner stays in place.
    EditCommands(*f.editor).resizeMap(300, 200);
    QCOMPARE(f.editor->mapSize(), QSize(300, 200));
    // picback is resized along with the map.
    QCOMPARE(f.tools().picback().size(), QSize(300, 200));
    QCOMPARE(f.canvas().picmain().pixel(50, 10), 0x000000);
    QCOMPARE(f.editor->saved().hozonflag(), 0);
}

QTEST_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
