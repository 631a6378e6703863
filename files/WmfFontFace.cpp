#include "files/WmfFontFace.h"

#include "files/WmfCharset.h"

#include <QFontDatabase>

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");

// The Windows faces with a metric-compatible Liberation face, by lower-case name.
QString liberationFor(const QString& f) {
    static const struct {
        const char* face;
        const QString* family;
    } faces[] = {
        {"arial", &kSans},
        {"helvetica", &kSans},
        {"ms sans serif", &kSans},
        {"microsoft sans serif", &kSans},
        {"times new roman", &kSerif},
        {"times", &kSerif},
        {"ms serif", &kSerif},
        {"courier new", &kMono},
        {"courier", &kMono},
    };
    for (const auto& e : faces)
        if (f == QLatin1String(e.face)) return *e.family;
    return {};
}

} // namespace

QString WmfFontFace::family(const QString& face, quint8 charset) {
    // Full-width letters (as in "ＭＳ Ｐゴシック") compare as their plain forms.
    const QString f = face.normalized(QString::NormalizationForm_KC).toLower().trimmed();
    const bool gothic = f.contains(u"ゴシック") || f.contains(QLatin1String("gothic"));
    const bool mincho = f.contains(u"明朝") || f.contains(QLatin1String("mincho"));
    // "P" right before the style name marks the proportional form: "ms pゴシック", "ms pmincho".
    const bool proportional = f.contains(u"pゴシック") || f.contains(u"p明朝") ||
                              f.contains(QLatin1String("pgothic")) ||
                              f.contains(QLatin1String("pmincho"));
    if (gothic) return proportional ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
    if (mincho) return proportional ? QStringLiteral("IPAPMincho") : QStringLiteral("IPAMincho");
    if (charset == WmfCharset::shiftJis) return QStringLiteral("IPAPGothic");
    if (const QString liberation = liberationFor(f); !liberation.isEmpty()) return liberation;
    // A face this desktop lacks would be replaced by its language's default face.
    if (face.isEmpty() || !QFontDatabase::hasFamily(face)) return kSans;
    return face;
}
