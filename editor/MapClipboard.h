// The selection clipboard: cut, copy and delete the framed part of the map (the
// canvas's Selection), and paste a picture from the system clipboard (or one
// handed over directly, as the photo window does) so that it hangs on the pointer
// in paste placement. Holds no state of its own: everything lives in the editor's
// canvas, so any window may make one for the moment it needs it.
#pragma once

#include "editor/EditorCommand.h"

#include <QImage>
#include <QRect>
#include <chrono>
#include <optional>

class MapClipboard : private EditorCommand {
public:
    explicit MapClipboard(MapEditor& editor) : EditorCommand(editor) {}

    // What the menu "へんしゅう(&E)" allows now.
    struct EditMenu {
        bool cut = false;
        bool copy = false;
        bool del = false;
        bool paste = false;
    };
    EditMenu menu() const;
    // Opening the menu (also before it pops up on the canvas) takes the pointer off
    // the canvas, so the outlines that follow it go; then the items as menu() gives them.
    EditMenu openMenu();

    // The selection tool: tool state 13.
    void chooseSelectionTool();

    // The framed pixels, the frame clamped to the map; nullopt when the frame is
    // hidden or nothing of it lies on the map.
    std::optional<QRect> selection() const;

    // Each does nothing without a selection.
    void copy();
    void cut();
    void remove();

    // "はりつけ(&P)" may paste: the clipboard's holder announces a picture that is
    // not known to be over the size limit. Asks nobody, so it is cheap enough to
    // follow every clipboard change.
    bool pasteOffered() const;
    // The clipboard's picture into paste placement, waiting at most kPasteWait for
    // the program that holds it. A picture that does not come, is no picture, or
    // is over the size limit is refused with a message, the map left as it was;
    // nothing happens while no picture is offered.
    void paste();
    static constexpr std::chrono::milliseconds kPasteWait{3000};
    // Paste placement of this picture: tool state 14, the map kept in picback, the
    // picture in piccopy drawn at (1, 1) and framed at (0, 0). A null picture, or
    // one over the size limit, does nothing.
    void pasteImage(const QImage& picture);

private:
    // The selection's pixels into its picture and onto the clipboard.
    void copyToClipboard(const QRect& part);
    // The selection made white on the map.
    void whiteHole(const QRect& part);
    // Tells the child why the clipboard's picture was not pasted.
    void refusePaste(const QString& reason);
};
