/*
 * Answers each service call from queues the test fills and records what was asked. take() hands
 * out the front answer or a fallback when the queue is empty, so an unscripted message box answers
 * Ok when only Ok is offered and No otherwise, and an unscripted dialog comes back empty. Print,
 * window and fetch calls run the test's hook during the call, so a test can act while the caller
 * waits. The clipboard is modelled by a picture, optional announced formats and whether its holder
 * answers; both ways of changing it clear the fetched size and raise clipboardChanged.
 */
#include "support/ScriptedServices.h"

#include <QFileInfo>

namespace {
// Moves the front out, so answers are used in the order queued; an empty queue is left untouched
// and yields the fallback.
template <typename T> T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = std::move(queue.front());
    queue.pop_front();
    return v;
}
} // namespace

Services::Answer ScriptedServices::messageBox(const QString& text, const QString& title,
                                              Buttons buttons) {
    messages.append({text, title, buttons});
    // With Buttons::Ok and an empty queue this gives Answer::Ok; any other buttons give
    // Answer::No.
    return take(messageAnswers, buttons == Buttons::Ok ? Answer::Ok : Answer::No);
}

QString ScriptedServices::inputBox(const QString& prompt, const QString& title,
                                   const QString& defaultText) {
    // The three lists grow together, so index i in each belongs to the same call.
    inputPrompts.append(prompt);
    inputTitles.append(title);
    inputDefaults.append(defaultText);
    return take(inputAnswers, QString());
}

std::optional<QString> ScriptedServices::openFile(const FileRequest& request) {
    // Open and save share fileRequests and fileAnswers, so one queue scripts both in call order.
    fileRequests.append(request);
    return take(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedServices::saveFile(const FileRequest& request) {
    fileRequests.append(request);
    return take(fileAnswers, std::optional<QString>());
}

std::optional<QColor> ScriptedServices::chooseColorFrom(QColor initial) {
    ++colorDialogs;
    colorInitials.append(initial);
    return take(colorAnswers, std::optional<QColor>());
}

std::optional<QColor> ScriptedServices::chooseColor() {
    ++colorDialogs;
    // An invalid colour marks a dialog opened without a starting colour.
    colorInitials.append(QColor());
    return take(colorAnswers, std::optional<QColor>());
}

std::optional<Services::FontChoice> ScriptedServices::chooseFont(const FontChoice&) {
    ++fontDialogs;
    return take(fontAnswers, std::optional<FontChoice>());
}

std::optional<int> ScriptedServices::printDialog() {
    return take(printAnswers, std::optional<int>());
}

bool ScriptedServices::printImage(const QImage& page, int copies, const QString& jobName) {
    printRequests.append(copies);
    printJobs.append(jobName);
    // The hook runs before printFails is checked, so it also runs in a failing print.
    if (whilePrinting) whilePrinting();
    if (printFails) return false;
    // One image per copy: 3 copies add three entries; 0 copies add none and still report success.
    for (int i = 0; i < copies; ++i)
        printed.append(page);
    return true;
}

bool ScriptedServices::writeFile(const QString& path, const QByteArray& bytes) {
    // The name up to its first dot, skipping an empty leading section: "userblack3.bmp" gives
    // "userblack3". The path is recorded even when the write is made to fail.
    const QString name = QFileInfo(path).fileName().section(u'.', 0, 0, QString::SectionSkipEmpty);
    writtenFiles.append(path);
    if (failingWrites.contains(name)) return false;
    return Services::writeFile(path, bytes);
}

void ScriptedServices::showWindow(QWidget* window, WindowMode mode) {
    shownWindows.append({window, mode});
    // Recorded first, so the hook already finds the window in shownWindows.
    if (whileShown) whileShown(window, mode);
}

void ScriptedServices::otherProgramCopies(const QImage& image) {
    clipboard = image;
    // Dropping the announcement makes clipboardFormats fall back to the picture's own format.
    announced.reset();
    clipboardAnswers = true;
    fetchedSize.reset();
    clipboardChanged();
}

void ScriptedServices::otherProgramOffers(const QStringList& formats, const QImage& picture,
                                          bool answers) {
    clipboard = picture;
    announced = formats;
    clipboardAnswers = answers;
    fetchedSize.reset();
    clipboardChanged();
}

QStringList ScriptedServices::clipboardFormats() {
    if (announced) return *announced;
    // Without an announcement a null picture offers nothing and any other offers only image/png.
    return clipboard.isNull() ? QStringList() : QStringList{QStringLiteral("image/png")};
}

ClipboardPicture ScriptedServices::clipboardPicture(std::chrono::milliseconds wait) {
    clipboardWaits.append(wait);
    if (whileFetching) whileFetching();
    // The wait is recorded and the hook run before the answer check, so a silent holder still
    // shows the full wait.
    if (!clipboardAnswers) return {ClipboardPicture::Result::NoAnswer, {}, {}};
    // No format worth fetching among those announced gives a default result.
    if (ClipboardPicture::formatToFetch(clipboardFormats()).isEmpty()) return {};
    // Only what the announced format carries comes: a picture over the limits by
    // its size alone.
    const ClipboardPicture got = ClipboardPicture::of(clipboard);
    // Only a real picture sets the size that clipboardPictureSize reports.
    if (got.result == ClipboardPicture::Result::Picture) fetchedSize = got.size;
    return got;
}
