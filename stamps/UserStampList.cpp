#include "stamps/UserStampList.h"

#include "platform/RegularFile.h"

#include <QFileInfo>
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
    QList<QByteArray> lines = bytes.split('\n');
    // The line end after the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& raw : lines) {
        if (raw.endsWith('\r')) raw.chop(1);
        if (list.linesRead >= kSlots) {
            if (!raw.trimmed().isEmpty()) list.kept_ << raw;
            continue;
        }
        const size_t k = size_t(list.linesRead++);
        Line line{raw, {}, {}, false};
        // Each line is decoded on its own: a list written in Shift-JIS may have
        // had UTF-8 lines added since.
        const auto f = fields(decode(raw));
        if (f && f->size() >= 2) {
            line = Line{raw, f->at(0), f->at(1), true};
            list.stampFile[k] = line.stamp;
            list.blackFile[k] = line.black;
        }
        list.lines_[k] = std::move(line);
    }
    return list;
}

UserStampList UserStampList::read(const QString& path) {
    // The list is ten short lines; a huge file named like it is not one, and a link
    // leading out of the folder it is named in is not followed.
    const auto bytes =
        regularfile::read(regularfile::openInFolder(path, QFileInfo(path).absolutePath()), 1 << 20);
    return bytes ? parse(*bytes) : UserStampList();
}

bool UserStampList::representable(const QString& path) {
    return !path.contains(u'"') && !path.contains(u'\r') && !path.contains(u'\n');
}

bool UserStampList::keepsLine(int k) const {
    const auto& line = lines_[size_t(k)];
    return line && stampFile[size_t(k)] == line->stamp && blackFile[size_t(k)] == line->black;
}

bool UserStampList::representable() const {
    for (int k = 0; k < kSlots; ++k)
        if (!keepsLine(k) &&
            (!representable(stampFile[size_t(k)]) || !representable(blackFile[size_t(k)])))
            return false;
    return true;
}

QByteArray UserStampList::serialize() const {
    QByteArray out;
    QList<QByteArray> kept = kept_;
    for (int k = 0; k < kSlots; ++k) {
        const auto& line = lines_[size_t(k)];
        if (keepsLine(k)) {
            out += line->bytes + "\r\n";
            continue;
        }
        out += '"' + stampFile[size_t(k)].toUtf8() + "\",\"" + blackFile[size_t(k)].toUtf8() +
               "\"\r\n";
        // The child chose this slot for a new stamp; what the program could not
        // read there may still be someone's, so it is not thrown away.
        if (line && !line->readable && !line->bytes.trimmed().isEmpty()) kept << line->bytes;
    }
    for (const QByteArray& line : kept)
        out += line + "\r\n";
    return out;
}
