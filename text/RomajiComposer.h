// Turns romaji keystrokes into hiragana as a Japanese input method does: "ka" into
// か, a doubled consonant into っ ("tte" into って), "n" before a consonant and "nn"
// into ん, small kana through "l" or "x" ("lya" into ゃ, "ltu" into っ) and the
// punctuation ",", ".", "/" and "-" into 、。・ー. Letters that do not yet make a
// kana wait as romaji at the end of the reading.
#pragma once

#include <QString>

class RomajiComposer {
public:
    // Types one keystroke string; characters that are not romaji go in as they are.
    void feed(const QString& keys);
    // Removes the last pending romaji letter, or else the last kana.
    void backspace();
    // Ends the input: a trailing "n" becomes ん, other stray letters stay as typed.
    void flush();
    void clear();

    // Kana made so far, and the romaji still waiting for its kana.
    const QString& kana() const { return kana_; }
    const QString& pending() const { return pending_; }
    // What the text box shows: the kana followed by the waiting romaji.
    QString reading() const { return kana_ + pending_; }
    bool isEmpty() const { return kana_.isEmpty() && pending_.isEmpty(); }

private:
    void feedChar(QChar c);
    void resolve();
    QString kana_;
    QString pending_;
};
