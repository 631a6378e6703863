/*
 * Watches the X CLIPBOARD selection over its own XCB connection and reads pictures from it. open
 * sets up a hidden window, one property and one deadline timer per slot, and XFixes notices of
 * owner changes, then reads events whenever the socket has data. handle routes each notice to
 * ownerChanged, answered or pieceArrived. Each question, whether for the format list (a request
 * with no done callback) or for a picture, takes one of kSlots slots in turn, with its own
 * property and deadline, and ends through finish, drop or expire. Listeners hear of a new holder
 * or format list through changed, once readEvents has emptied the queue.
 */
#include "platform/XcbClipboard.h"

#include "platform/PictureLimits.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <cstring>

namespace {

// What one property read takes, and the most a transfer may bring: a picture
// within the limits is far smaller, even as an uncompressed bitmap.
constexpr uint32_t kChunkWords = 256 * 1024;
// 320 MiB; a transfer that would pass this ends empty instead of being gathered.
constexpr qint64 kMaxBytes = 320LL * 1024 * 1024;
// A holder that has not told its formats by then is taken to announce none.
constexpr std::chrono::milliseconds kTargetsWait{5000};

// Frees an XCB reply with free when it goes out of scope. A null reply from a failed request tests
// false, and freeing it does nothing.
template <typename T> struct Freed {
    T* p;
    explicit Freed(T* reply) : p(reply) {}
    ~Freed() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

} // namespace

std::unique_ptr<XcbClipboard> XcbClipboard::open(const QByteArray& display) {
    int screenNumber = 0;
    xcb_connection_t* c =
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    // xcb_connect returns a connection object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    // Selection notices came with the first version of XFixes.
    const Freed version(
        xfixes && xfixes->present
            ? xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr)
            : nullptr);
    // There is no reply when XFixes is absent or the version query fails; open then returns null
    // and the clipboard is not watched.
    if (!version) {
        xcb_disconnect(c);
        return nullptr;
    }
    std::unique_ptr<XcbClipboard> x(new XcbClipboard);
    x->c_ = c;
    x->xfixesEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Stops at the last screen when the number is past the screen count.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i)
        xcb_screen_next(&screens);
    x->window_ = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An input-only window placed off screen; it names us as requestor and receives the property
    // changes that incremental transfers depend on.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, x->window_, screens.data->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    x->clipboard_ = x->atom("CLIPBOARD");
    x->targets_ = x->atom("TARGETS");
    x->incr_ = x->atom("INCR");
    for (size_t i = 0; i < kSlots; ++i) {
        x->properties_[i] = x->atom(QByteArray("POTEMACHI_CLIPBOARD_") + char('0' + i));
        x->deadlines_[i] = std::make_unique<QTimer>();
        x->deadlines_[i]->setSingleShot(true);
        QObject::connect(x->deadlines_[i].get(), &QTimer::timeout,
                         [self = x.get(), i] { self->expire(i); });
    }
    xcb_xfixes_select_selection_input(c, x->window_, x->clipboard_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // Events are read whenever the connection's socket turns readable.
    x->notifier_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(x->notifier_.get(), &QSocketNotifier::activated,
                     [self = x.get()] { self->readEvents(); });
    // A holder from before we started is told of by no notice.
    const Freed owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, x->clipboard_), nullptr));
    // The initial holder's time is not known, so later questions use CurrentTime.
    if (owner) x->ownerChanged(owner->owner, XCB_CURRENT_TIME);
    x->readSoon();
    return x;
}

XcbClipboard::~XcbClipboard() {
    // The notifier goes first, while the descriptor it watches is still open.
    notifier_.reset();
    xcb_disconnect(c_);
}

uint32_t XcbClipboard::atom(const char* name) {
    // only_if_exists is 0, so an unknown name is created; a failed reply gives XCB_ATOM_NONE.
    const Freed r(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : uint32_t(XCB_ATOM_NONE);
}

QString XcbClipboard::atomName(uint32_t atom) {
    // Names are cached per atom, a failed lookup as an empty name, so each atom costs at most one
    // round trip.
    const auto known = names_.constFind(atom);
    if (known != names_.constEnd()) return *known;
    const Freed r(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, atom), nullptr));
    const QString name =
        r ? QString::fromLatin1(xcb_get_atom_name_name(r.p), xcb_get_atom_name_name_length(r.p))
          : QString();
    names_.insert(atom, name);
    return name;
}

void XcbClipboard::readSoon() {
    // A reply we waited for may have brought events along off the socket, where
    // the notifier no longer sees them.
    QTimer::singleShot(0, notifier_.get(), [this] { readEvents(); });
}

void XcbClipboard::readEvents() {
    // Each event comes from XCB in allocated memory and is freed after it is handled.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        handle(e);
        std::free(e);
    }
    if (xcb_connection_has_error(c_))
        lost();
    else
        xcb_flush(c_);
    // Told once all is read, so a listener never finds us halfway.
    if (std::exchange(changedPending_, false) && changed) changed();
}

void XcbClipboard::handle(xcb_generic_event_t* event) {
    // Bit 0x80 marks an event that another client sent, so it is masked off before the type is
    // compared.
    const int type = event->response_type & 0x7F;
    if (type == xfixesEvent_) {
        const auto* e = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
        // Only CLIPBOARD notices count; each one brings the new holder and its time.
        if (e->selection == clipboard_) ownerChanged(e->owner, e->selection_timestamp);
    } else if (type == XCB_SELECTION_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        // Answers addressed to other windows or selections are ignored.
        if (e->requestor == window_ && e->selection == clipboard_) answered(e->property, e->target);
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_property_notify_event_t*>(event);
        // Deleting one of our properties also sends a notice, which is ignored; only a new value
        // can carry an incremental piece.
        if (e->window == window_ && e->state == XCB_PROPERTY_NEW_VALUE) pieceArrived(e->atom);
    }
}

void XcbClipboard::ownerChanged(uint32_t owner, uint32_t time) {
    owner_ = owner;
    ownerTime_ = time;
    formats_.clear();
    // Listeners hear of the new holder once the current reading ends, even before any formats are
    // known.
    changedPending_ = true;
    // An unanswered question about the formats belongs to the holder before.
    for (size_t i = 0; i < kSlots; ++i)
        if (requests_[i] && !requests_[i]->done) drop(i);
    // With no holder, or with our own copy, there is nothing to ask. The format question has no
    // callback, which is what marks it as one.
    if (owner != XCB_NONE && owner != ours_) ask(targets_, kTargetsWait, {});
}

void XcbClipboard::tookClipboard() {
    // Qt holds every copy of ours with one window of its own.
    const Freed r(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, clipboard_), nullptr));
    if (!r) return;
    // This window id is how ownerChanged and heldByUs later recognise our own copy, whose formats
    // are never asked for.
    ours_ = owner_ = r->owner;
    formats_.clear();
    readSoon();
}

bool XcbClipboard::heldByUs() const {
    return ours_ != XCB_NONE && owner_ == ours_;
}

void XcbClipboard::fetch(const QString& format, std::chrono::milliseconds wait,
                         std::function<void(ClipboardPicture)> done) {
    if (xcb_connection_has_error(c_)) {
        // With the server gone, the callback runs at once with NoAnswer instead of waiting for the
        // deadline.
        done({ClipboardPicture::Result::NoAnswer, {}, {}});
        return;
    }
    // The format name becomes an atom, which is created if the server does not know it yet.
    ask(atom(format.toLatin1().constData()), wait, std::move(done));
}

void XcbClipboard::ask(uint32_t target, std::chrono::milliseconds wait,
                       std::function<void(ClipboardPicture)> done) {
    const size_t slot = nextSlot_;
    // Slots are used in turn, so the oldest question gives way: a question still in the slot is
    // expired first, and a fetch there is told NoAnswer.
    nextSlot_ = (nextSlot_ + 1) % kSlots;
    if (requests_[slot]) expire(slot);
    // Clearing the property first keeps an old value from being taken as this answer.
    xcb_delete_property(c_, window_, properties_[slot]);
    requests_[slot] = Request{target, false, false, {}, std::move(done)};
    xcb_convert_selection(c_, window_, clipboard_, target, properties_[slot], ownerTime_);
    xcb_flush(c_);
    // The deadline covers the whole question, every piece of an incremental transfer included;
    // pieces do not renew it.
    deadlines_[slot]->start(wait);
}

void XcbClipboard::answered(uint32_t property, uint32_t target) {
    if (property == XCB_NONE) {
        // Refused: the holder has no such format after all.
        for (size_t i = 0; i < kSlots; ++i)
            if (requests_[i] && requests_[i]->target == target) {
                if (requests_[i]->done)
                    finish(i, {});
                else
                    drop(i);
            }
        return;
    }
    const size_t slot = slotOf(property);
    // A property that belongs to none of our slots is left alone.
    if (slot == kSlots) return;
    if (!requests_[slot] || requests_[slot]->target != target) {
        // A late answer to a question we gave up on.
        xcb_delete_property(c_, window_, property);
        return;
    }
    uint32_t type = XCB_NONE;
    const std::optional<QByteArray> bytes = takeProperty(property, &type);
    Request& r = *requests_[slot];
    // A question without a callback is the one for the format list.
    if (!r.done) {
        // Some older programs type the list as TARGETS rather than ATOM.
        if (bytes && (type == XCB_ATOM_ATOM || type == targets_)) {
            const auto* atoms = reinterpret_cast<const uint32_t*>(bytes->constData());
            // The value is read as 32-bit atoms, and trailing bytes short of a whole atom are
            // ignored; the names are appended to formats_, which ownerChanged emptied.
            for (qsizetype i = 0; i < bytes->size() / qsizetype(sizeof(uint32_t)); ++i)
                formats_.append(atomName(atoms[i]));
            changedPending_ = true;
        }
        drop(slot);
        return;
    }
    if (type == incr_) {
        // Deleting the property asked for the first piece.
        r.incremental = true;
        // The picture then arrives in pieces through pieceArrived.
        return;
    }
    // A failed read ends the fetch with an empty picture.
    finish(slot, bytes ? ClipboardPicture::read(*bytes) : ClipboardPicture());
}

void XcbClipboard::pieceArrived(uint32_t property) {
    const size_t slot = slotOf(property);
    // Only a question in an incremental transfer takes pieces; any other property change on our
    // window is left alone.
    if (slot == kSlots || !requests_[slot] || !requests_[slot]->incremental) return;
    uint32_t type = XCB_NONE;
    const std::optional<QByteArray> piece = takeProperty(property, &type);
    Request& r = *requests_[slot];
    // A failed read, or a piece that would take the total past kMaxBytes, ends the fetch with an
    // empty picture.
    if (!piece || r.bytes.size() + piece->size() > kMaxBytes) return finish(slot, {});
    // An empty piece is the holder's end of transfer, and the gathered bytes are then read as one
    // picture.
    if (piece->isEmpty()) return finish(slot, ClipboardPicture::read(r.bytes));
    r.bytes += *piece;
    if (r.sized) return;
    // A picture over the limits is known by its header: the rest is never taken.
    const QSize size = ClipboardPicture::sizeFromHeader(r.bytes);
    // Each piece tries again until the header is complete enough to give a valid size; after that
    // the check is not repeated.
    r.sized = size.isValid();
    if (r.sized && !picturelimits::pictureAllowed(size))
        finish(slot, {ClipboardPicture::Result::Picture, size, {}});
}

std::optional<QByteArray> XcbClipboard::takeProperty(uint32_t property, uint32_t* type) {
    QByteArray out;
    *type = XCB_NONE;
    bool whole = true;
    // Properties are read kChunkWords 32-bit words at a time, 1 MiB per request. The offset counts
    // words, so each read moves on by its byte length divided by four.
    for (uint32_t offset = 0;;) {
        const Freed r(
            xcb_get_property_reply(c_,
                                   xcb_get_property(c_, 0, window_, property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, kChunkWords),
                                   nullptr));
        // A failed reply ends the read with whatever was gathered so far, and this does not count
        // as a failure.
        if (!r) break;
        *type = r->type;
        const int length = xcb_get_property_value_length(r.p);
        out.append(static_cast<const char*>(xcb_get_property_value(r.p)), length);
        // bytes_after of zero means everything was read; an empty read also stops the loop, so it
        // cannot spin.
        if (r->bytes_after == 0 || length == 0) break;
        // The size still to come is known before it is read, so an oversized value is refused
        // without fetching it.
        if (out.size() + qint64(r->bytes_after) > kMaxBytes) {
            whole = false;
            break;
        }
        offset += uint32_t(length) / 4;
    }
    // The property is deleted in every case; during an incremental transfer this deletion asks the
    // holder for the next piece.
    xcb_delete_property(c_, window_, property);
    xcb_flush(c_);
    if (!whole) return std::nullopt;
    return out;
}

size_t XcbClipboard::slotOf(uint32_t property) const {
    for (size_t i = 0; i < kSlots; ++i)
        if (properties_[i] == property) return i;
    // kSlots stands for no slot.
    return kSlots;
}

void XcbClipboard::drop(size_t slot) {
    requests_[slot].reset();
    deadlines_[slot]->stop();
}

void XcbClipboard::finish(size_t slot, ClipboardPicture picture) {
    // The callback is moved out before the slot is reset, so it survives and may start a new
    // question, even in the same slot.
    auto done = std::move(requests_[slot]->done);
    drop(slot);
    if (done) done(std::move(picture));
}

void XcbClipboard::expire(size_t slot) {
    // A slot that has already ended, by an answer or by drop, ignores its timer.
    if (!requests_[slot]) return;
    if (requests_[slot]->done)
        finish(slot, {ClipboardPicture::Result::NoAnswer, {}, {}});
    else
        drop(slot);
}

void XcbClipboard::lost() {
    // The X server is gone: nothing more will be heard.
    notifier_->setEnabled(false);
    // Listeners learn of the missing holder through changed, which readEvents calls after lost
    // returns.
    owner_ = XCB_NONE;
    formats_.clear();
    changedPending_ = true;
    for (size_t i = 0; i < kSlots; ++i)
        expire(i);
}
