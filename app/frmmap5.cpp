#include "app/frmmap5.h"

#include "app/JapaneseFonts.h"
#include "editor/EditCommands.h"
#include "editor/StampCommands.h"
#include "editor/ToolChoice.h"
#include "editor/UserStampCommands.h"
#include "lines/Choosers.h"
#include "platform/ScreenFit.h"
#include "stamps/frmstamp.h"
#include "stamps/frmuser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>

frmmap5::frmmap5(Services& s, QWidget* parent) : QMainWindow(parent), editor_(s) {
    installJapaneseFontSubstitutions();
    setWindowTitle(QStringLiteral("ぽてまちVer " POTEMACHI_VERSION));
    ui_.menus.build(menuBar());
    createControls();
    connectControls();
    connectLineSettings();
    connectStampPalette();
    connectEditing();
    connectStampWindows();
    connectStrokeEnds();
    connectPointerOutlines();
    connectFiles();
    connectClipboard();
    editor_.addListener(this);
    Form_Load();
    markPasteItem();
}

frmmap5::~frmmap5() {
    // The stamp windows listen to the editor, which goes before they would.
    delete userWindow_.data();
    delete bigStampWindow_.data();
    editor_.removeListener(this);
}

int frmmap5::innerHeight() const { return height() - menuBar()->sizeHint().height(); }

DesignScale frmmap5::paletteScaleNow() const {
    // The palette's designed size below the menu bar.
    const QSize palette(78, 530);
    return DesignScale{windowfit::scaleToFit(palette, QSize(palette.width(), innerHeight()))};
}

void frmmap5::followWindowSize() {
    const DesignScale s = paletteScaleNow();
    if (s == scale_) return;
    scale_ = s;
    placeControls();
}

void frmmap5::Form_Load() {
    // About 800 x 600 outside, centred: the area under the menu bar is 792 x 554
    // (the window frame takes the rest), or the largest that fits on the screen.
    Services& services = editor_.services();
    fit_ =
        new ScreenFit(this, QSize(792, 554 + menuBar()->sizeHint().height()),
                      windowfit::Placement::Centred, [&services] { return services.screenArea(); });
    scale_ = paletteScaleNow();
    set_form();
    // A window smaller than designed needs the ranges that reach the canvas's far edges.
    if (width() < 792 || innerHeight() < 554) applyScrollRanges();
    // The program folder is the working folder.
    if (!services.programFolder().isEmpty()) QDir::setCurrent(services.programFolder());
    editor_.startValues();

    MainMenus& m = ui_.menus;
    // Nothing to overwrite yet, nothing to cut or paste, no pop-up in the menu bar.
    m.mnuuwagaki->setEnabled(false);
    m.mnupaste->setEnabled(false);
    m.mnucut->setEnabled(false);
    m.mnudelete->setEnabled(false);
    m.mnucopy->setEnabled(false);
    m.mnubairitu->menuAction()->setVisible(false);
    m.mnuyarinaosi2->menuAction()->setVisible(false);
    m.mnutyokusen->setEnabled(false);
    m.mnuwakunasi->setEnabled(false);
    rotationChanged(0);
    // The thinnest line is marked; the free line is the current tool.
    choosers::markThickness(ui_.futosaPanel, 0, kPanelK);
    ui_.picfutosa->update();
    ui_.VScroll1->setVisible(true);
    setPaletteBorders(ui_.imgtool[0]);
    if (!UserStampCommands(editor_).readList()) m.mnuyuza->setEnabled(false);
}

void frmmap5::closeEvent(QCloseEvent* e) {
    if (!ending_ && !editor_.saved().mayExit()) {
        e->ignore();
        return;
    }
    ending_ = true;
    // A clean end: the map's recovery copy is not wanted any more.
    editor_.recovery().endCleanly();
    e->accept();
    // Every other window of the program closes with it, without further questions.
    QApplication::closeAllWindows();
}

// A stroke ends before any menu item runs: a menu opened from the keyboard, or an
// item's shortcut pressed while the left button is still down on the canvas.
void frmmap5::connectStrokeEnds() {
    for (QAction* a : menuBar()->findChildren<QAction*>())
        a->installEventFilter(this);
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        connect(m, &QMenu::aboutToShow, this, [this] { ToolChoice(editor_).endStroke(); });
}

// Moves over the palette panel and the bare window background reach these two.
// The panels and buttons on the palette pass the moves they ignore on to it; the
// image buttons follow moves themselves.
void frmmap5::connectPointerOutlines() {
    for (QWidget* w : {ui_.pictool, ui_.client}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QWidget* w : ui_.pictool->findChildren<QWidget*>())
        if (!qobject_cast<ImageButton*>(w)) w->setMouseTracking(true);
}

// The window losing the pointer (another window comes forward, or a modal dialog
// blocks this one) takes the release away from the canvas.
bool frmmap5::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::WindowBlocked)
        ToolChoice(editor_).endStroke();
    return QMainWindow::event(e);
}

bool frmmap5::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        ToolChoice(editor_).endStroke();
    } else if (e->type() == QEvent::MouseMove) {
        // The palette with whatever lies on it that follows no moves itself; of the
        // background only the bare part, not the stamp panels floating on it.
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (watched == ui_.pictool || (watched == ui_.client && !ui_.client->childAt(at)))
            ToolChoice(editor_).pointerOffCanvas();
    }
    return QMainWindow::eventFilter(watched, e);
}

void frmmap5::canvasChanged() {
    ui_.picmain->showChanges();
}

void frmmap5::overlaysChanged() {
    markFrameItems();
    ui_.picmain->syncPointer();
    ui_.picmain->showChanges();
}

void frmmap5::canvasResized() {
    if (editor_.mapSize() != rangedCanvas_) applyScrollRanges();
    markFrameItems();
    ui_.picmain->syncSize();
    ui_.picmain->showAll();
}

// The palette marks the current tool: the twelve tools, あ for the text and the
// selection image for selecting and pasting; the stamp windows' states mark none.
void frmmap5::toolStateChanged(ToolState state) {
    if (isPaletteTool(state))
        setPaletteBorders(ui_.imgtool[size_t(paletteIndex(state))]);
    else if (state == ToolState::Text)
        setPaletteBorders(ui_.imgmoji);
    else if (state == ToolState::Selection || state == ToolState::PastePlacement)
        setPaletteBorders(ui_.imgcopy);
    else if (state == ToolState::BigStamp || state == ToolState::UserStamp)
        setPaletteBorders(nullptr);
}

void frmmap5::popupRequested(CanvasPopup popup) {
    MainMenus& m = ui_.menus;
    QMenu* menu = nullptr;
    switch (popup) {
    case CanvasPopup::Yarinaosu: {
        const auto items = EditCommands(editor_).yarinaosuMenu();
        m.mnuyarinaosi3->setEnabled(items.undo);
        m.mnucolor->setEnabled(items.colour);
        menu = m.mnuyarinaosi2;
        break;
    }
    case CanvasPopup::StampScale: {
        const std::array<QAction*, 4> items{m.mnuhanbun, m.mnu1bai, m.mnu2bai, m.mnu3bai};
        const int current = StampCommands(editor_).scaleMenuDisabledItem();
        for (int i = 0; i < 4; ++i) items[size_t(i)]->setEnabled(i != current);
        menu = m.mnubairitu;
        break;
    }
    case CanvasPopup::Edit:
        mnuhensyu_Click();
        menu = m.mnuhensyu;
        break;
    case CanvasPopup::None:
        break;
    }
    ui_.lastPopup = menu;
    // At the press that asked for it: a finger's long press moves no mouse pointer.
    if (menu) menu->popup(ui_.picmain->pressedAt());
}

void frmmap5::stampScaleChanged(int index) { markScale(index); }

void frmmap5::rotationChanged(int kaiten) {
    const MainMenus& m = ui_.menus;
    const std::array<QAction*, 4> items{m.mnukaitenmodosu, m.mnu90, m.mnu180, m.mnu270};
    for (int k = 0; k < 4; ++k) items[size_t(k)]->setEnabled(k != kaiten);
}
