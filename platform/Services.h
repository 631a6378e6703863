// The window services the program's logic may ask for: message and input boxes,
// file, colour, font and print dialogs, the clipboard, simulated keystrokes,
// showing a window modally, modelessly or topmost, the screen and the program
// folder. Logic never opens a Qt dialog itself; it asks these, so a test
// can script every answer (ScriptedServices) and the editor uses Qt's (QtServices).
#pragma once

#include "platform/ClipboardPicture.h"
#include "platform/DialogPlaces.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QWidget;

class Services {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };
    // How a window is shown: modal (returns once it is closed), modeless, or
    // always on top without taking the focus from the window the child works in.
    enum class WindowMode { Modal, Modeless, TopmostNoActivate };

    struct FileRequest {
        QString filter;      // "description|pattern|description|pattern"
        QString initialName; // file name the dialog starts with
        QString defaultExt;  // added when the typed name has none, e.g. "bmp"
        bool overwritePrompt = true;
        QString folder;      // the folder the dialog starts in; empty for its own choice
    };

    struct FontChoice {
        QString face;
        double size = 9;
        bool bold = false;
        bool italic = false;
    };

    virtual ~Services() = default;

    // Text whose CR (character 13) starts a new line; no icon; Yes is the default
    // of a Yes/No box.
    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons) = 0;
    // The typed text, empty when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // nullopt when cancelled. Commands ask through chooseFileToOpen and
    // chooseFileToSave, which pick the folder the dialog starts in.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    // The open or save dialog starting in the start folder of dialogPlaces() (for a
    // request that names none); a file it gives makes its folder the next start.
    // Saving makes the maps folder when it is the start and missing.
    std::optional<QString> chooseFileToOpen(FileRequest request);
    std::optional<QString> chooseFileToSave(FileRequest request);
    // Where the dialogs start; until set, in the program folder.
    void setDialogPlaces(const DialogPlaces& places) { places_ = places; }
    DialogPlaces dialogPlaces();
    // Opens with the colour it last returned (black at first); nullopt when cancelled.
    virtual std::optional<QColor> chooseColor() = 0;
    // The colour dialog opened on a given colour (the text colour starts from the pen's).
    virtual std::optional<QColor> chooseColorFrom(QColor initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
    // The number of copies, nullopt when cancelled. The dialog opens with one copy
    // and offers neither printing to a file nor printing a selection.
    virtual std::optional<int> printDialog() = 0;
    // The picture from the page's top-left at the screen's physical size, shrunk
    // to fit the printable area when larger (see printScale), on a page turned to
    // landscape when the picture is wider than high; copies times (made by the
    // print system when it can, or as that many pages), as a print job of the
    // given name. False when printing failed.
    virtual bool printImage(const QImage& picture, int copies, const QString& jobName) = 0;

    // The system clipboard. Another program may hold it and answer slowly or
    // never: only clipboardPicture waits for it, and only as long as it is told.
    virtual void clipboardClear() = 0;
    virtual void clipboardSetImage(const QImage& image) = 0;
    // The formats (MIME types) the clipboard's holder announces, as last heard;
    // empty while it announces none or has not answered yet. Never waits.
    virtual QStringList clipboardFormats() = 0;
    // The size of the clipboard's picture when it is known without asking the
    // holder: that of a picture fetched since the clipboard last changed.
    virtual std::optional<QSize> clipboardPictureSize() = 0;
    // Fetches the clipboard's picture, waiting at most `wait` for the holder. The
    // event loop runs meanwhile (timers, repaints), the user's input held back.
    virtual ClipboardPicture clipboardPicture(std::chrono::milliseconds wait) = 0;
    // Told whenever the clipboard's content changes, by this program or another
    // (one listener: the command layer; an empty function stops it).
    void setClipboardListener(std::function<void()> listener) {
        clipboardListener_ = std::move(listener);
    }

    // Typed into the text box that has the focus, as keystrokes with the input
    // method on.
    virtual void sendKeys(const QString& keys) = 0;
    virtual void showWindow(QWidget* window, WindowMode mode) = 0;

    virtual QSize screenSize() = 0;
    // The part of the screen windows may take (the desktop's panels left out), in
    // device-independent pixels; the whole screen where nothing tells otherwise.
    virtual QRect screenArea() { return QRect(QPoint(0, 0), screenSize()); }
    // Pixels per inch of the screen.
    virtual double screenDpi() = 0;
    virtual QString programFolder() = 0;
    // Writes a whole file in the program's folder (the caller picks a temporary
    // name and renames it); false when the file could not be written.
    virtual bool writeFile(const QString& path, const QByteArray& bytes);

    // A picture's size in 0.01 mm when its pixels are shown at dpi.
    static QSizeF hiMetricSize(QSize pixels, double dpi);
    // Printer units per picture pixel: natural (the screen's physical size),
    // lowered as far as needed for the whole picture to fit printable, never raised.
    static double printScale(QSize picture, double natural, QSizeF printable);

    // "description|pattern|…" as a Qt name filter "description (pattern);;…".
    static QString qtFilter(const QString& filter);
    // A message text with its CRs as line breaks.
    static QString displayText(const QString& text);

protected:
    void clipboardChanged() const {
        if (clipboardListener_) clipboardListener_();
    }

private:
    // The start folder for a dialog; saving makes the maps folder when it is that.
    QString dialogFolder(bool forSaving);
    void dialogGave(const std::optional<QString>& chosen);

    std::function<void()> clipboardListener_;
    DialogPlaces places_;
    QString lastDialogFolder_;
};
