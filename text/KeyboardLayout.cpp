#include "text/KeyboardLayout.h"

#include <QHash>

namespace {

// Every table lists its 85 captions in key order: five keys a column, the columns
// from the right (あ column) to the left (small kana). U+3000 and the ASCII space
// are the two blank keys of the や column.
const char16_t startupKeys[] = u"あいうえお"
                               u"かきくけこ"
                               u"さしすせそ"
                               u"たちつてと"
                               u"なにぬねの"
                               u"はひふへほ"
                               u"まみむめも"
                               u"や\u3000ゆ よ"
                               u"らりるれろ"
                               u"わをん、。"
                               u"がぎぐげご"
                               u"ざじずぜぞ"
                               u"だぢづでど"
                               u"ばびぶべぼ"
                               u"ぱぴぷぺぽ"
                               u"ゃゅょっ・"
                               u"ぁぃぅぇぉ";

const char16_t katakanaKeys[] = u"アイウエオ"
                                u"カキクケコ"
                                u"サシスセソ"
                                u"タチツテト"
                                u"ナニヌネノ"
                                u"ハヒフヘホ"
                                u"マミムメモ"
                                u"ヤ\u3000ユ ヨ"
                                u"ラリルレロ"
                                u"ワヲン、。"
                                u"ガギグゲゴ"
                                u"ザジズゼゾ"
                                u"ダヂヅデド"
                                u"バビブベボ"
                                u"パピプペポ"
                                u"ャュョッー"
                                u"ァィゥェォ";

// Full-width capitals on keys 1 to 26, the shapes, arrows and unit signs, then a
// calculator pad whose "." and "," are the ASCII ones.
const char16_t symbolKeys[] = u"ＡＢＣＤＥ"
                              u"ＦＧＨＩＪ"
                              u"ＫＬＭＮＯ"
                              u"ＰＱＲＳＴ"
                              u"ＵＶＷＸＹ"
                              u"Ｚ\u25EF\u25CF\u25CE\u25C7"
                              u"\u25C6\u25A1\u25A0\u25B3\u25B2"
                              u"\u3012\u2192\u2190\u2191\u2193"
                              u"\u3349\u3314\u3322\u3318\u3327"
                              u"\u334D\uFF05\u33A1\u3303\u3336"
                              u"\uFF0B\uFF0D\u00D7\u00F7\uFF1D"
                              u"９６３.\uFF1E"
                              u"８５２,\uFF1C"
                              u"７４１０\u2260"
                              u"\u3001\u3002\u30FB\u2019\uFF1F"
                              u"\uFF5B\uFF5D\u300E\u300F\uFF3B"
                              u"\uFF08\uFF09\u300C\u300D\uFF3D";

const char* const romajiKeys[85] = {
    "a",   "i",   "u",   "e",   "o",  "ka", "ki", "ku", "ke", "ko", "sa", "si", "su", "se", "so",
    "ta",  "ti",  "tu",  "te",  "to", "na", "ni", "nu", "ne", "no", "ha", "hi", "hu", "he", "ho",
    "ma",  "mi",  "mu",  "me",  "mo", "ya", "",   "yu", "",   "yo", "ra", "ri", "ru", "re", "ro",
    "wa",  "wo",  "nn",  ",",   ".",  "ga", "gi", "gu", "ge", "go", "za", "zi", "zu", "ze", "zo",
    "da",  "di",  "du",  "de",  "do", "ba", "bi", "bu", "be", "bo", "pa", "pi", "pu", "pe", "po",
    "lya", "lyu", "lyo", "ltu", "/",  "la", "li", "lu", "le", "lo"};

bool inRange(int k) {
    return k >= 1 && k <= KeyboardLayout::keyCount;
}

QString at(const char16_t* table, int k) {
    return QString(QChar(table[k - 1]));
}

} // namespace

QPointF KeyboardLayout::keyPos(int k) {
    if (!inRange(k)) return {};
    const double pitch = 1.5 * 18;
    const double top = 1.5 * 4 + ((k - 1) % 5 + 1) * pitch;
    double left;
    if (k <= 50)
        left = 1.5 * 324 - ((k - 1) / 5) * pitch;
    else if (k <= 70)
        left = 1.5 * 134 - ((k - 51) / 5) * pitch;
    else if (k <= 75)
        left = 1.5 * 53;
    else
        left = 1.5 * 26 - ((k - 76) / 5) * pitch;
    return {left, top};
}

QString KeyboardLayout::caption(Table table, int k) {
    if (!inRange(k)) return {};
    switch (table) {
    case Table::Startup:
        return at(startupKeys, k);
    case Table::Hiragana:
        // The hiragana tab fills the や column's blanks with い and え and puts the
        // ideographic space where the start-up table has ・.
        if (k == 37) return QStringLiteral("い");
        if (k == 39) return QStringLiteral("え");
        if (k == 80) return QStringLiteral("\u3000");
        return at(startupKeys, k);
    case Table::Katakana:
        return at(katakanaKeys, k);
    case Table::Symbols:
        return at(symbolKeys, k);
    }
    return {};
}

QString KeyboardLayout::romaji(int k) {
    if (!inRange(k)) return {};
    // Both blank keys send the ideographic space, whatever blank they show.
    if (k == 37 || k == 39) return QStringLiteral("\u3000");
    return QString::fromLatin1(romajiKeys[k - 1]);
}

QString KeyboardLayout::romajiFor(const QString& kana) {
    // The key of each caption of the start-up table, looked up once.
    static const QHash<QChar, int> keyOf = [] {
        QHash<QChar, int> h;
        for (int k = keyCount; k >= 1; --k)
            h.insert(QChar(startupKeys[k - 1]), k);
        return h;
    }();
    QString out;
    for (QChar c : kana) {
        const int k = keyOf.value(c);
        if (k == 0) return {};
        out += romaji(k);
    }
    return out;
}
