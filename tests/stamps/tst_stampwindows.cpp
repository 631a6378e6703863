// The user-stamp window and the big-stamp window as the child uses them from the
// main window's menu: opening, choosing, making, the scale buttons in step with
// the scale labels, paging and confirming big stamps, and a list file that is a
// named pipe at start.
#include "editor/BigStampCommands.h"
#include "platform/ScreenFit.h"
#include "stamps/MaskedPaint.h"
#include "stamps/frmstamp.h"
#include "stamps/frmstampAtlas.h"
#include "stamps/frmuser.h"
#include "stamps/frmuserPicture.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget* w, QPoint at = QPoint(5, 5)) {
    sendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void doubleClick(QWidget* w) {
    click(w);
    sendMouse(w, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
}

frmuser* openUserWindow(WindowFixture& f) {
    f.w->controls().menus.mnuyuza->trigger();
    return f.w->userStampWindow();
}

frmstamp* openBigWindow(WindowFixture& f) {
    f.w->controls().menus.mnudaistamp->trigger();
    return f.w->bigStampWindow();
}

// A press at a point of the window's atlas box, whatever page shows in it.
void pressInBox(frmstamp* s, QPoint inBox) {
    sendMouse(s->picstamp, QEvent::MouseButtonPress, inBox - s->picstamp->pos(), Qt::LeftButton,
              Qt::LeftButton);
}

// A red 32 x 32 bitmap a child may make a stamp from.
QString redPicture(WindowFixture& f) {
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString file = f.dir.filePath(QStringLiteral("red.bmp"));
    red.save(file, "BMP");
    return file;
}

bool paletteMarksNone(WindowFixture& f) {
    for (ImageButton* b : f.w->controls().imgtool)
        if (!b->border()) return false;
    return f.w->controls().imgmoji->border() && f.w->controls().imgcopy->border();
}

} // namespace

class TestStampWindows : public QObject {
    Q_OBJECT
private slots:
    void stampMenu();
    void userWindowOpens();
    void scaleButtonsMirrorLabels_data();
    void scaleButtonsMirrorLabels();
    void clickChoosesSlot();
    void doubleClickAndTsukuruMake();
    void clickAfterDoubleClick_data();
    void clickAfterDoubleClick();
    void closingKeepsTool();
    void modalWindowBlocksUserWindow();
    void bigStampPress_data();
    void bigStampPress();
    void pageTurns();
    void confirmHidesAndKeepsPage();
    void cancelChangesNothing();
    void bigAndSmallStampsKeepOwnCells();
    void startUpWithPipeAsList();
};

void TestStampWindows::stampMenu() {
    WindowFixture f;
    QStringList items;
    for (QAction* a : f.w->controls().menus.mnustampop->actions())
        items << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + u' ' + a->shortcut().toString());
    QCOMPARE(items,
             QStringList({QStringLiteral("ユーザースタンプ(&U)... Ctrl+U"), QStringLiteral("-"),
                          QStringLiteral("回転(&T) "), QStringLiteral("-"),
                          QStringLiteral("スタンプを変える(&C) F3"), QStringLiteral("-"),
                          QStringLiteral("大きなスタンプを出す(&G)... Ctrl+G")}));
}

void TestStampWindows::userWindowOpens() {
    WindowFixture f;
    StampCommands(f.w->editor()).chooseStampScale(3);
    frmuser* u = openUserWindow(f);
    QVERIFY(u);
    QCOMPARE(f.w->editor().toolState(), ToolState::UserStamp);
    QCOMPARE(f.map().usermode, -1);
    QCOMPARE(f.map().userbango, 0);
    QVERIFY(paletteMarksNone(f));
    // Topmost without taking the focus, at the top of the screen, centred across it.
    QCOMPARE(f.services.shownWindows.size(), 1);
    QCOMPARE(f.services.shownWindows[0].window, static_cast<QWidget*>(u));
    QCOMPARE(f.services.shownWindows[0].mode, Services::WindowMode::TopmostNoActivate);
    QCOMPARE(u->windowTitle(), QStringLiteral("ユーザー"));
    // The frame (the one its fit allows for; the window manager draws it) at the
    // top of the screen, centred across it.
    const QRect frame = u->geometry() + u->findChild<ScreenFit*>()->frame();
    QCOMPARE(frame.top(), 0);
    QVERIFY(std::abs(frame.left() - (1024 - frame.right() - 1)) <= 1);
    QCOMPARE(u->width(), 115);
    QVERIFY(!(u->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    // Opening sets the scale to 1, in the window and on the main window's labels.
    QCOMPARE(f.map().bairitu, 1.0);
    QVERIFY(u->opsize[1]->isChecked());
    QCOMPARE(f.w->controls().lblookisa[1]->backColor(), QRgb(0xFFFF00));
    QCOMPARE(f.w->controls().lblookisa[3]->backColor(), QRgb(0xFFFFFF));
    // The layout: two columns of five boxes, the frame on slot 0, four scale buttons
    // wholly inside the window.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(u->pic1[size_t(i)]->geometry(), QRect((i % 2) * 38 + 2, (i / 2) * 38 + 2, 34, 34));
        QVERIFY(u->picblack[size_t(i)]->isHidden());
    }
    QCOMPARE(u->Shape1->geometry(), u->pic1[0]->geometry());
    QCOMPARE(u->picdumy->size(), QSize(33, 33));
    const QStringList captions{"1/2", "１倍", "２倍", "３倍"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(u->opsize[size_t(i)]->text(), captions[i]);
        QVERIFY(u->client->rect().contains(u->opsize[size_t(i)]->geometry()));
    }
    QCOMPARE(u->opsize[3]->geometry(), QRect(50, 224, 40, 20));
    QStringList menu;
    for (QAction* a : u->mnufile->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(menu, QStringList(
                       {QStringLiteral("つくる"), QStringLiteral("-"), QStringLiteral("やめる")}));
    QCOMPARE(u->menubar->actions()[0]->text(), QStringLiteral("えらぶ"));
}

void TestStampWindows::scaleButtonsMirrorLabels_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tool");
    QTest::newRow("scale label") << "label" << 2 << int(ToolState::Stamp);
    QTest::newRow("scale pop-up") << "popup" << 0 << int(ToolState::UserStamp);
    QTest::newRow("window's button") << "button" << 3 << int(ToolState::UserStamp);
}

void TestStampWindows::scaleButtonsMirrorLabels() {
    QFETCH(QString, from);
    QFETCH(int, index);
    QFETCH(int, tool);
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    if (from == "label") click(f.w->controls().lblookisa[size_t(index)], QPoint(3, 3));
    if (from == "popup") StampCommands(f.w->editor()).rescaleLastStamp(index);
    if (from == "button") u->opsize[size_t(index)]->click();
    const double scales[] = {0.5, 1, 2, 3};
    QCOMPARE(f.map().bairitu, scales[index]);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(u->opsize[size_t(i)]->isChecked(), i == index);
        QCOMPARE(f.w->controls().lblookisa[size_t(i)]->backColor(),
                 QRgb(i == index ? 0xFFFF00 : 0xFFFFFF));
    }
    QCOMPARE(int(f.w->editor().toolState()), tool);
}

void TestStampWindows::clickChoosesSlot() {
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    ToolChoice(f.w->editor()).choose(ToolState::FreeLine);
    f.canvas().check_edge(638, 100); // the pointer on the right edge
    click(u->pic1[5]);
    QCOMPARE(f.map().userbango, 5);
    QCOMPARE(f.w->editor().toolState(), ToolState::UserStamp);
    QCOMPARE(f.canvas().pointer(), Canvas::PointerShape::Arrow);
    QCOMPARE(u->Shape1->geometry(), u->pic1[5]->geometry());
    QVERIFY(paletteMarksNone(f));
}

void TestStampWindows::doubleClickAndTsukuruMake() {
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    const QString file = redPicture(f);
    f.services.fileAnswers.push_back(file);
    doubleClick(u->pic1[3]);
    QCOMPARE(f.map().userbango, 3);
    QCOMPARE(f.services.fileRequests.size(), 1);
    // The picture is read on a worker; the box shows the stamp once it is made.
    QTRY_COMPARE(u->pic1[3]->picture().pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(u->picblack[3]->picture().pixel(10, 10), qRgb(0, 0, 0));
    // つくる makes the current slot; a cancel leaves it as it was.
    click(u->pic1[6]);
    f.services.fileAnswers.push_back(file);
    u->mnutukuru->trigger();
    QTRY_VERIFY(!u->pic1[6]->picture().isNull());
    f.services.fileAnswers.push_back(std::nullopt);
    u->mnutukuru->trigger();
    QCOMPARE(u->pic1[6]->picture().pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(f.services.fileRequests.size(), 3);
}

void TestStampWindows::clickAfterDoubleClick_data() {
    QTest::addColumn<bool>("made");
    QTest::newRow("dialog cancelled") << false;
    QTest::newRow("stamp made") << true;
}

// The file dialog a double click opens takes the release that ends it; the next
// click on that slot must still choose it.
void TestStampWindows::clickAfterDoubleClick() {
    QFETCH(bool, made);
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    const QString file = redPicture(f);
    f.services.fileAnswers.push_back(made ? std::optional<QString>(file) : std::nullopt);
    click(u->pic1[7]);
    sendMouse(u->pic1[7], QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton,
              Qt::LeftButton);
    QCOMPARE(f.services.fileRequests.size(), 1);
    // A chosen picture is read on a worker; the box shows the stamp once it is made.
    QTRY_COMPARE(u->pic1[7]->picture().isNull(), !made);
    click(u->pic1[0]);
    QCOMPARE(f.w->editor().map().userbango, 0);
    click(u->pic1[7]);
    QCOMPARE(f.w->editor().map().userbango, 7);
    QCOMPARE(u->Shape1->geometry(), u->pic1[7]->geometry());
    QCOMPARE(f.services.fileRequests.size(), 1);
}

void TestStampWindows::closingKeepsTool() {
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    click(u->pic1[4]);
    u->mnuend->trigger();
    flushDeletes();
    QVERIFY(!f.w->userStampWindow());
    QCOMPARE(f.map().usermode, 0);
    QCOMPARE(f.w->editor().toolState(), ToolState::UserStamp);
    // A scale label no longer reaches a window; opening again starts on slot 0.
    click(f.w->controls().lblookisa[2], QPoint(3, 3));
    u = openUserWindow(f);
    QCOMPARE(f.map().userbango, 0);
    QCOMPARE(u->Shape1->geometry(), u->pic1[0]->geometry());
    QVERIFY(u->opsize[1]->isChecked());
    // The close box does the same as やめる.
    u->close();
    flushDeletes();
    QVERIFY(!f.w->userStampWindow());
    QCOMPARE(f.map().usermode, 0);
}

void TestStampWindows::modalWindowBlocksUserWindow() {
    WindowFixture f;
    frmuser* u = openUserWindow(f);
    u->show();
    QDialog modal(f.w.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QApplication::activeModalWidget());
    click(u->pic1[4]);
    doubleClick(u->pic1[5]);
    u->opsize[2]->click();
    u->mnutukuru->trigger();
    QCOMPARE(f.map().userbango, 0);
    QVERIFY(f.services.fileRequests.isEmpty());
    QCOMPARE(f.map().bairitu, 1.0);
    QVERIFY(u->opsize[1]->isChecked());
    modal.hide();
    click(u->pic1[4]);
    QCOMPARE(f.map().userbango, 4);
}

void TestStampWindows::bigStampPress_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("inBox");
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("page 1, (100, 70)") << 1 << QPoint(100, 70) << QPoint(64, 64);
    QTest::newRow("page 2, same place") << 2 << QPoint(100, 70) << QPoint(448, 64);
    QTest::newRow("page 1, bottom right") << 1 << QPoint(383, 319) << QPoint(320, 256);
    QTest::newRow("on a multiple of 64 across") << 1 << QPoint(128, 70) << QPoint(192, 0);
    QTest::newRow("on a multiple of 64 down") << 1 << QPoint(100, 64) << QPoint(192, 0);
    QTest::newRow("below the atlas") << 1 << QPoint(100, 321) << QPoint(192, 0);
}

void TestStampWindows::bigStampPress() {
    QFETCH(int, page);
    QFETCH(QPoint, inBox);
    QFETCH(QPoint, cell);
    WindowFixture f;
    frmstamp* s = openBigWindow(f);
    // An earlier press framed column 3, row 0.
    pressInBox(s, QPoint(200, 30));
    QCOMPARE(s->chooser().pending(), QPoint(192, 0));
    if (page == 2) s->cmdtugi->click();
    pressInBox(s, inBox);
    QCOMPARE(s->chooser().pending(), cell);
    QCOMPARE(s->Shape1->pos(), cell);
    QCOMPARE(s->Shape1->size(), QSize(64, 64));
    // Nothing reaches the map before けってい.
    QCOMPARE(QPointF(f.map().bigleft, f.map().bigtop), QPointF(0, 0));
    QCOMPARE(f.w->editor().toolState(), ToolState::FreeLine);
}

void TestStampWindows::pageTurns() {
    WindowFixture f;
    frmstamp* s = openBigWindow(f);
    QCOMPARE(s->windowTitle(), QStringLiteral("スタンプ"));
    QCOMPARE(s->size(), QSize(410, 400));
    const QRect frame = s->geometry() + s->findChild<ScreenFit*>()->frame();
    QVERIFY(std::abs(frame.left() - (1024 - frame.right() - 1)) <= 1);
    QVERIFY(std::abs(frame.top() - (768 - frame.bottom() - 1)) <= 1);
    QCOMPARE(f.services.shownWindows.last().mode, Services::WindowMode::Modal);
    QCOMPARE(s->picstampdai->geometry(), QRect(5, 5, 386, 323));
    QCOMPARE(s->cmdkimeru->text(), QStringLiteral("けってい"));
    QCOMPARE(s->cmdcancel->text(), QStringLiteral("やめる"));
    QCOMPARE(s->cmdtugi->text(), QStringLiteral("２ページへ"));
    QCOMPARE(s->picstamp->picture(), f.canvas().stamps().bigstamp);
    QVERIFY(s->picstampm->isHidden());
    s->cmdtugi->click();
    QCOMPARE(s->cmdtugi->text(), QStringLiteral("１ページへ"));
    QCOMPARE(s->picstamp->x(), -384);
    s->cmdtugi->click();
    QCOMPARE(s->cmdtugi->text(), QStringLiteral("２ページへ"));
    QCOMPARE(s->picstamp->x(), 0);
}

void TestStampWindows::confirmHidesAndKeepsPage() {
    WindowFixture f;
    frmstamp* s = openBigWindow(f);
    // Confirming without a press takes the framed cell, (0, 0) at first.
    s->cmdkimeru->click();
    QCOMPARE(f.w->editor().toolState(), ToolState::BigStamp);
    QCOMPARE(QPointF(f.map().bigleft, f.map().bigtop), QPointF(0, 0));
    QVERIFY(s->isHidden());
    QVERIFY(paletteMarksNone(f));
    // Hidden, not gone: it opens again on its page with its frame.
    QCOMPARE(openBigWindow(f), s);
    s->cmdtugi->click();
    pressInBox(s, QPoint(100, 70));
    s->cmdkimeru->click();
    flushDeletes();
    QCOMPARE(openBigWindow(f), s);
    QCOMPARE(s->chooser().page(), 1);
    QCOMPARE(s->Shape1->pos(), QPoint(448, 64));
    // Confirming again without a press keeps the big stamp it had.
    s->cmdkimeru->click();
    QCOMPARE(QPointF(f.map().bigleft, f.map().bigtop), QPointF(448, 64));
}

void TestStampWindows::cancelChangesNothing() {
    WindowFixture f;
    frmstamp* s = openBigWindow(f);
    pressInBox(s, QPoint(100, 70));
    s->cmdkimeru->click();
    f.chooseTool(2);
    s = openBigWindow(f);
    s->cmdtugi->click();
    pressInBox(s, QPoint(200, 200));
    s->cmdcancel->click();
    flushDeletes();
    QVERIFY(!f.w->bigStampWindow());
    // The tool and the big stamp stay; the palette marks no tool.
    QCOMPARE(f.w->editor().toolState(), ToolState::Road);
    QCOMPARE(QPointF(f.map().bigleft, f.map().bigtop), QPointF(64, 64));
    QVERIFY(paletteMarksNone(f));
    // Opened again, it starts afresh; Esc closes it like やめる.
    s = openBigWindow(f);
    QCOMPARE(s->chooser().page(), 0);
    QCOMPARE(s->Shape1->pos(), QPoint(0, 0));
    QCOMPARE(s->cmdtugi->text(), QStringLiteral("２ページへ"));
    QTest::keyClick(s, Qt::Key_Escape);
    flushDeletes();
    QVERIFY(!f.w->bigStampWindow());
    QCOMPARE(f.w->editor().toolState(), ToolState::Road);
}

void TestStampWindows::bigAndSmallStampsKeepOwnCells() {
    WindowFixture f;
    MapEditor& e = f.w->editor();
    StampCommands(e).chooseStampCell(40, 40); // small stamp in column 1, row 1
    frmstamp* s = openBigWindow(f);
    pressInBox(s, QPoint(300, 140)); // big stamp column 4, row 2
    s->cmdcancel->click();
    flushDeletes();
    QCOMPARE(QPointF(mapOf(e).stampleft, mapOf(e).stamptop), QPointF(33, 33));
    s = openBigWindow(f);
    pressInBox(s, QPoint(300, 140));
    s->cmdkimeru->click();
    QCOMPARE(QPointF(mapOf(e).stampleft, mapOf(e).stamptop), QPointF(33, 33));
    QCOMPARE(QPointF(mapOf(e).bigleft, mapOf(e).bigtop), QPointF(256, 128));
    // Whether the window is hidden or gone, state 15 paints that cell of the atlas.
    Surface want(64, 64);
    maskedPaint(want, f.canvas().stamps().bigstampm, f.canvas().stamps().bigstamp,
                QRectF(0, 0, 64, 64), QRectF(256, 128, 64, 64));
    QVERIFY(countPixels(want.image(), 0xFFFFFF) < 64 * 64);
    for (bool gone : {false, true}) {
        if (gone) {
            openBigWindow(f)->cmdcancel->click();
            flushDeletes();
            QVERIFY(!f.w->bigStampWindow());
            ToolChoice(e).choose(ToolState::BigStamp);
            EditCommands(e).clearAll();
            ToolChoice(e).choose(ToolState::BigStamp);
        }
        f.press(QPoint(200, 150));
        f.release(QPoint(200, 150));
        QCOMPARE(f.canvas().picmain().image().copy(168, 118, 64, 64), want.image());
    }
}

void TestStampWindows::startUpWithPipeAsList() {
    QTemporaryDir dir;
    ScriptedServices services;
    services.folder = dir.path();
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("userstamp.dat"))).constData(),
                      0600),
             0);
    QElapsedTimer t;
    t.start();
    frmmap5 w(services);
    QVERIFY(t.elapsed() < 10000);
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.messages[0].title, QStringLiteral("読み込みエラー"));
    QVERIFY(!w.controls().menus.mnuyuza->isEnabled());
}

QTEST_MAIN(TestStampWindows)
#include "tst_stampwindows.moc"
