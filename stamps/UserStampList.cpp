#include "stamps/UserStampList.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Paths written by this program are UTF-8; a list from a Japanese Windows
// machine is Shift-JIS.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError()) return s;
    QStringDecoder sjis("Shift_JIS");
    if (sjis.isValid()) {
        s = sjis.decode(bytes);
        if (!sjis.hasError()) return s;
    }
    return QString::fromLatin1(bytes);
}

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

} // namespace

UserStampList UserStampList::parse(const QByteArray& bytes) {
    UserStampList list;
    const QString text = decode(bytes);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (list.fieldsRead < 2 * kSlots) {
        // Skip blanks and empty lines before a field.
        while (i < n && (text[i] == u' ' || text[i] == u'\t' || isLineEnd(text[i]))) ++i;
        if (i >= n) break;
        QString field;
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            field = text.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Anything up to the separator after a quoted field is ignored.
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i])) ++i;
            field = text.mid(start, i - start).trimmed();
        }
        if (i < n && text[i] == u',') ++i;
        const int k = list.fieldsRead / 2;
        if (list.fieldsRead % 2 == 0)
            list.stampFile[size_t(k)] = field;
        else
            list.blackFile[size_t(k)] = field;
        ++list.fieldsRead;
    }
    return list;
}

UserStampList UserStampList::read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return UserStampList();
    // The list is ten short lines; refuse to slurp a huge file named like it.
    return parse(f.read(1 << 20));
}

QByteArray UserStampList::serialize() const {
    QByteArray out;
    for (int k = 0; k < kSlots; ++k) {
        out += '"' + stampFile[size_t(k)].toUtf8() + "\",\"" + blackFile[size_t(k)].toUtf8() +
               "\"\r\n";
    }
    return out;
}

bool UserStampList::write(const QString& path) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = serialize();
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
