// Fuzz entry for the userstamp.dat reader: any bytes give at most ten slots, and a list
// that can be written reads back as itself.
#include "stamps/UserStampList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const UserStampList list = UserStampList::parse(bytes);
    if (list.linesRead < 0 || list.linesRead > UserStampList::kSlots) std::abort();
    if (!list.representable()) return 0;
    const UserStampList again = UserStampList::parse(list.serialize());
    if (!again.complete() || again.stampFile != list.stampFile || again.blackFile != list.blackFile)
        std::abort();
    return 0;
}
