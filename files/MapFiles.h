// The map's file commands: open a picture as the map, save as, overwrite save,
// print, the full view, the clipboard copy and the map size. Every dialog goes
// through the editor's services. Open and save fail silently except for a write
// that fails, which says so; the saved flag becomes -1 only once a write succeeded.
// Opening reads the picture on a worker thread (load()): the window stays
// responsive, the child may keep drawing, and the map changes only once the
// picture is complete, on the event thread; a cancelled or failed open leaves it
// exactly as it was. Opening again while a picture is read replaces that read; a
// picture that arrives while one of these commands' dialogs is open waits for it
// to close. Links Qt Gui only.
#pragma once

#include "editor/EditorCommand.h"
#include "editor/MapEditor.h"
#include "files/FullView.h"
#include "platform/PictureFile.h"
#include "platform/PictureLoad.h"

#include <QImage>
#include <QString>

class MapFiles : private EditorCommand {
public:
    // Opening a map also plays metafiles, drawn at the screen's resolution.
    explicit MapFiles(MapEditor& editor);

    // Open ("yomikomu", read in): the dialog, then the picture is read; once it is
    // complete it stands from its top-left on a white canvas, the canvas grown to it
    // when the child says Yes.
    void yomikomu();
    // The reading of an opened picture: pending while it is read, cancel() for やめる.
    PictureLoad& load() { return load_; }
    // Told each time an opened picture has become the map (the window then offers
    // overwrite save or not).
    void setOpenedListener(std::function<void()> listener) { opened_ = std::move(listener); }
    // Save as ("hozon", keep): the save dialog, then the map as a 24-bit BMP; the
    // saved file becomes the map's file.
    void hozon();
    // Overwrite save ("uwagaki", write over): the map's file again, or save as when
    // the last file dialog gave no name.
    void uwagaki();
    // Whether overwrite save is offered now.
    bool uwagakiEnabled() const { return saved().overwritable(); }
    // A map put back from its recovery copy: overwrite save writes the map's file
    // again without a dialog, as it did before the program ended.
    void mapRestored() { dialogName_ = saved().mappath(); }

    // Print ("insatu"): the print dialog, then the whole map on a page turned to
    // its shape, at its size on the screen or shrunk to fit the page, while the
    // full view stands in for the main window.
    void insatu(FullView& view);
    // The print job's name: the program's and the map file's.
    QString printJobName() const;
    // Full view ("hyoji", show): the hint, then the view until it is clicked away.
    void hyoji(FullView& view);
    // The map as a picture on the system clipboard.
    void copyToClipboard();

    // The map size dialog's confirmation: the leading numbers of the two boxes,
    // checked against the limits. False (with the message shown) when refused.
    bool applyMapSize(const QString& heightText, const QString& widthText);

    // The full view's picture: the map 1:1 from the top-left of a white screen.
    QImage fullViewImage() const;

    // The limits of the map size dialog.
    static constexpr int kMinSide = 24; // refused at or below
    static constexpr int kMaxHeight = 900;
    static constexpr int kMaxWidth = 1500;

private:
    // Counts the dialogs of these commands open now; a picture arriving meanwhile
    // waits until the last one closes.
    struct InDialog {
        explicit InDialog(MapFiles& files);
        ~InDialog();
        MapFiles& files;
    };

    bool write(const QString& path);
    // The picture read from path becomes the map.
    void place(const QString& path, picturefile::Picture picture);

    // The name the last open or save dialog gave; empty after a cancel.
    QString dialogName_;
    PictureLoad load_;
    int dialogs_ = 0;
    std::optional<std::pair<QString, picturefile::Picture>> waiting_;
    std::function<void()> opened_;
};
