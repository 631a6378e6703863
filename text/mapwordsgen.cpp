// Build step: checks the map word list and writes it as Anthy's text dictionary,
// which the program carries and installs. A line the list's rules refuse stops
// the build with its number and reason.
//   potemachi_mapwordsgen <mapwords.txt> <dictionary out>
#include "text/MapDictionary.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <word list> <dictionary>\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    const MapDictionary::List list = MapDictionary::parse(in.readAll());
    for (const QString& e : list.errors)
        std::fprintf(stderr, "%s: %s\n", argv[1], e.toUtf8().constData());
    if (!list.errors.isEmpty()) return 1;
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(MapDictionary::anthyDictionary(list.words)) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
