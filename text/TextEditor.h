// The editing rules of the keyboard's one-line text box, on a plain text with a
// caret and a selection: a key's caption goes in at the caret without replacing
// the selection, the two deletion keys act like Backspace and Delete, and the
// caret goes to the end when the keyboard window is activated. Characters are
// counted in UTF-16 units as the text box counts them; a surrogate pair is never
// split.
#pragma once

#include <QString>

class TextEditor {
public:
    QString text;
    int caret = 0;           // characters in front of the caret; the selection's start
    int selectionLength = 0; // selected characters after the caret

    // Types one caption at the caret; a selection is kept as text (unselected)
    // after the caption, and the caret stands right after the caption.
    void type(const QString& caption);
    // Insert at the caret, as type() does, for text of any length (a commit).
    void insert(const QString& s);
    // Backspace: removes the selection, or else the character before the caret.
    void backspace();
    // Delete: removes the selection, or else the character after the caret.
    void del();
    // Caret after the last character, no selection.
    void caretToEnd();

private:
    void clamp();
};
