// Picks the installed font family for a face named in a metafile, the same on every
// desktop whatever its language (left to fontconfig, a Japanese desktop answers Arial
// with a Japanese face). The common Windows faces go to the metric-compatible
// Liberation fonts: Arial and Helvetica to Liberation Sans, Times New Roman to
// Liberation Serif, Courier New to Liberation Mono. The Japanese faces go to the IPA
// fonts: Gothic faces to IPAGothic, Mincho faces to IPAMincho, and their proportional
// "P" forms to IPAPGothic and IPAPMincho; any face in the Japanese character set to
// IPAPGothic. Other faces keep their name when installed, else become Liberation Sans.
#pragma once

#include <QString>

class WmfFontFace {
public:
    static QString family(const QString& face, quint8 charset);
};
