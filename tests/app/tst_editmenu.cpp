// The selection tool and the menu "へんしゅう(&E)" in the main window: choosing
// the tool, the items and their keys, enabling that follows the frame and the
// clipboard as they change (so the keys act exactly when they may), the pop-up
// on the canvas, and the photo window's item in "どうぐ(&D)".
#include "support/TestSupport.h"

#include "photo/frmgazou.h"

#include <QtTest>

namespace {

QImage filled(QSize s, QRgb colour) {
    QImage img(s, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

void selectArea(WindowFixture& f, QPoint from, QPoint to) {
    sendMouse(f.w->controls().imgcopy, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton,
              Qt::LeftButton);
    sendMouse(f.w->controls().imgcopy, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton,
              Qt::NoButton);
    f.stroke(from, to);
}

} // namespace

class TestEditMenu : public QObject {
    Q_OBJECT
private slots:
    void selectionToolChosen();
    void itemsAndKeys_data();
    void itemsAndKeys();
    void enablingFollowsFrameAndClipboard();
    void keysActOnlyWhileEnabled();
    void refusedPasteLeavesMenuHonest();
    void popupRunsOpeningStep();
    void photoWindowHandsOverToMap();
};

void TestEditMenu::selectionToolChosen() {
    WindowFixture f;
    MainControls& ui = f.w->controls();
    QCOMPARE(ui.imgcopy->toolTip(), QStringLiteral("コピーしたりはりつけたりします。"));
    f.tools().outlines().textOutline.visible = true;
    selectArea(f, QPoint(10, 10), QPoint(10, 10));
    QCOMPARE(f.w->editor().toolState(), ToolState::Selection);
    QVERIFY(!f.canvas().outlines().textOutline.visible);
    QVERIFY(!ui.imgcopy->border());
    QVERIFY(ui.imgmoji->border());
    for (ImageButton* b : ui.imgtool)
        QVERIFY(b->border());
}

void TestEditMenu::itemsAndKeys_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("cut") << 0 << "きりとる(&T)" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("copy") << 1 << "コピー(&C)" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("delete") << 2 << "さくじょ(&T)" << QKeySequence(Qt::Key_Delete);
    QTest::newRow("paste after a separator")
        << 4 << "はりつけ(&P)" << QKeySequence(Qt::CTRL | Qt::Key_V);
}

void TestEditMenu::itemsAndKeys() {
    QFETCH(int, position);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, key);
    WindowFixture f;
    const QList<QAction*> items = f.w->controls().menus.mnuhensyu->actions();
    QCOMPARE(items.size(), 5);
    QVERIFY(items[3]->isSeparator());
    QCOMPARE(items[position]->text(), caption);
    QCOMPARE(items[position]->shortcut(), key);
}

// Without ever opening the menu, the items stay current: the frame enables cut,
// copy and delete; a picture on the clipboard, from us or another program,
// enables paste.
void TestEditMenu::enablingFollowsFrameAndClipboard() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    QVERIFY(!m.mnucopy->isEnabled() && !m.mnucut->isEnabled() && !m.mnudelete->isEnabled());
    QVERIFY(!m.mnupaste->isEnabled());
    selectArea(f, QPoint(20, 20), QPoint(60, 50));
    QVERIFY(m.mnucopy->isEnabled() && m.mnucut->isEnabled() && m.mnudelete->isEnabled());
    QVERIFY(!m.mnupaste->isEnabled());
    m.mnucopy->trigger();
    QVERIFY(!m.mnucopy->isEnabled() && !m.mnucut->isEnabled() && !m.mnudelete->isEnabled());
    QVERIFY(m.mnupaste->isEnabled());
    f.services.otherProgramCopies(QImage());
    QVERIFY(!m.mnupaste->isEnabled());
    f.services.otherProgramCopies(filled(QSize(3, 3), 0xFF0000));
    QVERIFY(m.mnupaste->isEnabled());
    // A restore hides the frame, and the items follow.
    selectArea(f, QPoint(20, 20), QPoint(60, 50));
    QVERIFY(m.mnucut->isEnabled());
    m.mnuyarinaosi3->trigger();
    QVERIFY(!m.mnucut->isEnabled());
}

void TestEditMenu::keysActOnlyWhileEnabled() {
    WindowFixture f;
    f.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.w.get()));
    selectArea(f, QPoint(20, 20), QPoint(60, 50));
    QTest::keyClick(f.w.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.services.clipboard.size(), QSize(40, 30));
    QVERIFY(!f.canvas().outlines().selectionFrame.visible);
    // No frame now: Ctrl+X cuts nothing.
    const QImage before = f.canvas().picmain().image();
    QTest::keyClick(f.w.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.canvas().picmain().image(), before);
    QTest::keyClick(f.w.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.w->editor().toolState(), ToolState::PastePlacement);
    QCOMPARE(f.canvas().outlines().selectionFrame.rect, QRectF(0, 0, 40, 30));
    // With the clipboard emptied by another program, Ctrl+V places nothing.
    f.press(QPoint(300, 300));
    f.release(QPoint(300, 300));
    f.services.otherProgramCopies(QImage());
    QTest::keyClick(f.w.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.w->editor().toolState(), ToolState::Selection);
}

// A picture over the size limit is only known as such once fetched: the paste
// says so, and the item goes off until the clipboard changes. A holder that does
// not send keeps the item, since a second try may find it ready.
void TestEditMenu::refusedPasteLeavesMenuHonest() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    f.services.otherProgramCopies(QImage(9000, 10, QImage::Format_Mono));
    QVERIFY(m.mnupaste->isEnabled());
    m.mnupaste->trigger();
    QCOMPARE(f.services.messages.size(), 1);
    QVERIFY(f.services.messages[0].text.endsWith(QStringLiteral("えが 大きすぎます。")));
    QVERIFY(!m.mnupaste->isEnabled());
    f.services.otherProgramOffers({QStringLiteral("image/png")}, QImage(), false);
    QVERIFY(m.mnupaste->isEnabled());
    m.mnupaste->trigger();
    QCOMPARE(f.services.messages.size(), 2);
    QVERIFY(m.mnupaste->isEnabled());
    f.services.otherProgramCopies(filled(QSize(3, 3), 0xFF0000));
    m.mnupaste->trigger();
    QCOMPARE(f.w->editor().toolState(), ToolState::PastePlacement);
    QCOMPARE(f.services.messages.size(), 2);
}

void TestEditMenu::popupRunsOpeningStep() {
    WindowFixture f;
    selectArea(f, QPoint(20, 20), QPoint(60, 50));
    f.tools().outlines().textOutline.visible = true;
    f.press(QPoint(100, 100), Qt::RightButton);
    MainMenus& m = f.w->controls().menus;
    QCOMPARE(f.w->controls().lastPopup, m.mnuhensyu);
    QVERIFY(!f.canvas().outlines().textOutline.visible);
    QVERIFY(m.mnucut->isEnabled());
    QVERIFY(!m.mnupaste->isEnabled());
    m.mnuhensyu->hide();
}

// "しゃしんを入れる(&P)..." on F5 opens the photo window modally; its OK leaves the
// photo hanging on the pointer in the map.
void TestEditMenu::photoWindowHandsOverToMap() {
    WindowFixture f;
    MainMenus& m = f.w->controls().menus;
    const QList<QAction*> tools = m.mnudogu->actions();
    const qsizetype at = tools.indexOf(m.mnugazou);
    QVERIFY(at >= 2);
    QCOMPARE(tools[at - 1]->isSeparator(), true);
    QCOMPARE(tools[at - 2], m.mnumoji);
    QCOMPARE(m.mnugazou->text(), QStringLiteral("しゃしんを入れる(&P)..."));
    QCOMPARE(m.mnugazou->shortcut(), QKeySequence(Qt::Key_F5));

    const QString path = f.dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(filled(QSize(120, 80), qRgb(0, 0, 255)).save(path, "JPG", 95));
    f.services.fileAnswers.push_back(path);
    bool shown = false;
    f.services.whileShown = [&](QWidget* window, Services::WindowMode mode) {
        auto* photo = qobject_cast<frmgazou*>(window);
        QVERIFY(photo);
        QCOMPARE(mode, Services::WindowMode::Modal);
        QCOMPARE(photo->windowTitle(), QStringLiteral("小さくなあれ"));
        photo->cmdopen_Click();
        QVERIFY(photo->photo().load().wait());
        photo->op1_Click(5); // 50 %
        photo->cmdend_Click();
        shown = true;
    };
    m.mnugazou->trigger();
    QVERIFY(shown);
    Canvas& c = f.canvas();
    QCOMPARE(f.w->editor().toolState(), ToolState::PastePlacement);
    QVERIFY(!f.w->controls().imgcopy->border());
    QCOMPARE(c.selection().picture().size(), QSize(60, 40));
    QCOMPARE(f.services.clipboard.size(), QSize(60, 40));
    QCOMPARE(c.outlines().selectionFrame.rect, QRectF(0, 0, 60, 40));
    QVERIFY(c.outlines().selectionFrame.visible);
    const QRgb placed = c.picmain().image().pixel(30, 20);
    QVERIFY2(qBlue(placed) > 200 && qRed(placed) < 40, "the photo is on the map");
}

QTEST_MAIN(TestEditMenu)
#include "tst_editmenu.moc"
