// The opening of a metafile: the optional placeable header (picture frame and units per inch)
// and the standard header (object table size). Parsing only reads bytes that are there.
#pragma once

#include <QByteArrayView>
#include <optional>

class WmfHeader {
public:
    static constexpr quint32 placeableKey = 0x9AC6CDD7;

    bool placeable = false;
    int left = 0, top = 0, right = 0, bottom = 0; // placeable only: the frame in metafile units
    int unitsPerInch = 0;                         // placeable only
    int objectCount = 0;                          // size of the object table the file asks for
    qsizetype recordsAt = 0;                      // offset of the first record

    static std::optional<WmfHeader> parse(QByteArrayView bytes);
};
