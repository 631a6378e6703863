// The user-stamp commands: reading the user-stamp list at start, opening and
// closing the user-stamp window's state,
// choosing a slot and a scale, reading the slots' pictures from the files the list
// names, and making a stamp from a picture file. The chosen picture is read on a
// worker thread (load()), so the window stays responsive; making then is all or
// nothing: the stamp, its mask and userstamp.dat are written under temporary names
// and renamed into place only when all three were written; the stored paths change
// last.
#pragma once

#include "editor/EditorCommand.h"
#include "platform/PictureLoad.h"

#include <functional>

class UserStampCommands : private EditorCommand {
public:
    explicit UserStampCommands(MapEditor& editor);

    // The list userstamp.dat in the program folder; false (with the message shown)
    // when it is incomplete.
    bool readList();

    // The menu item: user stamps become the tool, the window is in use ("usermode").
    void open();
    // The window has loaded: every slot's pictures read, slot 0 chosen
    // ("userbango", user number).
    void windowLoaded();
    // The window has closed; the tool state stays.
    void close();

    // A click on a slot: it becomes the current stamp, with the ordinary pointer
    // (any other shape would make the next press an edge drag).
    void choose(int slot);
    // One of the window's scale buttons: the scale only, the tool stays.
    void chooseScale(int index);

    // Reads the pictures of one slot, or of all, from the stored paths; a slot
    // whose files cannot be found is shown empty. Never writes the list.
    void loadSlot(int slot);
    void loadSlots();

    // Asks for a picture file and reads it; once read it becomes the stamp of the
    // slot. False when the dialog was cancelled. Nothing changes for a file that is
    // not a picture, a path the list cannot hold, or a failed write; no message in
    // any case. Making another stamp while one is read replaces that one.
    bool make(int slot);
    // The reading of the chosen picture: pending while it is read, cancel() for やめる.
    PictureLoad& load() { return load_; }
    // Told when a read picture was made into the slot's stamp (made) or not.
    void setMadeListener(std::function<void(int slot, bool made)> listener) {
        made_ = std::move(listener);
    }

private:
    bool makeFrom(int slot, const QImage& source);

    PictureLoad load_;
    std::function<void(int, bool)> made_;
};
