// The metafile's object table: pens, brushes, fonts, palettes and regions by index. A new
// object takes the lowest free slot, as the files' own writers counted on; deleting frees the
// slot for the next one. Indices outside the table or at an empty slot find nothing.
#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

class WmfObjectTable {
public:
    // Colours are kept as the file wrote them (a palette index or RGB) and resolved when used.
    struct Pen {
        quint16 style = 0; // line style, end cap and join bits
        int width = 0;     // logical units; 0 means one pixel
        quint32 color = 0;
    };
    struct Brush {
        quint16 style = 0; // 0 solid, 1 hollow, 2 hatched, 3/5/6 bitmap pattern
        quint16 hatch = 0;
        quint32 color = 0xFFFFFF;
        QImage pattern;
    };
    struct Font {
        int height = 0; // logical units; below 0 the character height, above 0 the cell height
        int width = 0;
        int escapement = 0; // tenths of a degree, anticlockwise
        int weight = 400;
        bool italic = false, underline = false, strikeOut = false;
        quint8 charset = 0;
        QString face;
    };
    struct Palette {
        QList<QRgb> colours;
    };
    struct Region {
        QRegion region; // logical units
    };
    // Objects this player does not draw with still hold their slot.
    struct Other {};
    using Object = std::variant<Other, Pen, Brush, Font, Palette, Region>;

    // The table grows past the size the file declared (some writers undercount) up to the
    // largest index a record can name.
    static constexpr int maxSlots = 65535;

    explicit WmfObjectTable(int declared);

    // Puts the object in the lowest free slot; returns the slot, or -1 when the table is full.
    int add(Object object);
    // The object at a slot, or nullptr for an empty or out-of-range slot.
    const Object* at(int index) const;
    // Frees a slot; false when there was nothing there.
    bool remove(int index);

private:
    std::vector<std::optional<Object>> slots_;
    size_t firstFree_ = 0; // no slot below this one is free
};
