// The text tool seen from outside the keyboard: what the keyboard picks up when it
// opens (the earlier text, back in horizontal form, and the canvas look), the
// orientation items, the colour and font dialogs, and what "決定" hands to the map
// and "やめる" puts back. The keyboard window calls it; the map side is a TextHost.
#pragma once

#include "platform/Services.h"
#include "text/TextHost.h"

#include <QRgb>
#include <QString>

class TextHandOver {
public:
    explicit TextHandOver(TextHost& host) : host_(host) {}

    // The load step: when the map holds a text, returns it in horizontal form
    // (writing that form back to mojiretu), remembers it and the canvas look for
    // "やめる", and enables the orientation item that is not current. Without a
    // text nothing is remembered and both items stay enabled; returns "".
    QString load();

    // "横書き" and "縦書き": set tategaki; the chosen item is disabled and the
    // other one enabled.
    void chooseYoko();
    void chooseTate();
    bool yokoEnabled() const { return yokoEnabled_; }
    bool tateEnabled() const { return tateEnabled_; }

    // "字の色": the colour dialog; its choice becomes the pen colour. A cancel or
    // a failing dialog changes nothing.
    void chooseColor();
    // "字の大きさ": the font dialog, starting from the canvas font; its choice is
    // set as face, size, bold and italic. A cancel changes nothing.
    void chooseFont();

    // "決定": mojiretu becomes the text, in vertical form when tategaki is -1.
    // Both endings leave the text tool chosen (tool state 12).
    void decide(const QString& text);
    // "やめる" and the close box: when the keyboard opened with an earlier text,
    // puts that text back (in the form the orientation now asks for) and the
    // canvas colour and font exactly as they were; otherwise changes nothing.
    void cancel();

    // motomoji ("the original text"): the text found at load, horizontal.
    const QString& motomoji() const { return motomoji_; }

private:
    TextHost& host_;
    bool yokoEnabled_ = true;
    bool tateEnabled_ = true;
    QString motomoji_;
    QRgb motoiro_ = 0;                // motoiro: pen colour at load
    Services::FontChoice motofont_{}; // face, size, bold and italic at load
};
