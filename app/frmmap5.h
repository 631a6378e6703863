// The main window: the tool palette on the left, the canvas to its right, the
// two floating stamp panels and the menu bar. It owns the controls, places them
// with set_form, calls the commands of the map editor and follows its news.
#pragma once

#include "app/MainControls.h"
#include "editor/EditorListener.h"
#include "editor/MapEditor.h"
#include "files/MapFiles.h"
#include "files/frmhyojiHost.h"
#include "platform/WindowFit.h"

#include <QMainWindow>
#include <QPointer>

class LoadingIndicator;
class frmstamp;
class frmuser;
class ScreenFit;

class frmmap5 : public QMainWindow, private EditorListener {
    Q_OBJECT
public:
    explicit frmmap5(Services& services, QWidget* parent = nullptr);
    ~frmmap5() override;

    MapEditor& editor() { return editor_; }
    MainControls& controls() { return ui_; }
    // The stamp windows while they are loaded, null otherwise.
    frmuser* userStampWindow() const;
    frmstamp* bigStampWindow() const;
    MapFiles& files() { return files_; }
    // "よみこみちゅう…" while an opened picture is read.
    LoadingIndicator* loadingIndicator() const { return loading_; }
    frmhyojiHost& fullView() { return fullView_; }
    // At start: the maps earlier runs left unsaved are offered back, and overwrite
    // save follows a map put back.
    void offerRecovery();

    // Layout: set_form once at load; set_cont places a control at the palette's scale.
    void set_form();
    void set_cont(QWidget* cont, int width, int height, int left, int top);
    // Inner height of the window below the menu bar.
    int innerHeight() const;
    // The palette, the buttons on it and the stamp panels are laid out at this scale:
    // 1 where the window's inner height holds the palette's 530 pixels, else as much
    // as it does hold. The canvas is never scaled.
    DesignScale paletteScale() const { return scale_; }
    // Where the canvas's left edge stands with the horizontal bar at 0: right of the palette.
    int canvasHome() const;
    // The window's place and size on the screen.
    ScreenFit* screenFit() const { return fit_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // EditorListener.
    void canvasChanged() override;
    void overlaysChanged() override;
    void canvasResized() override;
    void toolStateChanged(ToolState state) override;
    void popupRequested(CanvasPopup popup) override;
    void stampScaleChanged(int index) override;
    void rotationChanged(int kaiten) override;
    void clipboardChanged() override;

    void Form_Load();
    void createControls();
    // Every control of the palette and the stamp panels at the palette's scale, the
    // canvas right of the palette.
    void placeControls();
    // The palette's scale for the window's inner height now, and its layout following it.
    DesignScale paletteScaleNow() const;
    void followWindowSize();
    void connectControls();
    void connectLineSettings();
    void connectStampPalette();
    void connectEditing();
    void connectStrokeEnds();
    void connectPointerOutlines();
    void connectFiles();
    // The scroll ranges for the canvas's and the window's size now.
    void applyScrollRanges();
    void connectClipboard();

    // Tool palette.
    void imgtool_MouseDown(int index, int button);
    void imgtool_MouseUp(int index, int button);
    void setPaletteBorders(ImageButton* current);
    void showVariantIcons();

    // Line settings.
    void picfutosa_MouseDown(int button, float x, float y);
    void picroadwidth_MouseDown(int button, float y);
    void mnusenhenko_Click();
    void lineKind_Click(int kind);
    void mnuwakuari_Click();
    void mnuwakunasi_Click();
    void lbljr_Click();
    void lblsitetu_Click();

    // Stamp palette.
    void lbl1_Click(int i);
    void imgleft_Click();
    void imgright_Click();
    void picstamp_MouseDown(int button, float x, float y);
    void mnustampchange_Click();
    void markScale(int i);
    void openKeyboard();

    // The stamp windows.
    void connectStampWindows();
    void mnuyuza_Click();
    void mnudaistamp_Click();
    // Selection clipboard and photos.
    void mnuhensyu_Click();
    // The items' enabling, kept current so their shortcuts act exactly when they may.
    void markFrameItems();
    void markPasteItem();
    void mnugazou_Click();

    // The option panels are drawn at their own size and shown at the palette's scale,
    // so their marks and hit tests never scale within them.
    static constexpr double kPanelK = 1.0;

    MapEditor editor_;
    MainControls ui_;
    QPointer<frmuser> userWindow_;
    QPointer<frmstamp> bigStampWindow_;
    MapFiles files_{editor_};
    frmhyojiHost fullView_{editor_, this};
    QSize rangedCanvas_{640, 480}; // the canvas size the scroll ranges were set for
    DesignScale scale_;
    ScreenFit* fit_ = nullptr;
    LoadingIndicator* loading_ = nullptr;
    bool ending_ = false;
};
