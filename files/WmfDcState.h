// Everything SaveDC keeps and RestoreDC brings back: the selected pen, brush, font and
// palette, text and background settings, the current position, the clip and the mapping from
// logical units to picture pixels (window and viewport, map mode).
#pragma once

#include "files/WmfObjectTable.h"

#include <QPointF>
#include <QRegion>
#include <optional>

struct WmfDcState {
    enum MapMode {
        Text = 1,
        LoMetric,
        HiMetric,
        LoEnglish,
        HiEnglish,
        Twips,
        Isotropic,
        Anisotropic
    };

    WmfObjectTable::Pen pen;     // black, one pixel
    WmfObjectTable::Brush brush; // solid white
    WmfObjectTable::Font font;
    QList<QRgb> palette; // the selected palette's colours
    quint32 textColor = 0x000000, bkColor = 0xFFFFFF;
    int bkMode = 2; // 1 transparent, 2 opaque
    quint16 textAlign = 0;
    int textCharExtra = 0;
    int polyFillMode = 1; // 1 alternate, 2 winding
    int rop2 = 13;        // copy pen
    int mapMode = Anisotropic;
    QPointF windowOrg{0, 0}, windowExt{1, 1};
    QPointF viewportOrg{0, 0}, viewportExt{1, 1};
    QPointF position;            // current position, logical
    std::optional<QRegion> clip; // in picture pixels; none = whole picture
    double pixelsPerInch = 96;

    // Picture pixels per logical unit along each axis (signed: negative flips the axis).
    double scaleX() const;
    double scaleY() const;
    // A logical point in picture pixels, kept within a range the painter handles.
    QPointF map(double x, double y) const;
    // A length along an axis in pixels, always positive.
    double lengthX(double d) const;
    double lengthY(double d) const;
    // The colour of a colour reference, looking palette indices up in the selected palette.
    QRgb colour(quint32 ref) const;
};
