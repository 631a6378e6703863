// Fuzz entry for the userstamp.dat reader and writer: any bytes give at most ten
// slots; a list written back reads as itself, whether a slot was changed or not;
// and no line the file held is lost, except the readable line of a slot that
// took a new stamp.
#include "stamps/UserStampList.h"

#include <cstdlib>

namespace {

// The non-blank lines of a file, without their line ends.
QList<QByteArray> filledLines(const QByteArray& bytes) {
    QList<QByteArray> out;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (!line.trimmed().isEmpty()) out << line;
    }
    return out;
}

void check(const UserStampList& list, const QByteArray& input, int changedSlot) {
    if (!list.representable()) return;
    const QByteArray written = list.serialize();
    const UserStampList again = UserStampList::parse(written);
    if (!again.complete() || again.stampFile != list.stampFile || again.blackFile != list.blackFile)
        std::abort();
    if (again.serialize() != written) std::abort();
    const QList<QByteArray> out = filledLines(written);
    QList<QByteArray> in = filledLines(input);
    // The line that gave the changed slot its paths is the one line that may go.
    if (changedSlot >= 0) {
        QList<QByteArray> all = input.split('\n');
        if (changedSlot < all.size()) {
            QByteArray gone = all[changedSlot];
            if (gone.endsWith('\r')) gone.chop(1);
            in.removeOne(gone);
        }
    }
    for (const QByteArray& line : in)
        if (!out.contains(line)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    UserStampList list = UserStampList::parse(bytes);
    if (list.linesRead < 0 || list.linesRead > UserStampList::kSlots) std::abort();
    check(list, bytes, -1);
    // A new stamp in one slot, picked by the first byte.
    if (size == 0) return 0;
    const int slot = data[0] % UserStampList::kSlots;
    list.stampFile[size_t(slot)] = QStringLiteral("/p/userstamp%1.bmp").arg(slot);
    list.blackFile[size_t(slot)] = QStringLiteral("/p/userblack%1.bmp").arg(slot);
    check(list, bytes, slot);
    return 0;
}
