// The small-stamp commands without a window: the scale pop-up's disabled item,
// the rescale of the stamp just placed (through the same placement as a press)
// and the turn.
#include "support/EditorFixture.h"

#include "canvas/StampPlacement.h"

class TestStampCommands : public QObject {
    Q_OBJECT
private slots:
    void scaleItemOfCurrentScaleDisabled_data();
    void scaleItemOfCurrentScaleDisabled();
    void rescaleReplacesJustPlacedStamp();
    void rescaleAfterTurnBackPaintsUnrotated();
    void rotationTellsWindows();
    void chooseStampCellShowsOutline();
    void scaleLabelChoosesStampTool_data();
    void scaleLabelChoosesStampTool();
};

namespace {
// A small stamp placed directly on a blank map at the editor's current scale.
QImage referenceStamp(EditorFixture& f, QPointF at) {
    // Builds a second canvas over the fixture's map and lines and copies both stamp pictures,
    // picstamp and picstampm, so it draws the same stamp; placeSheetStamp is the placement a press
    // uses, and the result is the image a rescale must match.
    Canvas reference(f.map(), f.lines(), f.services);
    reference.stamps().picstamp = f.canvas().stamps().picstamp;
    reference.stamps().picstampm = f.canvas().stamps().picstampm;
    ToolContext tools(reference);
    placeSheetStamp(tools, at);
    return reference.picmain().image();
}
} // namespace

// Only the four table scales 0.5, 1, 2 and 3 give an item index, 0 to 3; any other scale, such as
// 1.5, gives -1, meaning no item is disabled.
void TestStampCommands::scaleItemOfCurrentScaleDisabled_data() {
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<int>("disabled");
    QTest::newRow("1/2") << 0.5 << 0;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("none other") << 1.5 << -1;
}

void TestStampCommands::scaleItemOfCurrentScaleDisabled() {
    QFETCH(double, bairitu);
    QFETCH(int, disabled);
    EditorFixture f;
    f.map().bairitu = bairitu;
    QCOMPARE(StampCommands(*f.editor).scaleMenuDisabledItem(), disabled);
}

void TestStampCommands::rescaleReplacesJustPlacedStamp() {
    EditorFixture f;
    Canvas& c = f.canvas();
    ToolChoice(*f.editor).choose(ToolState::Stamp);
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    // The press and release with the stamp tool must have put non-white pixels on the 640 x 480
    // map before any rescale is tried.
    QVERIFY(countPixels(c.picmain().image(), 0xFFFFFF) < 640 * 480);
    // The same stamp placed directly at x2 on a blank map is what the rescale must give.
    f.map().bairitu = 2;
    const QImage want = referenceStamp(f, QPointF(200, 200));
    // The scale goes back to 1 after the reference is drawn, so rescaleLastStamp has to set 2
    // itself and the fixture must hear exactly one scale change.
    f.map().bairitu = 1;
    StampCommands(*f.editor).rescaleLastStamp(2);
    QCOMPARE(f.map().bairitu, 2.0);
    // The map equals the reference exactly, so the stamp placed at scale 1 was taken off rather
    // than painted over.
    QCOMPARE(c.picmain().image(), want);
    QCOMPARE(f.scales, QList<int>{2});
}

void TestStampCommands::rescaleAfterTurnBackPaintsUnrotated() {
    EditorFixture f;
    Canvas& c = f.canvas();
    f.map().stampleft = 33; // a stamp that looks different turned
    StampCommands(*f.editor).setRotation(1);
    ToolChoice(*f.editor).choose(ToolState::Stamp);
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    // A copy is kept so the image after the turn back can be compared with the turned one.
    const QImage turned = c.picmain().image().copy();
    StampCommands(*f.editor).setRotation(0);
    // After the turn back to 0, a rescale at the same scale 1 must repaint the stamp unrotated: it
    // matches a direct placement and differs from the turned image.
    StampCommands(*f.editor).rescaleLastStamp(1);
    QCOMPARE(c.picmain().image(), referenceStamp(f, QPointF(200, 200)));
    QVERIFY(c.picmain().image() != turned);
}

void TestStampCommands::rotationTellsWindows() {
    EditorFixture f;
    // Each call is recorded by the fixture in the order the windows heard it, and the stamps hold
    // only the last one, 0.
    StampCommands(*f.editor).setRotation(1);
    StampCommands(*f.editor).setRotation(3);
    StampCommands(*f.editor).setRotation(0);
    QCOMPARE(f.canvas().stamps().kaiten, 0);
    QCOMPARE(f.rotations, (QList<int>{1, 3, 0}));
}

void TestStampCommands::chooseStampCellShowsOutline() {
    EditorFixture f;
    f.tools().outlines().stampOutline.width = 5;
    // The cell at (100, 40) puts the stamp's top-left at (99, 33); the outline shown for it is 1
    // wide with a black border, whatever width it had before, 5 here.
    StampCommands(*f.editor).chooseStampCell(100, 40);
    QCOMPARE(QPointF(f.map().stampleft, f.map().stamptop), QPointF(99, 33));
    const OverlayShape& outline = f.canvas().outlines().stampOutline;
    QVERIFY(outline.visible);
    QCOMPARE(outline.width, 1);
    QCOMPARE(outline.border, QRgb(0x000000));
}

// The index is a position in the scale table: 0 to 3 set the scale and choose the stamp tool,
// while 4 and -1 fall outside it, leaving the scale at 1, the tool at free line and no window
// told.
void TestStampCommands::scaleLabelChoosesStampTool_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("1/2") << 0 << 0.5 << true;
    QTest::newRow("x3") << 3 << 3.0 << true;
    QTest::newRow("past the table") << 4 << 1.0 << false;
    QTest::newRow("negative") << -1 << 1.0 << false;
}

void TestStampCommands::scaleLabelChoosesStampTool() {
    QFETCH(int, index);
    QFETCH(double, bairitu);
    QFETCH(bool, chosen);
    EditorFixture f;
    StampCommands(*f.editor).chooseStampScale(index);
    QCOMPARE(f.map().bairitu, bairitu);
    QCOMPARE(f.editor->toolState(), chosen ? ToolState::Stamp : ToolState::FreeLine);
    QCOMPARE(f.scales, chosen ? QList<int>{index} : QList<int>{});
}

QTEST_MAIN(TestStampCommands)
#include "tst_stampcommands.moc"
