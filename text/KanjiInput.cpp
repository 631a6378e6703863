/*
 * Turns romaji into text through three parts: composer_ builds kana, converter_ turns kana into
 * kanji, and committed_ keeps finished conversions. A non-empty chosen_ is what marks a
 * conversion: convert fills it with one zero per segment, while finishConversion, erase and clear
 * empty it. Text leaves only through commit. preedit and spans rebuild the display from committed_
 * plus either the chosen candidates or the composer's reading, so the two must walk the same
 * pieces in the same order.
 */
#include "text/KanjiInput.h"

#include "text/AnthyConverter.h"

bool KanjiInput::canConvert() const {
    return converter_ && converter_->ok();
}

void KanjiInput::feed(const QString& romaji) {
    // A key pressed during a conversion keeps the current choice in committed_ before new letters
    // start a fresh reading.
    if (converting()) finishConversion();
    composer_.feed(romaji);
}

void KanjiInput::convert() {
    if (!canConvert()) return;
    if (!converting()) {
        composer_.flush();
        if (composer_.isEmpty() || !converter_->convert(composer_.kana())) return;
        chosen_ = QList<int>(converter_->segmentCount(), 0);
        current_ = 0;
        return;
    }
    const int n = int(converter_->candidates(current_).size());
    // Cycles with wrap-around: with 4 candidates, index 3 goes back to 0.
    if (n > 0) chosen_[current_] = (chosen_[current_] + 1) % n;
}

void KanjiInput::choose(int candidate) {
    if (!converting()) return;
    if (candidate < 0 || candidate >= converter_->candidates(current_).size()) return;
    chosen_[current_] = candidate;
    // After the last segment the choice returns to the first: with 3 segments, 2 goes to 0.
    current_ = (current_ + 1) % int(chosen_.size());
}

// Keeps the chosen candidates as text waiting to be committed and teaches the
// converter the choice.
void KanjiInput::finishConversion() {
    QString text;
    for (int i = 0; i < chosen_.size(); ++i)
        text += converter_->candidates(i).value(chosen_[i]);
    // The converter's commit also clears its segments, so the text must be gathered from
    // candidates before this call.
    converter_->commit(chosen_);
    committed_ += text;
    chosen_.clear();
    current_ = 0;
    composer_.clear();
}

QString KanjiInput::commit() {
    if (converting())
        finishConversion();
    else
        composer_.flush();
    // clear right after empties committed_ and the composer, so each call hands back its text only
    // once.
    const QString text = committed_ + composer_.kana();
    clear();
    return text;
}

void KanjiInput::erase() {
    if (converting()) {
        // Only the conversion is dropped; composer_ is left alone, so the kana return to the
        // preedit.
        converter_->reset();
        chosen_.clear();
        current_ = 0;
        return;
    }
    if (!composer_.isEmpty())
        composer_.backspace();
    else if (!committed_.isEmpty())
        committed_.chop(committed_.size() >= 2 && committed_.back().isLowSurrogate() ? 2 : 1);
}

void KanjiInput::clear() {
    if (converting()) converter_->reset();
    composer_.clear();
    committed_.clear();
    chosen_.clear();
    current_ = 0;
}

QString KanjiInput::preedit() const {
    QString s = committed_;
    if (converting()) {
        for (int i = 0; i < chosen_.size(); ++i)
            s += converter_->candidates(i).value(chosen_[i]);
        return s;
    }
    return s + composer_.reading();
}

QList<KanjiInput::Span> KanjiInput::spans() const {
    QList<Span> out;
    int pos = 0;
    if (!committed_.isEmpty()) {
        out << Span{0, int(committed_.size()), false};
        pos = int(committed_.size());
    }
    if (converting()) {
        for (int i = 0; i < chosen_.size(); ++i) {
            // Uses the same value lookup as preedit, so the span lengths add up to the preedit's
            // length.
            const int len = int(converter_->candidates(i).value(chosen_[i]).size());
            out << Span{pos, len, i == current_};
            pos += len;
        }
    } else if (!composer_.isEmpty()) {
        out << Span{pos, int(composer_.reading().size()), false};
    }
    return out;
}

QStringList KanjiInput::candidates() const {
    return converting() ? converter_->candidates(current_) : QStringList();
}
