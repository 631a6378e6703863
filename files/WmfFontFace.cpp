#include "files/WmfFontFace.h"

#include "files/WmfCharset.h"

QString WmfFontFace::family(const QString& face, quint8 charset) {
    // Full-width letters (as in "ＭＳ Ｐゴシック") compare as their plain forms.
    const QString f = face.normalized(QString::NormalizationForm_KC).toLower();
    const bool gothic = f.contains(u"ゴシック") || f.contains(QLatin1String("gothic"));
    const bool mincho = f.contains(u"明朝") || f.contains(QLatin1String("mincho"));
    // "P" right before the style name marks the proportional form: "ms pゴシック", "ms pmincho".
    const bool proportional = f.contains(u"pゴシック") || f.contains(u"p明朝") ||
                              f.contains(QLatin1String("pgothic")) ||
                              f.contains(QLatin1String("pmincho"));
    if (gothic) return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
    if (mincho) return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
    if (charset == WmfCharset::shiftJis) return QStringLiteral("IPAPGothic");
    return face;
}
