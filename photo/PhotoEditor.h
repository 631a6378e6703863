// The photo window's state and commands, without the window: the photo as loaded
// (Picback), its reductions, the photo area's place and scroll bars, whole or
// part ("全体" / "ぶぶん") with the part frame Shape1, and the hand-over of the
// chosen picture to the map's paste placement. A photo is read on a worker thread
// (load()); it replaces the one shown only once it is complete. The window shows
// what this holds after every command and whenever a photo arrives. Links Qt Gui only.
#pragma once

#include "platform/PictureLoad.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

class MapEditor;

class PhotoEditor {
public:
    // Where the photo area sits in the window when not scrolled.
    static constexpr int kAreaLeft = 60;
    // The window at its designed size shows this much of the photo before the
    // scroll bars are needed; a smaller window shows less (setViewSize).
    static constexpr int kViewWidth = 700;
    static constexpr int kViewHeight = 530;
    // Reductions on the buttons and menu items: index i is (10 - i) x 10 %.
    static constexpr int kReductions = 10;

    struct ScrollBar {
        bool visible = false;
        int maximum = 0;
        int value = 0;
    };
    struct Frame {
        QRectF rect;
        bool visible = false;
    };
    enum class Typed { NoPhoto, Refused, Accepted };

    explicit PhotoEditor(MapEditor& map);

    // The photo's size as loaded ("gazou", picture); 0 until a photo is loaded.
    int gazouwidth() const { return gazouwidth_; }
    int gazouheight() const { return gazouheight_; }
    bool loaded() const { return gazouwidth_ != 0 && gazouheight_ != 0; }
    const QImage& Picback() const { return Picback_; }
    // The photo area's picture: the photo at its current reduction.
    const QImage& picture() const { return picture_; }
    QPoint areaPos() const { return areaPos_; }
    const ScrollBar& hscroll() const { return hscroll_; }
    const ScrollBar& vscroll() const { return vscroll_; }
    // The reduction button and menu item marked, -1 after a typed size.
    int reduction() const { return reduction_; }
    // -1 while a framed part is to be copied ("bubun", part), 0 for the whole photo.
    int bubunflag() const { return bubunflag_; }
    const Frame& Shape1() const { return Shape1_; }

    // "ひらく...": the file dialog, then the photo is read. False when the dialog
    // was cancelled. A file that does not decode changes nothing, silently.
    bool open();
    // A photo file straight in, read the same way.
    void openFile(const QString& path);
    // The reading of a photo: pending while it is read, cancel() for やめる.
    PictureLoad& load() { return load_; }
    // Told when a photo read has become the photo shown.
    void setOpenedListener(std::function<void()> listener) { opened_ = std::move(listener); }
    // A reduction button or menu item.
    void chooseReduction(int index);
    // "かえる" with the typed text: 0 < v <= 100 percent; otherwise the message.
    Typed typeSize(const QString& text);
    void setPartMode(bool part);
    // The photo area: a press with any button anchors the part frame; a move with
    // the left button alone held frames the part.
    void pressAt(QPointF p);
    void dragTo(QPointF p);
    void scrollH(int value);
    void scrollV(int value);
    // How much of the photo the window shows: the bars follow it as a reduction
    // sets them, keeping their values where they still may be.
    void setViewSize(QSize view);
    QSize viewSize() const { return view_; }
    // "OK": the chosen picture on the clipboard and pasted on the map. True when
    // it was handed over and the window closes.
    bool handOver();

    // The part of the photo area's picture under the frame, clamped to it; empty
    // when no frame lies on the picture.
    QRect framedPart() const;

private:
    void reduce(double f);
    // The bars for the photo area's size and the view: shown where the area is
    // larger, their ranges from the size as loaded.
    void setBars();

    MapEditor& map_;
    int gazouwidth_ = 0;
    int gazouheight_ = 0;
    int bubunflag_ = 0;
    QPointF hani_; // the last press point on the photo ("hani", range)
    QImage Picback_;
    QImage picture_;
    QPoint areaPos_{kAreaLeft, 0};
    ScrollBar hscroll_;
    ScrollBar vscroll_;
    int reduction_ = 0;
    Frame Shape1_;
    QSize view_{kViewWidth, kViewHeight};
    PictureLoad load_;
    std::function<void()> opened_;
};
