// The font dialog and the canvas font name one face differently. The canvas holds
// the face as it was set ("IPAPGothic"), while the dialog lists the installed
// families under the names the font database gives them in the desktop's language
// ("IPA Pゴシック" in a Japanese desktop); a face the list lacks makes the dialog
// fall on another one. This maps the canvas font to the font the dialog opens on,
// and the dialog's answer back to the canvas.
#pragma once

#include "platform/Services.h"

#include <QFont>

class DialogFont {
public:
    // The font the canvas really prints with, named as the dialog lists it.
    static QFont opening(const Services::FontChoice& canvas);
    // The canvas font the dialog's answer asks for: the canvas font itself when the
    // dialog was left as it opened; the canvas's own name for its face while the
    // dialog kept that face; otherwise the family the dialog showed.
    static Services::FontChoice chosen(const QFont& answer, const Services::FontChoice& canvas);
};
