#include "text/RomajiComposer.h"

#include <QHash>

namespace {

// The usual romaji table, Hepburn and Kunrei spellings both.
const QHash<QString, QString>& romajiTable() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        const char* const pairs[][2] = {
            {"a", "あ"},     {"i", "い"},     {"u", "う"},     {"e", "え"},     {"o", "お"},
            {"ka", "か"},    {"ki", "き"},    {"ku", "く"},    {"ke", "け"},    {"ko", "こ"},
            {"sa", "さ"},    {"si", "し"},    {"shi", "し"},   {"su", "す"},    {"se", "せ"},
            {"so", "そ"},    {"ta", "た"},    {"ti", "ち"},    {"chi", "ち"},   {"tu", "つ"},
            {"tsu", "つ"},   {"te", "て"},    {"to", "と"},    {"na", "な"},    {"ni", "に"},
            {"nu", "ぬ"},    {"ne", "ね"},    {"no", "の"},    {"ha", "は"},    {"hi", "ひ"},
            {"hu", "ふ"},    {"fu", "ふ"},    {"he", "へ"},    {"ho", "ほ"},    {"ma", "ま"},
            {"mi", "み"},    {"mu", "む"},    {"me", "め"},    {"mo", "も"},    {"ya", "や"},
            {"yu", "ゆ"},    {"ye", "いぇ"},  {"yo", "よ"},    {"ra", "ら"},    {"ri", "り"},
            {"ru", "る"},    {"re", "れ"},    {"ro", "ろ"},    {"wa", "わ"},    {"wi", "うぃ"},
            {"we", "うぇ"},  {"wo", "を"},    {"nn", "ん"},    {"n'", "ん"},    {"ga", "が"},
            {"gi", "ぎ"},    {"gu", "ぐ"},    {"ge", "げ"},    {"go", "ご"},    {"za", "ざ"},
            {"zi", "じ"},    {"ji", "じ"},    {"zu", "ず"},    {"ze", "ぜ"},    {"zo", "ぞ"},
            {"da", "だ"},    {"di", "ぢ"},    {"du", "づ"},    {"de", "で"},    {"do", "ど"},
            {"ba", "ば"},    {"bi", "び"},    {"bu", "ぶ"},    {"be", "べ"},    {"bo", "ぼ"},
            {"pa", "ぱ"},    {"pi", "ぴ"},    {"pu", "ぷ"},    {"pe", "ぺ"},    {"po", "ぽ"},
            {"va", "ゔぁ"},  {"vi", "ゔぃ"},  {"vu", "ゔ"},    {"ve", "ゔぇ"},  {"vo", "ゔぉ"},
            {"fa", "ふぁ"},  {"fi", "ふぃ"},  {"fe", "ふぇ"},  {"fo", "ふぉ"},  {"ja", "じゃ"},
            {"ju", "じゅ"},  {"je", "じぇ"},  {"jo", "じょ"},  {"sha", "しゃ"}, {"shu", "しゅ"},
            {"she", "しぇ"}, {"sho", "しょ"}, {"cha", "ちゃ"}, {"chu", "ちゅ"}, {"che", "ちぇ"},
            {"cho", "ちょ"}, {"tsa", "つぁ"}, {"la", "ぁ"},    {"li", "ぃ"},    {"lu", "ぅ"},
            {"le", "ぇ"},    {"lo", "ぉ"},    {"xa", "ぁ"},    {"xi", "ぃ"},    {"xu", "ぅ"},
            {"xe", "ぇ"},    {"xo", "ぉ"},    {"lya", "ゃ"},   {"lyu", "ゅ"},   {"lyo", "ょ"},
            {"xya", "ゃ"},   {"xyu", "ゅ"},   {"xyo", "ょ"},   {"ltu", "っ"},   {"xtu", "っ"},
            {"ltsu", "っ"},  {"xtsu", "っ"},  {"lwa", "ゎ"},   {"xwa", "ゎ"},   {"lka", "ゕ"},
            {"lke", "ゖ"},   {",", "、"},     {".", "。"},     {"/", "・"},     {"-", "ー"},
            {"[", "「"},     {"]", "」"},
        };
        for (const auto& p : pairs)
            t.insert(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]));
        // The contracted sounds: a consonant, y and a vowel give the i-kana and a
        // small ya, yu or yo ("kya" きゃ); "ye"-less rows need nothing more.
        const char* const rows[][2] = {{"k", "き"}, {"s", "し"}, {"t", "ち"}, {"c", "ち"},
                                       {"n", "に"}, {"h", "ひ"}, {"m", "み"}, {"r", "り"},
                                       {"g", "ぎ"}, {"z", "じ"}, {"j", "じ"}, {"d", "ぢ"},
                                       {"b", "び"}, {"p", "ぴ"}, {"f", "ふ"}, {"v", "ゔ"}};
        const char* const smalls[][2] = {
            {"a", "ゃ"}, {"u", "ゅ"}, {"o", "ょ"}, {"i", "ぃ"}, {"e", "ぇ"}};
        for (const auto& r : rows)
            for (const auto& s : smalls)
                t.insert(QString::fromUtf8(r[0]) + u'y' + QString::fromUtf8(s[0]),
                         QString::fromUtf8(r[1]) + QString::fromUtf8(s[1]));
        return t;
    }();
    return table;
}

// Whether some romaji starts with these letters, so more letters may complete it.
bool isPrefix(const QString& s) {
    static const QHash<QString, bool> prefixes = [] {
        QHash<QString, bool> p;
        for (auto it = romajiTable().cbegin(); it != romajiTable().cend(); ++it)
            for (int n = 1; n < it.key().size(); ++n)
                p.insert(it.key().left(n), true);
        return p;
    }();
    return prefixes.contains(s);
}

bool isConsonant(QChar c) {
    return c.isLetter() && c.unicode() < 128 && !QStringLiteral("aiueo").contains(c);
}

} // namespace

void RomajiComposer::feed(const QString& keys) {
    for (QChar c : keys)
        feedChar(c.toLower());
}

void RomajiComposer::feedChar(QChar c) {
    pending_ += c;
    resolve();
}

// Turns as much of the waiting romaji into kana as it can; what is left may still
// become a kana with further letters.
void RomajiComposer::resolve() {
    while (!pending_.isEmpty()) {
        const auto& table = romajiTable();
        const auto hit = table.constFind(pending_);
        if (hit != table.cend()) {
            // A whole spelling (no spelling is the start of a longer one).
            kana_ += *hit;
            pending_.clear();
            return;
        }
        if (isPrefix(pending_)) return;
        if (pending_.size() >= 2) {
            const QChar a = pending_[0], b = pending_[1];
            // A doubled consonant other than n is a small tsu and keeps the second.
            if (a == b && isConsonant(a) && a != u'n') {
                kana_ += u'っ';
                pending_.remove(0, 1);
                continue;
            }
            // n before anything but a vowel, y or a second n is ん.
            if (a == u'n' && !QStringLiteral("aiueoyn'").contains(b)) {
                kana_ += u'ん';
                pending_.remove(0, 1);
                continue;
            }
        }
        // A letter that starts nothing, or a character that is no romaji at all,
        // goes in as typed so that nothing the child pressed is lost.
        kana_ += pending_[0];
        pending_.remove(0, 1);
    }
}

void RomajiComposer::backspace() {
    if (!pending_.isEmpty())
        pending_.chop(1);
    else if (!kana_.isEmpty())
        kana_.chop(kana_.size() >= 2 && kana_.back().isLowSurrogate() ? 2 : 1);
}

void RomajiComposer::flush() {
    if (pending_ == u"n") {
        kana_ += u'ん';
        pending_.clear();
    }
    kana_ += pending_;
    pending_.clear();
}

void RomajiComposer::clear() {
    kana_.clear();
    pending_.clear();
}
