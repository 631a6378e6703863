// The stamp palette through the real window: the sheets from the artwork,
// choosing a stamp by pressing the sheet, the category labels, paging, closing
// and switching sheets with their captions.
#include "support/TestSupport.h"

#include <QtTest>

namespace {

// Reads the caption of every category label in lbl1, in order, so that sheetSwitch can compare the
// whole row at once.
QStringList captions(frmmap5& w) {
    QStringList out;
    for (const LabelButton* l : w.controls().lbl1)
        out << l->text();
    return out;
}

// The eleven captions shown before any switch. The first three lists each hold one caption per
// label in lbl1.
const QStringList kAtStart = {"たてもの1", "たてもの2", "たてもの3", "のりもの",
                              "いきもの",  "たべもの",  "そのほか1", "草や花",
                              "地図記号",  "地図記号",  "そのほか２"};
// Sheet 0's captions after switching back from sheet 1. They differ from kAtStart at indices 4, 6
// and 10.
const QStringList kSheet0Back = {"たてもの1", "たてもの2", "たてもの3", "のりもの",
                                 "生き物",    "たべもの",  "グッズ",    "草や花",
                                 "地図記号",  "地図記号",  "そのほか"};
const QStringList kSheet1 = {"生き物1",    "生き物2",  "花",       "人，手",   "国のはた", "矢印",
                             "ひょうしき", "グッズ１", "グッズ２", "ふうけい", "もよう"};

// A full click: press, then release. The release reports no button held, as after a real release.
void click(QWidget* w, QPoint at = QPoint(5, 5), Qt::MouseButton b = Qt::LeftButton) {
    sendMouse(w, QEvent::MouseButtonPress, at, b, b);
    sendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}

} // namespace

class TestStampPalette : public QObject {
    Q_OBJECT
private slots:
    void sheetsLoadedAndFirstStampPlaced();
    void bitmapnumber_data();
    void bitmapnumber();
    void otherButtonsChooseNothing_data();
    void otherButtonsChooseNothing();
    void categoryOpensItsColumns_data();
    void categoryOpensItsColumns();
    void closingKeepsToolAndStamp();
    void paging_data();
    void paging();
    void arrowBorderOnlyWhilePressed();
    void sheetSwitch_data();
    void sheetSwitch();
};

void TestStampPalette::sheetsLoadedAndFirstStampPlaced() {
    WindowFixture f;
    Canvas& c = f.canvas();
    // Each sheet picture is 738 px wide and its mask 728 px, both 332 px high.
    QCOMPARE(c.stamps().picstamp[0].size(), QSize(738, 332));
    QCOMPARE(c.stamps().picstamp[1].size(), QSize(738, 332));
    QCOMPARE(c.stamps().picstampm[0].size(), QSize(728, 332));
    QCOMPARE(c.stamps().picstampm[1].size(), QSize(728, 332));
    QCOMPARE(f.w->controls().picstamp[0]->picture(), c.stamps().picstamp[0]);
    // The stamp tool places cell (0, 0) of sheet 0 before anything was chosen.
    f.chooseTool(11);
    // The placed 32 x 32 stamp is centred on the press: 100 - 16 = 84, so it fills QRect(84, 84,
    // 32, 32).
    f.press(QPoint(100, 100));
    f.release(QPoint(100, 100));
    const QImage& img = c.picmain().image();
    const int inside = 32 * 32 - countPixels(img, 0xFFFFFF, QRect(84, 84, 32, 32));
    QVERIFY(inside > 0);
    // The non-white count over the whole 640 x 480 picture equals the count inside the square.
    // That shows no pixel was painted outside it.
    QCOMPARE(640 * 480 - countPixels(img, 0xFFFFFF), inside); // nothing outside the square
}

void TestStampPalette::bitmapnumber_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("press");
    // The press is in the sheet's own coordinates. The chosen top-left is the press floored to a
    // multiple of 33: (65, 10) gives (33, 0); on page 5, (340, 150) gives (10 * 33, 4 * 33) =
    // (330, 132). A press lying exactly on a multiple of 33 on either axis, or at x = 726, leaves
    // the earlier (99, 33).
    QTest::addColumn<QPointF>("chosen");
    // Before each press the previous choice is cell (3, 1) and the frame was moved away.
    QTest::newRow("(65,10): column 1") << 0 << QPointF(65, 10) << QPointF(33, 0);
    QTest::newRow("x = 66 keeps the choice") << 0 << QPointF(66, 10) << QPointF(99, 33);
    QTest::newRow("y = 33 keeps the choice") << 0 << QPointF(10, 33) << QPointF(99, 33);
    QTest::newRow("x = 0 keeps the choice") << 0 << QPointF(0, 10) << QPointF(99, 33);
    QTest::newRow("gap column counts left") << 0 << QPointF(32, 5) << QPointF(0, 0);
    QTest::newRow("gap row counts above") << 0 << QPointF(40, 65) << QPointF(33, 33);
    QTest::newRow("gap corner") << 0 << QPointF(98, 98) << QPointF(66, 66);
    QTest::newRow("last cell") << 10 << QPointF(725, 329) << QPointF(693, 297);
    QTest::newRow("margin keeps the choice") << 10 << QPointF(726, 10) << QPointF(99, 33);
    QTest::newRow("paged: sheet pixels") << 5 << QPointF(340, 150) << QPointF(330, 132);
    QTest::newRow("fraction just inside") << 0 << QPointF(33.5, 0.5) << QPointF(33, 0);
}

void TestStampPalette::bitmapnumber() {
    QFETCH(int, page);
    QFETCH(QPointF, press);
    QFETCH(QPointF, chosen);
    WindowFixture f;
    frmmap5& w = *f.w;
    // Opening category `page` pages the sheet to x = -66 * page before any press.
    click(w.controls().lbl1[size_t(page)]);
    StampSheetView* sheet = w.controls().picstamp[0];
    // (100, 40) floors to column 3, row 1, so the choice becomes (99, 33). Each data row then
    // expects that cell when its own press is rejected.
    click(sheet, QPoint(100, 40));
    QCOMPARE(QPointF(mapOf(w.editor()).stampleft, mapOf(w.editor()).stamptop), QPointF(99, 33));
    // The frame is moved, and the canvas outline hidden and widened, so the checks below prove
    // that the accepted press resets every one of them.
    sheet->setFrame(QPointF(300, 300));
    ToolContext(canvasOf(w.editor())).outlines().stampOutline.visible = false;
    ToolContext(canvasOf(w.editor())).outlines().stampOutline.width = 5;

    // A hand-built event carries the fractional QPointF that click() cannot send, as in the row
    // "fraction just inside".
    QMouseEvent e(QEvent::MouseButtonPress, press, sheet->mapToGlobal(press), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &e);
    QCOMPARE(QPointF(mapOf(w.editor()).stampleft, mapOf(w.editor()).stamptop), chosen);
    QCOMPARE(sheet->Shape1.rect, QRectF(chosen, QSizeF(32, 32)));
    QVERIFY(sheet->Shape1.visible);
    QCOMPARE(sheet->Shape1.border, QRgb(0x0000FF));
    QCOMPARE(sheet->Shape1.width, 3);
    QVERIFY(canvasOf(w.editor()).outlines().stampOutline.visible);
    QCOMPARE(canvasOf(w.editor()).outlines().stampOutline.border, QRgb(0x000000));
    QCOMPARE(canvasOf(w.editor()).outlines().stampOutline.width, 1);
    QCOMPARE(sheet->x(), -66 * page); // choosing never pages
}

void TestStampPalette::otherButtonsChooseNothing_data() {
    QTest::addColumn<int>("button");
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestStampPalette::otherButtonsChooseNothing() {
    QFETCH(int, button);
    WindowFixture f;
    frmmap5& w = *f.w;
    click(w.controls().lbl1[0]);
    StampSheetView* sheet = w.controls().picstamp[0];
    click(sheet, QPoint(100, 40)); // cell (3, 1)
    // Tool 0 is set first, so the final check would notice if the press had switched to the stamp
    // tool.
    canvasOf(w.editor()).chooseTool(ToolState(0));
    ToolContext(canvasOf(w.editor())).outlines().stampOutline.visible = false;
    sheet->setFrameVisible(false);
    // Right and middle clicks must leave the cell, the hidden frame, the hidden outline and the
    // tool all untouched.
    click(sheet, QPoint(10, 10), Qt::MouseButton(button));
    QCOMPARE(QPointF(mapOf(w.editor()).stampleft, mapOf(w.editor()).stamptop), QPointF(99, 33));
    QCOMPARE(sheet->Shape1.rect.topLeft(), QPointF(99, 33));
    QVERIFY(!sheet->Shape1.visible);
    QVERIFY(!canvasOf(w.editor()).outlines().stampOutline.visible);
    QCOMPARE(int(w.editor().toolState()), 0); // no click either
}

void TestStampPalette::categoryOpensItsColumns_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("food") << 5;
    QTest::newRow("last") << 10;
}

void TestStampPalette::categoryOpensItsColumns() {
    QFETCH(int, index);
    WindowFixture f;
    frmmap5& w = *f.w;
    f.chooseTool(11);
    QVERIFY(w.controls().picstampmain->isVisible());
    QVERIFY(!w.controls().picstampdai->isVisible());
    click(w.controls().lbl1[size_t(index)]);
    QVERIFY(!w.controls().picstampmain->isVisible());
    QVERIFY(w.controls().picstampdai->isVisible());
    QVERIFY(w.controls().picstamp[0]->isVisible());
    QVERIFY(!w.controls().picstamp[1]->isVisible());
    // Each category is two 33 px columns, 66 px in all. Index 5 pages the sheet to x = -330, at y
    // = 12 inside picstampdai.
    QCOMPARE(w.controls().picstamp[0]->geometry(), QRect(-66 * index, 12, 726, 332));
    // The window clips the sheet to the two columns of the category.
    QCOMPARE(w.controls().picstampdai->width(), 69);
    QCOMPARE(w.controls().picstamp[0]->mapTo(w.controls().picstampdai, QPoint(66 * index, 0)), QPoint(0, 12));
    // The mask leaves only the category's 66 px strip visible. One right-arrow click moves it on
    // by one category, stopping at 660: index 10 gives min(726, 660) = 660.
    QCOMPARE(w.controls().picstamp[0]->mask(), QRegion(66 * index, 0, 66, 332));
    click(w.controls().imgright);
    QCOMPARE(w.controls().picstamp[0]->mask(), QRegion(std::min(66 * index + 66, 660), 0, 66, 332));
}

void TestStampPalette::closingKeepsToolAndStamp() {
    WindowFixture f;
    frmmap5& w = *f.w;
    f.chooseTool(11);
    // lbl0 closes the stamp palette opened by tool 11, so the tool is chosen again before a
    // category is opened.
    click(w.controls().lbl0);
    QVERIFY(!w.controls().picstampmain->isVisible());
    f.chooseTool(11);
    click(w.controls().lbl1[2]);
    // (140, 70) floors to (4 * 33, 2 * 33) = (132, 66).
    click(w.controls().picstamp[0], QPoint(140, 70)); // cell (4, 2)
    // lblkesu closes the category window. Tool 11 and the chosen cell must outlive the close.
    click(w.controls().lblkesu);
    QVERIFY(!w.controls().picstampdai->isVisible());
    QCOMPARE(int(w.editor().toolState()), 11);
    QCOMPARE(QPointF(mapOf(w.editor()).stampleft, mapOf(w.editor()).stamptop), QPointF(132, 66));
}

void TestStampPalette::paging_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("left");
    // Paging is clamped to x from 0 to -660, eleven pages of 66 px. Page 9 with three right clicks
    // goes to -660 and then stays there.
    QTest::newRow("first page, left: stays") << 0 << false << 1 << 0;
    QTest::newRow("last page, right: stays") << 10 << true << 1 << -660;
    QTest::newRow("right one page") << 0 << true << 1 << -66;
    QTest::newRow("left one page") << 10 << false << 1 << -594;
    QTest::newRow("right past the end") << 9 << true << 3 << -660;
    QTest::newRow("left past the start") << 1 << false << 3 << 0;
}

void TestStampPalette::paging() {
    QFETCH(int, page);
    QFETCH(bool, right);
    QFETCH(int, clicks);
    QFETCH(int, left);
    WindowFixture f;
    frmmap5& w = *f.w;
    click(w.controls().lbl1[size_t(page)]);
    // Tool 0 is chosen after the category opens, so the arrow clicks alone must bring back tool
    // 11.
    f.chooseTool(0);
    QCOMPARE(int(w.editor().toolState()), 0);
    for (int i = 0; i < clicks; ++i)
        click(right ? w.controls().imgright : w.controls().imgleft);
    QCOMPARE(w.controls().picstamp[0]->x(), left);
    QCOMPARE(int(w.editor().toolState()), 11);
    // A border marks a tool that is not chosen, as paletteMarksNone also reads it. Tool 11 loses
    // its border and tool 0 keeps one.
    QVERIFY(!w.controls().imgtool[11]->border());
    QVERIFY(w.controls().imgtool[0]->border());
}

void TestStampPalette::arrowBorderOnlyWhilePressed() {
    WindowFixture f;
    for (ImageButton* arrow : {f.w->controls().imgleft, f.w->controls().imgright}) {
        QVERIFY(!arrow->border());
        // Press and release are sent separately, so the border can be checked while the button is
        // still down.
        sendMouse(arrow, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(arrow->border());
        sendMouse(arrow, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!arrow->border());
    }
}

void TestStampPalette::sheetSwitch_data() {
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QStringList>("labels");
    // The sheet shown alternates with each switch, so the expected sheet is switches % 2.
    QTest::newRow("at start") << 0 << 0 << kAtStart;
    QTest::newRow("to sheet 1") << 1 << 1 << kSheet1;
    QTest::newRow("back to sheet 0") << 2 << 0 << kSheet0Back;
    QTest::newRow("sheet 1 again") << 3 << 1 << kSheet1;
}

void TestStampPalette::sheetSwitch() {
    QFETCH(int, switches);
    QFETCH(int, sheet);
    QFETCH(QStringList, labels);
    WindowFixture f;
    frmmap5& w = *f.w;
    QCOMPARE(w.controls().menus.mnustampchange->text(), QStringLiteral("スタンプを変える(&C)"));
    QCOMPARE(w.controls().menus.mnustampchange->shortcut(), QKeySequence(Qt::Key_F3));
    // Category 4 pages sheet 0 to -66 * 4 = -264. With no switch the sheet stays there, and its
    // frame stays hidden.
    click(w.controls().lbl1[4]);
    for (int i = 0; i < switches; ++i) {
        // Choose elsewhere and page on every sheet first: the switch must undo both.
        click(w.controls().picstamp[size_t(canvasOf(w.editor()).stamps().stampdaibango)],
              QPoint(300, 200));
        click(w.controls().imgright);
        w.controls().menus.mnustampchange->trigger();
    }
    QCOMPARE(captions(w), labels);
    QCOMPARE(canvasOf(w.editor()).stamps().stampdaibango, sheet);
    QVERIFY(w.controls().picstampdai->isVisible()); // the switch leaves the window open
    QCOMPARE(w.controls().picstamp[size_t(sheet)]->isVisible(), true);
    QCOMPARE(w.controls().picstamp[size_t(1 - sheet)]->isVisible(), false);
    if (switches == 0) {
        QCOMPARE(w.controls().picstamp[0]->x(), -264);
        QVERIFY(!w.controls().picstamp[0]->Shape1.visible);
        return;
    }
    // After a switch, the chosen cell, the paging and the new sheet's frame all return to (0, 0),
    // and the frame shows.
    QCOMPARE(QPointF(mapOf(w.editor()).stampleft, mapOf(w.editor()).stamptop), QPointF(0, 0));
    QCOMPARE(w.controls().picstamp[size_t(sheet)]->x(), 0);
    QCOMPARE(w.controls().picstamp[size_t(sheet)]->Shape1.rect, QRectF(0, 0, 32, 32));
    QVERIFY(w.controls().picstamp[size_t(sheet)]->Shape1.visible);
    // The hidden sheet's frame keeps its place.
    if (switches >= 2)
        QCOMPARE(w.controls().picstamp[size_t(1 - sheet)]->Shape1.rect.topLeft(), QPointF(297, 198));
    // Placing now takes cell (0, 0) of the new sheet.
    f.chooseTool(11);
    // The stamp is centred on the press: 200 - 16 = 184.
    f.press(QPoint(200, 200));
    f.release(QPoint(200, 200));
    Surface want(640, 480);
    // The expected picture is built the same way stamps are drawn here: first the mask with
    // SrcAndNotDest, then the picture with SrcXorDest, both from cell (0, 0) of the new sheet.
    want.paintPicture(canvasOf(w.editor()).stamps().picstampm[size_t(sheet)],
                      QRectF(184, 184, 32, 32), QRectF(0, 0, 32, 32), Surface::Rop::SrcAndNotDest);
    want.paintPicture(canvasOf(w.editor()).stamps().picstamp[size_t(sheet)],
                      QRectF(184, 184, 32, 32), QRectF(0, 0, 32, 32), Surface::Rop::SrcXorDest);
    QCOMPARE(canvasOf(w.editor()).picmain().image(), want.image());
}

QTEST_MAIN(TestStampPalette)
#include "tst_stamppalette.moc"
