/*
 * Applies the text box's key edits to a copied caret and selection; each edit first clamps both
 * into the text, so out-of-range positions never reach QString.
 */
#include "text/TextEditor.h"

#include <algorithm>

void TextEditor::clamp() {
    caret = std::clamp(caret, 0, int(text.size()));
    // With 5 units, caret 7 and length 3, the caret becomes 5 and the length 0.
    selectionLength = std::clamp(selectionLength, 0, int(text.size()) - caret);
}

void TextEditor::type(const QString& caption) {
    insert(caption);
}

void TextEditor::insert(const QString& s) {
    clamp();
    text.insert(caret, s);
    caret += int(s.size());
    selectionLength = 0;
}

void TextEditor::backspace() {
    clamp();
    if (selectionLength > 0) {
        text.remove(caret, selectionLength);
        selectionLength = 0;
        return;
    }
    if (caret == 0) return;
    // Two units go only for a whole surrogate pair; a lone surrogate goes alone.
    const int n =
        caret >= 2 && text[caret - 1].isLowSurrogate() && text[caret - 2].isHighSurrogate() ? 2 : 1;
    text.remove(caret - n, n);
    caret -= n;
}

void TextEditor::del() {
    clamp();
    if (selectionLength > 0) {
        text.remove(caret, selectionLength);
        selectionLength = 0;
        return;
    }
    if (caret >= text.size()) return;
    const int n =
        caret + 1 < text.size() && text[caret].isHighSurrogate() && text[caret + 1].isLowSurrogate()
            ? 2
            : 1;
    text.remove(caret, n);
}

void TextEditor::caretToEnd() {
    caret = int(text.size());
    selectionLength = 0;
}
