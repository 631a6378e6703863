// The pictures of a user stamp: the 32 x 32 stamp taken from a chosen picture,
// its mask ("blacksakusei", making the black), the names of their files in the
// program's folder, and finding a slot's pictures again from the stored paths.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

class LoadStop;

namespace userstamppicture {

inline constexpr int kSize = 32;
// The colours a mask leaves transparent: white and the near-white some icons use.
inline constexpr QRgb kWhite = 0xFFFFFF;
inline constexpr QRgb kNearWhite = 0xFFFCFF;

enum class Kind { Stamp, Black };

// The top-left 32 x 32 pixels (or less) of a chosen picture file (icon, bitmap,
// GIF) as an opaque picture on white; only that part is kept while decoding. Of an
// icon holding several sizes the 32 x 32 one is taken. nullopt when the file is not
// a plain file or not a picture, or once the stop is requested (it may run on a
// worker thread).
std::optional<QImage> loadSource(const QString& path, const LoadStop* stop = nullptr);

// The stamp: the top-left 32 x 32 pixels of the picture on white (a smaller
// picture stands at the top-left), with near-white made white so that it stays
// transparent when painted.
QImage stampFrom(const QImage& picture);

// The mask: black wherever the stamp is neither white nor near-white, white
// elsewhere, enclosed white included.
QImage blacksakusei(const QImage& stamp);

// "userstamp3.bmp", "userblack3.bmp".
QString fileName(Kind kind, int slot);
// The folder, a separator unless it already ends in one (a root), the name.
QString storedPath(const QString& folder, const QString& name);

// The BMP file of a stamp or mask.
QByteArray bmpBytes(const QImage& picture);

// The stamp and mask of a slot as the list names them: plain BMP files, read
// wherever they lie, except that a file in the data folder must really lie there
// (a link out of it is refused). A named file that is missing or unreadable is
// looked for under the slot's own name in the data folder (an install that
// moved), and else the slot is empty: both pictures null.
struct Slot {
    QImage stamp, black;
    bool empty() const { return stamp.isNull() || black.isNull(); }
};
Slot loadSlot(const QString& dataFolder, int slot, const QString& stampPath,
              const QString& blackPath);

} // namespace userstamppicture
