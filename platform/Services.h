// The window services the program's logic may ask for: message and input boxes,
// file, colour, font and print dialogs, the clipboard, the screen size and the
// program folder. Logic never opens a Qt dialog itself; it asks these, so a test
// can script every answer (ScriptedServices) and the editor uses Qt's (QtServices).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class Services {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    struct FileRequest {
        QString filter;      // "description|pattern|description|pattern"
        QString initialName; // file name the dialog starts with
        QString defaultExt;  // added when the typed name has none, e.g. "bmp"
        bool overwritePrompt = true;
    };

    struct FontChoice {
        QString face;
        double size = 9;
        bool bold = false;
        bool italic = false;
    };

    virtual ~Services() = default;

    // Text whose CR (character 13) starts a new line; no icon.
    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons) = 0;
    // The typed text, empty when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    // Opens with the colour it last returned (black at first); nullopt when cancelled.
    virtual std::optional<QColor> chooseColor() = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
    // The number of copies, nullopt when cancelled.
    virtual std::optional<int> printDialog() = 0;
    virtual bool printImage(const QImage& page, int copies) = 0;

    virtual void clipboardClear() = 0;
    virtual void clipboardSetImage(const QImage& image) = 0;
    virtual bool clipboardHasImage() = 0;
    virtual QImage clipboardImage() = 0;

    virtual QSize screenSize() = 0;
    virtual QString programFolder() = 0;

    // "description|pattern|…" as a Qt name filter "description (pattern);;…".
    static QString qtFilter(const QString& filter);
    // A message text with its CRs as line breaks.
    static QString displayText(const QString& text);
};
