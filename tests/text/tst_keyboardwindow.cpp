// The soft keyboard window: its start-up state, the layout tabs, the places of
// its controls and keys, the pressed looks, typing and deleting through the keys,
// kanji through the built-in input method, and how 決定, やめる and the close box
// end it.
#include "platform/LabelButton.h"
#include "support/RecordingTextHost.h"
#include "text/VerticalText.h"
#include "text/frmkeyboard.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString CR = QString(QChar(13));

using Host = RecordingTextHost;

// Sends a left-button press at a point in the widget's own coordinates. The default (5,5) lies
// inside every control here, even the 27-pixel keys.
void press(QWidget* w, QPoint at = {5, 5}) {
    QTest::mousePress(w, Qt::LeftButton, {}, at);
}
// Kept apart from press so a test can release somewhere other than where it pressed, for example
// beyond the key's edge.
void release(QWidget* w, QPoint at = {5, 5}) {
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}
// Press and release both land at (5,5) on the same widget. pressedLookAndReleaseOutside shows that
// only a release over the control makes it act.
void click(QWidget* w) {
    press(w);
    release(w);
}

} // namespace

// Every slot builds its own RecordingTextHost and its own window. The one temporary anthyHome is
// passed to every keyboard as its Anthy home, so the input method's files persist from test to
// test for the life of the object.
class TestKeyboardWindow : public QObject {
    Q_OBJECT
    QTemporaryDir anthyHome;

    // Creates the window without a parent over the given host and the shared Anthy home, then
    // shows and activates it. The checks on QApplication::focusWidget() depend on the window being
    // active. A failed wait only warns, so the later comparisons report what actually went wrong.
    // The returned pointer owns the window, which is destroyed when the test ends.
    std::unique_ptr<frmkeyboard> open(Host& h) {
        auto kb = std::make_unique<frmkeyboard>(h, nullptr, anthyHome.path());
        kb->show();
        kb->activateWindow();
        if (!QTest::qWaitForWindowActive(kb.get())) qWarning("keyboard not active");
        return kb;
    }
    // For each character, looks through keys 1 to keyCount on the current layout and clicks the
    // first key whose label matches. A character with no key on that layout is skipped silently.
    // The scan starts at 1 because lbl1[0] exists but stays hidden.
    void typeKana(frmkeyboard& kb, const QString& kana) {
        for (QChar c : kana)
            for (int k = 1; k <= KeyboardLayout::keyCount; ++k)
                if (kb.lbl1[k]->text() == QString(c)) {
                    click(kb.lbl1[k]);
                    break;
                }
    }

private slots:
    // A fresh host gives the defaults: the ひらがな tab in red, kanjiflag 0, the new-line label
    // instead of enter and conversion, and an empty text box.
    void startUpState() {
        Host h;
        auto kb = open(h);
        QCOMPARE(kb->windowTitle(), QStringLiteral("ソフトキーボード"));
        QCOMPARE(kb->kanjiflag, 0);
        QCOMPARE(kb->lblhiragana->textColor(), QRgb(0xFF0000));
        QCOMPARE(kb->lblkanji->textColor(), QRgb(0x000000));
        QCOMPARE(kb->lbl1[37]->text(), QStringLiteral("\u3000"));
        QCOMPARE(kb->lbl1[39]->text(), QStringLiteral(" "));
        QCOMPARE(kb->lbl1[80]->text(), QStringLiteral("\u30FB"));
        QVERIFY(kb->lblkaigyo->isVisible());
        QVERIFY(!kb->lblenter->isVisible());
        QVERIFY(!kb->lblhenkan->isVisible());
        // Slot 0 of the key array is never shown, so keys count from 1.
        QVERIFY(!kb->lbl1[0]->isVisible());
        // With a default host neither orientation menu is disabled. Triggering one disables it, as
        // orientationMenus checks.
        QVERIFY(kb->mnuyoko->isEnabled() && kb->mnutate->isEnabled());
        QCOMPARE(kb->Text1->text(), QString());
    }

    // One row per tab. Only the 漢字 tab sets kanjiflag to -1. Keys 37, 39 and 80 carry different
    // characters on each layout, which proves the labels were redrawn.
    void tabs_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("kanjiflag");
        QTest::addColumn<QString>("key37");
        QTest::addColumn<QString>("key39");
        QTest::addColumn<QString>("key80");
        QTest::newRow("漢字") << "lblkanji" << -1 << "\u3000"
                              << " "
                              << "\u30FB";
        QTest::newRow("ひらがな") << "lblhiragana" << 0 << "い"
                                  << "え"
                                  << "\u3000";
        QTest::newRow("カタカナ") << "lblkatakana" << 0 << "\u3000"
                                  << " "
                                  << "\u30FC";
        QTest::newRow("すうじ") << "lblsuji" << 0 << "\u2192"
                                << "\u2191"
                                << "\uFF3B";
    }
    void tabs() {
        QFETCH(QString, tab);
        QFETCH(int, kanjiflag);
        Host h;
        auto kb = open(h);
        // Text is set before switching, so the last comparison proves that changing layouts leaves
        // the box's contents alone.
        kb->Text1->setText(QStringLiteral("あい"));
        LabelButton* const tabs[] = {kb->lblkanji, kb->lblhiragana, kb->lblkatakana, kb->lblsuji};
        const QHash<QString, LabelButton*> byName = {{"lblkanji", kb->lblkanji},
                                                     {"lblhiragana", kb->lblhiragana},
                                                     {"lblkatakana", kb->lblkatakana},
                                                     {"lblsuji", kb->lblsuji}};
        // QHash::value gives nullptr for a name that is not in the table, so every data row must
        // use one of these four names.
        LabelButton* const chosen = byName.value(tab);
        // From another layout, so the switch really changes something.
        click(kb->lblsuji == chosen ? kb->lblkanji : kb->lblsuji);
        click(chosen);
        QCOMPARE(kb->kanjiflag, kanjiflag);
        // Exactly one tab is red (0xFF0000), the chosen one. Every other tab is black.
        for (auto* t : tabs)
            QCOMPARE(t->textColor(), t == chosen ? QRgb(0xFF0000) : QRgb(0x000000));
        // QTEST compares against the data column of that name in the current row.
        QTEST(kb->lbl1[37]->text(), "key37");
        QTEST(kb->lbl1[39]->text(), "key39");
        QTEST(kb->lbl1[80]->text(), "key80");
        // かいぎょう and き め る share one place; exactly one of them shows.
        QCOMPARE(kb->lblkaigyo->isVisible(), kanjiflag == 0);
        QCOMPARE(kb->lblenter->isVisible(), kanjiflag != 0);
        QCOMPARE(kb->lblhenkan->isVisible(), kanjiflag != 0);
        // The two labels have the same rectangle whichever of them is visible.
        QCOMPARE(kb->lblkaigyo->geometry(), kb->lblenter->geometry());
        QCOMPARE(kb->Text1->text(), QStringLiteral("あい"));
    }

    // Rectangles are in parent coordinates. Key rows use the key's number as the name, and
    // controlPlaces relies on that to tell keys from named controls. All keys here are 27 by 27,
    // and keys 51 and 1 share the row at y 33.
    void controlPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Text1") << "Text1" << QRect(0, 0, 633, 30);
        QTest::newRow("Picture1") << "Picture1" << QRect(0, 32, 652, 188);
        QTest::newRow("lblkanji") << "lblkanji" << QRect(27, 3, 93, 26);
        QTest::newRow("lblhiragana") << "lblhiragana" << QRect(129, 3, 93, 26);
        QTest::newRow("lblkatakana") << "lblkatakana" << QRect(230, 3, 93, 26);
        QTest::newRow("lblsuji") << "lblsuji" << QRect(330, 3, 135, 26);
        QTest::newRow("lblhenkan") << "lblhenkan" << QRect(525, 33, 105, 22);
        QTest::newRow("lblkaigyo") << "lblkaigyo" << QRect(525, 60, 105, 22);
        QTest::newRow("Label3") << "Label3" << QRect(525, 87, 105, 22);
        QTest::newRow("Label2") << "Label2" << QRect(525, 114, 105, 22);
        QTest::newRow("cmdookisa") << "cmdookisa" << QRect(15, 225, 150, 38);
        QTest::newRow("cmdiro") << "cmdiro" << QRect(180, 225, 150, 38);
        QTest::newRow("cmdkettei") << "cmdkettei" << QRect(375, 225, 195, 38);
        QTest::newRow("key 1") << "1" << QRect(486, 33, 27, 27);
        QTest::newRow("key 50") << "50" << QRect(243, 141, 27, 27);
        QTest::newRow("key 51") << "51" << QRect(201, 33, 27, 27);
        QTest::newRow("key 73, half-voiced") << "73" << QRect(80, 87, 27, 27);
        QTest::newRow("key 85") << "85" << QRect(12, 141, 27, 27);
    }
    void controlPlaces() {
        QFETCH(QString, name);
        Host h;
        auto kb = open(h);
        const QHash<QString, QWidget*> controls = {{"Text1", kb->Text1},
                                                   {"Picture1", kb->Picture1},
                                                   {"lblkanji", kb->lblkanji},
                                                   {"lblhiragana", kb->lblhiragana},
                                                   {"lblkatakana", kb->lblkatakana},
                                                   {"lblsuji", kb->lblsuji},
                                                   {"lblhenkan", kb->lblhenkan},
                                                   {"lblkaigyo", kb->lblkaigyo},
                                                   {"Label3", kb->Label3},
                                                   {"Label2", kb->Label2},
                                                   {"cmdookisa", kb->cmdookisa},
                                                   {"cmdiro", kb->cmdiro},
                                                   {"cmdkettei", kb->cmdkettei}};
        bool isKey = false;
        // toInt succeeds only when the whole name is an integer. "50" gives key 50, while "Text1"
        // leaves isKey false, so the hash is used.
        const int k = name.toInt(&isKey);
        QWidget* w = isKey ? kb->lbl1[k] : controls.value(name);
        // Catches a data name that has no entry in the hash, which would otherwise be a null
        // widget.
        QVERIFY(w);
        QTEST(w->geometry(), "rect");
    }

    void fonts() {
        Host h;
        auto kb = open(h);
        // QCOMPARE on doubles compares fuzzily, so 14.4 matches despite rounding in the point
        // size.
        QCOMPARE(kb->lbl1[1]->font().pointSizeF(), 14.4);
        QVERIFY(kb->lbl1[1]->font().bold());
        QCOMPARE(kb->Text1->font().pointSizeF(), 16.0);
        QCOMPARE(kb->lblsuji->font().pointSizeF(), 14.4);
        QCOMPARE(kb->cmdkettei->font().pointSizeF(), 14.4);
        // The installed IPA faces stand in: fixed mincho for the keys, the
        // proportional faces for the tabs and the deletion labels (named as the
        // desktop's language names them).
        const auto ipa = [](const char* face) { return QFontInfo(QFont(face)).family(); };
        QCOMPARE(QFontInfo(kb->lbl1[1]->font()).family(), ipa("IPAMincho"));
        QCOMPARE(QFontInfo(kb->lblkanji->font()).family(), ipa("IPAPGothic"));
        QCOMPARE(QFontInfo(kb->Label3->font()).family(), ipa("IPAPMincho"));
        // If both faces fell back to the same default family, the two checks above would pass
        // without proving anything. This check rules that out.
        QVERIFY(ipa("IPAMincho") != ipa("IPAPGothic"));
    }

    // caret is the expected cursor position after typing. With "あいう" and a selection from 1 of
    // length 2, か goes in at position 1, the selected いう stays, and the caret ends at 2. With
    // empty text the result is just か with the caret at 1.
    void typingAtTheCaret_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::newRow("caret after あ") << "あいう" << 1 << 0 << "あかいう" << 2;
        QTest::newRow("selection not replaced") << "あいう" << 1 << 2 << "あかいう" << 2;
        QTest::newRow("empty") << "" << 0 << 0 << "か" << 1;
    }
    void typingAtTheCaret() {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        Host h;
        auto kb = open(h);
        kb->Text1->setText(text);
        // A positive length selects text; otherwise only the cursor is placed.
        // QLineEdit::setSelection leaves the cursor at the selection's end, yet the key still
        // inserts at the selection's start.
        if (selLength > 0)
            kb->Text1->setSelection(selStart, selLength);
        else
            kb->Text1->setCursorPosition(selStart);
        click(kb->lbl1[6]); // か
        QTEST(kb->Text1->text(), "after");
        QTEST(kb->Text1->cursorPosition(), "caret");
        // Clicking a key leaves the focus in the text box.
        QCOMPARE(QApplication::focusWidget(), kb->Text1);
    }

    // The pressed look follows press and release; a release away from the key
    // restores the look and types nothing.
    void pressedLookAndReleaseOutside() {
        Host h;
        auto kb = open(h);
        LabelButton* key = kb->lbl1[1];
        // While held down, the key loses its single border and shows red text on white.
        press(key);
        QVERIFY(!key->singleBorder());
        QCOMPARE(key->textColor(), QRgb(0xFF0000));
        QCOMPARE(key->backColor(), QRgb(0xFFFFFF));
        // x 60 is past the right edge of the 27-wide key. The look returns to black on 0xE0E0E0
        // with a single border, and nothing is typed.
        release(key, {60, 5});
        QVERIFY(key->singleBorder());
        QCOMPARE(key->textColor(), QRgb(0x000000));
        QCOMPARE(key->backColor(), QRgb(0xE0E0E0));
        QCOMPARE(kb->Text1->text(), QString());

        press(kb->lblsuji);
        QVERIFY(!kb->lblsuji->singleBorder());
        // A release left of the すうじ tab does not switch the layout. kanjiflag stays 0 and key 1
        // still reads あ.
        release(kb->lblsuji, {-20, 5});
        QVERIFY(kb->lblsuji->singleBorder());
        QCOMPARE(kb->kanjiflag, 0);
        QCOMPARE(kb->lbl1[1]->text(), QStringLiteral("あ"));
    }

    // caret is where the cursor stands before the click. BS at 2 removes い, and BS at 0 removes
    // nothing. DEL at 0 removes あ, and DEL at 3, the end, removes nothing. かいぎょう leaves "あいう"
    // unchanged.
    void deletionAndNewLine_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("after");
        QTest::newRow("BS at the start") << "Label3" << 0 << "あいう";
        QTest::newRow("BS inside") << "Label3" << 2 << "あう";
        QTest::newRow("DEL at the end") << "Label2" << 3 << "あいう";
        QTest::newRow("DEL inside") << "Label2" << 0 << "いう";
        QTest::newRow("かいぎょう") << "lblkaigyo" << 1 << "あいう";
    }
    void deletionAndNewLine() {
        QFETCH(QString, label);
        QFETCH(int, caret);
        Host h;
        auto kb = open(h);
        kb->Text1->setText(QStringLiteral("あいう"));
        kb->Text1->setCursorPosition(caret);
        // Any label other than Label3 or Label2 selects the new-line label.
        click(label == "Label3" ? kb->Label3 : label == "Label2" ? kb->Label2 : kb->lblkaigyo);
        QTEST(kb->Text1->text(), "after");
    }

    // The host's moji is loaded into the box on opening, with the caret after the last of the
    // three characters and nothing selected.
    void caretToTheEndOnActivation() {
        Host h;
        h.moji = QStringLiteral("あいう");
        auto kb = open(h);
        QCOMPARE(kb->Text1->text(), QStringLiteral("あいう"));
        QVERIFY(!kb->Text1->hasSelectedText());
        QCOMPARE(kb->Text1->cursorPosition(), 3);
    }

    // Kanji through the built-in input method: the kana wait as preedit, か え る
    // converts and steps on, き め る commits; けす edits the kana meanwhile.
    void kanjiConversion() {
        Host h;
        auto kb = open(h);
        // The remaining steps need the input method to be working in the temporary Anthy home.
        QVERIFY(kb->kanjiInput().canConvert());
        kb->Text1->setText(QStringLiteral("ちず"));
        kb->Text1->setCursorPosition(2);
        click(kb->lblkanji);
        // On the kanji layout the kana collect in the input method's preedit while Text1 keeps its
        // own text.
        typeKana(*kb, QStringLiteral("がっこうう"));
        QCOMPARE(kb->kanjiInput().preedit(), QStringLiteral("がっこうう"));
        QCOMPARE(kb->Text1->text(), QStringLiteral("ちず"));
        // けす removes the last kana from the preedit, here the extra う, and leaves the box
        // untouched.
        click(kb->Label3);
        QCOMPARE(kb->kanjiInput().preedit(), QStringLiteral("がっこう"));
        // The first press converts the preedit to its first candidate and opens the list.
        click(kb->lblhenkan);
        QCOMPARE(kb->kanjiInput().preedit(), QStringLiteral("学校"));
        QVERIFY(kb->candidateList->isVisible());
        QVERIFY(kb->candidateList->count() >= 2);
        // A second press steps to candidate 1 and moves the list's current row with it.
        click(kb->lblhenkan);
        QCOMPARE(kb->kanjiInput().preedit(), kb->candidateList->item(1)->text());
        QCOMPARE(kb->candidateList->currentRow(), 1);
        // A click on the list takes that candidate.
        const QRect first = kb->candidateList->visualItemRect(kb->candidateList->item(0));
        // Clicks the centre of item 0's rectangle in the list's viewport, since the viewport is
        // the widget that receives the mouse.
        QTest::mouseClick(kb->candidateList->viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(kb->kanjiInput().preedit(), QStringLiteral("学校"));
        // き め る commits the conversion at the caret, after ちず, and closes the list.
        click(kb->lblenter);
        QCOMPARE(kb->Text1->text(), QStringLiteral("ちず学校"));
        QVERIFY(!kb->candidateList->isVisible());
        // The blank keys send the ideographic space in this layout.
        click(kb->lbl1[39]);
        QCOMPARE(kb->Text1->text(), QStringLiteral("ちず学校\u3000"));
    }

    // The candidate list leaves every key and label free: a click on a key while
    // it is open types that key.
    void candidateListCoversNoKey_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("empty text: the list after the composition") << "";
        QTest::newRow("long text: the list before the composition")
            << QStringLiteral("あ").repeated(24);
    }
    void candidateListCoversNoKey() {
        QFETCH(QString, before);
        Host h;
        auto kb = open(h);
        kb->Text1->setText(before);
        click(kb->lblkanji);
        typeKana(*kb, QStringLiteral("はなや"));
        // Converting はなや opens the list with at least two candidates, so it has a real size.
        click(kb->lblhenkan);
        QVERIFY(kb->candidateList->isVisible());
        QVERIFY(kb->candidateList->count() >= 2);
        const QRect list = kb->candidateList->geometry();
        QVERIFY(list.width() > 0);
        // Maps a control's top-left corner into client coordinates, so its rectangle is compared
        // in the same frame as the list's geometry.
        const auto inClient = [&](QWidget* w) {
            return QRect(w->mapTo(kb->client, QPoint(0, 0)), w->size());
        };
        QList<QWidget*> controls{kb->lblkanji,  kb->lblhiragana, kb->lblkatakana, kb->lblsuji,
                                 kb->lblhenkan, kb->lblenter,    kb->Label3,      kb->Label2,
                                 kb->cmdookisa, kb->cmdiro,      kb->cmdkettei};
        for (int k = 1; k <= KeyboardLayout::keyCount; ++k)
            controls << kb->lbl1[k];
        for (QWidget* w : controls) {
            // The failure message gives the control's index in the list. Indexes 0 to 10 are the
            // named controls, and 11 onward are the keys, so index 11 is key 1.
            QVERIFY2(!list.intersects(inClient(w)),
                     qPrintable(QStringLiteral("control %1").arg(controls.indexOf(w))));
            // Whatever is at the control's centre is the control.
            const QPoint centre = inClient(w).center();
            // childAt returns the topmost child, so getting the control itself proves nothing lies
            // over its centre.
            QCOMPARE(kb->client->childAt(centre), w);
        }
        // The composition stays in sight beside the list.
        const QRect caret = kb->Text1->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY(!list.contains(kb->Text1->mapTo(kb->client, caret.center())));
        // The list's left edge lies right of the caret exactly when the text was empty.
        QCOMPARE(list.left() > kb->Text1->mapTo(kb->client, caret.center()).x(), before.isEmpty());

        // ざ (key 56) sits where a list under the text box would lie.
        const QPoint at = inClient(kb->lbl1[56]).center();
        QWidget* hit = kb->client->childAt(at);
        // The click goes to whatever is under key 56's centre, at that point in the widget's own
        // coordinates. The check at 338 already showed this is key 56, so ざ is added to the
        // preedit and the list closes.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(kb->client, at));
        QVERIFY(kb->kanjiInput().preedit().endsWith(QStringLiteral("ざ")));
        QVERIFY(!kb->candidateList->isVisible());
    }

    // A desktop input method's pending text goes into the box before a soft key
    // acts on it.
    void desktopPreeditCommittedFirst_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("composition");
        QTest::newRow("ひらがな key") << "key"
                                      << "ちずかなあ"
                                      << "";
        QTest::newRow("kanji key") << "kanji"
                                   << "ちずかな"
                                   << "か";
        QTest::newRow("けす( BS )") << "bs"
                                    << "ちずか"
                                    << "";
        QTest::newRow("決定") << "kettei"
                              << "ちずかな"
                              << "";
    }
    void desktopPreeditCommittedFirst() {
        QFETCH(QString, action);
        Host h;
        auto kb = open(h);
        kb->Text1->setText(QStringLiteral("ちず"));
        if (action == u"kanji") click(kb->lblkanji);
        // A preedit event with no attributes goes straight to the box. Because nothing is
        // committed, the text is still ちず.
        QInputMethodEvent preedit(QStringLiteral("かな"), {});
        QCoreApplication::sendEvent(kb->Text1, &preedit);
        QCOMPARE(kb->Text1->text(), QStringLiteral("ちず"));
        if (action == u"key") click(kb->lbl1[1]);   // あ
        if (action == u"kanji") click(kb->lbl1[6]); // か
        if (action == u"bs") click(kb->Label3);
        // Called directly instead of clicked, so the window's response to a click plays no part
        // here.
        if (action == u"kettei") kb->cmdkettei_Click();
        QTEST(kb->Text1->text(), "text");
        QTEST(kb->kanjiInput().preedit(), "composition");
        if (action == u"kettei") QCOMPARE(h.moji, QStringLiteral("ちずかな"));
        // Committed once: nothing more arrives later.
        QCoreApplication::processEvents();
        QTEST(kb->Text1->text(), "text");
    }

    // After a dialog button the keys still reach the text box, and 決定 takes a
    // conversion that is still pending.
    void keysReachTheTextAfterADialog() {
        Host h;
        auto kb = open(h);
        click(kb->lblkanji);
        // 色 opens one colour dialog through the host's services, and focus then returns to the
        // text box.
        QTest::mouseClick(kb->cmdiro, Qt::LeftButton);
        QCOMPARE(h.svc.colorDialogs, 1);
        QCOMPARE(QApplication::focusWidget(), kb->Text1);
        typeKana(*kb, QStringLiteral("えきまえ"));
        click(kb->lblhenkan);
        // Conversion opens no dialog: both counters are unchanged.
        QCOMPARE(h.svc.colorDialogs, 1);
        QCOMPARE(h.svc.fontDialogs, 0);
        // 決定 with えきまえ still converted and uncommitted hands the host 駅前 and accepts the dialog.
        QTest::mouseClick(kb->cmdkettei, Qt::LeftButton);
        QCOMPARE(h.moji, QStringLiteral("駅前"));
        QCOMPARE(kb->result(), int(QDialog::Accepted));
    }

    void orientationMenus() {
        Host h;
        auto kb = open(h);
        // Choosing 縦 sets the host's tate to -1 and disables that menu. Choosing 横 sets 0 and
        // reverses which menu is disabled.
        kb->mnutate->trigger();
        QCOMPARE(h.tate, -1);
        QVERIFY(kb->mnuyoko->isEnabled());
        QVERIFY(!kb->mnutate->isEnabled());
        kb->mnuyoko->trigger();
        QCOMPARE(h.tate, 0);
        QVERIFY(!kb->mnuyoko->isEnabled());
        QVERIFY(kb->mnutate->isEnabled());
    }

    // Closing by the close box is やめる: the earlier vertical text goes back in
    // vertical form, so the next opening shows it whole.
    void closeBoxIsCancel() {
        Host h;
        // The host starts with the vertical form of あいうえ and tate -1. The box shows it as plain
        // text, and only the 横 menu is enabled.
        h.moji = VerticalText::vertical(QStringLiteral("あいうえ"));
        h.tate = -1;
        h.font.size = 10.5;
        {
            auto kb = open(h);
            QCOMPARE(kb->Text1->text(), QStringLiteral("あいうえ"));
            QVERIFY(kb->mnuyoko->isEnabled());
            QVERIFY(!kb->mnutate->isEnabled());
            // Queues the answer for the next font dialog. 大きさ applies its size of 20 to the host
            // at once.
            h.svc.fontAnswers.push_back(Services::FontChoice{"IPAMincho", 20, true, false});
            QTest::mouseClick(kb->cmdookisa, Qt::LeftButton);
            QCOMPARE(h.font.size, 20.0);
            kb->close();
            QVERIFY(!kb->isVisible());
        }
        // The window was destroyed at the end of the block. The host's text, size and face are
        // back to what it held before opening, and the chosen face IPAMincho did not stay.
        QCOMPARE(h.moji, VerticalText::vertical(QStringLiteral("あいうえ")));
        QCOMPARE(h.font.size, 10.5);
        QCOMPARE(h.font.face, QStringLiteral("IPAGothic"));
        // Reopening over the restored host shows the text whole again.
        auto again = open(h);
        QCOMPARE(again->Text1->text(), QStringLiteral("あいうえ"));
    }

    // The text tool opens the keyboard modally and is the tool afterwards.
    void modalOpeningKeepsTheTextTool() {
        Host h;
        h.toolstate = 3;
        // showModal does not return until the window closes. A zero timer runs inside its event
        // loop, finds the window as the active modal widget, types あ and calls 決定, which ends the
        // loop.
        QTimer::singleShot(0, [] {
            auto* kb = qobject_cast<frmkeyboard*>(QApplication::activeModalWidget());
            QVERIFY(kb);
            QVERIFY(kb->isModal());
            click(kb->lbl1[1]);
            kb->cmdkettei_Click();
        });
        frmkeyboard::showModal(h, nullptr, anthyHome.path());
        QCOMPARE(h.moji, QStringLiteral("あ"));
        // The host's toolstate, 3 before the opening, reads 12 afterwards.
        QCOMPARE(h.toolstate, 12);
    }
};

// Builds the application object and runs every private slot in turn, with each _data slot
// supplying the rows for the test of the same name.
QTEST_MAIN(TestKeyboardWindow)
#include "tst_keyboardwindow.moc"
