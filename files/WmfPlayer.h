// Plays a Windows metafile onto a white RGB32 picture at the size the file gives: the
// placeable header's frame at the requested pixels per inch, or else the window extent.
// Records are read through a bounds-checked reader; unknown records are skipped; a file over
// any of the limits, or one whose header cannot be read, is refused (nullopt).
#pragma once

#include "files/WmfDcState.h"
#include "files/WmfHeader.h"
#include "files/WmfLimits.h"
#include "files/WmfObjectTable.h"
#include "files/WmfRecordReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <optional>
#include <vector>

// A cheap look at the first bytes: a placeable header or a standard metafile header.
bool looksLikeWmf(const QByteArray& bytes);
std::optional<QImage> playWmf(const QByteArray& bytes, double dpi = 96,
                              const WmfLimits& limits = {});

class WmfPlayer {
public:
    static std::optional<QImage> play(const QByteArray& bytes, double dpi, const WmfLimits& limits);

private:
    WmfPlayer(const QByteArray& bytes, const WmfHeader& header, const WmfLimits& limits);

    bool setUp(double dpi);
    bool run();
    void record(const WmfRecordReader::Record& r);

    // Drawing state into the painter; false when nothing should be drawn.
    bool prepare();
    QColor ropColour(QRgb c) const;
    QPen pen() const;
    QBrush brush() const;
    void drawShape(const QPainterPath& fill, const QPainterPath& outline);
    QPainterPath polygon(const WmfRecordReader::Record& r, qsizetype word, int count,
                         double shift) const;
    QRectF box(const WmfRecordReader::Record& r, qsizetype word) const;
    void arc(const WmfRecordReader::Record& r, int kind);
    void text(double x, double y, QByteArrayView bytes, const std::vector<int>& dx, quint16 options,
              const std::optional<QRectF>& rect);
    QFont font() const;
    void blit(const QImage& image, QRect source, double x, double y, double w, double h,
              quint32 rop);
    void bitmapRecord(const WmfRecordReader::Record& r);
    void patternBlit(double x, double y, double w, double h, quint32 rop);
    void clipRect(const WmfRecordReader::Record& r, bool intersect);
    QRect deviceRect(double l, double t, double r, double b) const;
    void createObject(WmfObjectTable::Object object);
    void selectObject(int index);

    const QByteArray& bytes_;
    WmfHeader header_;
    WmfLimits limits_;
    QImage image_;
    QPainter painter_;
    WmfDcState dc_;
    std::vector<WmfDcState> saved_;
    WmfObjectTable objects_;
    QElapsedTimer timer_;
    bool clipDirty_ = true;
    bool canDrawText_ = false;
    double maxPenWidth_ = 1;
};
