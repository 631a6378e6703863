// Typing captions, the two deletion keys and the caret on activation, on the text
// box's text, caret and selection.
#include "text/TextEditor.h"

#include <QTest>

// Each test builds a TextEditor from text, caret and selection length, acts on it, and then checks
// its public fields directly.
class TestTextEditor : public QObject {
    Q_OBJECT
private slots:
    // Caret and selection are counted in UTF-16 units. The rows show that typing inserts at the
    // caret and never replaces a selection. With "selection kept", あいう has caret 1 and selection
    // 2; typing か gives あかいう with caret 2, so the selected いう stays.
    void typeAtCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("inside") << "あいう" << 1 << 0 << "か"
                                << "あかいう" << 2;
        QTest::newRow("at the end") << "あい" << 2 << 0 << "う"
                                    << "あいう" << 3;
        QTest::newRow("at the start") << "あい" << 0 << 0 << "う"
                                      << "うあい" << 1;
        QTest::newRow("empty") << "" << 0 << 0 << "あ"
                               << "あ" << 1;
        QTest::newRow("selection kept") << "あいう" << 1 << 2 << "か"
                                        << "あかいう" << 2;
        QTest::newRow("whole text selected") << "あい" << 0 << 2 << "う"
                                             << "うあい" << 1;
        QTest::newRow("ascii space") << "あ" << 1 << 0 << " "
                                     << "あ " << 2;
        // A caret past the end acts as if it stood at the end: text あ, caret 5, typing い gives あい
        // with caret 2.
        QTest::newRow("caret beyond the end") << "あ" << 5 << 0 << "い"
                                              << "あい" << 2;
    }
    void typeAtCaret() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, caption);
        TextEditor e{text, caret, selection};
        e.type(caption);
        QTEST(e.text, "after");
        QTEST(e.caret, "caretAfter");
        // Every row expects typing to drop the selection, whether or not one was set.
        QCOMPARE(e.selectionLength, 0);
    }

    void deletionKeys_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("backspace");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("BS inside") << "あいう" << 2 << 0 << true << "あう" << 1;
        QTest::newRow("BS at the start") << "あいう" << 0 << 0 << true << "あいう" << 0;
        QTest::newRow("BS on empty") << "" << 0 << 0 << true << "" << 0;
        QTest::newRow("DEL inside") << "あいう" << 1 << 0 << false << "あう" << 1;
        QTest::newRow("DEL at the end") << "あいう" << 3 << 0 << false << "あいう" << 3;
        // With a selection, both keys remove the selected stretch (いう at 1..2) instead of a single
        // character. The caret is left at the selection start, 1.
        QTest::newRow("BS selection") << "あいうえ" << 1 << 2 << true << "あえ" << 1;
        QTest::newRow("DEL selection") << "あいうえ" << 1 << 2 << false << "あえ" << 1;
        // 𠮷 takes two UTF-16 units, so the caret at 3 stands after it. One backspace removes both
        // units and moves the caret from 3 to 1.
        QTest::newRow("BS surrogate pair") << "あ𠮷" << 3 << 0 << true << "あ" << 1;
        QTest::newRow("DEL surrogate pair") << "𠮷あ" << 0 << 0 << false << "あ" << 0;
    }
    void deletionKeys() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(bool, backspace);
        TextEditor e{text, caret, selection};
        // The backspace column picks which key is pressed, so one data table serves both keys.
        backspace ? e.backspace() : e.del();
        QTEST(e.text, "after");
        QTEST(e.caret, "caretAfter");
    }

    void caretToEndDropsSelection() {
        TextEditor e{QStringLiteral("あいう"), 0, 2};
        e.caretToEnd();
        QCOMPARE(e.caret, 3);
        QCOMPARE(e.selectionLength, 0);
        // After caretToEnd the caret is 3, so え is appended at the end rather than typed at the
        // old caret 0.
        e.type(QStringLiteral("え"));
        QCOMPARE(e.text, QStringLiteral("あいうえ"));
    }
};

QTEST_GUILESS_MAIN(TestTextEditor)
#include "tst_texteditor.moc"
