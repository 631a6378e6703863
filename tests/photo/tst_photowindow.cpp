// The photo window "小さくなあれ" itself: its layout and start state, the typed
// size's text box and button, the check marks of "小さくする(&S)" and the menu
// items of whole or part following the option buttons.
#include "support/ScriptedServices.h"
#include "support/TestBasics.h"

#include "editor/MapEditor.h"
#include "photo/frmgazou.h"
#include "photo/frmgazouArea.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Members are built in order: services first, then the map on them, then the window on the map.
struct PhotoWindow {
    QTemporaryDir dir;
    ScriptedServices services;
    MapEditor map{services};
    frmgazou w{map};

    PhotoWindow() { map.startValues(); }
    void open(QSize s) {
        QImage img(s, QImage::Format_RGB32);
        img.fill(qRgb(10, 200, 30));
        const QString path = dir.filePath(QStringLiteral("p.jpg"));
        // A flat green fill is saved as JPEG; the tests check only sizes, positions and check
        // marks, never the colours.
        img.save(path, "JPG");
        services.fileAnswers.push_back(path);
        // The button's handler takes the queued path, and the test then waits until loading has
        // finished.
        w.cmdopen_Click();
        QVERIFY(w.photo().load().wait());
    }
    // Returns the last of the ten reduction items that is checked, or -1 when none is.
    int checkedItem() const {
        int n = -1;
        for (int i = 0; i < 10; ++i)
            if (w.mnus[size_t(i)]->isChecked()) n = i;
        return n;
    }
};

} // namespace

class TestPhotoWindow : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void keysOfReductions();
    void typedSizeEmptiesTheBox_data();
    void typedSizeEmptiesTheBox();
    void wholeOrPartMenu();
    void scrollBarsMoveThePhoto();
};

void TestPhotoWindow::startState() {
    PhotoWindow f;
    frmgazou& w = f.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("小さくなあれ"));
    QCOMPARE(w.picmain->geometry(), QRect(60, 0, 320, 240));
    QCOMPARE(w.pictool1->geometry(), QRect(0, 10, 60, 130));
    QCOMPARE(w.pictool2->geometry(), QRect(0, 150, 60, 555));
    QCOMPARE(w.op1[3]->geometry(), QRect(5, 60, 50, 20));
    QCOMPARE(w.txtsize->geometry(), QRect(8, 210, 40, 20));
    QCOMPARE(w.cmdkettei->geometry(), QRect(5, 230, 50, 20));
    QCOMPARE(w.op1[5]->text(), QStringLiteral("50%"));
    QCOMPARE(w.op1[5]->toolTip(), QStringLiteral("半分の大きさにします"));
    // At the start, 100 % and "whole" are checked; the confirm button is off because the box is
    // empty, and only the menu item for the choice not in use ("part") is enabled.
    QVERIFY(w.op1[0]->isChecked());
    QVERIFY(w.ophani[0]->isChecked());
    QVERIFY(!w.cmdkettei->isEnabled());
    QVERIFY(!w.mnuzentai->isEnabled());
    QVERIFY(w.mnububun->isEnabled());
    QCOMPARE(f.checkedItem(), 0);
    // isVisibleTo is used because the window itself is never shown.
    QVERIFY(!w.HScroll1->isVisibleTo(&w) && !w.VScroll1->isVisibleTo(&w));
    QCOMPARE(w.txtsize->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

void TestPhotoWindow::keysOfReductions() {
    PhotoWindow f;
    // Items 1 to 9 use F(10 − i), so item 5 is F5 and item 9 is F1, while item 0 takes F11.
    QCOMPARE(f.w.mnus[0]->shortcut(), QKeySequence(Qt::Key_F11));
    QCOMPARE(f.w.mnus[1]->shortcut(), QKeySequence(Qt::Key_F9));
    QCOMPARE(f.w.mnus[5]->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(f.w.mnus[9]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(f.w.mnus[9]->text(), QStringLiteral("１０％"));
    f.open(QSize(400, 200));
    // Triggering item 7 (30 %) shrinks 400 x 200 to 120 x 60, checks the matching option button
    // and resizes the picture label to match.
    f.w.mnus[7]->trigger();
    QCOMPARE(f.w.photo().picture().size(), QSize(120, 60));
    QCOMPARE(f.checkedItem(), 7);
    QVERIFY(f.w.op1[7]->isChecked());
    QCOMPARE(f.w.picmain->size(), QSize(120, 60));
}

void TestPhotoWindow::typedSizeEmptiesTheBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << "25" << true;
    QTest::newRow("refused") << "abc" << false;
}

void TestPhotoWindow::typedSizeEmptiesTheBox() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    PhotoWindow f;
    f.open(QSize(400, 200));
    f.w.txtsize->setText(typed);
    // The button turns on once the box has text; after a click the box is emptied and the button
    // is off, whether the size was accepted or not.
    QVERIFY(f.w.cmdkettei->isEnabled());
    f.w.cmdkettei->click();
    QVERIFY(f.w.txtsize->text().isEmpty());
    QVERIFY(!f.w.cmdkettei->isEnabled());
    QCOMPARE(f.services.messages.size(), accepted ? 0 : 1);
    // An accepted size marks no button and no menu item.
    QCOMPARE(f.checkedItem(), accepted ? -1 : 0);
    QCOMPARE(f.w.op1Group()->checkedId(), accepted ? -1 : 0);
    // An accepted 25 % of the 400-wide photo gives width 100; a refusal keeps 100 %, width 400 and
    // item 0.
    QCOMPARE(f.w.photo().picture().width(), accepted ? 100 : 400);
}

void TestPhotoWindow::wholeOrPartMenu() {
    PhotoWindow f;
    // The part menu item checks option 1 and sets bubunflag to -1; option 0 brings it back to 0,
    // and each menu item is disabled while its own choice is current.
    f.w.mnububun->trigger();
    QVERIFY(f.w.ophani[1]->isChecked());
    QCOMPARE(f.w.photo().bubunflag(), -1);
    QVERIFY(f.w.mnuzentai->isEnabled());
    QVERIFY(!f.w.mnububun->isEnabled());
    f.w.ophani[0]->click();
    QCOMPARE(f.w.photo().bubunflag(), 0);
    QVERIFY(!f.w.mnuzentai->isEnabled());
    QVERIFY(f.w.mnububun->isEnabled());
}

void TestPhotoWindow::scrollBarsMoveThePhoto() {
    PhotoWindow f;
    // A 900 x 600 photo shows the bars, with maximums 200 and 70.
    f.open(QSize(900, 600));
    QVERIFY(f.w.HScroll1->isVisibleTo(&f.w));
    QCOMPARE(f.w.HScroll1->maximum(), 200);
    QCOMPARE(f.w.VScroll1->maximum(), 70);
    f.w.HScroll1->setValue(150);
    f.w.VScroll1->setValue(40);
    QCOMPARE(f.w.picmain->pos(), QPoint(60 - 150, -40));
    // Choosing a reduction puts the picture back at (60, 0) and sets the horizontal bar to 0.
    f.w.op1_Click(0);
    QCOMPARE(f.w.picmain->pos(), QPoint(60, 0));
    QCOMPARE(f.w.HScroll1->value(), 0);
}

QTEST_MAIN(TestPhotoWindow)
#include "tst_photowindow.moc"
