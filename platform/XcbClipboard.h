// The X clipboard as seen from a connection of our own to the X server, on the
// event thread but never waiting for the program that holds the clipboard: it
// hears of every new holder (XFixes), asks it for the formats it announces
// (TARGETS) and, on request, for a picture (INCR transfers included); each answer
// arrives as an event on the connection's socket, and a timer ends a wait that
// gets none. Only the X server is ever waited for, as Qt itself does.
#pragma once

#include "platform/ClipboardPicture.h"

#include <QByteArray>
#include <QHash>
#include <QSocketNotifier>
#include <QStringList>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

class XcbClipboard {
public:
    // Connects to the display (empty: $DISPLAY); nullptr when there is none, or
    // it lacks the XFixes extension.
    static std::unique_ptr<XcbClipboard> open(const QByteArray& display);
    ~XcbClipboard();
    XcbClipboard(const XcbClipboard&) = delete;
    XcbClipboard& operator=(const XcbClipboard&) = delete;

    // Called whenever the clipboard changes hands or its holder's formats are
    // heard.
    std::function<void()> changed;

    // What the present holder announced; empty until it answers, and while this
    // program holds the clipboard (its own formats are known without asking).
    const QStringList& formats() const { return formats_; }
    // This program just took the clipboard (through Qt's own connection): the
    // window that holds it now is ours, then and on every later copy.
    void tookClipboard();
    bool heldByUs() const;
    // Asks the holder for its picture in this format; done runs exactly once, on
    // the event thread, by the time the wait is over (unless this goes first).
    void fetch(const QString& format, std::chrono::milliseconds wait,
               std::function<void(ClipboardPicture)> done);

private:
    // A question put to the holder, answered into a property of our window.
    struct Request {
        uint32_t target = 0;
        bool incremental = false; // the answer comes in pieces (INCR)
        bool sized = false;       // the pieces so far told the picture's size
        QByteArray bytes;
        std::function<void(ClipboardPicture)> done; // empty for a TARGETS question
    };
    // Questions that may be open at once, each answered into its own property, so
    // a late answer to an abandoned one is never taken for a newer one.
    static constexpr size_t kSlots = 4;

    XcbClipboard() = default;
    uint32_t atom(const char* name);
    QString atomName(uint32_t atom);
    void readSoon();
    void readEvents();
    void handle(xcb_generic_event_t* event);
    void ownerChanged(uint32_t owner, uint32_t time);
    // Puts a question in the next slot, ending what was still open there.
    void ask(uint32_t target, std::chrono::milliseconds wait,
             std::function<void(ClipboardPicture)> done);
    void answered(uint32_t property, uint32_t target);
    void pieceArrived(uint32_t property);
    // The whole property, deleted once read; nullopt when it is over the size we take.
    std::optional<QByteArray> takeProperty(uint32_t property, uint32_t* type);
    size_t slotOf(uint32_t property) const;
    void drop(size_t slot);
    void finish(size_t slot, ClipboardPicture picture);
    void expire(size_t slot);
    void lost();

    xcb_connection_t* c_ = nullptr;
    uint32_t window_ = 0;
    uint32_t clipboard_ = 0, targets_ = 0, incr_ = 0;
    int xfixesEvent_ = 0;
    std::array<uint32_t, kSlots> properties_{};
    std::array<std::optional<Request>, kSlots> requests_;
    std::array<std::unique_ptr<QTimer>, kSlots> deadlines_;
    size_t nextSlot_ = 0;
    uint32_t owner_ = 0;
    uint32_t ownerTime_ = 0;
    uint32_t ours_ = 0; // the window Qt holds our copies with
    QStringList formats_;
    bool changedPending_ = false;
    QHash<uint32_t, QString> names_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
