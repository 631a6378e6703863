/*
 * Reads the two headers at the start of a metafile from little-endian words and says where the
 * records begin, or returns nothing when a header is cut short or not recognized.
 */
#include "files/WmfHeader.h"

namespace {
quint16 u16(const uchar* p) {
    return quint16(p[0] | p[1] << 8);
}
quint32 u32(const uchar* p) {
    return quint32(u16(p)) | quint32(u16(p + 2)) << 16;
}
} // namespace

std::optional<WmfHeader> WmfHeader::parse(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    WmfHeader h;
    qsizetype at = 0;
    // A placeable file has 22 bytes before the standard header, so its records start at 40 instead
    // of 18.
    if (n >= 4 && u32(p) == placeableKey) {
        if (n < 22) return std::nullopt;
        h.placeable = true;
        h.left = qint16(u16(p + 6));
        h.top = qint16(u16(p + 8));
        h.right = qint16(u16(p + 10));
        h.bottom = qint16(u16(p + 12));
        h.unitsPerInch = u16(p + 14);
        at = 22;
    }
    // The standard header: type 1 (memory) or 2 (disk), nine words long.
    if (n < at + 18) return std::nullopt;
    const quint16 type = u16(p + at);
    const quint16 headerWords = u16(p + at + 2);
    if ((type != 1 && type != 2) || headerWords != 9) return std::nullopt;
    h.objectCount = u16(p + at + 10);
    h.recordsAt = at + 18;
    return h;
}
