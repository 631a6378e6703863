#include "editor/UserStampCommands.h"

#include "editor/MapEditor.h"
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

QString dataFolder(Services& services) {
    const QString folder = services.programFolder();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}
} // namespace

UserStampCommands::UserStampCommands(MapEditor& editor) : editor_(editor) {}

void UserStampCommands::open() {
    editor_.setToolState(ToolState::UserStamp);
    editor_.map().usermode = -1;
}

void UserStampCommands::windowLoaded() {
    loadSlots();
    editor_.map().userbango = 0;
}

void UserStampCommands::close() {
    editor_.map().usermode = 0;
}

void UserStampCommands::choose(int slot) {
    if (!validSlot(slot)) return;
    editor_.map().userbango = slot;
    editor_.setToolState(ToolState::UserStamp);
    editor_.canvas().setPointer(Canvas::PointerShape::Arrow);
    editor_.canvas().overlaysChanged();
}

void UserStampCommands::chooseScale(int index) {
    editor_.setStampScale(index);
}

void UserStampCommands::loadSlot(int slot) {
    if (!validSlot(slot)) return;
    const auto k = size_t(slot);
    const MapState& map = editor_.map();
    const auto pictures = usp::loadSlot(dataFolder(editor_.services()), slot, map.userstampfile[k],
                                        map.userblackfile[k]);
    StampPictures& st = editor_.canvas().stamps();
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
    const auto chosen = editor_.services().openFile(request);
    if (!chosen || chosen->isEmpty()) return false;
    const QString path = *chosen;
    load_.start(
        [path](const LoadStop& stop) -> std::optional<picturefile::Picture> {
            auto source = usp::loadSource(path, &stop);
            if (!source) return std::nullopt;
            const QSize size = source->size();
            return picturefile::Picture{std::move(*source), size};
        },
        [this, slot](std::optional<picturefile::Picture> source) {
            const bool made = source && makeFrom(slot, source->image);
            if (made_) made_(slot, made);
        });
    return true;
}

bool UserStampCommands::makeFrom(int slot, const QImage& source) {
    Services& services = editor_.services();
    // The new stamp is made in memory first.
    const QImage stamp = usp::stampFrom(source);
    const QImage black = usp::blacksakusei(stamp);
    const QString folder = dataFolder(services);
    const QDir dir(folder);
    const QString listPath = dir.filePath(QStringLiteral("userstamp.dat"));
    // The list is rewritten from the file as it stands, so every line it holds
    // stays; slots it has lost since the start keep the paths read then.
    UserStampList list = UserStampList::read(listPath);
    for (int i = list.linesRead; i < kSlots; ++i) {
        list.stampFile[size_t(i)] = editor_.map().userstampfile[size_t(i)];
        list.blackFile[size_t(i)] = editor_.map().userblackfile[size_t(i)];
    }
    const auto k = size_t(slot);
    list.stampFile[k] = usp::storedPath(folder, usp::fileName(usp::Kind::Stamp, slot));
    list.blackFile[k] = usp::storedPath(folder, usp::fileName(usp::Kind::Black, slot));
    if (!list.representable()) return false;

    // The two pictures first and the list last, all three renamed into place only
    // once every one of them is written.
    StagedFiles files([&services](const QString& path, const QByteArray& bytes) {
        return services.writeFile(path, bytes);
    });
    if (!files.stage(dir.filePath(usp::fileName(usp::Kind::Stamp, slot)), usp::bmpBytes(stamp)) ||
        !files.stage(dir.filePath(usp::fileName(usp::Kind::Black, slot)), usp::bmpBytes(black)) ||
        !files.stage(listPath, list.serialize()) || !files.commit())
        return false;

    StampPictures& st = editor_.canvas().stamps();
    st.userpic[k] = stamp;
    st.userblack[k] = black;
    editor_.map().userstampfile[k] = list.stampFile[k];
    editor_.map().userblackfile[k] = list.blackFile[k];
    return true;
}
