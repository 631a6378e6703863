// The map's size: the size dialog's checks and resize, the scroll ranges that keep
// the whole map reachable after every size change, and the canvas cap of the
// edge drag.
#include "canvas/ScrollRanges.h"
#include "files/frmookisa.h"
#include "platform/PictureFile.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {
// The dialog as the menu item opens it (the scripted services return at once).
frmookisa* openDialog(WindowFixture& f) {
    // The scripted services record each shown window and return at once, so the window just shown
    // by the menu item is the last entry, cast to the dialog type; a failed cast gives null, which
    // the callers check.
    f.w->controls().menus.mnuookisa->trigger();
    return qobject_cast<frmookisa*>(f.services.shownWindows.last().window);
}
} // namespace

// Each slot with a _data partner runs once per row that the partner adds, reading the row's
// columns through QFETCH.
class TestMapSize : public QObject {
    Q_OBJECT
private slots:
    void dialogChecksLimits_data();
    void dialogChecksLimits();
    void dialogLayoutAndWarning();
    void shrinkThenGrowKeepsTopLeft();
    void rangeFormulas_data();
    void rangeFormulas();
    void farEdgeStaysReachable_data();
    void farEdgeStaysReachable();
    void windowFollowsEverySizeChange_data();
    void windowFollowsEverySizeChange();
    void edgeDragStopsAtCap();
};

// Height and width are the raw texts typed into Text1 and Text2, but the expected QSize is (width,
// height), so "900" and "1500" give 1500x900; the rows fix the accepted range at 25 to 900 high
// and 25 to 1500 wide.
void TestMapSize::dialogChecksLimits_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QSize>("result"); // empty: refused
    QTest::newRow("25 x 25") << "25"
                             << "25" << QSize(25, 25);
    QTest::newRow("height 24") << "24"
                               << "300" << QSize();
    QTest::newRow("width 24") << "300"
                              << "24" << QSize();
    QTest::newRow("900 x 1500") << "900"
                                << "1500" << QSize(1500, 900);
    QTest::newRow("height 901") << "901"
                                << "1500" << QSize();
    QTest::newRow("width 1501") << "900"
                                << "1501" << QSize();
    QTest::newRow("empty height") << ""
                                  << "300" << QSize();
    QTest::newRow("letters") << "abc"
                             << "300" << QSize();
    // Only the leading digits count: "30x" reads as 30 and "40yz" as 40, so the map becomes 40
    // wide and 30 high.
    QTest::newRow("leading number") << "30x"
                                    << "40yz" << QSize(40, 30);
}

void TestMapSize::dialogChecksLimits() {
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QSize, result);
    WindowFixture f;
    frmookisa* d = openDialog(f);
    QVERIFY(d);
    QCOMPARE(f.services.shownWindows.last().mode, Services::WindowMode::Modal);
    QCOMPARE(d->windowTitle(), QStringLiteral("絵の大きさを変えます。"));
    // Before any change the boxes show the current map, 480 high and 640 wide.
    QCOMPARE(d->Text1->text(), QStringLiteral("480"));
    QCOMPARE(d->Text2->text(), QStringLiteral("640"));
    // The dialog is shown so that focus and visibility can be checked after the key press.
    d->show();
    d->Text1->setText(height);
    d->Text2->setText(width);
    // Enter confirms, from either box.
    d->Text2->setFocus();
    // Return in the width box must reach the default button and run the same checks as a click.
    QTest::keyClick(d->Text2, Qt::Key_Return);
    // An accepted size reaches the map picture, the back picture and the displayed widget alike,
    // and the dialog closes without any message.
    if (result.isValid()) {
        QVERIFY(f.services.messages.isEmpty());
        QCOMPARE(f.canvas().picmain().size(), result);
        QCOMPARE(f.tools().picback().size(), result);
        QCOMPARE(f.w->controls().picmain->size(), result);
        QVERIFY(!d->isVisible());
        return;
    }
    // A refusal gives exactly one OK message, clears both boxes, puts focus back on the height box
    // and keeps the dialog open, with the map still 640x480.
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QStringLiteral("まちがい"));
    QCOMPARE(f.services.messages[0].title, QStringLiteral("大きさを変えてね。"));
    QCOMPARE(f.services.messages[0].buttons, Services::Buttons::Ok);
    QVERIFY(d->Text1->text().isEmpty() && d->Text2->text().isEmpty());
    QCOMPARE(d->focusWidget(), d->Text1);
    QVERIFY(d->isVisible());
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
    // "やめる" leaves the map as it is.
    d->Command2->click();
    QVERIFY(!d->isVisible());
    QCOMPARE(f.canvas().picmain().size(), QSize(640, 480));
}

void TestMapSize::dialogLayoutAndWarning() {
    WindowFixture f;
    f.services.dpi = 96;
    frmookisa* d = openDialog(f);
    QVERIFY(d);
    // Twips at 96 dots per inch: 15 to a pixel, below the menu bar.
    const int top = d->menu->height();
    // At 15 twips to a pixel the box's left edge of 96 pixels stands for 1440 twips; every top is
    // offset by the menu bar's height.
    QCOMPARE(d->Text1->geometry(), QRect(96, top + 8, 97, 25));
    QCOMPARE(d->Command2->geometry(), QRect(152, top + 96, 73, 25));
    // Three characters for height and four for width, matching the largest accepted values of 900
    // and 1500.
    QCOMPARE(d->Text1->maxLength(), 3);
    QCOMPARE(d->Text2->maxLength(), 4);
    QVERIFY(d->Command1->isDefault());
    d->show();
    // The warning item is a bare action on the dialog's menu bar, not a submenu; triggering it
    // shows its message and leaves the dialog open.
    d->mnutyui->trigger();
    // The warning's lines are joined by a carriage return, not a line feed.
    const QString cr(QChar(13));
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].text, QStringLiteral("がめんの大きさより大きい絵は") + cr +
                                              QStringLiteral("つくらないようにしましょう。") + cr +
                                              QStringLiteral("印刷できなくなります。"));
    QCOMPARE(f.services.messages[0].title, QStringLiteral("大きすぎないように"));
    QVERIFY(d->isVisible());
    QVERIFY(d->menu->actions().contains(d->mnutyui) && !d->mnutyui->menu());
    d->close();
}

void TestMapSize::shrinkThenGrowKeepsTopLeft() {
    WindowFixture f;
    QImage src(640, 480, QImage::Format_RGB32);
    // Every pixel carries its position, and the blue channel of 9 keeps any source pixel from
    // being white, so both cropping offsets and fill colour show up.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            src.setPixel(x, y, qRgb(x % 200, y % 200, 9));
    f.canvas().picmain().setPicture(src);
    MapFiles& files = f.w->files();
    // applyMapSize takes height first: 200 high and 300 wide keeps the top-left 300x200 of the
    // source.
    QVERIFY(files.applyMapSize(QStringLiteral("200"), QStringLiteral("300")));
    QCOMPARE(f.canvas().picmain().image(), src.copy(0, 0, 300, 200));
    QVERIFY(files.applyMapSize(QStringLiteral("480"), QStringLiteral("640")));
    const QImage& map = f.canvas().picmain().image();
    QCOMPARE(map.copy(0, 0, 300, 200), src.copy(0, 0, 300, 200));
    // Growing back keeps that corner and fills the rest white: 640*480 - 300*200 = 247200 white
    // pixels.
    QCOMPARE(countPixels(map, 0xFFFFFF), 640 * 480 - 300 * 200);
}

void TestMapSize::rangeFormulas_data() {
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<ScrollRanges>("ranges");
    // At factor 1, hMax is 100 * width / 400 and vMax is 130 * height / 480: 100 * 640 / 400 = 160
    // and 130 * 800 / 480 = 216.7, which rounds to 217.
    QTest::newRow("640x480 at k 1") << QSize(640, 480) << 554 << ScrollRanges{-76, 160, 0, 130};
    QTest::newRow("1000x800 at k 1") << QSize(1000, 800) << 554 << ScrollRanges{-119, 250, 0, 217};
    // 100 * 10 / 400 = 2.5 and 130 * 24 / 480 = 6.5: halves go to the even side.
    QTest::newRow("halves to even") << QSize(10, 24) << 554 << ScrollRanges{-1, 2, 0, 6};
    // An inner height of 1108 is twice 554 and halves the ranges: 250 becomes 125 and 216.7 / 2 =
    // 108.3 becomes 108.
    QTest::newRow("k 2") << QSize(1000, 800) << 1108 << ScrollRanges{-59, 125, 0, 108};
    QTest::newRow("no inner height: k 1")
        << QSize(1000, 800) << 0 << ScrollRanges{-119, 250, 0, 217};
}

void TestMapSize::rangeFormulas() {
    QFETCH(QSize, canvas);
    QFETCH(int, innerHeight);
    QFETCH(ScrollRanges, ranges);
    // factor turns the inner height into the divisor; the last row shows 0 treated like 554.
    const ScrollRanges r = scrollranges::formula(canvas, scrollranges::factor(innerHeight));
    QCOMPARE(r.hMin, ranges.hMin);
    QCOMPARE(r.hMax, ranges.hMax);
    QCOMPARE(r.vMin, ranges.vMin);
    QCOMPARE(r.vMax, ranges.vMax);
}

// Each expected maximum is whichever is larger, the formula value or the value that leaves the far
// edge 8 pixels inside the client: for 1000x800, 800 - 254 = 546 = 554 - 8, beating the formula's
// 217.
void TestMapSize::farEdgeStaysReachable_data() {
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");
    const QSize standard(792, 554);
    // Where the formulas reach the edges they stand.
    QTest::newRow("640x480") << QSize(640, 480) << standard << 160 << 130;
    // Beyond, the maximum brings the far edge in with 8 pixels of room.
    QTest::newRow("1000x800") << QSize(1000, 800) << standard << 294 << 254;
    QTest::newRow("1500x900") << QSize(1500, 900) << standard << 794 << 354;
    // Here the formula's vMax of 198 already brings the bottom in, since 730 - 198 = 532 is within
    // 554, so it stands.
    QTest::newRow("965x730 edge drag") << QSize(965, 730) << standard << 259 << 198;
    QTest::newRow("4096x4096 cap") << QSize(4096, 4096) << standard << 3390 << 3550;
    // With no inner height the bottom still follows the 8 pixel rule: 800 - 808 = -8.
    QTest::newRow("no inner height") << QSize(1000, 800) << QSize(792, 0) << 294 << 808;
}

void TestMapSize::farEdgeStaysReachable() {
    QFETCH(QSize, canvas);
    QFETCH(QSize, client);
    QFETCH(int, hMax);
    QFETCH(int, vMax);
    const ScrollRanges r = scrollranges::forCanvas(canvas, client);
    QCOMPARE(r.hMax, hMax);
    QCOMPARE(r.vMax, vMax);
    // Only the maxima change; the minimum stays the formula's.
    QCOMPARE(r.hMin, scrollranges::formula(canvas, scrollranges::factor(client.height())).hMin);
    // At the maximum the right and bottom edges are inside the client area.
    if (client.height() > 0) {
        QVERIFY(scrollranges::kCanvasHome - r.hMax + canvas.width() <= client.width());
        QVERIFY(-r.vMax + canvas.height() <= client.height());
    }
}

void TestMapSize::windowFollowsEverySizeChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QSize>("canvas");
    QTest::newRow("size dialog") << "dialog" << QSize(1000, 800);
    QTest::newRow("edge drag") << "edge" << QSize(965, 480);
    QTest::newRow("corner drag") << "corner" << QSize(965, 730);
    QTest::newRow("open, Yes") << "open" << QSize(1500, 900);
    QTest::newRow("window resize") << "window" << QSize(640, 480);
}

void TestMapSize::windowFollowsEverySizeChange() {
    QFETCH(QString, change);
    QFETCH(QSize, canvas);
    WindowFixture f;
    if (change == QStringLiteral("dialog")) {
        QVERIFY(f.w->files().applyMapSize(QStringLiteral("800"), QStringLiteral("1000")));
    } else if (change == QStringLiteral("edge") || change == QStringLiteral("corner")) {
        // 637 and 477 are 3 pixels inside the 640x480 map's right and bottom edges; moving 325
        // across gives 965 wide, and the corner's extra 250 down gives 730 high.
        const QPoint grab = change == QStringLiteral("edge") ? QPoint(637, 200) : QPoint(637, 477);
        f.drag(grab, Qt::NoButton);
        f.press(grab);
        f.drag(grab + QPoint(325, change == QStringLiteral("edge") ? 0 : 250));
        f.release(grab + QPoint(325, change == QStringLiteral("edge") ? 0 : 250));
    } else if (change == QStringLiteral("open")) {
        const QString file = f.dir.filePath(QStringLiteral("big.bmp"));
        QImage big(1500, 900, QImage::Format_RGB32);
        big.fill(Qt::green);
        QVERIFY(picturefile::saveBmp(big, file));
        // The scripted file dialog returns the new picture's path and the question is answered
        // Yes, which here leads the map to take the picture's 1500x900 size.
        f.services.fileAnswers.push_back(file);
        f.services.messageAnswers.push_back(Services::Answer::Yes);
        f.w->controls().cmdyobikomu->click();
        // The load runs apart from the click, so the test waits for it before checking sizes.
        QVERIFY(f.w->files().load().wait());
    } else {
        // Adding the menu bar's height leaves about 700 pixels inside; the map stays 640x480 while
        // the ranges are worked out again for the new client.
        f.w->resize(1000, 700 + f.w->menuBar()->sizeHint().height());
    }
    QCOMPARE(f.canvas().picmain().size(), canvas);
    const ScrollRanges want =
        scrollranges::forCanvas(canvas, QSize(f.w->width(), f.w->innerHeight()));
    const MainControls& ui = f.w->controls();
    QCOMPARE(ui.HScroll1->minimum(), want.hMin);
    QCOMPARE(ui.HScroll1->maximum(), want.hMax);
    QCOMPARE(ui.VScroll1->maximum(), want.vMax);
    // At the far end the canvas's right and bottom edges are in view.
    ui.HScroll1->setValue(ui.HScroll1->maximum());
    ui.VScroll1->setValue(ui.VScroll1->maximum());
    QVERIFY(ui.picmain->geometry().right() < ui.client->width());
    QVERIFY(ui.picmain->geometry().bottom() < ui.client->height());
}

void TestMapSize::edgeDragStopsAtCap() {
    CanvasRig r(0);
    Canvas& c = r.c;
    // The grab at 3997 is 3 pixels inside the right edge, and that offset stays with the edge: a
    // pointer at 4050 makes the map 4053 wide.
    c.picmain().resize(4000, 300);
    r.drag(QPointF(3997, 100), 0, 0);
    r.press(QPointF(3997, 100));
    r.drag(QPointF(4050, 100));
    QCOMPARE(c.picmain().width(), 4050 + 3);
    QVERIFY(r.services.messages.isEmpty());
    // 4503 would pass the cap, so the width stops at 4096 and stays there however far the pointer
    // goes.
    r.drag(QPointF(4500, 100));
    QCOMPARE(c.picmain().width(), 4096);
    r.drag(QPointF(5000, 100));
    QCOMPARE(c.picmain().width(), 4096);
    r.release(QPointF(5000, 100));
    // Said once, as the cap was reached.
    QCOMPARE(r.services.messages.size(), 1);
    QCOMPARE(r.services.messages[0].text, QStringLiteral("これ以上大きくできません。"));
    QCOMPARE(r.services.messages[0].title, QStringLiteral("変更禁止"));
    // After the release the tool state returns to 0.
    QCOMPARE(int(r.c.toolState()), 0);
}

QTEST_MAIN(TestMapSize)
#include "tst_mapsize.moc"
