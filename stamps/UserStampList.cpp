#include "stamps/UserStampList.h"

#include "platform/RegularFile.h"

#include <QList>
#include <QStringDecoder>
#include <optional>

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

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The fields of one line, nullopt when a quoted field is not closed or anything
// but blanks stands between a closing quote and the next comma.
std::optional<QList<QString>> fields(const QString& line) {
    QList<QString> out;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            if (close < 0) return std::nullopt;
            out << line.mid(i + 1, close - i - 1);
            i = close + 1;
            while (i < n && isBlank(line[i]))
                ++i;
            if (i < n && line[i] != u',') return std::nullopt;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? n : comma;
            out << line.mid(i, end - i).trimmed();
            i = end;
        }
        if (i >= n) return out;
        ++i; // past the comma: another field follows, perhaps an empty one
    }
}

} // namespace

UserStampList UserStampList::parse(const QByteArray& bytes) {
    UserStampList list;
    QString text = decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QList<QString> lines = text.split(u'\n');
    // The line end after the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        if (list.linesRead >= kSlots) break;
        const size_t k = size_t(list.linesRead++);
        const auto f = fields(line);
        if (!f || f->size() != 2) continue;
        list.stampFile[k] = f->at(0);
        list.blackFile[k] = f->at(1);
    }
    return list;
}

UserStampList UserStampList::read(const QString& path) {
    // The list is ten short lines; a huge file named like it is not one.
    const auto bytes = regularfile::read(path, 1 << 20);
    return bytes ? parse(*bytes) : UserStampList();
}

bool UserStampList::representable(const QString& path) {
    return !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

bool UserStampList::representable() const {
    for (int k = 0; k < kSlots; ++k)
        if (!representable(stampFile[size_t(k)]) || !representable(blackFile[size_t(k)]))
            return false;
    return true;
}

QByteArray UserStampList::serialize() const {
    QByteArray out;
    for (int k = 0; k < kSlots; ++k) {
        out += '"' + stampFile[size_t(k)].toUtf8() + "\",\"" + blackFile[size_t(k)].toUtf8() +
               "\"\r\n";
    }
    return out;
}
