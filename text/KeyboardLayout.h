// The soft keyboard's keys as data: where each of the 85 keys sits, the caption it
// shows in each of the four layouts and the romaji it sends in the kanji layout.
// Keys are numbered 1 to 85; key 0 is the hidden template and has no caption.
#pragma once

#include <QPointF>
#include <QString>

class KeyboardLayout {
public:
    // Which caption table the keys show. The kanji tab shows the start-up table.
    enum class Table { Startup, Hiragana, Katakana, Symbols };

    static constexpr int keyCount = 85;
    static constexpr double keySize = 27; // width and height, and the pitch of the grid

    // Top-left corner of key k in the key panel's coordinates; the half-voiced
    // column keeps its fractional left edge 79.5.
    static QPointF keyPos(int k);
    // The one-character caption of key k in a table ("" outside 1..85).
    static QString caption(Table table, int k);
    // The keystrokes key k stands for in the kanji layout: romaji such as "ka",
    // "lya" or "nn", the punctuation ",", "." and "/", or the ideographic space.
    static QString romaji(int k);
    // The keystrokes that type a kana text on the kanji layout, key by key; ""
    // when some character has no key there.
    static QString romajiFor(const QString& kana);
};
