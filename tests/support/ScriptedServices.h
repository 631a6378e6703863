// Services for tests: every message box and dialog is recorded, and its answer
// comes from a queue the test fills beforehand. An unscripted message box answers
// Ok or No, an unscripted dialog is cancelled.
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

class ScriptedServices : public Services {
public:
    struct Message {
        QString text;
        QString title;
        Buttons buttons;
    };

    // Answers, taken front first.
    std::deque<Answer> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<FontChoice>> fontAnswers;
    std::deque<std::optional<int>> printAnswers;

    // What was asked, in order.
    QList<Message> messages;
    QStringList inputPrompts;
    QStringList inputTitles;
    QStringList inputDefaults;
    QList<FileRequest> fileRequests;
    int colorDialogs = 0;
    int fontDialogs = 0;
    QList<QImage> printed;    // one entry per printed page
    QList<int> printRequests; // the copies asked for in each print
    QStringList printJobs;    // the job name of each print
    bool printFails = false;  // the printer reports an error
    // Runs inside each print, while the page is being printed.
    std::function<void()> whilePrinting;

    QStringList sentKeys;
    struct ShownWindow {
        QWidget* window;
        WindowMode mode;
    };
    QList<ShownWindow> shownWindows;
    // Runs while a window is shown, so a test can work a modal window before its
    // opener goes on.
    std::function<void(QWidget*, WindowMode)> whileShown;

    QSize screen{1024, 768};
    double dpi = 96;
    QString folder;
    // The clipboard as the program holding it shows it: the picture it sends, the
    // formats it announces (a picture's when unset), and whether it answers a
    // fetch at all; a fetch that gets no answer has waited its whole time.
    QImage clipboard;
    std::optional<QStringList> announced;
    bool clipboardAnswers = true;
    QList<std::chrono::milliseconds> clipboardWaits; // the wait each fetch allowed
    std::optional<QSize> fetchedSize;                // until the clipboard changes
    // Runs inside each fetch, while the event loop would run.
    std::function<void()> whileFetching;
    // Files written through writeFile, and the file names (up to their first dot
    // after a leading one) whose writes fail: "userblack3" fails the temporary file
    // of userblack3.bmp.
    QStringList writtenFiles;
    QStringList failingWrites;

    Answer messageBox(const QString& text, const QString& title, Buttons buttons) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QColor> chooseColor() override;
    std::optional<QColor> chooseColorFrom(QColor initial) override;
    QList<QColor> colorInitials; // the colour each dialog opened on (invalid: its last one)
    std::optional<FontChoice> chooseFont(const FontChoice& current) override;
    std::optional<int> printDialog() override;
    bool printImage(const QImage& page, int copies, const QString& jobName) override;
    void clipboardClear() override { otherProgramCopies(QImage()); }
    void clipboardSetImage(const QImage& image) override { otherProgramCopies(image); }
    // Another program puts a picture on the clipboard (a null one empties it).
    void otherProgramCopies(const QImage& image);
    // Another program takes the clipboard announcing these formats, sending this
    // picture when asked, or never answering.
    void otherProgramOffers(const QStringList& formats, const QImage& picture = {},
                            bool answers = true);
    QStringList clipboardFormats() override;
    std::optional<QSize> clipboardPictureSize() override { return fetchedSize; }
    ClipboardPicture clipboardPicture(std::chrono::milliseconds wait) override;
    void sendKeys(const QString& keys) override { sentKeys.append(keys); }
    void showWindow(QWidget* window, WindowMode mode) override;
    QSize screenSize() override { return screen; }
    double screenDpi() override { return dpi; }
    QString programFolder() override { return folder; }
    bool writeFile(const QString& path, const QByteArray& bytes) override;
};
