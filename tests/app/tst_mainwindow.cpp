// Start-up and exit of the main window: the start state, the user-stamp list
// and the question about an unsaved map.
#include "support/TestSupport.h"

#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void layoutPlaces();
    void closeAsksUnlessSaved_data();
    void closeAsksUnlessSaved();
    void noKeepsMapAndRing();
    void missingUserListReportsOnce();
    void shortUserListKeepsWhatWasRead();
};

// The fixture's services record every message box, so an empty list at the end shows that building
// the window raised none.
void TestMainWindow::startState() {
    WindowFixture f;
    frmmap5& w = *f.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("ぽてまちVer 2.81"));
    QCOMPARE(w.innerHeight(), 554);
    QCOMPARE(w.paletteScale().s, 1.0);
    QCOMPARE(int(w.editor().toolState()), 0);
    QCOMPARE(linesOf(w.editor()).roadwidth, 4);
    QCOMPARE(linesOf(w.editor()).nijyuhaba, 4);
    QCOMPARE(canvasOf(w.editor()).variants().roadmassugu, -1);
    QCOMPARE(w.editor().saved().hozonflag(), 0);
    // These menus start disabled while mnu90 and mnuyuza start enabled; a new menu default would
    // change one of these checks.
    QVERIFY(!w.controls().menus.mnuuwagaki->isEnabled());
    QVERIFY(!w.controls().menus.mnupaste->isEnabled());
    QVERIFY(!w.controls().menus.mnutyokusen->isEnabled());
    QVERIFY(!w.controls().menus.mnuwakunasi->isEnabled());
    QVERIFY(!w.controls().menus.mnukaitenmodosu->isEnabled());
    QVERIFY(w.controls().menus.mnu90->isEnabled());
    QVERIFY(w.controls().menus.mnuyuza->isEnabled());
    // Hidden menus are checked through menuAction(), because a submenu's visibility in the menu
    // bar belongs to its action and not to the QMenu.
    QVERIFY(!w.controls().menus.mnubairitu->menuAction()->isVisible());
    QVERIFY(!w.controls().menus.mnuyarinaosi2->menuAction()->isVisible());
    QVERIFY(!w.controls().imgtool[0]->border());
    QVERIFY(w.controls().imgtool[1]->border());
    // Slots 0..4 hold the blank canvas, slot 5 nothing.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(canvasOf(w.editor()).undo().imgyarinaosi[size_t(i)].size(), QSize(640, 480));
    QVERIFY(canvasOf(w.editor()).undo().imgyarinaosi[5].isNull());
    QVERIFY(f.services.messages.isEmpty());
    // The thinnest line's cell is marked blue.
    QCOMPARE(w.controls().futosaPanel.pixel(2, 2), 0x0000FF);
    // Top-level menus, left to right.
    QStringList titles;
    // Only the first five titles are compared through mid(0, 5), so more top-level menus may
    // follow without failing the test.
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles.mid(0, 5), QStringList({QStringLiteral("えらぶ(&F)"), QStringLiteral("へんしゅう(&E)"),
                                            QStringLiteral("どうぐ(&D)"), QStringLiteral("オプション(&O)"),
                                            QStringLiteral("スタンプオプション(&S)")}));
}

void TestMainWindow::layoutPlaces() {
    WindowFixture f;
    frmmap5& w = *f.w;
    QCOMPARE(w.controls().picmain->geometry(), QRect(78, 0, 640, 480));
    // QRect::bottom() is top + height - 1, so adding 1 gives the widget's lower edge, here 364 for
    // lbl1[10] and 520 for HScroll1.
    QCOMPARE(w.controls().lbl1[10]->geometry().bottom() + 1, 364);
    QCOMPARE(w.controls().HScroll1->geometry().bottom() + 1, 520);
    QCOMPARE(w.controls().HScroll1->minimum(), -76);
    QCOMPARE(w.controls().HScroll1->maximum(), 76);
    QCOMPARE(w.controls().VScroll1->maximum(), 130);
    QCOMPARE(w.controls().imgtool[11]->geometry(), QRect(36, 180, 36, 36));
    QCOMPARE(w.controls().lbl1[0]->text(), QStringLiteral("たてもの1"));
    QCOMPARE(w.controls().lbl1[10]->text(), QStringLiteral("そのほか２"));
    QCOMPARE(w.controls().lbljr->parentWidget(), w.controls().picfutosa);
}

// Nine rows: each of the three ways to close is tried on a fresh map (hozonflag 0) answered No or
// Yes, and on a saved map (hozonflag -1), which must close without asking.
void TestMainWindow::closeAsksUnlessSaved_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("hozonflag");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // The answers travel as int because the column type is int; closeAsksUnlessSaved turns them
    // back with Services::Answer(answer).
    const int yes = int(Services::Answer::Yes), no = int(Services::Answer::No);
    for (int path = 0; path < 3; ++path) {
        const char* name[] = {"close box", "menu", "END"};
        QTest::addRow("%s, fresh, No", name[path]) << path << 0 << no << true << false;
        QTest::addRow("%s, fresh, Yes", name[path]) << path << 0 << yes << true << true;
        QTest::addRow("%s, saved", name[path]) << path << -1 << no << false << true;
    }
}

void TestMainWindow::closeAsksUnlessSaved() {
    QFETCH(int, path);
    QFETCH(int, hozonflag);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    WindowFixture f;
    f.w->editor().saved().setHozonflag(hozonflag);
    // An answer is queued even for the saved rows; there it is never asked for, and the message
    // count of 0 shows the question was skipped.
    f.services.messageAnswers.push_back(Services::Answer(answer));
    if (path == 0) f.w->close();
    if (path == 1) f.w->controls().menus.mnuend->trigger();
    if (path == 2) f.w->controls().cmdend->click();
    QCOMPARE(f.services.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(f.services.messages[0].text, QStringLiteral("ぽてまちを終わりにしますか。"));
        QCOMPARE(f.services.messages[0].title, QStringLiteral("保存していません。"));
        QCOMPARE(f.services.messages[0].buttons, Services::Buttons::YesNo);
    }
    // Whether the window closed is judged by its visibility, since close() hides the window when
    // the close is accepted.
    QCOMPARE(!f.w->isVisible(), closed);
}

void TestMainWindow::noKeepsMapAndRing() {
    WindowFixture f;
    f.stroke(QPoint(10, 10), QPoint(100, 50));
    // copy() makes a deep snapshot, so later painting on the live image cannot alter what the
    // comparison uses.
    const QImage before = f.canvas().picmain().image().copy();
    const int index = f.canvas().undo().undoindex;
    f.services.messageAnswers.push_back(Services::Answer::No);
    // close() returns false when the close is refused, here by the queued No.
    QVERIFY(!f.w->close());
    QCOMPARE(f.canvas().picmain().image(), before);
    QCOMPARE(f.canvas().undo().undoindex, index);
    QCOMPARE(int(f.w->editor().toolState()), 0);
    // Choosing a tool after a save makes the next close ask again.
    f.w->editor().saved().setHozonflag(-1);
    f.chooseTool(1);
    QCOMPARE(f.w->editor().saved().hozonflag(), 0);
}

void TestMainWindow::missingUserListReportsOnce() {
    // With false, building the window must raise exactly one read-error message and disable the
    // user-stamp menu, as the checks below require.
    WindowFixture f(false);
    QCOMPARE(f.services.messages.size(), 1);
    QCOMPARE(f.services.messages[0].title, QStringLiteral("読み込みエラー"));
    QCOMPARE(f.services.messages[0].text,
             QStringLiteral("userstamp.datがあるかどうか確認してください。\rファイル名が大文字ではないか\r"
                            "確認してください。\r\rユーザースタンプが使用できません。"));
    QVERIFY(!f.w->controls().menus.mnuyuza->isEnabled());
    // Everything else works.
    f.stroke(QPoint(10, 10), QPoint(60, 10));
    // The stroke from x 10 to x 60 spans about 50 columns, so more than 40 black pixels shows a
    // line was really drawn.
    QVERIFY(countPixels(f.canvas().picmain().image(), 0x000000) > 40);
}

// The list holds only three rows, yet it still raises one message and disables the menu, while the
// pairs that were read stay in userstampfile and userblackfile.
void TestMainWindow::shortUserListKeepsWhatWasRead() {
    QTemporaryDir dir;
    ScriptedServices services;
    services.folder = dir.path();
    QFile file(dir.filePath(QStringLiteral("userstamp.dat")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // In the written file each row holds two quoted fields, and each doubled backslash in the
    // literal is one backslash. The third row's "a,2" must come back whole, so a comma inside
    // quotes does not split a field.
    file.write("\"C:\\a0.bmp\",\"C:\\b0.bmp\"\r\n\"a1\",\"b1\"\r\n\"a,2\",\"b2\"\r\n");
    file.close();
    // The window is built straight on these services, so it reads userstamp.dat from the temporary
    // folder set above.
    frmmap5 w(services);
    QCOMPARE(services.messages.size(), 1);
    QVERIFY(!w.controls().menus.mnuyuza->isEnabled());
    QCOMPARE(mapOf(w.editor()).userstampfile[0], QStringLiteral("C:\\a0.bmp"));
    QCOMPARE(mapOf(w.editor()).userblackfile[1], QStringLiteral("b1"));
    QCOMPARE(mapOf(w.editor()).userstampfile[2], QStringLiteral("a,2"));
    // Entry 3, the first past the rows read, stays an empty QString.
    QCOMPARE(mapOf(w.editor()).userstampfile[3], QString());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
