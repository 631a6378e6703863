// The key grid and the four caption tables, checked against grids written the
// way they look on screen (rows top to bottom, columns left to right), so a key
// numbered into the wrong column or row shows up.
#include "text/KeyboardLayout.h"

#include <QTest>

namespace {

using Table = KeyboardLayout::Table;

// Left edges of the screen columns, left to right, and the key in row 1 of each.
const double columnLeft[17] = {12,  39,  79.5, 120, 147, 174, 201, 243, 270,
                               297, 324, 351,  378, 405, 432, 459, 486};
// Keys are numbered from the right. Each screen column holds five consecutive numbers, from row 1
// down: the rightmost column holds 1 to 5 and the leftmost holds 81 to 85. columnLeft gives each
// column's left edge in the same left-to-right order.
const int rowOneKey[17] = {81, 76, 71, 66, 61, 56, 51, 46, 41, 36, 31, 26, 21, 16, 11, 6, 1};

// row runs from 0 to 4 and column from 0 to 16, left to right. For example, row 2, column 1 gives
// 76 + 2 = 78. Nothing checks the range.
int keyAt(int row, int column) {
    return rowOneKey[column] + row;
}

// Five rows of seventeen captions each, as on screen.
struct Grid {
    // Each row must be exactly 17 UTF-16 units, one per column from the left, as
    // captionsOfEveryKey_data checks. So no caption can lie outside the BMP.
    const char16_t* rows[5];
};

// This grid differs from the hiragana one only at keys 37 and 39, in column 9, and key 80, in
// column 1, row 4. Key 39's blank is the ASCII space written between れ and め.
const Grid startup = {{u"ぁゃぱばだざがわらやまはなたさかあ",
                       u"ぃゅぴびぢじぎをり\u3000みひにちしきい",
                       u"ぅょぷぶづずぐんるゆむふぬつすくう", u"ぇっぺべでぜげ、れ めへねてせけえ",
                       u"ぉ\u30FBぽぼどぞご。ろよもほのとそこお"}};
const Grid hiragana = {
    {u"ぁゃぱばだざがわらやまはなたさかあ", u"ぃゅぴびぢじぎをりいみひにちしきい",
     u"ぅょぷぶづずぐんるゆむふぬつすくう", u"ぇっぺべでぜげ、れえめへねてせけえ",
     u"ぉ\u3000ぽぼどぞご。ろよもほのとそこお"}};
// Same layout as the start-up grid, with the katakana of each kana and its own caption at key 80.
const Grid katakana = {{u"ァャパバダザガワラヤマハナタサカア",
                        u"ィュピビヂジギヲリ\u3000ミヒニチシキイ",
                        u"ゥョプブヅズグンルユムフヌツスクウ", u"ェッペベデゼゲ、レ メヘネテセケエ",
                        u"ォ\u30FCポボドゾゴ。ロヨモホノトソコオ"}};
// Each row is built from adjacent literals that the compiler joins into one 17-unit string. Row
// four includes the plain ASCII comma and full stop.
const Grid symbols = {
    {u"\uFF08\uFF5B\u3001\uFF17\uFF18\uFF19\uFF0B\u334D\u3349\u3012\u25C6\uFF3A\uFF35\uFF30\uFF2B"
     u"\uFF26\uFF21",
     u"\uFF09\uFF5D\u3002\uFF14\uFF15\uFF16\uFF0D\uFF05\u3314\u2192\u25A1\u25EF\uFF36\uFF31\uFF2C"
     u"\uFF27\uFF22",
     u"\u300C\u300E\u30FB\uFF11\uFF12\uFF13\u00D7\u33A1\u3322\u2190\u25A0\u25CF\uFF37\uFF32\uFF2D"
     u"\uFF28\uFF23",
     u"\u300D\u300F\u2019\uFF10,.\u00F7\u3303\u3318\u2191\u25B3\u25CE\uFF38\uFF33\uFF2E\uFF29"
     u"\uFF24",
     u"\uFF3D\uFF3B\uFF1F\u2260\uFF1C\uFF1E\uFF1D\u3336\u3327\u2193\u25B2\u25C7\uFF39\uFF34\uFF2F"
     u"\uFF2A\uFF25"}};

const char* const romajiGrid[5][17] = {{"la", "lya", "pa", "ba", "da", "za", "ga", "wa", "ra", "ya",
                                        "ma", "ha", "na", "ta", "sa", "ka", "a"},
                                       {"li", "lyu", "pi", "bi", "di", "zi", "gi", "wo", "ri", "IS",
                                        "mi", "hi", "ni", "ti", "si", "ki", "i"},
                                       {"lu", "lyo", "pu", "bu", "du", "zu", "gu", "nn", "ru", "yu",
                                        "mu", "hu", "nu", "tu", "su", "ku", "u"},
                                       {"le", "ltu", "pe", "be", "de", "ze", "ge", ",", "re", "IS",
                                        "me", "he", "ne", "te", "se", "ke", "e"},
                                       {"lo", "/", "po", "bo", "do", "zo", "go", ".", "ro", "yo",
                                        "mo", "ho", "no", "to", "so", "ko", "o"}};

} // namespace

class TestKeyboardLayout : public QObject {
    Q_OBJECT
private slots:
    // This makes four tables of 85 keys, 340 rows in all, each named by table and key number so a
    // failure names the key. The QCOMPARE on row length stops the data function if a grid row is
    // not 17 units.
    void captionsOfEveryKey_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption");
        const struct {
            const char* name;
            Table table;
            const Grid* grid;
        } tables[] = {{"startup", Table::Startup, &startup},
                      {"hiragana", Table::Hiragana, &hiragana},
                      {"katakana", Table::Katakana, &katakana},
                      {"symbols", Table::Symbols, &symbols}};
        for (const auto& t : tables) {
            for (int r = 0; r < 5; ++r) {
                const QString row = QString::fromUtf16(t.grid->rows[r]);
                QCOMPARE(row.size(), 17);
                for (int c = 0; c < 17; ++c)
                    QTest::addRow("%s key %d", t.name, keyAt(r, c))
                        << int(t.table) << keyAt(r, c) << QString(row[c]);
            }
        }
    }
    // The table is carried in an int column and cast back to Table for the call.
    void captionsOfEveryKey() {
        QFETCH(int, table);
        QFETCH(int, key);
        QFETCH(QString, caption);
        QCOMPARE(KeyboardLayout::caption(Table(table), key), caption);
    }

    // The three keys that tell the start-up table from the hiragana one, and the
    // two different blanks of the や column.
    void blankKeys_data() {
        // Key 37 is row 1 and key 39 is row 3 of column 9; key 80 is row 4 of column 1.
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("key37");
        QTest::addColumn<QString>("key39");
        QTest::addColumn<QString>("key80");
        QTest::newRow("startup") << int(Table::Startup) << "\u3000"
                                 << " "
                                 << "\u30FB";
        QTest::newRow("hiragana") << int(Table::Hiragana) << "い"
                                  << "え"
                                  << "\u3000";
        QTest::newRow("katakana") << int(Table::Katakana) << "\u3000"
                                  << " "
                                  << "\u30FC";
        QTest::newRow("symbols") << int(Table::Symbols) << "\u2192"
                                 << "\u2191"
                                 << "\uFF3B";
    }
    void blankKeys() {
        QFETCH(int, table);
        QFETCH(QString, key37);
        QFETCH(QString, key39);
        QFETCH(QString, key80);
        QCOMPARE(KeyboardLayout::caption(Table(table), 37), key37);
        QCOMPARE(KeyboardLayout::caption(Table(table), 39), key39);
        QCOMPARE(KeyboardLayout::caption(Table(table), 80), key80);
    }

    void romajiOfEveryKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("romaji");
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 17; ++c) {
                const QString s = QString::fromLatin1(romajiGrid[r][c]);
                QTest::addRow("key %d", keyAt(r, c))
                    << keyAt(r, c) << (s == u"IS" ? QStringLiteral("\u3000") : s);
            }
    }
    void romajiOfEveryKey() {
        QFETCH(int, key);
        QFETCH(QString, romaji);
        QCOMPARE(KeyboardLayout::romaji(key), romaji);
    }

    // A key's top edge is 6 + 27·(row+1), so rows start at 33, 60, 87, 114 and 141. For example,
    // key 78 (row 2, column 1) sits at (39, 87).
    void placeOfEveryKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("topLeft");
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 17; ++c)
                QTest::addRow("key %d", keyAt(r, c))
                    << keyAt(r, c) << QPointF(columnLeft[c], 6 + 27 * (r + 1));
    }
    void placeOfEveryKey() {
        QFETCH(int, key);
        QFETCH(QPointF, topLeft);
        QCOMPARE(KeyboardLayout::keyPos(key), topLeft);
    }

    // Between the blocks the keys leave gaps; inside a block the columns touch.
    void blockGaps_data() {
        // gapFrom is the left key's right edge (x + keySize) and gapTo is the right key's left
        // edge. Key 51 at 201 ends at 228, so keySize is 27. The plain block then starts at 243,
        // leaving a gap of 15, and the other block gaps are 13.5. Inside a block both values are
        // equal.
        QTest::addColumn<int>("leftKey");
        QTest::addColumn<int>("rightKey");
        QTest::addColumn<double>("gapFrom");
        QTest::addColumn<double>("gapTo");
        QTest::newRow("voiced | plain") << 51 << 46 << 228.0 << 243.0;
        QTest::newRow("half-voiced | voiced") << 71 << 66 << 106.5 << 120.0;
        QTest::newRow("small | half-voiced") << 76 << 71 << 66.0 << 79.5;
        QTest::newRow("inside plain") << 6 << 1 << 486.0 << 486.0;
        QTest::newRow("inside voiced") << 56 << 51 << 201.0 << 201.0;
        QTest::newRow("inside small") << 81 << 76 << 39.0 << 39.0;
    }
    void blockGaps() {
        QFETCH(int, leftKey);
        QFETCH(int, rightKey);
        QFETCH(double, gapFrom);
        QFETCH(double, gapTo);
        QCOMPARE(KeyboardLayout::keyPos(leftKey).x() + KeyboardLayout::keySize, gapFrom);
        QCOMPARE(KeyboardLayout::keyPos(rightKey).x(), gapTo);
    }

    // Keys 0 and 86 lie outside 1 to 85, so caption and romaji must return an empty string.
    void outsideTheKeys() {
        QCOMPARE(KeyboardLayout::caption(Table::Startup, 0), QString());
        QCOMPARE(KeyboardLayout::caption(Table::Symbols, 86), QString());
        QCOMPARE(KeyboardLayout::romaji(86), QString());
    }
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TestKeyboardLayout)
#include "tst_keyboardlayout.moc"
