// Picks the installed font family for a face named in a metafile. The Japanese faces go to
// the IPA fonts: Gothic faces to IPAGothic, Mincho faces to IPAMincho, and their proportional
// "P" forms to IPAPGothic and IPAPMincho. Other faces keep their name and let Qt match.
#pragma once

#include <QString>

class WmfFontFace {
public:
    static QString family(const QString& face, quint8 charset);
};
