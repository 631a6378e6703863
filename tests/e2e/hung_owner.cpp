// A program that takes the X clipboard and then hangs, for the clipboard tests.
//   hung_owner silent    holds the clipboard and answers nothing at all
//   hung_owner announce  says it has a PNG picture (TARGETS) but never sends it
// Prints "ready" once it owns the clipboard; ends when its standard input closes,
// or after two minutes, so a test that dies leaves nothing behind.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The time stamp of a property change on our own window: ownership needs a real time.
xcb_timestamp_t serverTime(xcb_connection_t* c, xcb_window_t w) {
    const char byte = 0;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, &byte);
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const bool property = (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t t =
            property ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
        std::free(e);
        if (property) return t;
    }
    return XCB_CURRENT_TIME;
}

} // namespace

int main(int argc, char** argv) {
    const bool announce = argc > 1 && std::strcmp(argv[1], "announce") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t clipboard = intern(c, "CLIPBOARD");
    const xcb_atom_t targets = intern(c, "TARGETS");
    const xcb_atom_t png = intern(c, "image/png");
    const xcb_timestamp_t since = serverTime(c, w);
    xcb_set_selection_owner(c, w, clipboard, since);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owns = owner && owner->owner == w;
    std::free(owner);
    if (!owns) return 3;
    std::puts("ready");
    std::fflush(stdout);

    pollfd fds[2] = {{0, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    const int nfds = announce ? 2 : 1; // a silent owner never even reads its requests
    for (int waited = 0; waited < 120000;) {
        if (poll(fds, nfds, 100) < 0) break;
        waited += 100;
        if (fds[0].revents) {
            char buf[64];
            if (read(0, buf, sizeof buf) <= 0) break;
        }
        while (xcb_generic_event_t* e = announce ? xcb_poll_for_event(c) : nullptr) {
            if ((e->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
                auto* req = reinterpret_cast<xcb_selection_request_event_t*>(e);
                // Only the list of formats is answered; the picture itself never comes.
                if (req->target == targets) {
                    const xcb_atom_t offered[] = {targets, png};
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, req->requestor, req->property,
                                        XCB_ATOM_ATOM, 32, 2, offered);
                    xcb_selection_notify_event_t n{};
                    n.response_type = XCB_SELECTION_NOTIFY;
                    n.time = req->time;
                    n.requestor = req->requestor;
                    n.selection = req->selection;
                    n.target = req->target;
                    n.property = req->property;
                    xcb_send_event(c, 0, req->requestor, XCB_EVENT_MASK_NO_EVENT,
                                   reinterpret_cast<const char*>(&n));
                    xcb_flush(c);
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(c)) break;
    }
    xcb_disconnect(c);
    return 0;
}
