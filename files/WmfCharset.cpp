/*
 * Turns metafile text bytes into characters one at a time, so a caller can tell how many bytes
 * each drawn character used. split() chooses between the symbol font's own table and a Qt codec
 * picked from the font's character set. Within a codec, isLeadByte() decides whether a byte starts
 * a two-byte character, and decode() only joins split()'s pieces.
 */
#include "files/WmfCharset.h"

#include <QStringDecoder>

namespace {

// Character sets this switch does not list, 0 among them, fall back to Windows-1252; the names go
// to QStringDecoder, which may not know every one.
const char* codecFor(quint8 charset) {
    switch (charset) {
    case 77:
        return "macintosh";
    case 128:
        return "windows-31j";
    case 129:
        return "windows-949";
    case 134:
        return "GBK";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    case 255:
        return "IBM437";
    default:
        return "windows-1252";
    }
}

// The symbol font's letters and signs as the characters they show.
char16_t symbolChar(uchar b) {
    static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    // Letters index their table by their offset from 'A' or 'a': 'C' is entry 2 of the upper
    // table.
    if (b >= 'A' && b <= 'Z') return upper[b - 'A'];
    if (b >= 'a' && b <= 'z') return lower[b - 'a'];
    switch (b) {
    case 0x22:
        return u'∀';
    case 0x24:
        return u'∃';
    case 0x27:
        return u'∋';
    case 0x2A:
        return u'∗';
    case 0x2D:
        return u'−';
    case 0x40:
        return u'≅';
    case 0x5C:
        return u'∴';
    case 0x5E:
        return u'⊥';
    case 0xA2:
        return u'′';
    case 0xA3:
        return u'≤';
    case 0xA5:
        return u'∞';
    case 0xAC:
        return u'←';
    case 0xAD:
        return u'↑';
    case 0xAE:
        return u'→';
    case 0xAF:
        return u'↓';
    case 0xB0:
        return u'°';
    case 0xB1:
        return u'±';
    case 0xB2:
        return u'″';
    case 0xB3:
        return u'≥';
    case 0xB4:
        return u'×';
    case 0xB5:
        return u'∝';
    case 0xB6:
        return u'∂';
    case 0xB7:
        return u'•';
    case 0xB8:
        return u'÷';
    case 0xB9:
        return u'≠';
    case 0xBA:
        return u'≡';
    case 0xBB:
        return u'≈';
    case 0xBC:
        return u'…';
    case 0xC4:
        return u'⊗';
    case 0xC5:
        return u'⊕';
    case 0xC7:
        return u'∩';
    case 0xC8:
        return u'∪';
    case 0xCE:
        return u'∈';
    case 0xD1:
        return u'∇';
    case 0xD6:
        return u'√';
    case 0xD7:
        return u'⋅';
    case 0xE1:
        return u'〈';
    case 0xE5:
        return u'∑';
    case 0xF1:
        return u'〉';
    case 0xF2:
        return u'∫';
    case 0xF3:
        return u'⌠';
    case 0xF4:
        return u'⎮';
    case 0xF5:
        return u'⌡';
    default:
        break;
    }
    // Pieces of tall brackets and braces: left ones from 0xE6, right ones from 0xF6.
    static const char16_t pieces[] = u"⎛⎜⎝⎡⎢⎣⎧⎨⎩⎪";
    static const char16_t rightPieces[] = u"⎞⎟⎠⎤⎥⎦⎫⎬⎭";
    // 0xE6 is entry 0 of the left pieces and 0xEF entry 9; 0xF6 to 0xFE fill the nine right
    // pieces.
    if (b >= 0xE6 && b <= 0xEF) return pieces[b - 0xE6];
    if (b >= 0xF6 && b <= 0xFE) return rightPieces[b - 0xF6];
    switch (b) {
    default:
        // Any byte not mapped above stands for the code point of the same number.
        return char16_t(b);
    }
}

} // namespace

bool WmfCharset::isLeadByte(uchar b, quint8 charset) {
    // Shift-JIS leads are 0x81–0x9F and 0xE0–0xFC, and sets 129, 134 and 136 take any byte from
    // 0x81 to 0xFE; other sets have no two-byte characters, so every byte decodes alone.
    if (charset == shiftJis) return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    if (charset == 129 || charset == 134 || charset == 136) return b >= 0x81 && b <= 0xFE;
    return false;
}

QList<WmfCharset::Character> WmfCharset::split(QByteArrayView bytes, quint8 charset,
                                               const QString& face) {
    QList<Character> out;
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    // The symbol font's own letters, whichever of the Western sets the file claims for it.
    if (charset <= symbol && face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        // Each byte becomes exactly one character, so every entry here counts 1 byte.
        for (qsizetype i = 0; i < n; ++i)
            out.append({QString(QChar(symbolChar(p[i]))), 1});
        return out;
    }
    QStringDecoder decoder(codecFor(charset));
    for (qsizetype i = 0; i < n;) {
        // A lead byte takes its follower: in Shift-JIS, 0x82 then 0x41 gives one entry of 2 bytes.
        // A lead byte that ends the text is taken alone.
        const int len = (isLeadByte(p[i], charset) && i + 1 < n) ? 2 : 1;
        // When Qt has no codec of that name, the bytes are read as Latin-1, one character per
        // byte.
        QString text = decoder.isValid() ? decoder.decode(bytes.sliced(i, len))
                                         : QString::fromLatin1(bytes.sliced(i, len));
        out.append({text, len});
        i += len;
    }
    return out;
}

QString WmfCharset::decode(QByteArrayView bytes, quint8 charset, const QString& face) {
    QString s;
    for (const Character& c : split(bytes, charset, face))
        s += c.text;
    return s;
}
