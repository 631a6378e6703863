// The built-in input method of the kanji layout. Keys feed romaji, which becomes
// pending kana (the preedit); "convert" turns the kana into kanji segment by
// segment and, pressed again, steps through the candidates of the current
// segment; "commit" hands back the text to put into the text box. Without a
// converter (or when it cannot start) the kana are still built and committed, and
// converting does nothing.
#pragma once

#include "text/RomajiComposer.h"

#include <QList>
#include <QString>
#include <QStringList>

class AnthyConverter;

class KanjiInput {
public:
    // One stretch of the preedit: where it starts, how long it is, and whether it
    // is the segment whose candidates are being chosen.
    struct Span {
        int start = 0;
        int length = 0;
        bool current = false;
    };

    explicit KanjiInput(AnthyConverter* converter = nullptr) : converter_(converter) {}

    // Romaji from a key; during a conversion the conversion is kept as chosen and
    // the new letters start a fresh reading after it.
    void feed(const QString& romaji);
    // First press converts the pending kana; every further press moves the
    // current segment to its next candidate, wrapping round.
    void convert();
    // Takes a candidate of the current segment (from the candidate list) and
    // moves on to the next segment, so every segment can be chosen in turn.
    void choose(int candidate);
    // The text to insert: the chosen candidates or the kana. Ends the composition.
    QString commit();
    // Both deletion keys: while converting they go back to the kana; otherwise
    // they take the last letter or kana off the reading (the preedit's caret
    // always stands at its end).
    void erase();
    void clear();

    bool composing() const { return !committed_.isEmpty() || !composer_.isEmpty(); }
    bool converting() const { return !chosen_.isEmpty(); }
    bool canConvert() const;
    // What the text box shows under the caret, and how it is split.
    QString preedit() const;
    QList<Span> spans() const;
    int currentSegment() const { return current_; }
    QStringList candidates() const;
    int candidateIndex() const { return converting() ? chosen_[current_] : -1; }

private:
    void finishConversion();
    AnthyConverter* converter_;
    RomajiComposer composer_;
    QString committed_; // conversions kept when typing went on, not yet in the text
    QList<int> chosen_; // candidate index per segment while converting
    int current_ = 0;
};
