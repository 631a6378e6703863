// The text tool's hand-over: the vertical form, the load step, 決定 and やめる, the
// orientation items and the colour and font dialogs, against a recording host.
#include "support/RecordingTextHost.h"
#include "text/TextHandOver.h"
#include "text/VerticalText.h"

#include <QTest>

namespace {

// CR is the one character the vertical form puts between neighbouring characters, so a text of n
// characters comes back 2n−1 characters long. For example, "あいう" becomes five characters.
const QString CR = QString(QChar(13));

using Host = RecordingTextHost;

} // namespace

// Each slot builds its own RecordingTextHost, so no state passes from one test to the next. The
// host's fields moji, tate, pen, font, log, textToolChosen and svc are what the hand-over reads
// and writes, and each test checks them after its calls.
class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    // The separator goes between whole characters, not between UTF-16 units. A surrogate pair
    // stays as one character, and so does a base letter with its combining mark. For example, "𠮷や"
    // is three code units but only two characters, and so gets one CR. Empty and one-character
    // texts get none.
    void verticalForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vertical");
        QTest::newRow("three") << "あいう"
                               << "あ" + CR + "い" + CR + "う";
        QTest::newRow("one") << "あ"
                             << "あ";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("surrogate pair") << "𠮷や"
                                        << "𠮷" + CR + "や";
        QTest::newRow("combining mark") << "か\u3099き"
                                        << "か\u3099" + CR + "き";
        QTest::newRow("ascii") << "A B"
                               << "A" + CR + " " + CR + "B";
    }
    // Both directions are checked on every row, so horizontal must undo vertical exactly. The
    // ascii row shows that a space is kept and separated like any other character.
    void verticalForm() {
        QFETCH(QString, text);
        QFETCH(QString, vertical);
        QCOMPARE(VerticalText::vertical(text), vertical);
        QCOMPARE(VerticalText::horizontal(vertical), text);
    }

    // tategaki uses the host's encoding: 0 is horizontal and -1 is vertical. The one-character and
    // empty rows show that deciding such a text stores no CR.
    void decide_data() {
        QTest::addColumn<int>("tategaki");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mojiretu");
        QTest::newRow("horizontal") << 0 << "あいう"
                                    << "あいう";
        QTest::newRow("vertical") << -1 << "あいう"
                                  << "あ" + CR + "い" + CR + "う";
        QTest::newRow("vertical one") << -1 << "あ"
                                      << "あ";
        QTest::newRow("vertical empty") << -1 << ""
                                        << "";
        QTest::newRow("horizontal empty") << 0 << ""
                                          << "";
    }
    // The host starts holding "まえ", so each row also proves that decide replaces the earlier text
    // instead of adding to it. decide leaves the orientation as loaded and selects the text tool
    // exactly once.
    void decide() {
        QFETCH(int, tategaki);
        QFETCH(QString, text);
        Host h;
        h.moji = QStringLiteral("まえ");
        h.tate = tategaki;
        TextHandOver t(h);
        t.load();
        // decide is given the horizontal text and builds the vertical form itself when tate is -1.
        t.decide(text);
        QTEST(h.moji, "mojiretu");
        QCOMPARE(h.tate, tategaki);
        QCOMPARE(h.textToolChosen, 1);
    }

    // yoko and tate say whether the horizontal and vertical items are enabled. The item for the
    // orientation already in force is disabled. With no earlier text, both items are enabled even
    // though tate is -1.
    void loadStep_data() {
        QTest::addColumn<QString>("mojiretu");
        QTest::addColumn<int>("tategaki");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yoko");
        QTest::addColumn<bool>("tate");
        QTest::newRow("after a vertical 決定")
            << "あ" + CR + "い" + CR + "う" << -1 << "あいう" << true << false;
        QTest::newRow("horizontal") << "あいう" << 0 << "あいう" << false << true;
        QTest::newRow("no earlier text") << "" << -1 << "" << true << true;
    }
    // load turns the host's text back into horizontal form and returns it. It writes that form
    // into h.moji and keeps it as motomoji. For example, "あ", CR, "い", CR, "う" with -1 gives "あいう"
    // in all three places, and tate is left untouched.
    void loadStep() {
        QFETCH(QString, mojiretu);
        QFETCH(int, tategaki);
        Host h;
        h.moji = mojiretu;
        h.tate = tategaki;
        TextHandOver t(h);
        QTEST(t.load(), "text");
        QTEST(h.moji, "text");
        QTEST(t.motomoji(), "text");
        QTEST(t.yokoEnabled(), "yoko");
        QTEST(t.tateEnabled(), "tate");
        QCOMPARE(h.tate, tategaki);
    }

    // Reopening after a vertical 決定 and deciding again must not halve the text.
    void reopeningKeepsTheText() {
        Host h;
        // Vertical is chosen before the first tool opens, and moji is left empty, so the first
        // load sees no earlier text.
        h.tate = -1;
        TextHandOver first(h);
        first.load();
        first.decide(QStringLiteral("あいうえ"));
        TextHandOver second(h);
        // The second load must read the stored vertical text back as the four characters. Its
        // cancel writes them back vertically again, since tate is still -1, so the third load sees
        // the same four.
        QCOMPARE(second.load(), QStringLiteral("あいうえ"));
        second.cancel();
        TextHandOver third(h);
        QCOMPARE(third.load(), QStringLiteral("あいうえ"));
        third.decide(QStringLiteral("あいうえ"));
        // The end result is the vertical form of the four characters, with three CRs.
        QCOMPARE(h.moji, VerticalText::vertical(QStringLiteral("あいうえ")));
    }

    // On a fresh host there is no text, so each choose call only sets tate (-1 vertical, 0
    // horizontal) and swaps which item is enabled. moji stays empty.
    void orientationItemsSwitch() {
        Host h;
        TextHandOver t(h);
        t.chooseTate();
        QCOMPARE(h.tate, -1);
        QVERIFY(t.yokoEnabled());
        QVERIFY(!t.tateEnabled());
        t.chooseYoko();
        QCOMPARE(h.tate, 0);
        QVERIFY(!t.yokoEnabled());
        QVERIFY(t.tateEnabled());
        QCOMPARE(h.moji, QString());
    }

    // やめる puts the earlier text back in the orientation chosen now, and the
    // colour and the font exactly, face before size.
    void cancelRestores_data() {
        // 10.5 and 13.5 have a fractional part and 12.0 is whole, so cancel must restore the size
        // as given, without rounding it to whole points.
        QTest::addColumn<double>("size");
        QTest::newRow("10.5 stays") << 10.5;
        QTest::newRow("13.5 stays") << 13.5;
        QTest::newRow("whole") << 12.0;
    }
    void cancelRestores() {
        QFETCH(double, size);
        Host h;
        h.moji = QStringLiteral("あいう");
        h.pen = 0x123456;
        // The fields are face, size, bold and italic, in FontChoice's order.
        h.font = {QStringLiteral("IPAMincho"), size, true, true};
        TextHandOver t(h);
        t.load();
        t.chooseTate();
        // colorAnswers and fontAnswers queue what the recording dialogs answer on the next
        // chooseColor or chooseFont. These answers change pen and font so that cancel has
        // something to undo.
        h.svc.colorAnswers.push_back(QColor(0xFF0000));
        t.chooseColor();
        h.svc.fontAnswers.push_back(
            Services::FontChoice{QStringLiteral("IPAGothic"), 20, false, false});
        t.chooseFont();
        QCOMPARE(h.pen, QRgb(0xFF0000));
        QCOMPARE(h.font.size, 20.0);
        // The log is cleared so the face-before-size check below sees only the writes made by
        // cancel.
        h.log.clear();
        t.cancel();
        // The text comes back in vertical form because chooseTate ran after load.
        QCOMPARE(h.moji, "あ" + CR + "い" + CR + "う");
        QCOMPARE(h.tate, -1);
        QCOMPARE(h.pen, QRgb(0x123456));
        QCOMPARE(h.font.face, QStringLiteral("IPAMincho"));
        QCOMPARE(h.font.size, size);
        QVERIFY(h.font.bold);
        QVERIFY(h.font.italic);
        QVERIFY(h.log.indexOf("face") < h.log.indexOf("size"));
        QCOMPARE(h.textToolChosen, 1);
    }

    // Opened without a text, やめる restores nothing: the chosen colour stays.
    void cancelWithoutEarlierText() {
        // load returns an empty string here, so cancel finds no earlier text to put back. The red
        // pen from the dialog stays, moji stays empty, and tate keeps the -1 from chooseTate.
        Host h;
        h.pen = 0x000000;
        TextHandOver t(h);
        QCOMPARE(t.load(), QString());
        h.svc.colorAnswers.push_back(QColor(0xFF0000));
        t.chooseColor();
        t.chooseTate();
        t.cancel();
        QCOMPARE(h.pen, QRgb(0xFF0000));
        QCOMPARE(h.moji, QString());
        QCOMPARE(h.tate, -1);
        QCOMPARE(h.textToolChosen, 1);
    }

    void cancelledDialogsChangeNothing() {
        // No answers are queued, so both recording dialogs act as cancelled. Each is opened once,
        // the pen is unchanged, and the empty log shows that no font field was written.
        Host h;
        h.pen = 0x00FF00;
        TextHandOver t(h);
        t.chooseColor();
        t.chooseFont();
        QCOMPARE(h.svc.colorDialogs, 1);
        // The colour dialog opens on the pen colour, which is the text colour.
        QCOMPARE(h.svc.colorInitials, QList<QColor>{QColor(0x00FF00)});
        QCOMPARE(h.svc.fontDialogs, 1);
        QCOMPARE(h.pen, QRgb(0x00FF00));
        QVERIFY(h.log.isEmpty());
    }

    void fontDialogSetsAllFour() {
        // An accepted font answer writes all four fields in the order face, size, bold, italic,
        // each logged once.
        Host h;
        TextHandOver t(h);
        h.svc.fontAnswers.push_back(
            Services::FontChoice{QStringLiteral("IPAPMincho"), 10.5, true, true});
        t.chooseFont();
        QCOMPARE(h.log, (QStringList{"face", "size", "bold", "italic"}));
        QCOMPARE(h.font.face, QStringLiteral("IPAPMincho"));
        QCOMPARE(h.font.size, 10.5);
        QVERIFY(h.font.bold && h.font.italic);
    }
};

// Runs without a GUI application; the dialogs in these tests are answered from svc's queues.
QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
