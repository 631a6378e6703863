// Choosing the tool without a window: what a palette choice forces, the
// variants of the right button, a cancelled bucket colour, and tool changes the
// windows hear whoever makes them.
#include "support/EditorFixture.h"

#include "editor/BigStampCommands.h"
#include "editor/MapClipboard.h"

class TestToolChoice : public QObject {
    Q_OBJECT
private slots:
    void toolChoice_data();
    void toolChoice();
    void variantsToggleWithRightButton_data();
    void variantsToggleWithRightButton();
    void cancelledBucketColourEndsChoice();
    void toolsChangedBehindTheWindowsAreHeard();
    void everyWayOfChoosingIsHeard_data();
    void everyWayOfChoosingIsHeard();
    void pointerOffCanvasHidesFollowersAndTells();
};

// One row per tool id, 0 to 11 in ToolState order; thickness 8 gives pen width 32 for every tool
// but the river, which gives 40, the two filled shapes force a solid pen, and only the free line
// forces nijyuflag from -1 to 0.
void TestToolChoice::toolChoice_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penWidth");  // at thickness 8
    QTest::addColumn<int>("penStyle");  // from dotted lines
    QTest::addColumn<int>("nijyuflag"); // from double lines
    const int dot = Surface::PenDot, solid = Surface::PenSolid;
    QTest::newRow("free line: no double form") << 0 << 32 << dot << 0;
    QTest::newRow("straight line") << 1 << 32 << dot << -1;
    QTest::newRow("road") << 2 << 32 << dot << -1;
    QTest::newRow("railway") << 3 << 32 << dot << -1;
    QTest::newRow("river: its own width") << 4 << 40 << dot << -1;
    QTest::newRow("rectangle") << 5 << 32 << dot << -1;
    QTest::newRow("circle") << 6 << 32 << dot << -1;
    QTest::newRow("filled rectangle: solid") << 7 << 32 << solid << -1;
    QTest::newRow("filled circle: solid") << 8 << 32 << solid << -1;
    QTest::newRow("eraser") << 9 << 32 << dot << -1;
    QTest::newRow("bucket") << 10 << 32 << dot << -1;
    QTest::newRow("stamp") << 11 << 32 << dot << -1;
}

void TestToolChoice::toolChoice() {
    QFETCH(int, tool);
    QFETCH(int, penWidth);
    QFETCH(int, penStyle);
    QFETCH(int, nijyuflag);
    EditorFixture f;
    // The starting values are set so that each choice shows what it forces: double lines off,
    // dotted lines on, a dotted pen and a saved map.
    f.lines().futosa = 8;
    f.lines().nijyuflag = -1;
    f.lines().sentype = 1;
    f.canvas().picmain().penStyle = Surface::PenDot;
    f.editor->saved().setHozonflag(-1);
    Overlays& ov = f.tools().outlines();
    // All three outlines are shown first, so the test can see that every choice hides each of
    // them.
    ov.textOutline.visible = ov.selectionFrame.visible = ov.stampOutline.visible = true;
    // A red answer is queued for the bucket's colour dialog; no other tool opens it, so for them
    // it stays unused.
    f.services.colorAnswers.push_back(QColor(Qt::red));
    // chooseTool returns true when the choice is completed; the bucket completes only once a
    // colour is given.
    QVERIFY(f.chooseTool(tool));
    QCOMPARE(int(f.editor->toolState()), tool);
    QCOMPARE(f.toolStates.last(), ToolState(tool));
    // Every tool choice clears the saved flag, here from -1 to 0.
    QCOMPARE(f.editor->saved().hozonflag(), 0);
    QVERIFY(!ov.textOutline.visible && !ov.selectionFrame.visible && !ov.stampOutline.visible);
    QCOMPARE(f.canvas().picmain().penWidth, penWidth);
    QCOMPARE(f.canvas().picmain().penStyle, penStyle);
    // sentype follows the pen style the tool forces: 0 for a solid pen, 1 for a dotted one.
    QCOMPARE(f.lines().sentype, penStyle == Surface::PenSolid ? 0 : 1);
    QCOMPARE(f.lines().nijyuflag, nijyuflag);
    QCOMPARE(f.services.colorDialogs, tool == 10 ? 1 : 0);
    if (tool == 10) QCOMPARE(f.canvas().picmain().fillColor, QRgb(0xFF0000));
}

// which picks the ToolVariants field of the tool; start is its value in a new fixture and toggled
// its value after one right-button choice: the road goes from -1 to 0, the river and eraser from 0
// to -1.
void TestToolChoice::variantsToggleWithRightButton_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("which"); // 0 road, 1 river, 2 eraser
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("toggled");
    QTest::newRow("road: freehand") << 2 << 0 << -1 << 0;
    QTest::newRow("river: straight") << 4 << 1 << 0 << -1;
    QTest::newRow("eraser: square") << 9 << 2 << 0 << -1;
}

void TestToolChoice::variantsToggleWithRightButton() {
    QFETCH(int, tool);
    QFETCH(int, which);
    // Pointers to members let one test body read whichever field the row names.
    int ToolVariants::*const kVariants[3] = {&ToolVariants::roadmassugu, &ToolVariants::kawamassugu,
                                             &ToolVariants::kesigomusikaku};
    int ToolVariants::*const variant = kVariants[which];
    QFETCH(int, start);
    QFETCH(int, toggled);
    EditorFixture f;
    ToolVariants& v = f.tools().variants();
    QCOMPARE(v.*variant, start);
    // In a new fixture none of the three tools has its variant on.
    QVERIFY(!f.editor->toolVariantOn(ToolState(tool)));
    f.chooseTool(tool); // the left button keeps the variant
    QCOMPARE(v.*variant, start);
    f.chooseTool(tool, true);
    QCOMPARE(v.*variant, toggled);
    QVERIFY(f.editor->toolVariantOn(ToolState(tool)));
    f.chooseTool(int(ToolState::FreeLine), true); // no variant of its own: nothing changes
    QCOMPARE(v.*variant, toggled);
    // A second right-button choice of the same tool brings back the start value, so the right
    // button toggles the variant rather than setting it.
    f.chooseTool(tool, true);
    QCOMPARE(v.*variant, start);
    // With the eraser back at its start value, the pen outline is a circle.
    if (tool == int(ToolState::Eraser))
        QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Circle);
}

// A cancelled colour dialog, an empty answer, makes chooseTool return false; the tool state is the
// bucket all the same, while the fill colour keeps its earlier value.
void TestToolChoice::cancelledBucketColourEndsChoice() {
    EditorFixture f;
    f.canvas().picmain().fillColor = 0x123456;
    f.services.colorAnswers.push_back(std::nullopt);
    QVERIFY(!f.chooseTool(int(ToolState::PaintBucket)));
    QCOMPARE(f.editor->toolState(), ToolState::PaintBucket);
    QCOMPARE(f.canvas().picmain().fillColor, QRgb(0x123456));
}

// The paste placement ends by a press outside its frame, the edge drag by its
// release: the windows hear both, so the palette never shows a stale tool.
void TestToolChoice::toolsChangedBehindTheWindowsAreHeard() {
    EditorFixture f;
    // The frame spans 10 to 60 in each direction, so the press at (300, 300) falls outside it.
    f.tools().outlines().selectionFrame.rect = QRectF(10, 10, 50, 50);
    ToolChoice(*f.editor).choose(ToolState::PastePlacement);
    // The list is cleared after the choice, so only the changes the canvas makes on its own are
    // counted.
    f.toolStates.clear();
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    QCOMPARE(f.toolStates, QList<ToolState>{ToolState::Selection});

    ToolChoice(*f.editor).choose(ToolState::Road);
    f.toolStates.clear();
    // The pointer first moves with no button to x 636, by the right edge of the 640-wide map, so
    // the press there starts an edge drag: the tool becomes EdgeRight and goes back to Road on
    // release.
    f.drag(QPointF(636, 200), 0);
    f.press(QPointF(636, 200));
    f.drag(QPointF(700, 200));
    f.release(QPointF(700, 200));
    QCOMPARE(f.toolStates, (QList<ToolState>{ToolState::EdgeRight, ToolState::Road}));
    // The drag from 636 to 700 widens the map by 64, from 640 to 704.
    QCOMPARE(f.canvas().picmain().width(), 704);
}

void TestToolChoice::everyWayOfChoosingIsHeard_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<ToolState>("chosen");
    QTest::newRow("soft keyboard: text") << 0 << ToolState::Text;
    QTest::newRow("big-stamp window") << 1 << ToolState::BigStamp;
    QTest::newRow("user-stamp slot") << 2 << ToolState::UserStamp;
    QTest::newRow("selection image") << 3 << ToolState::Selection;
    QTest::newRow("stamp sheet: the stamp again") << 4 << ToolState::Stamp;
    QTest::newRow("scale label: the stamp again") << 5 << ToolState::Stamp;
}

// Every way of choosing goes through the one command: the windows hear the new
// tool, and the stamp tool left behind takes its outline along (choosing it again
// keeps it).
void TestToolChoice::everyWayOfChoosingIsHeard() {
    QFETCH(int, way);
    QFETCH(ToolState, chosen);
    EditorFixture f;
    // The stamp tool is chosen and the pointer moved over the canvas with no button, so the stamp
    // outline shows before the way under test runs.
    f.chooseTool(int(ToolState::Stamp));
    f.drag(QPointF(200, 200), 0);
    QVERIFY(f.canvas().outlines().stampOutline.visible);
    f.toolStates.clear();
    MapEditor& e = *f.editor;
    switch (way) {
    case 0:
        e.textHost().chooseTextTool();
        break;
    case 1:
        BigStampCommands(e).confirm(QPoint(64, 0));
        break;
    case 2:
        UserStampCommands(e).choose(3);
        break;
    case 3:
        MapClipboard(e).chooseSelectionTool();
        break;
    case 4:
        StampCommands(e).chooseStampTool();
        break;
    case 5:
        StampCommands(e).chooseStampScale(2);
        break;
    }
    QCOMPARE(e.toolState(), chosen);
    // Each way is heard exactly once, with the tool it chose.
    QCOMPARE(f.toolStates, QList<ToolState>{chosen});
    // The stamp outline stays only for the two ways that choose the stamp again; every other tool
    // hides it.
    QCOMPARE(f.canvas().outlines().stampOutline.visible, chosen == ToolState::Stamp);
}

// The canvas widget used to hide these itself; now the windows hear of it.
void TestToolChoice::pointerOffCanvasHidesFollowersAndTells() {
    EditorFixture f;
    // A text string is set, so the text outline has something to show once the pointer moves over
    // the canvas.
    f.map().mojiretu = QStringLiteral("えき");
    f.editor->textHost().chooseTextTool();
    f.drag(QPointF(100, 100), 0);
    QVERIFY(f.canvas().outlines().textOutline.visible);
    // The counter is reset, so only the notice sent by pointerOffCanvas is counted.
    f.outlineNews = 0;
    ToolChoice(*f.editor).pointerOffCanvas();
    QVERIFY(!f.canvas().outlines().textOutline.visible);
    QCOMPARE(f.outlineNews, 1);
}

QTEST_MAIN(TestToolChoice)
#include "tst_toolchoice.moc"
