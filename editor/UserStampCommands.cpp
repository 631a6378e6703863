/*
 * These are the user-stamp commands: reading the list at start, the window's state kept in
 * usermode and userbango, reading each slot's pictures from the stored paths into the canvas's
 * stamp pictures, and making a new stamp. make() only asks for the file and starts the read;
 * makeFrom() runs from the read's result, and it writes the files before it changes the pictures
 * and paths held in memory. The paths in memory are the ones loadSlot reads from, and makeFrom
 * falls back on them for lines the list file no longer holds.
 */
#include "editor/UserStampCommands.h"

#include "editor/MapEditor.h"
#include "editor/StampCommands.h"
#include "editor/ToolChoice.h"
#include "stamps/StagedFiles.h"
#include "stamps/UserStampList.h"
#include "stamps/UserStampPicture.h"

#include <QDir>

namespace usp = userstamppicture;

namespace {
constexpr int kSlots = UserStampList::kSlots;

bool validSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}

// An empty program folder falls back to the current directory, both for loading slots and for
// making stamps; readList uses the program folder as it is.
QString dataFolder(Services& services) {
    const QString folder = services.programFolder();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}
} // namespace

UserStampCommands::UserStampCommands(MapEditor& editor) : EditorCommand(editor) {}

bool UserStampCommands::readList() {
    const UserStampList list = UserStampList::read(
        QDir(services().programFolder()).filePath(QStringLiteral("userstamp.dat")));
    // The paths are stored even from an incomplete list, so the slots it does name can still load;
    // only the message and the false return report the gap.
    map().userstampfile = list.stampFile;
    map().userblackfile = list.blackFile;
    if (list.complete()) return true;
    // The message lines are broken with a carriage return alone.
    const QString cr(QChar(13));
    services().messageBox(QStringLiteral("userstamp.datがあるかどうか確認してください。") + cr +
                              QStringLiteral("ファイル名が大文字ではないか") + cr +
                              QStringLiteral("確認してください。") + cr + cr +
                              QStringLiteral("ユーザースタンプが使用できません。"),
                          QStringLiteral("読み込みエラー"), Services::Buttons::Ok);
    return false;
}

void UserStampCommands::open() {
    ToolChoice(editor()).choose(ToolState::UserStamp);
    // -1 marks the window as in use; close() sets it back to 0.
    map().usermode = -1;
}

void UserStampCommands::windowLoaded() {
    loadSlots();
    // Slot 0 is chosen only after every slot's pictures have been read.
    map().userbango = 0;
}

void UserStampCommands::close() {
    map().usermode = 0;
}

void UserStampCommands::choose(int slot) {
    if (!validSlot(slot)) return;
    map().userbango = slot;
    ToolChoice(editor()).choose(ToolState::UserStamp);
    canvas().resetPointer();
}

void UserStampCommands::chooseScale(int index) {
    StampCommands(editor()).setStampScale(index);
}

void UserStampCommands::loadSlot(int slot) {
    if (!validSlot(slot)) return;
    // validSlot has ruled out negative values, so the index converts to size_t within the slot
    // range.
    const auto k = size_t(slot);
    const MapState& m = map();
    const auto pictures =
        usp::loadSlot(dataFolder(services()), slot, m.userstampfile[k], m.userblackfile[k]);
    StampPictures& st = canvas().stamps();
    st.userpic[k] = pictures.stamp;
    st.userblack[k] = pictures.black;
}

void UserStampCommands::loadSlots() {
    for (int slot = 0; slot < kSlots; ++slot)
        loadSlot(slot);
}

bool UserStampCommands::make(int slot) {
    if (!validSlot(slot)) return false;
    Services::FileRequest request;
    request.filter = QStringLiteral("アイコンファイル|*.ico|ビットマップ|*.bmp|gifファイル|*.gif");
    request.overwritePrompt = false;
    // An empty name is a cancel too: nothing may be cleared or written for it.
    const auto chosen = services().chooseFileToOpen(request);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = *chosen;
    // The first function only reads the picture, and it is given the stop so the read can be
    // cancelled. The second function gets the result, and makeFrom is called only from there.
    load_.start(
        [path](const LoadStop& stop) -> std::optional<picturefile::Picture> {
            auto source = usp::loadSource(path, &stop);
            if (!source) return std::nullopt;
            const QSize size = source->size();
            // The picture's size is taken from the source itself.
            return picturefile::Picture{std::move(*source), size};
        },
        [this, slot](std::optional<picturefile::Picture> source) {
            // made_ hears false both for a file that is not a picture and for a make that failed.
            const bool made = source && makeFrom(slot, source->image);
            if (made_) made_(slot, made);
        });
    return true;
}

bool UserStampCommands::makeFrom(int slot, const QImage& source) {
    Services& s = services();
    // The new stamp is made in memory first.
    const QImage stamp = usp::stampFrom(source);
    const QImage black = usp::blacksakusei(stamp);
    const QString folder = dataFolder(s);
    const QDir dir(folder);
    const QString listPath = dir.filePath(QStringLiteral("userstamp.dat"));
    // The list is rewritten from the file as it stands, so every line it holds
    // stays; slots it has lost since the start keep the paths read then.
    UserStampList list = UserStampList::read(listPath);
    // Only the first linesRead slots come from the file. For example, if the file now holds 5
    // lines, slots 5 and above take the paths held in memory.
    for (int i = list.linesRead; i < kSlots; ++i) {
        list.stampFile[size_t(i)] = map().userstampfile[size_t(i)];
        list.blackFile[size_t(i)] = map().userblackfile[size_t(i)];
    }
    const auto k = size_t(slot);
    list.stampFile[k] = usp::storedPath(folder, usp::fileName(usp::Kind::Stamp, slot));
    list.blackFile[k] = usp::storedPath(folder, usp::fileName(usp::Kind::Black, slot));
    // This is checked before anything is written, so a path the list cannot hold leaves every file
    // as it was.
    if (!list.representable()) return false;

    // The two pictures first and the list last, all three renamed into place only
    // once every one of them is written.
    StagedFiles files(
        [&s](const QString& path, const QByteArray& bytes) { return s.writeFile(path, bytes); });
    // Because || stops at the first failure, a failed stage skips the stages after it and the
    // commit, and the function returns with memory unchanged.
    if (!files.stage(dir.filePath(usp::fileName(usp::Kind::Stamp, slot)), usp::bmpBytes(stamp)) ||
        !files.stage(dir.filePath(usp::fileName(usp::Kind::Black, slot)), usp::bmpBytes(black)) ||
        !files.stage(listPath, list.serialize()) || !files.commit())
        return false;

    // Memory changes only after commit succeeded, so the canvas's pictures and the stored paths
    // change only together with the files.
    StampPictures& st = canvas().stamps();
    st.userpic[k] = stamp;
    st.userblack[k] = black;
    map().userstampfile[k] = list.stampFile[k];
    map().userblackfile[k] = list.blackFile[k];
    return true;
}
