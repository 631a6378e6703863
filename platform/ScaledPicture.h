// A picture laid out in design pixels (a stamp sheet, the big-stamp atlas), painted
// at a layout scale on a screen of any pixel ratio from the sharpest source it
// has: the picture itself where one design pixel is one screen pixel, else a
// rendering at twice its size brought down to the screen's pixels. The picture
// scaled for the screen is kept until the scale changes.
#pragma once

#include <QImage>
#include <QPixmap>

class QPainter;

class ScaledPicture {
public:
    // `sharper` is the same picture drawn at twice the size, or null.
    void set(const QImage& picture, const QImage& sharper = QImage());
    const QImage& picture() const { return picture_; }
    // Paints the picture with its top-left at `at` (the painter's coordinates),
    // each design pixel `scale` of them wide, on a screen of `pixelRatio`.
    void paint(QPainter& p, QPointF at, double scale, double pixelRatio) const;
    // The screen pixels the picture would be painted from.
    QImage shown(double scale, double pixelRatio) const;

private:
    QImage picture_;
    QImage sharper_;
    mutable QPixmap cache_;
    mutable double cacheFactor_ = 0;
};
