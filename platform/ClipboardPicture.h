// A picture asked of the clipboard: whether it came, its size, and the picture
// itself unless that size is over the picture limits (such a picture is never
// decoded, so no other program can make us allocate without bound). Also how a
// picture format is chosen among those a clipboard's holder announces, and how
// the bytes it sends are read.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QStringList>

struct ClipboardPicture {
    enum class Result {
        Picture,   // a picture came: size holds its size, image the picture when allowed
        NoPicture, // none is announced, or what came is no picture we can read
        NoAnswer,  // the holder did not send it in the time allowed
    };
    Result result = Result::NoPicture;
    QSize size;
    QImage image; // null when size is over the picture limits

    bool tooLarge() const { return result == Result::Picture && image.isNull(); }

    // A picture already decoded (this program's own copy), held to the limits.
    static ClipboardPicture of(const QImage& picture);
    // The bytes sent in a picture format: the size from the header first, the
    // pixels only when that size is allowed.
    static ClipboardPicture read(const QByteArray& bytes);
    // The size the first bytes of a picture tell; invalid while they do not yet.
    static QSize sizeFromHeader(const QByteArray& bytes);
    // The format to fetch a picture in, the plainest first; empty when the
    // holder announces no picture this program reads.
    static QString formatToFetch(const QStringList& formats);
};
