// Text in metafiles is bytes in the character set its font names. This turns those bytes into
// characters: set 128 as Shift-JIS, 0 as Windows-1252, the symbol font through its own table
// and the other sets through the codecs Qt knows.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

class WmfCharset {
public:
    static constexpr quint8 ansi = 0;
    static constexpr quint8 symbol = 2;
    static constexpr quint8 shiftJis = 128;

    // One entry per character: its text and how many bytes it took (1 or 2).
    struct Character {
        QString text;
        int bytes = 1;
    };

    // Splits the bytes into characters, two-byte characters kept whole.
    static QList<Character> split(QByteArrayView bytes, quint8 charset, const QString& face = {});
    static QString decode(QByteArrayView bytes, quint8 charset, const QString& face = {});

private:
    static bool isLeadByte(uchar byte, quint8 charset);
};
