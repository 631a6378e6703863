// Romaji to kana, and kana to kanji through Anthy started in a fresh home folder:
// what the preedit shows, converting, stepping through candidates, committing,
// erasing, and where the learning data goes.
#include "text/AnthyConverter.h"
#include "text/KanjiInput.h"
#include "text/KeyboardLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The romaji the kanji layout's keys send for a kana text, so the tests type
// exactly as a child pressing the keys would.
QString keysFor(const QString& kana) {
    // romajiFor returns an empty string when some character of the kana has no key on the kanji
    // layout, as with "らーめん" and katakana below. qFatal then stops the run at once, instead of the
    // test typing nothing and failing later on an unrelated comparison.
    const QString keys = KeyboardLayout::romajiFor(kana);
    if (keys.isEmpty()) qFatal("no keys for %s", qPrintable(kana));
    return keys;
}

} // namespace

// One AnthyConverter is started in initTestCase and shared by every slot, while each slot builds
// its own KanjiInput over it. A choice committed in one slot can therefore change what later
// conversions show first. The slots that convert end with commit or clear, so no reading is left
// over.
class TestKanjiInput : public QObject {
    Q_OBJECT
    QTemporaryDir anthyHome;
    // HOME points here so that the last test can prove nothing was written under the user's own
    // home.
    QTemporaryDir fakeUserHome;
    std::unique_ptr<AnthyConverter> converter;

private slots:
    // HOME must be replaced before the converter is created, or anything Anthy writes to the home
    // would go to the real user's folder. startedHome must report the given folder as an absolute
    // path.
    void initTestCase() {
        QVERIFY(anthyHome.isValid());
        // Anything written to the user's own home would land here.
        qputenv("HOME", fakeUserHome.path().toLocal8Bit());
        converter = std::make_unique<AnthyConverter>(anthyHome.path());
        QVERIFY(converter->ok());
        QCOMPARE(AnthyConverter::startedHome(), QDir(anthyHome.path()).absolutePath());
    }

    // pending is the romaji still waiting for more keys, and kana is what is already settled.
    // "kan" keeps n pending because a vowel could still follow, while "nna" settles as ん then あ. A
    // character that starts no romaji passes through unchanged.
    void romajiToKana_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QString>("pending");
        QTest::newRow("syllable") << "ka"
                                  << "か"
                                  << "";
        QTest::newRow("waiting consonant") << "k"
                                           << ""
                                           << "k";
        QTest::newRow("contracted") << "kyo"
                                    << "きょ"
                                    << "";
        QTest::newRow("double consonant") << "kitte"
                                          << "きって"
                                          << "";
        QTest::newRow("n before consonant") << "kanji"
                                            << "かんじ"
                                            << "";
        QTest::newRow("nn") << "nna"
                            << "んあ"
                            << "";
        QTest::newRow("n waits") << "kan"
                                 << "か"
                                 << "n";
        QTest::newRow("n before punctuation") << "hon."
                                              << "ほん。"
                                              << "";
        QTest::newRow("small kana keys") << "lyaltulyulyola"
                                         << "ゃっゅょぁ"
                                         << "";
        QTest::newRow("x small kana") << "xtuxya"
                                      << "っゃ"
                                      << "";
        QTest::newRow("punctuation keys") << ",./"
                                          << "、。・"
                                          << "";
        QTest::newRow("hepburn") << "shinbunchitsu"
                                 << "しんぶんちつ"
                                 << "";
        QTest::newRow("capitals") << "KA"
                                  << "か"
                                  << "";
        QTest::newRow("letter starting nothing") << "q"
                                                 << "q"
                                                 << "";
        QTest::newRow("not romaji") << "\u3000"
                                    << "\u3000"
                                    << "";
    }
    // No flush is called, so a trailing n or consonant shows up in pending rather than in kana.
    void romajiToKana() {
        QFETCH(QString, keys);
        RomajiComposer r;
        r.feed(keys);
        QTEST(r.kana(), "kana");
        QTEST(r.pending(), "pending");
    }

    // Every kana key's keystrokes type that kana back; a text with a character no
    // key of the kanji layout has gets no keystrokes at all.
    void keystrokesTypeTheKana() {
        // The caption test keeps only the start-up captions that fall in the hiragana block,
        // U+3041 to U+309F, which come to 80 of the 85 keys.
        QString all;
        for (int k = 1; k <= KeyboardLayout::keyCount; ++k) {
            const QString c = KeyboardLayout::caption(KeyboardLayout::Table::Startup, k);
            if (c[0] >= u'\u3041' && c[0] <= u'\u309F') all += c;
        }
        QCOMPARE(all.size(), 80);
        RomajiComposer r;
        // All the keystrokes are fed in one string and then flushed, so each key's romaji must
        // read back as its own kana even when run together with the next key's.
        r.feed(KeyboardLayout::romajiFor(all));
        r.flush();
        QCOMPARE(r.kana(), all);
        // The small っ comes from its own key, "ltu", not from doubling the next consonant. "らーめん"
        // and "バス" contain characters with no key, so they get an empty string.
        QCOMPARE(KeyboardLayout::romajiFor(QStringLiteral("がっこう")), QStringLiteral("galtukou"));
        QCOMPARE(KeyboardLayout::romajiFor(QStringLiteral("らーめん")), QString());
        QCOMPARE(KeyboardLayout::romajiFor(QStringLiteral("バス")), QString());
    }

    void composerEditing() {
        // reading shows the settled kana followed by the pending romaji. Each backspace removes
        // the pending letter first, then one kana at a time.
        RomajiComposer r;
        r.feed(QStringLiteral("kak"));
        QCOMPARE(r.reading(), QStringLiteral("かk"));
        r.backspace();
        QCOMPARE(r.reading(), QStringLiteral("か"));
        r.feed(QStringLiteral("n"));
        // flush settles the waiting n as ん, so the reading is two characters and three backspaces
        // more than empty it.
        r.flush();
        QCOMPARE(r.reading(), QStringLiteral("かん"));
        r.backspace();
        r.backspace();
        r.backspace();
        QVERIFY(r.isEmpty());
    }

    void convertsWords_data() {
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QStringList>("firstCandidates");
        // There is one expected candidate per segment Anthy makes: "がっこうへいく" splits into two
        // segments.
        QTest::newRow("school") << "がっこう" << QStringList{"学校"};
        QTest::newRow("station front") << "えきまえ" << QStringList{"駅前"};
        QTest::newRow("police box") << "こうばん" << QStringList{"交番"};
        QTest::newRow("two segments") << "がっこうへいく" << QStringList{"学校へ", "行く"};
    }
    void convertsWords() {
        QFETCH(QString, kana);
        QFETCH(QStringList, firstCandidates);
        // preedit shows the kana before conversion and the joined first candidates after it.
        // commit returns that same text and ends composing.
        KanjiInput in(converter.get());
        in.feed(keysFor(kana));
        QCOMPARE(in.preedit(), kana);
        in.convert();
        QVERIFY(in.converting());
        QCOMPARE(in.spans().size(), firstCandidates.size());
        QCOMPARE(in.preedit(), firstCandidates.join(QString()));
        QCOMPARE(in.commit(), firstCandidates.join(QString()));
        QVERIFY(!in.composing());
    }

    // A second press of the conversion key shows the next candidate; the list
    // wraps round to the first.
    void cyclingCandidates() {
        // The first convert shows candidate 0 and each further press advances by one. After the
        // press that reaches 1, size−1 more presses wrap round to 0. With three candidates, for
        // example: 1, 2, 0.
        KanjiInput in(converter.get());
        in.feed(keysFor(QStringLiteral("えきまえ")));
        in.convert();
        const QStringList cands = in.candidates();
        QVERIFY(cands.size() >= 2);
        in.convert();
        QCOMPARE(in.candidateIndex(), 1);
        QCOMPARE(in.preedit(), cands[1]);
        for (int i = 1; i < cands.size(); ++i)
            in.convert();
        QCOMPARE(in.candidateIndex(), 0);
        // clear leaves without committing anything.
        in.clear();
    }

    // Choosing from the list moves to the next segment, so each segment can be
    // chosen; the commit gives the chosen text.
    void choosingPerSegment() {
        // choose(0) takes segment 0's first candidate and moves on to segment 1. The wanted
        // candidate there is found by its text, since its position in Anthy's list is not fixed.
        KanjiInput in(converter.get());
        in.feed(keysFor(QStringLiteral("がっこうへいく")));
        in.convert();
        QCOMPARE(in.currentSegment(), 0);
        in.choose(0);
        QCOMPARE(in.currentSegment(), 1);
        const QStringList second = in.candidates();
        const int pick = int(second.indexOf(QStringLiteral("いく")));
        QVERIFY(pick >= 0);
        in.choose(pick);
        QCOMPARE(in.commit(), QStringLiteral("学校へいく"));
    }

    // Before conversion, erase drops the last kana: がっこう becomes がっこ, and typing "u" restores it.
    void erasing() {
        KanjiInput in(converter.get());
        in.feed(keysFor(QStringLiteral("がっこう")));
        in.erase();
        QCOMPARE(in.preedit(), QStringLiteral("がっこ"));
        in.feed(QStringLiteral("u"));
        in.convert();
        QCOMPARE(in.preedit(), QStringLiteral("学校"));
        // While converting, erasing goes back to the kana.
        in.erase();
        QVERIFY(!in.converting());
        QCOMPARE(in.preedit(), QStringLiteral("がっこう"));
        // Four erases remove the four kana. The extra erase on empty input leaves nothing to
        // commit.
        for (int i = 0; i < 4; ++i)
            in.erase();
        QVERIFY(!in.composing());
        in.erase();
        QCOMPARE(in.commit(), QString());
    }

    // Typing on after a conversion keeps the conversion and starts a new reading.
    void typingOnAfterConversion() {
        // Feeding keys after a conversion settles the converted text into the preedit and starts a
        // new kana reading after it.
        KanjiInput in(converter.get());
        in.feed(keysFor(QStringLiteral("えきまえ")));
        in.convert();
        in.feed(keysFor(QStringLiteral("の")));
        QVERIFY(!in.converting());
        QCOMPARE(in.preedit(), QStringLiteral("駅前の"));
        QCOMPARE(in.commit(), QStringLiteral("駅前の"));
    }

    void withoutConverterTypesKana() {
        // Without a converter, convert never enters converting, so the kana is committed as typed.
        KanjiInput in(nullptr);
        in.feed(keysFor(QStringLiteral("がっこう")));
        in.convert();
        QVERIFY(!in.converting());
        QCOMPARE(in.preedit(), QStringLiteral("がっこう"));
        QCOMPARE(in.commit(), QStringLiteral("がっこう"));
    }

    void nothingToConvert() {
        // With nothing typed, convert starts no conversion and leaves nothing composing.
        KanjiInput in(converter.get());
        in.convert();
        QVERIFY(!in.converting());
        QVERIFY(!in.composing());
    }

    // The choice is learnt and kept in the program's folder, not the user's home.
    void learningDataInTheGivenHome() {
        // pick > 0 means 鋼板 was not the first candidate. Committing it must make Anthy show it
        // first the next time こうばん is converted.
        KanjiInput in(converter.get());
        in.feed(keysFor(QStringLiteral("こうばん")));
        in.convert();
        const QStringList cands = in.candidates();
        const int pick = int(cands.indexOf(QStringLiteral("鋼板")));
        QVERIFY(pick > 0);
        in.choose(pick);
        QCOMPARE(in.commit(), QStringLiteral("鋼板"));

        in.feed(keysFor(QStringLiteral("こうばん")));
        in.convert();
        QCOMPARE(in.preedit(), QStringLiteral("鋼板"));
        in.clear();

        // The learning files must be under the folder the converter was started with, and the fake
        // HOME must have no Anthy folder at all.
        QVERIFY(QDir(anthyHome.path() + "/.anthy").exists());
        QVERIFY(!QDir(anthyHome.path() + "/.anthy").entryList({"last-record*"}).isEmpty());
        QVERIFY(!QDir(fakeUserHome.path() + "/.anthy").exists());
    }
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TestKanjiInput)
#include "tst_kanjiinput.moc"
