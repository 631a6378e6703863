// The commands of the map editor without a window: undo and its ring, clear-all,
// the pop-up items per tool, the stamp rescale and rotation, and what choosing a
// palette tool does.
#include "support/TestSupport.h"

#include "canvas/StampPlacement.h"

#include <QtTest>

class TestMapEditor : public QObject {
    Q_OBJECT
private slots:
    void restoreSequence_data();
    void restoreSequence();
    void restoreDuringPastePlacement();
    void bendingPressStoresNothing();
    void clearAllTakesNoSnapshot();
    void popupPerState_data();
    void popupPerState();
    void scaleItemOfCurrentScaleDisabled_data();
    void scaleItemOfCurrentScaleDisabled();
    void rescaleReplacesJustPlacedStamp();
    void rescaleAfterTurnBackPaintsUnrotated();
    void rotationTellsWindows();
    void toolChoice_data();
    void toolChoice();
    void variantsToggleWithRightButton_data();
    void variantsToggleWithRightButton();
    void cancelledBucketColourEndsChoice();
    void toolsChangedBehindTheWindowsAreHeard();
    void lineKindMenu_data();
    void lineKindMenu();
    void exitQuestion_data();
    void exitQuestion();
};

namespace {
// Vertical strokes at different places, so each map differs.
void strokes(EditorFixture& f, int n, QList<QImage>& maps) {
    for (int i = 0; i < n; ++i) {
        f.stroke(QPointF(20 + 30 * i, 20), QPointF(20 + 30 * i, 300));
        maps << f.canvas().picmain().image().copy();
    }
}

// A small stamp placed directly on a blank map at the editor's current scale.
QImage referenceStamp(EditorFixture& f, QPointF at) {
    Canvas reference(f.editor->map(), f.editor->lines(), f.services);
    reference.stamps().picstamp = f.canvas().stamps().picstamp;
    reference.stamps().picstampm = f.canvas().stamps().picstampm;
    placeSheetStamp(reference, at);
    return reference.picmain().image();
}
} // namespace

void TestMapEditor::restoreSequence_data() {
    QTest::addColumn<int>("strokes");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QList<int>>("shown"); // after each restore: the map after that many strokes
    QTest::newRow("right after start") << 0 << false << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("three strokes, seven restores") << 3 << false << QList<int>{2, 1, 0, 0, 0, 3, 2};
    QTest::newRow("clear-all, then restores") << 3 << true << QList<int>{2, 1, 0, 0, 0, 3, 2};
}

void TestMapEditor::restoreSequence() {
    QFETCH(int, strokes);
    QFETCH(bool, clearFirst);
    QFETCH(QList<int>, shown);
    EditorFixture f;
    QList<QImage> maps{f.canvas().picmain().image().copy()};
    ::strokes(f, strokes, maps);
    if (clearFirst) {
        f.editor->clearAll();
        QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
    }
    const int index = f.canvas().undo().undoindex;
    for (int i = 0; i < shown.size(); ++i) {
        f.editor->yarinaosu();
        QVERIFY2(f.canvas().picmain().image() == maps[shown[i]],
                 qPrintable(QStringLiteral("restore %1").arg(i + 1)));
        QCOMPARE(f.canvas().picback().image(), f.canvas().picmain().image());
    }
    QCOMPARE(f.canvas().undo().undoindex, index); // restores never change the ring
    // The next stroke starts from the restored map.
    f.stroke(QPointF(600, 20), QPointF(600, 300));
    QCOMPARE(f.canvas().undo().undostep, 0);
}

void TestMapEditor::restoreDuringPastePlacement() {
    EditorFixture f;
    Canvas& c = f.canvas();
    QList<QImage> maps;
    strokes(f, 1, maps);
    c.picback().adopt(maps[0]);
    c.picmain().filledBox(QPointF(100, 100), QPointF(200, 200), 0xFF0000); // the pasted picture
    c.ov().Shape3.visible = true;
    f.editor->setToolState(ToolState::PastePlacement);
    const int index = c.undo().undoindex;
    f.editor->yarinaosu();
    QCOMPARE(c.picmain().image(), maps[0]);
    QVERIFY(!c.ov().Shape3.visible);
    QCOMPARE(f.editor->toolState(), ToolState::PastePlacement);
    QCOMPARE(c.undo().undoindex, index);
    QCOMPARE(c.undo().undostep, 0);
}

void TestMapEditor::bendingPressStoresNothing() {
    EditorFixture f;
    Canvas& c = f.canvas();
    f.chooseTool(int(ToolState::StraightLine));
    f.editor->armCurve();
    f.stroke(QPointF(100, 100), QPointF(200, 100)); // the base line
    const int index = c.undo().undoindex;
    f.press(QPointF(150, 150));
    QCOMPARE(c.undo().undoindex, index);
    f.drag(QPointF(150, 50));
    f.release(QPointF(150, 50));
    QCOMPARE(c.undo().imgyarinaosi[size_t(index)], c.picmain().image());
    // One restore goes back to the map before the base line.
    f.editor->yarinaosu();
    QCOMPARE(countPixels(c.picmain().image(), 0xFFFFFF), 640 * 480);
}

void TestMapEditor::clearAllTakesNoSnapshot() {
    EditorFixture f;
    QList<QImage> maps;
    f.chooseTool(int(ToolState::Road));
    strokes(f, 2, maps);
    f.editor->setHozonflag(-1);
    const auto ring = f.canvas().undo().imgyarinaosi;
    const int index = f.canvas().undo().undoindex;
    f.toolStates.clear();
    f.editor->clearAll();
    QCOMPARE(f.editor->toolState(), ToolState::FreeLine);
    QCOMPARE(f.toolStates, QList<ToolState>{ToolState::FreeLine}); // the palette follows
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
    QCOMPARE(countPixels(f.canvas().picmain().image(), 0xFFFFFF), 640 * 480);
    QCOMPARE(f.canvas().undo().undoindex, index);
    QCOMPARE(f.canvas().undo().imgyarinaosi, ring);
    // Clearing is a change the exit question must know of.
    QCOMPARE(f.editor->hozonflag(), 0);
}

void TestMapEditor::popupPerState_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<CanvasPopup>("popup");
    QTest::addColumn<bool>("colourEnabled");
    for (int s = 0; s <= 10; ++s)
        QTest::addRow("state %d", s) << s << CanvasPopup::Yarinaosu << !(s >= 2 && s <= 4);
    QTest::newRow("state 11") << 11 << CanvasPopup::StampScale << true;
    QTest::newRow("state 12") << 12 << CanvasPopup::Yarinaosu << true;
    QTest::newRow("state 13") << 13 << CanvasPopup::Edit << true;
    for (int s : {14, 15, 98, 99, 100}) QTest::addRow("state %d", s) << s << CanvasPopup::None << true;
    QTest::newRow("state 16") << 16 << CanvasPopup::StampScale << true;
}

void TestMapEditor::popupPerState() {
    QFETCH(int, state);
    QFETCH(CanvasPopup, popup);
    QFETCH(bool, colourEnabled);
    EditorFixture f;
    f.editor->setToolState(ToolState(state));
    const QImage before = f.canvas().picmain().image().copy();
    f.press(QPointF(300, 200), PointerEvent::Right);
    f.release(QPointF(300, 200), PointerEvent::Right);
    QCOMPARE(f.popups, popup == CanvasPopup::None ? QList<CanvasPopup>{} : QList<CanvasPopup>{popup});
    if (popup == CanvasPopup::Yarinaosu) {
        QCOMPARE(f.editor->yarinaosuMenu().colour, colourEnabled);
        QVERIFY(f.editor->yarinaosuMenu().undo);
    }
    QCOMPARE(f.canvas().picmain().image(), before);
    QCOMPARE(f.canvas().undo().undoindex, 0);
}

void TestMapEditor::scaleItemOfCurrentScaleDisabled_data() {
    QTest::addColumn<double>("bairitu");
    QTest::addColumn<int>("disabled");
    QTest::newRow("1/2") << 0.5 << 0;
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("none other") << 1.5 << -1;
}

void TestMapEditor::scaleItemOfCurrentScaleDisabled() {
    QFETCH(double, bairitu);
    QFETCH(int, disabled);
    EditorFixture f;
    f.editor->map().bairitu = bairitu;
    QCOMPARE(f.editor->scaleMenuDisabledItem(), disabled);
}

void TestMapEditor::rescaleReplacesJustPlacedStamp() {
    EditorFixture f;
    Canvas& c = f.canvas();
    f.editor->setToolState(ToolState::Stamp);
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    QVERIFY(countPixels(c.picmain().image(), 0xFFFFFF) < 640 * 480);
    // The same stamp placed directly at x2 on a blank map is what the rescale must give.
    f.editor->map().bairitu = 2;
    const QImage want = referenceStamp(f, QPointF(200, 200));
    f.editor->map().bairitu = 1;
    f.editor->rescaleLastStamp(2);
    QCOMPARE(f.editor->map().bairitu, 2.0);
    QCOMPARE(c.picmain().image(), want);
    QCOMPARE(f.scales, QList<int>{2});
}

void TestMapEditor::rescaleAfterTurnBackPaintsUnrotated() {
    EditorFixture f;
    Canvas& c = f.canvas();
    f.editor->map().stampleft = 33; // a stamp that looks different turned
    f.editor->setRotation(1);
    f.editor->setToolState(ToolState::Stamp);
    f.press(QPointF(200, 200));
    f.release(QPointF(200, 200));
    const QImage turned = c.picmain().image().copy();
    f.editor->setRotation(0);
    f.editor->rescaleLastStamp(1);
    QCOMPARE(c.picmain().image(), referenceStamp(f, QPointF(200, 200)));
    QVERIFY(c.picmain().image() != turned);
}

void TestMapEditor::rotationTellsWindows() {
    EditorFixture f;
    f.editor->setRotation(1);
    f.editor->setRotation(3);
    f.editor->setRotation(0);
    QCOMPARE(f.canvas().stamps().kaiten, 0);
    QCOMPARE(f.rotations, (QList<int>{1, 3, 0}));
}

void TestMapEditor::toolChoice_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("penWidth"); // at thickness 8
    QTest::addColumn<int>("penStyle"); // from dotted lines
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

void TestMapEditor::toolChoice() {
    QFETCH(int, tool);
    QFETCH(int, penWidth);
    QFETCH(int, penStyle);
    QFETCH(int, nijyuflag);
    EditorFixture f;
    f.editor->lines().futosa = 8;
    f.editor->lines().nijyuflag = -1;
    f.editor->lines().sentype = 1;
    f.canvas().picmain().penStyle = Surface::PenDot;
    f.editor->setHozonflag(-1);
    Overlays& ov = f.canvas().ov();
    ov.Shape2.visible = ov.Shape3.visible = ov.Shape4.visible = true;
    f.services.colorAnswers.push_back(QColor(Qt::red));
    QVERIFY(f.chooseTool(tool));
    QCOMPARE(int(f.editor->toolState()), tool);
    QCOMPARE(f.toolStates.last(), ToolState(tool));
    QCOMPARE(f.editor->hozonflag(), 0);
    QVERIFY(!ov.Shape2.visible && !ov.Shape3.visible && !ov.Shape4.visible);
    QCOMPARE(f.canvas().picmain().penWidth, penWidth);
    QCOMPARE(f.canvas().picmain().penStyle, penStyle);
    QCOMPARE(f.editor->lines().sentype, penStyle == Surface::PenSolid ? 0 : 1);
    QCOMPARE(f.editor->lines().nijyuflag, nijyuflag);
    QCOMPARE(f.services.colorDialogs, tool == 10 ? 1 : 0);
    if (tool == 10) QCOMPARE(f.canvas().picmain().fillColor, QRgb(0xFF0000));
}

void TestMapEditor::variantsToggleWithRightButton_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("which"); // 0 road, 1 river, 2 eraser
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("toggled");
    QTest::newRow("road: freehand") << 2 << 0 << -1 << 0;
    QTest::newRow("river: straight") << 4 << 1 << 0 << -1;
    QTest::newRow("eraser: square") << 9 << 2 << 0 << -1;
}

void TestMapEditor::variantsToggleWithRightButton() {
    QFETCH(int, tool);
    QFETCH(int, which);
    int ToolVariants::*const kVariants[3] = {&ToolVariants::roadmassugu, &ToolVariants::kawamassugu,
                                             &ToolVariants::kesigomusikaku};
    int ToolVariants::*const variant = kVariants[which];
    QFETCH(int, start);
    QFETCH(int, toggled);
    EditorFixture f;
    ToolVariants& v = f.canvas().variants();
    const Tool* t = f.canvas().tool(ToolState(tool));
    QCOMPARE(v.*variant, start);
    QVERIFY(!t->variantOn(f.canvas()));
    f.chooseTool(tool); // the left button keeps the variant
    QCOMPARE(v.*variant, start);
    f.chooseTool(tool, true);
    QCOMPARE(v.*variant, toggled);
    QVERIFY(t->variantOn(f.canvas()));
    f.chooseTool(int(ToolState::FreeLine), true); // no variant of its own: nothing changes
    QCOMPARE(v.*variant, toggled);
    f.chooseTool(tool, true);
    QCOMPARE(v.*variant, start);
    if (tool == int(ToolState::Eraser)) QCOMPARE(f.canvas().ov().Shape5.kind, OverlayShape::Circle);
}

void TestMapEditor::cancelledBucketColourEndsChoice() {
    EditorFixture f;
    f.canvas().picmain().fillColor = 0x123456;
    f.services.colorAnswers.push_back(std::nullopt);
    QVERIFY(!f.chooseTool(int(ToolState::PaintBucket)));
    QCOMPARE(f.editor->toolState(), ToolState::PaintBucket);
    QCOMPARE(f.canvas().picmain().fillColor, QRgb(0x123456));
}

// The paste placement ends by a press outside its frame, the edge drag by its
// release: the windows hear both, so the palette never shows a stale tool.
void TestMapEditor::toolsChangedBehindTheWindowsAreHeard() {
    EditorFixture f;
    f.canvas().ov().Shape3.rect = QRectF(10, 10, 50, 50);
    f.editor->setToolState(ToolState::PastePlacement);
    f.toolStates.clear();
    f.press(QPointF(300, 300));
    f.release(QPointF(300, 300));
    QCOMPARE(f.toolStates, QList<ToolState>{ToolState::Selection});

    f.editor->setToolState(ToolState::Road);
    f.toolStates.clear();
    f.drag(QPointF(636, 200), 0);
    f.press(QPointF(636, 200));
    f.drag(QPointF(700, 200));
    f.release(QPointF(700, 200));
    QCOMPARE(f.toolStates, (QList<ToolState>{ToolState::EdgeRight, ToolState::Road}));
    QCOMPARE(f.canvas().picmain().width(), 704);
}

void TestMapEditor::lineKindMenu_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("sentype");
    QTest::addColumn<int>("nijyuflag");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("doubleForm");
    QTest::newRow("free line, solid") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("straight line, dotted") << 1 << 1 << 0 << 1 << true;
    QTest::newRow("rectangle, double dashed") << 5 << 2 << -1 << 5 << true;
}

void TestMapEditor::lineKindMenu() {
    QFETCH(int, tool);
    QFETCH(int, sentype);
    QFETCH(int, nijyuflag);
    QFETCH(int, current);
    QFETCH(bool, doubleForm);
    EditorFixture f;
    f.chooseTool(tool);
    f.editor->lines().futosa = 5;
    f.editor->lines().sentype = sentype;
    f.editor->lines().nijyuflag = nijyuflag;
    const MapEditor::LineKindMenu menu = f.editor->openLineKindMenu();
    QCOMPARE(menu.current, current);
    QCOMPARE(menu.doubleForm, doubleForm);
    // Opening the menu starts from the thinnest line.
    QCOMPARE(f.editor->lines().futosa, 0);
    QCOMPARE(f.canvas().picmain().penWidth, 1);
    f.editor->chooseLineKind(4); // double dotted
    QCOMPARE(f.canvas().picmain().penStyle, int(Surface::PenDot));
    QCOMPARE(f.editor->lines().sentype, 1);
    QCOMPARE(f.editor->lines().nijyuflag, -1);
}

void TestMapEditor::exitQuestion_data() {
    QTest::addColumn<int>("hozonflag");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("mayExit");
    QTest::newRow("unsaved, Yes") << 0 << int(Services::Answer::Yes) << true << true;
    QTest::newRow("unsaved, No") << 0 << int(Services::Answer::No) << true << false;
    QTest::newRow("saved") << -1 << int(Services::Answer::No) << false << true;
}

void TestMapEditor::exitQuestion() {
    QFETCH(int, hozonflag);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, mayExit);
    EditorFixture f;
    f.editor->setHozonflag(hozonflag);
    f.services.messageAnswers.push_back(Services::Answer(answer));
    QCOMPARE(f.editor->mayExit(), mayExit);
    QCOMPARE(f.services.messages.size(), asked ? 1 : 0);
}

QTEST_MAIN(TestMapEditor)
#include "tst_mapeditor.moc"
