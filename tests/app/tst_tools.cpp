// The palette and the simple drawing tools through the real window.
#include "support/TestSupport.h"

#include <QtTest>

// Each private slot is one Qt Test case, and a slot ending in _data supplies the rows for the slot
// of the same name. Every case builds its own WindowFixture, so no canvas, tool or palette state
// carries from one case to the next.
class TestTools : public QObject {
    Q_OBJECT
private slots:
    void straightLineAxis_data();
    void straightLineAxis();
    void rectangleBandKeepsFrameOnAnchorColumn();
    void circleReusesPreviousRadius();
    void filledShapesInPenColour_data();
    void filledShapesInPenColour();
    void squareEraserOnePerPress();
    void roundEraserFollowsDrag();
    void floodFillBoundedByPenColour();
    void floodFillOnPenColourFillsNothing();
    void roadRightClickTwice();
    void eraserOutlineSquareAndBack();
    void filledToolsForceSolid_data();
    void filledToolsForceSolid();
    void riverPenWidth();
    void stampToolMarksScale();
    void cancelledColourKeepsFill();
    void toolChoiceClearsSavedAndOutlines_data();
    void toolChoiceClearsSavedAndOutlines();
    void lineKindMenuOnlyForLineTools_data();
    void lineKindMenuOnlyForLineTools();
    void movesOffCanvasHideOutlines_data();
    void movesOffCanvasHideOutlines();
    void eraserStrokeEndsWhenWindowTakesPointer_data();
    void eraserStrokeEndsWhenWindowTakesPointer();
};

// Each row gives the modifiers held during a drag from (100,100) to (200,150), a pixel that must
// be black exactly when a line is drawn, and whether one is. Shift keeps the end's y at 100, so
// (200,100) lies on the line. Ctrl keeps its x at 100, so (100,150) does. Both together, or Alt,
// draw nothing.
void TestTools::straightLineAxis_data() {
    QTest::addColumn<int>("mods");
    QTest::addColumn<QPoint>("endPixel");
    QTest::addColumn<int>("drawn");
    QTest::newRow("none") << int(Qt::NoModifier) << QPoint(200, 150) << 1;
    QTest::newRow("shift: horizontal") << int(Qt::ShiftModifier) << QPoint(200, 100) << 1;
    QTest::newRow("ctrl: vertical") << int(Qt::ControlModifier) << QPoint(100, 150) << 1;
    QTest::newRow("shift+ctrl: nothing") << int(Qt::ShiftModifier | Qt::ControlModifier) << QPoint(200, 150) << 0;
    QTest::newRow("alt: nothing") << int(Qt::AltModifier) << QPoint(200, 150) << 0;
}

void TestTools::straightLineAxis() {
    QFETCH(int, mods);
    QFETCH(QPoint, endPixel);
    QFETCH(int, drawn);
    WindowFixture f;
    f.chooseTool(1);
    QCOMPARE(int(f.w->editor().toolState()), 1);
    // The stroke is sent through the window with the row's modifiers, so the tool's own handling
    // of them decides where the line ends.
    f.stroke(QPoint(100, 100), QPoint(200, 150), Qt::KeyboardModifiers(mods));
    const QImage& img = f.canvas().picmain().image();
    // The end pixel reads black (0) only when the line was drawn, and the count below confirms
    // that no black pixel appears elsewhere in the rows that draw nothing.
    QCOMPARE(f.canvas().picmain().pixel(endPixel.x(), endPixel.y()) == 0, drawn == 1);
    QCOMPARE(countPixels(img, 0x000000) > 0, drawn == 1);
    // The rubber line follows the drag and must be gone once the release has drawn the real line.
    QVERIFY(!f.canvas().outlines().rubberLine.visible);
}

// The dragged frame starts at (100,100) and, after a move to (150,140), spans 50 x 40. A move onto
// the press point's column leaves that frame as it was, yet the release still draws the box from
// the press to the release point.
void TestTools::rectangleBandKeepsFrameOnAnchorColumn() {
    WindowFixture f;
    f.chooseTool(5);
    f.press(QPoint(100, 100));
    f.drag(QPoint(150, 140));
    QCOMPARE(f.canvas().outlines().shapeBand.rect, QRectF(100, 100, 50, 40));
    f.drag(QPoint(100, 170)); // on the press point's column: frame unchanged
    QCOMPARE(f.canvas().outlines().shapeBand.rect, QRectF(100, 100, 50, 40));
    f.release(QPoint(100, 170));
    // The degenerate box is still drawn: a vertical line.
    QCOMPARE(countPixels(f.canvas().picmain().image(), 0x000000), 71);
    QVERIFY(!f.canvas().outlines().shapeBand.visible);
}

void TestTools::circleReusesPreviousRadius() {
    WindowFixture f;
    f.chooseTool(6);
    f.stroke(QPoint(100, 100), QPoint(130, 140)); // radius 50
    QCOMPARE(f.canvas().stroke().hankei, 50.0);
    // A press and release at one spot, with no drag, draws a circle of the stored radius around
    // (300,200). It therefore reaches (350,200) and (300,150), while the centre stays white.
    f.press(QPoint(300, 200));
    f.release(QPoint(300, 200));
    const Surface& s = f.canvas().picmain();
    QCOMPARE(s.pixel(350, 200), 0x000000);
    QCOMPARE(s.pixel(300, 150), 0x000000);
    QCOMPARE(s.pixel(300, 200), 0xFFFFFF);
}

void TestTools::filledShapesInPenColour_data() {
    QTest::addColumn<int>("tool");
    QTest::newRow("filled rectangle") << 7;
    QTest::newRow("filled circle") << 8;
}

// For a zero-height drag along y 100, the filled rectangle must still colour (120,100). The filled
// circle is centred at (100,100) with radius 40, so (100,120) is inside it and (100,150) is
// outside.
void TestTools::filledShapesInPenColour() {
    QFETCH(int, tool);
    WindowFixture f;
    f.chooseTool(tool);
    f.canvas().picmain().penColor = 0x00AA00;
    f.stroke(QPoint(100, 100), QPoint(140, 100));
    const Surface& s = f.canvas().picmain();
    QCOMPARE(s.pixel(tool == 7 ? 120 : 100, 100), 0x00AA00);
    if (tool == 8) {
        QCOMPARE(s.pixel(100, 120), 0x00AA00);
        QCOMPARE(s.pixel(100, 150), 0xFFFFFF);
    }
    // Nothing but the pen colour and white.
    QCOMPARE(countPixels(s.image(), 0x00AA00) + countPixels(s.image(), 0xFFFFFF), 640 * 480);
}

void TestTools::squareEraserOnePerPress() {
    WindowFixture f;
    f.canvas().picmain().filledBox(QPointF(0, 0), QPointF(639, 479), 0x000000);
    f.lines().futosa = 5; // 16 pixels
    // A right press on the eraser switches it to its square form, which is marked by
    // kesigomusikaku -1.
    f.chooseTool(9, Qt::RightButton);
    QCOMPARE(f.canvas().variants().kesigomusikaku, -1);
    QCOMPARE(f.canvas().picmain().penWidth, 16);
    f.drag(QPoint(100, 100), Qt::NoButton);
    // The pen width drops to 1 while the button is down. Restoring 16 after the release shows the
    // tool keeps and gives back the user's pen.
    f.press(QPoint(100, 100));
    QCOMPARE(f.canvas().picmain().penWidth, 1);
    f.drag(QPoint(300, 300));
    f.release(QPoint(300, 300));
    // One square around (100, 100), nothing along the drag; the pen is back.
    const QImage& img = f.canvas().picmain().image();
    const int erased = countPixels(img, 0xFFFFFF);
    // A single 16-pixel square is 256 pixels; up to 18 x 18 = 324 allows a one-pixel border. The
    // count inside the 20 x 20 box at (90,90) must equal the total, so nothing is erased along the
    // drag to (300,300).
    QVERIFY(erased >= 16 * 16 && erased <= 18 * 18);
    QCOMPARE(countPixels(img, 0xFFFFFF, QRect(90, 90, 20, 20)), erased);
    QCOMPARE(f.canvas().picmain().penWidth, 16);
    QCOMPARE(f.canvas().picmain().penColor, QRgb(0x000000));
}

void TestTools::roundEraserFollowsDrag() {
    WindowFixture f;
    f.canvas().picmain().filledBox(QPointF(0, 0), QPointF(639, 479), 0xFF0000);
    f.canvas().picmain().penColor = 0x0000FF;
    f.lines().futosa = 3; // 8 pixels
    f.chooseTool(9);
    // The round eraser wipes along the whole drag from (100,100) to (300,100). With an 8-pixel
    // pen, (200,97) lies within its reach and (200,110) does not.
    f.stroke(QPoint(100, 100), QPoint(300, 100));
    const Surface& s = f.canvas().picmain();
    QCOMPARE(s.pixel(200, 100), 0xFFFFFF);
    QCOMPARE(s.pixel(200, 97), 0xFFFFFF);
    QCOMPARE(s.pixel(200, 110), 0xFF0000);
    // The eraser paints with the background colour, but the user's blue pen must return after the
    // stroke.
    QCOMPARE(s.penColor, QRgb(0x0000FF));
}

void TestTools::floodFillBoundedByPenColour() {
    WindowFixture f;
    Surface& s = f.canvas().picmain();
    s.box(QPointF(100, 100), QPointF(300, 200), 0x000000);
    // The box is drawn in black, the default pen colour. The red divider inside it is not the pen
    // colour, so the fill must flow across it into the right half.
    s.line(QPointF(200, 101), QPointF(200, 199), 0xFF0000); // another colour: crossed
    // The queued answer is what the colour dialog returns when the bucket is chosen; the next line
    // checks that exactly one dialog was asked.
    f.services.colorAnswers.push_back(QColor(0, 0, 255));
    f.chooseTool(10);
    QCOMPARE(f.services.colorDialogs, 1);
    f.press(QPoint(150, 150));
    f.release(QPoint(150, 150));
    QCOMPARE(s.pixel(150, 150), 0x0000FF);
    QCOMPARE(s.pixel(250, 150), 0x0000FF);
    QCOMPARE(s.pixel(200, 150), 0x0000FF);
    QCOMPARE(s.pixel(50, 50), 0xFFFFFF);
}

void TestTools::floodFillOnPenColourFillsNothing() {
    WindowFixture f;
    Surface& s = f.canvas().picmain();
    s.line(QPointF(0, 50), QPointF(639, 50), 0x000000);
    // The line is drawn in the pen colour, and the click lands on it at (100,50).
    f.services.colorAnswers.push_back(QColor(0, 0, 255));
    f.chooseTool(10);
    f.press(QPoint(100, 50));
    f.release(QPoint(100, 50));
    // Starting on a pen-coloured pixel fills nothing, so no blue appears anywhere.
    QCOMPARE(countPixels(s.image(), 0x0000FF), 0);
}

void TestTools::roadRightClickTwice() {
    WindowFixture f;
    // The normal road icon is kept so its cacheKey can show which icon the button holds after each
    // right press.
    const QIcon normal = f.w->controls().imgtool[2]->picture();
    QVERIFY(!normal.isNull());
    QVERIFY(!f.w->controls().variantIcons[2].isNull());
    // The first right press switches to the freehand road (roadmassugu 0). The second switches
    // back to -1 and to the normal icon. Both leave road as the current tool.
    f.chooseTool(2, Qt::RightButton);
    QCOMPARE(f.canvas().variants().roadmassugu, 0);
    QCOMPARE(int(f.w->editor().toolState()), 2);
    // The freehand road's own icon, not the normal one.
    QCOMPARE(f.w->controls().imgtool[2]->picture().cacheKey(),
             f.w->controls().variantIcons[2].cacheKey());
    QVERIFY(f.w->controls().imgtool[2]->picture().cacheKey() != normal.cacheKey());
    QVERIFY(f.w->controls().picroadwidth->isVisible());
    f.chooseTool(2, Qt::RightButton);
    QCOMPARE(f.canvas().variants().roadmassugu, -1);
    QCOMPARE(f.w->controls().imgtool[2]->picture().cacheKey(), normal.cacheKey());
    QCOMPARE(int(f.w->editor().toolState()), 2);
    // The road width panel is marked on the current width (row 4 is blue).
    QCOMPARE(f.w->controls().roadPanel.pixel(2, 60), 0x0000FF);
    // Choosing another tool hides the road width panel again.
    f.chooseTool(0);
    QVERIFY(!f.w->controls().picroadwidth->isVisible());
}

void TestTools::eraserOutlineSquareAndBack() {
    WindowFixture f;
    // A right press toggles the eraser between square and round, while a plain press keeps
    // whichever form was last set. Another tool shows the round pen outline, and returning to the
    // eraser brings the square back.
    f.chooseTool(9, Qt::RightButton);
    QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Square);
    f.chooseTool(9);
    QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Square);
    f.chooseTool(0);
    QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Circle);
    f.chooseTool(9);
    QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Square);
    f.chooseTool(9, Qt::RightButton);
    QCOMPARE(f.canvas().outlines().penOutline.kind, OverlayShape::Circle);
    QCOMPARE(f.canvas().variants().kesigomusikaku, 0);
}

void TestTools::filledToolsForceSolid_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("style");
    QTest::newRow("filled rectangle") << 7 << int(Surface::PenSolid);
    QTest::newRow("filled circle") << 8 << int(Surface::PenSolid);
    QTest::newRow("rectangle keeps dots") << 5 << int(Surface::PenDot);
}

// The canvas starts with a dotted pen (sentype 1). Tools 7 and 8 switch both to solid and sentype
// 0, while the plain rectangle tool 5 keeps the dots.
void TestTools::filledToolsForceSolid() {
    QFETCH(int, tool);
    QFETCH(int, style);
    WindowFixture f;
    f.canvas().picmain().penStyle = Surface::PenDot;
    f.lines().sentype = 1;
    f.chooseTool(tool);
    QCOMPARE(f.canvas().picmain().penStyle, style);
    QCOMPARE(f.lines().sentype, style == Surface::PenSolid ? 0 : 1);
}

void TestTools::riverPenWidth() {
    WindowFixture f;
    // With futosa 8, the river pen is 40 pixels and the line tool's pen is 32. Switching to the
    // straight river with a right press keeps the width at 40.
    f.lines().futosa = 8;
    f.chooseTool(4);
    QCOMPARE(f.canvas().picmain().penWidth, 40);
    f.chooseTool(1);
    QCOMPARE(f.canvas().picmain().penWidth, 32);
    f.chooseTool(4, Qt::RightButton);
    QCOMPARE(f.canvas().variants().kawamassugu, -1);
    QCOMPARE(f.canvas().picmain().penWidth, 40);
}

void TestTools::stampToolMarksScale() {
    WindowFixture f;
    // With bairitu 2, only the third size label turns yellow; labels 0, 1 and 3 stay white.
    f.map().bairitu = 2;
    f.chooseTool(11);
    QVERIFY(f.w->controls().picstampmain->isVisible());
    QCOMPARE(f.w->controls().lblookisa[2]->backColor(), QRgb(0xFFFF00));
    for (int i : {0, 1, 3}) QCOMPARE(f.w->controls().lblookisa[size_t(i)]->backColor(), QRgb(0xFFFFFF));
}

void TestTools::cancelledColourKeepsFill() {
    WindowFixture f;
    f.chooseTool(2); // the road panel shows
    f.canvas().picmain().fillColor = 0x123456;
    // std::nullopt stands for the colour dialog being cancelled.
    f.services.colorAnswers.push_back(std::nullopt);
    f.chooseTool(10);
    // The tool still becomes the bucket, but the old fill colour is kept.
    QCOMPARE(int(f.w->editor().toolState()), 10);
    QCOMPARE(f.canvas().picmain().fillColor, QRgb(0x123456));
    // The handler ended at the cancel: the road panel left by the road stays.
    QVERIFY(f.w->controls().picroadwidth->isVisible());
}

void TestTools::toolChoiceClearsSavedAndOutlines_data() {
    QTest::addColumn<int>("tool");
    // One row for each of the twelve tools, 0 to 11.
    for (int i = 0; i < 12; ++i) QTest::addRow("tool %d", i) << i;
}

void TestTools::toolChoiceClearsSavedAndOutlines() {
    QFETCH(int, tool);
    WindowFixture f;
    // hozonflag is set to -1 and three outlines are shown first, so the check can see that
    // choosing a tool resets them. The red answer serves the bucket's colour dialog in the tool 10
    // row.
    f.w->editor().saved().setHozonflag(-1);
    Overlays& ov = f.tools().outlines();
    ov.textOutline.visible = ov.selectionFrame.visible = ov.stampOutline.visible = true;
    f.services.colorAnswers.push_back(QColor(Qt::red));
    f.chooseTool(tool);
    QCOMPARE(f.w->editor().saved().hozonflag(), 0);
    QCOMPARE(int(f.w->editor().toolState()), tool);
    QVERIFY(!ov.textOutline.visible && !ov.selectionFrame.visible && !ov.stampOutline.visible);
    // The chosen tool's image loses its border while the others keep theirs. (tool + 1) % 12 wraps
    // to image 0 for tool 11.
    QVERIFY(!f.w->controls().imgtool[size_t(tool)]->border());
    QVERIFY(f.w->controls().imgtool[size_t((tool + 1) % 12)]->border());
    QCOMPARE(f.w->controls().lbljr->isVisible(), tool == 3);
}

void TestTools::lineKindMenuOnlyForLineTools_data() {
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("shown");
    // The line-kind menu belongs only to tools 0, 1, 5 and 6.
    for (int i = 0; i < 12; ++i) QTest::addRow("tool %d", i) << i << (i == 0 || i == 1 || i == 5 || i == 6);
}

void TestTools::lineKindMenuOnlyForLineTools() {
    QFETCH(int, tool);
    QFETCH(bool, shown);
    WindowFixture f;
    f.services.colorAnswers.push_back(QColor(Qt::red));
    f.chooseTool(tool);
    QCOMPARE(f.w->controls().menus.mnusenhenko->menuAction()->isVisible(), shown);
}

void TestTools::movesOffCanvasHideOutlines_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("textAndStamp"); // textOutline and stampOutline hidden too
    // Each row names a widget under the pointer, and whether the text and stamp outlines hide as
    // well as the pen outline.
    QTest::newRow("palette panel") << QStringLiteral("pictool") << true;
    QTest::newRow("thickness panel on the palette") << QStringLiteral("picfutosa") << true;
    QTest::newRow("button on the palette") << QStringLiteral("cmdinsatu") << true;
    QTest::newRow("window background") << QStringLiteral("client") << true;
    QTest::newRow("tool image") << QStringLiteral("imgtool") << false;
}

// The stamp outline shown by a choice on the stamp window, the text outline and
// the pen outline vanish when the pointer moves over the palette or the bare
// window background; a tool image hides the pen outline only.
void TestTools::movesOffCanvasHideOutlines() {
    QFETCH(QString, over);
    QFETCH(bool, textAndStamp);
    WindowFixture f;
    MainControls& ui = f.w->controls();
    // A press and release on the stamp sheet at (10,10) with the stamp tool chosen makes the stamp
    // outline visible.
    f.chooseTool(11);
    sendMouse(ui.picstamp[0], QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(ui.picstamp[0], QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton,
              Qt::NoButton);
    Overlays& ov = f.tools().outlines();
    QVERIFY(ov.stampOutline.visible);
    // The text and pen outlines are shown by hand so the move can be seen hiding them.
    ov.textOutline.visible = ov.penOutline.visible = true;

    // A spot of the bare panel or background, away from everything on it.
    QWidget* target = nullptr;
    QPoint at;
    if (over == QLatin1String("pictool")) {
        target = ui.pictool;
        at = QPoint(75, 100);
    } else if (over == QLatin1String("picfutosa")) {
        target = ui.picfutosa;
        at = QPoint(30, 30);
    } else if (over == QLatin1String("cmdinsatu")) {
        target = ui.cmdinsatu;
        at = QPoint(10, 10);
    } else if (over == QLatin1String("client")) {
        target = ui.client;
        at = QPoint(ui.client->width() - 2, ui.client->height() - 2);
    } else {
        target = ui.imgtool[3];
        at = QPoint(10, 10);
    }
    // The spot must have no child under it, so the move event belongs to the target itself. For
    // the window background, that spot is two pixels inside its bottom-right corner.
    QVERIFY(target->childAt(at) == nullptr);
    sendMouse(target, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QVERIFY(!ov.penOutline.visible);
    // Over a tool image, only the pen outline hides, and the stamp and text outlines stay as they
    // were.
    QCOMPARE(ov.stampOutline.visible, !textAndStamp);
    QCOMPARE(ov.textOutline.visible, !textAndStamp);
}

void TestTools::eraserStrokeEndsWhenWindowTakesPointer_data() {
    QTest::addColumn<int>("how");
    // Each row is a different way for the window to take the pointer while the left button is
    // still down on the canvas.
    QTest::newRow("window deactivated") << 0;
    QTest::newRow("modal dialog blocks the window") << 1;
    QTest::newRow("menu shortcut Ctrl+H") << 2;
    QTest::newRow("canvas loses the mouse grab") << 3;
    QTest::newRow("right press while the left is down, then the release") << 4;
}

// The eraser's stroke cut off by the window losing the pointer: the pen comes back
// at once, the free line afterwards draws in it and the paint bucket stops at it.
void TestTools::eraserStrokeEndsWhenWindowTakesPointer() {
    QFETCH(int, how);
    // A pen colour that is neither black nor white, so the later line and fill can only match if
    // the pen was restored.
    constexpr QRgb kChildPen = 0xC01020;
    WindowFixture f;
    Surface& s = f.canvas().picmain();
    f.chooseTool(9);
    s.penColor = kChildPen;
    const int width = s.penWidth;
    f.press(QPoint(100, 100));
    f.drag(QPoint(200, 100));
    // Mid-stroke, the eraser draws with the background colour, which is the state each
    // interruption must undo.
    QCOMPARE(s.penColor, s.backColor());
    switch (how) {
    case 0: {
        QEvent e(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(f.w.get(), &e);
        break;
    }
    case 1: {
        QEvent e(QEvent::WindowBlocked);
        QCoreApplication::sendEvent(f.w.get(), &e);
        break;
    }
    case 2: {
        QAction* item = f.w->controls().menus.mnuhabahenko;
        QShortcutEvent e(item->shortcut(), 0);
        QCoreApplication::sendEvent(item, &e);
        // One input prompt shows the menu item's handler ran after the stroke was closed.
        QCOMPARE(f.services.inputPrompts.size(), 1); // the item ran, after the stroke ended
        break;
    }
    case 3: {
        QEvent e(QEvent::UngrabMouse);
        QCoreApplication::sendEvent(f.w->controls().picmain, &e);
        break;
    }
    case 4: {
        // No pop-up opens to take the release away; the stroke goes on to it.
        f.press(QPoint(200, 100), Qt::RightButton);
        QVERIFY(!f.w->controls().lastPopup);
        QVERIFY(f.canvas().strokeOpen());
        f.release(QPoint(200, 100), Qt::RightButton);
        f.release(QPoint(200, 100));
        break;
    }
    }
    // Whatever the cause, the stroke is closed and the pen colour and width are back to what they
    // were before the press.
    QVERIFY(!f.canvas().strokeOpen());
    QCOMPARE(s.penColor, kChildPen);
    QCOMPARE(s.penWidth, width);
    f.release(QPoint(200, 100)); // a late release changes nothing
    QCOMPARE(s.penColor, kChildPen);

    f.chooseTool(0);
    f.stroke(QPoint(0, 300), QPoint(639, 300));
    // The free line across y 300 must be drawn wholly in the restored pen colour: 640 pixels in
    // the one-pixel row.
    QCOMPARE(countPixels(s.image(), kChildPen, QRect(0, 300, 640, 1)), 640);
    f.services.colorAnswers.push_back(QColor(0, 0, 255));
    f.chooseTool(10);
    f.drag(QPoint(50, 50), Qt::NoButton);
    f.press(QPoint(50, 50));
    f.release(QPoint(50, 50));
    QCOMPARE(s.pixel(50, 50), 0x0000FF);
    // The bucket fills from (50,50) in blue and stops at the pen-coloured line, so the region
    // below it stays white.
    QCOMPARE(s.pixel(50, 400), 0xFFFFFF); // below the line: the fill stopped at it
}

// QTEST_MAIN provides main(), which runs every slot of TestTools. The moc include is needed
// because this Q_OBJECT class is declared in the .cpp file itself.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"
