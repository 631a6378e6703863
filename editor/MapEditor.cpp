#include "editor/MapEditor.h"

#include "canvas/StampPlacement.h"
#include "lines/LineKind.h"
#include "platform/vbmath.h"
#include "stamps/MaskedPaint.h"
#include "stamps/StampScale.h"
#include "stamps/StampSheet.h"
#include "stamps/UserStampList.h"

#include <QDir>
#include <algorithm>

namespace {
QImage sheetArt(const QString& name) {
    return QImage(QStringLiteral(":/stamps/%1.png").arg(name)).convertToFormat(QImage::Format_RGB32);
}
} // namespace

MapEditor::MapEditor(Services& services) : services_(services), canvas_(map_, lines_, services) {
    StampPictures& st = canvas_.stamps();
    for (size_t k = 0; k < 2; ++k) {
        st.picstamp[k] = sheetArt(QStringLiteral("stamp%1").arg(k));
        st.picstampm[k] = sheetArt(QStringLiteral("stampmask%1").arg(k));
    }
    // The big stamps belong to the map, not to their window: state 15 paints them
    // whether the window is shown, hidden or gone.
    st.bigstamp = sheetArt(QStringLiteral("bigstamp"));
    st.bigstampm = sheetArt(QStringLiteral("bigstampmask"));
    canvas_.setHost(this);
    services_.setClipboardListener(
        [this] { tell([](EditorListener& l) { l.clipboardChanged(); }); });
}

MapEditor::~MapEditor() {
    services_.setClipboardListener({});
    canvas_.setHost(nullptr);
}

void MapEditor::addListener(EditorListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void MapEditor::removeListener(EditorListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void MapEditor::refresh() {
    checkSaved();
    tell([](EditorListener& l) { l.canvasChanged(); });
}

void MapEditor::setHozonflag(int flag) {
    hozonflag_ = flag;
    savedMap_ = flag == -1 ? canvas_.picmain().image() : QImage();
}

void MapEditor::setMappath(const QString& path, bool overwritable) {
    mappath_ = path;
    overwritable_ = overwritable;
}

void MapEditor::mapChanged() { setHozonflag(0); }

// The saved picture shares its pixels with the canvas until the canvas draws, so the
// common case (nothing drawn) costs no comparison; a press that changed nothing
// keeps the map saved.
void MapEditor::checkSaved() {
    if (hozonflag_ != -1) return;
    const QImage& now = canvas_.picmain().image();
    if (now.cacheKey() == savedMap_.cacheKey() || now == savedMap_) return;
    mapChanged();
}

void MapEditor::resizeMap(int width, int height) {
    canvas_.picmain().resize(width, height);
    canvas_.picback().resize(width, height);
    mapChanged();
    canvasResized();
    refresh();
}

void MapEditor::overlaysChanged() {
    tell([](EditorListener& l) { l.overlaysChanged(); });
}

void MapEditor::canvasResized() {
    checkSaved();
    tell([](EditorListener& l) { l.canvasResized(); });
}

void MapEditor::toolStateChanged(ToolState state) {
    tell([state](EditorListener& l) { l.toolStateChanged(state); });
}

void MapEditor::showPopup(CanvasPopup popup) {
    tell([popup](EditorListener& l) { l.popupRequested(popup); });
}

void MapEditor::startValues() {
    map_ = MapState();
    lines_ = LineSettings();
    canvas_.reset();
    setHozonflag(0);
    setMappath(QString(), false);
    canvas_.picmain().fillColor = 0xFFFFFF;
    canvas_.undo().undoindex = 0;
    // The undo ring starts with the blank canvas.
    canvas_.undo().fillAtStart(canvas_.picmain().image());
    setToolState(ToolState::FreeLine);
}

bool MapEditor::readUserStamps() {
    const UserStampList list = UserStampList::read(
        QDir(services_.programFolder()).filePath(QStringLiteral("userstamp.dat")));
    map_.userstampfile = list.stampFile;
    map_.userblackfile = list.blackFile;
    if (list.complete()) return true;
    const QString cr(QChar(13));
    services_.messageBox(QStringLiteral("userstamp.datがあるかどうか確認してください。") + cr +
                             QStringLiteral("ファイル名が大文字ではないか") + cr +
                             QStringLiteral("確認してください。") + cr + cr +
                             QStringLiteral("ユーザースタンプが使用できません。"),
                         QStringLiteral("読み込みエラー"), Services::Buttons::Ok);
    return false;
}

bool MapEditor::mayExit() {
    if (hozonflag_ == -1) return true;
    return services_.messageBox(QStringLiteral("ぽてまちを終わりにしますか。"),
                                QStringLiteral("保存していません。"),
                                Services::Buttons::YesNo) == Services::Answer::Yes;
}

void MapEditor::paletteToolPressed() {
    canvas_.ov().Shape5.kind = OverlayShape::Circle;
    overlaysChanged();
}

void MapEditor::palettePointerMoved() {
    canvas_.ov().Shape5.visible = false;
    overlaysChanged();
}

void MapEditor::pointerOffCanvas() {
    Overlays& ov = canvas_.ov();
    if (!ov.Shape2.visible && !ov.Shape4.visible && !ov.Shape5.visible) return;
    ov.Shape2.visible = ov.Shape4.visible = ov.Shape5.visible = false;
    overlaysChanged();
}

void MapEditor::endStroke() {
    canvas_.endStroke();
}

bool MapEditor::chooseTool(int index, bool rightButton) {
    // The stroke of the tool left behind puts its pen back before the new tool sets it.
    canvas_.endStroke();
    Overlays& ov = canvas_.ov();
    ov.Shape2.visible = ov.Shape3.visible = ov.Shape4.visible = false;
    setToolState(paletteTool(index));
    mapChanged();
    Tool* tool = canvas_.currentTool();
    if (!tool) return true;
    canvas_.picmain().penWidth = tool->penWidth(lines_);
    const bool goOn = tool->choose(canvas_, rightButton);
    overlaysChanged();
    return goOn;
}

void MapEditor::yarinaosu() {
    canvas_.undo().restore(canvas_.picmain(), canvas_.picback(),
                           toolState() == ToolState::PastePlacement);
    canvas_.ov().Shape3.visible = false;
    mapChanged();
    canvasResized();
}

void MapEditor::clearAll() {
    canvas_.ov().Shape2.visible = false;
    canvas_.picmain().setPicture(QImage());
    canvas_.ov().Shape3.visible = false;
    setToolState(ToolState::FreeLine);
    mapChanged();
    refresh();
    overlaysChanged();
}

MapEditor::YarinaosuMenu MapEditor::yarinaosuMenu() const {
    const Tool* t = canvas_.currentTool();
    return {true, !t || t->penColourChangeable()};
}

int MapEditor::scaleMenuDisabledItem() const { return stampscale::indexOf(map_.bairitu); }

void MapEditor::chooseThickness(std::optional<int> cell) {
    // A press outside the grid keeps the thickness.
    if (cell) lines_.futosa = *cell;
    canvas_.picmain().penWidth = canvas_.thicknessPenWidth();
    // A thickness is a single line again; the pattern stays.
    lines_.nijyuflag = 0;
}

void MapEditor::chooseRoadWidth(std::optional<int> row) {
    if (row) lines_.roadwidth = *row;
}

MapEditor::LineKindMenu MapEditor::openLineKindMenu() {
    // Line kinds are drawn one pixel wide, so opening the menu starts from the
    // thinnest line whether or not a kind is then chosen.
    canvas_.picmain().penWidth = 1;
    lines_.futosa = 0;
    const Tool* t = canvas_.currentTool();
    return {currentLineKind(lines_.sentype, lines_.nijyuflag), !t || t->hasDoubleForm()};
}

void MapEditor::chooseLineKind(int kind) {
    if (kind < 0 || kind >= int(kLineKinds.size())) return;
    const LineKind& k = kLineKinds[size_t(kind)];
    canvas_.picmain().penStyle = k.penStyle;
    lines_.sentype = k.sentype;
    lines_.nijyuflag = k.twin ? -1 : 0;
}

void MapEditor::changeDoubleLineGap() {
    const QString answer =
        services_.inputBox(QStringLiteral("２重線の幅を入れてください。3から40の間です。"),
                           QStringLiteral("線の幅の変更"), QString::number(lines_.nijyuhaba));
    const double value = leadingNumber(answer);
    if (value >= 3 && value <= 40) {
        lines_.nijyuhaba = vbround(value);
        return;
    }
    services_.messageBox(QStringLiteral("数字は3から40の間です。"),
                         QStringLiteral("数字を変えてください。"), Services::Buttons::Ok);
}

void MapEditor::armCurve() { canvas_.curve().arm(); }

void MapEditor::setRiverFrame(bool framed) { lines_.kawawaku = framed ? -1 : 0; }

void MapEditor::setRailwayKind(int sitetuflag) { lines_.sitetuflag = sitetuflag; }

void MapEditor::changePenColour() {
    canvas_.ov().Shape3.visible = false;
    overlaysChanged();
    // A cancelled dialog keeps the pen colour.
    const auto colour = services_.chooseColor();
    if (!colour) return;
    canvas_.picmain().penColor = colour->rgb() & 0xFFFFFF;
}

void MapEditor::chooseStampScale(int index) {
    if (index < 0 || index >= int(stampscale::kScales.size())) return;
    setToolState(ToolState::Stamp);
    map_.bairitu = stampscale::kScales[size_t(index)];
    tell([index](EditorListener& l) { l.stampScaleChanged(index); });
}

void MapEditor::setStampScale(int index) {
    if (index < 0 || index >= int(stampscale::kScales.size())) return;
    map_.bairitu = stampscale::kScales[size_t(index)];
    tell([index](EditorListener& l) { l.stampScaleChanged(index); });
}

void MapEditor::rescaleLastStamp(int index) {
    if (index < 0 || index >= int(stampscale::kScales.size())) return;
    yarinaosu();
    map_.bairitu = stampscale::kScales[size_t(index)];
    Canvas& c = canvas_;
    StampPictures& st = c.stamps();
    const QRectF dst = stampSquare(QPointF(c.stroke().startx, c.stroke().starty), map_.bairitu);
    if (st.kaiten != 0) {
        maskedPaint(c.picmain(), st.rotation.Pickaiten3.image(), st.rotation.Pickaiten2.image(), dst,
                    QRectF(0, 0, 33, 33));
    } else if (toolState() == ToolState::Stamp) {
        const auto k = size_t(st.stampdaibango);
        maskedPaint(c.picmain(), st.picstampm[k], st.picstamp[k], dst,
                    QRectF(map_.stampleft, map_.stamptop, 32, 32));
    } else if (map_.userbango >= 0 && map_.userbango < 10) {
        const auto u = size_t(map_.userbango);
        maskedPaint(c.picmain(), st.userblack[u], st.userpic[u], dst, QRectF(0, 0, 32, 32));
    }
    tell([index](EditorListener& l) { l.stampScaleChanged(index); });
    refresh();
}

void MapEditor::setRotation(int kaiten) {
    canvas_.stamps().kaiten = kaiten;
    tell([kaiten](EditorListener& l) { l.rotationChanged(kaiten); });
}

void MapEditor::chooseStampCell(float x, float y) {
    if (const auto cell = stampsheet::cellAt(x, y)) {
        map_.stampleft = float(cell->x());
        map_.stamptop = float(cell->y());
    }
}

int MapEditor::switchStampSheet() {
    int& sheet = canvas_.stamps().stampdaibango;
    sheet = sheet != 0 ? 0 : 1;
    // The new sheet starts on its first cell.
    map_.stampleft = 0;
    map_.stamptop = 0;
    return sheet;
}
