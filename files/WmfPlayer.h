// Plays a Windows metafile onto a white RGB32 picture at the size the file gives: the
// placeable header's frame at the requested pixels per inch, else the window extent, else
// the bounds of everything its records draw (text included). Records are read through a
// bounds-checked reader; unknown records are skipped; every record's work is estimated
// first and held to the budget (see WmfLimits); a file over the size limits, or one whose
// header cannot be read, is refused (nullopt). Safe to run on a worker thread.
#pragma once

#include "files/WmfBudget.h"
#include "files/WmfCharset.h"
#include "files/WmfDcState.h"
#include "files/WmfHeader.h"
#include "files/WmfLimits.h"
#include "files/WmfObjectTable.h"
#include "files/WmfRecordReader.h"
#include "platform/PictureFile.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

// A cheap look at the first bytes: a placeable header or a standard metafile header.
bool looksLikeWmf(const QByteArray& bytes);
// The picture as drawn (its top-left part within limits.drawn) and its whole size.
std::optional<picturefile::Picture> playWmfPicture(const QByteArray& bytes, double dpi = 96,
                                                   const WmfLimits& limits = {});
// The drawn picture alone.
std::optional<QImage> playWmf(const QByteArray& bytes, double dpi = 96,
                              const WmfLimits& limits = {});

class WmfPlayer {
public:
    static std::optional<picturefile::Picture> play(const QByteArray& bytes, double dpi,
                                                    const WmfLimits& limits);

private:
    WmfPlayer(const QByteArray& bytes, const WmfHeader& header, const WmfLimits& limits);

    bool setUp(double dpi);
    // A file with neither frame nor window extent: its records walked without drawing,
    // for the bounds of what they would draw, in picture pixels before the shift.
    std::optional<QRectF> measure();
    void run();
    void record(const WmfRecordReader::Record& r);
    // Adds what a record would draw to the measured bounds (device pixels).
    void extend(QRectF box);

    // Drawing state into the painter; false when nothing should be drawn.
    bool prepare();
    QColor ropColour(QRgb c) const;
    QPen pen() const;
    QBrush brush() const;
    void drawShape(const QPainterPath& fill, const QPainterPath& outline);
    // The shape within what the budget allows: as it is, with a one-pixel pen, with
    // fewer points, or not at all.
    void drawWithin(QPainterPath fill, QPainterPath outline, QPen pen, const QBrush& brush);
    QPainterPath polygon(const WmfRecordReader::Record& r, qsizetype word, int count,
                         double shift) const;
    QRectF box(const WmfRecordReader::Record& r, qsizetype word) const;
    void arc(const WmfRecordReader::Record& r, int kind);
    void text(double x, double y, QByteArrayView bytes, const std::vector<int>& dx, quint16 options,
              const std::optional<QRectF>& rect);
    QFont font() const;
    void paintText(const QFont& f, const QFontMetricsF& metrics,
                   const QList<WmfCharset::Character>& chars, const std::vector<double>& starts,
                   bool spaced, QPointF ref, double x0, double y0, double total,
                   const std::optional<QRectF>& clip);
    void blit(const QImage& image, QRect source, double x, double y, double w, double h,
              quint32 rop);
    void bitmapRecord(const WmfRecordReader::Record& r);
    // Whether a bitmap record's work fits the budget: decoding its bitmap and drawing it
    // over the destination (logical units). While measuring only the destination counts.
    bool affordBitmap(QByteArrayView bitmap, double x, double y, double w, double h);
    void patternBlit(double x, double y, double w, double h, quint32 rop);
    void clipRect(const WmfRecordReader::Record& r, bool intersect);
    QRect deviceRect(double l, double t, double r, double b) const;
    void createObject(WmfObjectTable::Object object);
    void selectObject(int index);

    const QByteArray& bytes_;
    WmfHeader header_;
    WmfLimits limits_;
    WmfBudget budget_;
    QSize size_;        // the whole picture
    QRect pictureRect_; // the part drawn, in device pixels (shifted by origin_)
    QPoint origin_;     // device pixel drawn at the image's top-left
    QImage image_;
    QPainter painter_;
    WmfDcState dc_;
    std::vector<WmfDcState> saved_;
    WmfObjectTable objects_;
    bool clipDirty_ = true;
    bool canDrawText_ = false;
    bool measuring_ = false;
    QRectF bounds_;
    double maxPenWidth_ = 1;
};
