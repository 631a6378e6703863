#include "support/ScriptedServices.h"

namespace {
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
    return take(messageAnswers, buttons == Buttons::Ok ? Answer::Ok : Answer::No);
}

QString ScriptedServices::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText) {
    inputPrompts.append(prompt);
    inputTitles.append(title);
    inputDefaults.append(defaultText);
    return take(inputAnswers, QString());
}

std::optional<QString> ScriptedServices::openFile(const FileRequest& request) {
    fileRequests.append(request);
    return take(fileAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedServices::saveFile(const FileRequest& request) {
    fileRequests.append(request);
    return take(fileAnswers, std::optional<QString>());
}

std::optional<QColor> ScriptedServices::chooseColor() {
    ++colorDialogs;
    return take(colorAnswers, std::optional<QColor>());
}

std::optional<Services::FontChoice> ScriptedServices::chooseFont(const FontChoice&) {
    ++fontDialogs;
    return take(fontAnswers, std::optional<FontChoice>());
}

std::optional<int> ScriptedServices::printDialog() {
    return take(printAnswers, std::optional<int>());
}

bool ScriptedServices::printImage(const QImage& page, int copies) {
    for (int i = 0; i < copies; ++i) printed.append(page);
    return true;
}

void ScriptedServices::showWindow(QWidget* window, WindowMode mode) {
    shownWindows.append({window, mode});
    if (whileShown) whileShown(window, mode);
}
