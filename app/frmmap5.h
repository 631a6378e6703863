// The main window: the tool palette on the left, the canvas to its right, the
// two floating stamp panels and the menu bar. It owns the controls, places them
// with set_form, and forwards their events to the drawing logic.
#pragma once

#include "app/ImageButton.h"
#include "app/LabelButton.h"
#include "app/MainMenus.h"
#include "app/PicMain.h"
#include "app/Services.h"
#include "app/StampSheetView.h"
#include "app/SurfaceView.h"
#include "canvas/Canvas.h"

#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <array>

class frmmap5 : public QMainWindow, public CanvasHost {
    Q_OBJECT
public:
    explicit frmmap5(Services& services, QWidget* parent = nullptr);
    ~frmmap5() override;

    // Layout.
    void set_form();
    void set_cont(QWidget* cont, int width, int height, int left, int top);
    // Inner height of the window below the menu bar, and the panel scale factor k.
    int innerHeight() const;
    double panelK() const;

    // Tool palette.
    void imgtool_MouseDown(int index, int button);
    void imgtool_MouseMove(int index);
    void imgtool_MouseUp(int index, int button);
    void setPaletteBorders(ImageButton* current);

    // Line settings: thickness and road width panels, line kind and option menus,
    // railway labels and the pen colour.
    void picfutosa_MouseDown(int button, float x, float y);
    void picroadwidth_MouseDown(int button, float y);
    void mnusenhenko_Click();
    void lineKind_Click(QAction* item);
    void mnuhabahenko_Click();
    void mnumageru_Click();
    void mnuwakuari_Click();
    void mnuwakunasi_Click();
    void lbljr_Click();
    void lblsitetu_Click();
    void changePenColour();

    // Undo, clear-all, pop-ups, stamp scale and rotation.
    void yarinaosu();
    void lblclear_Click();
    void prepareYarinaosuMenu();
    void prepareScaleMenu();
    void lblookisa_Click(int i);
    void markScale(int i);
    void rescaleLastStamp(int i);
    void setRotation(int kaiten);
    QMenu* lastPopup = nullptr;

    // Stamp palette: categories, paging, choosing a stamp and switching sheets.
    void bitmapnumber(float X, float Y);
    void lbl1_Click(int i);
    void lbl0_Click();
    void lblkesu_Click();
    void imgleft_Click();
    void imgright_Click();
    void picstamp_MouseDown(int k, int button, float x, float y);
    void picstamp_Click(int k);
    void mnustampchange_Click();

    // CanvasHost.
    void refresh() override;
    void overlaysChanged() override;
    void canvasResized() override;
    void showPopup(Popup popup) override;

    Services& services;
    MapState map;
    LineSettings lines;
    Canvas canvas;
    int hozonflag = 0;
    QString mappath;

    QWidget* client = nullptr;
    QWidget* pictool = nullptr;
    PicMain* picmain = nullptr;
    std::array<ImageButton*, 12> imgtool{};
    ImageButton* imgcolor = nullptr;
    ImageButton* imgundo = nullptr;
    ImageButton* imgmoji = nullptr;
    ImageButton* imgcopy = nullptr;
    Surface futosaPanel{72, 72};
    Surface roadPanel{72, 72};
    SurfaceView* picfutosa = nullptr;
    SurfaceView* picroadwidth = nullptr;
    LabelButton* lbljr = nullptr;
    LabelButton* lblsitetu = nullptr;
    LabelButton* lblclear = nullptr;
    QPushButton* cmdinsatu = nullptr;
    QPushButton* cmdsimau = nullptr;
    QPushButton* cmdyobikomu = nullptr;
    QPushButton* cmdhyoji = nullptr;
    QPushButton* cmdend = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;

    // Stamp palette.
    QWidget* picstampmain = nullptr;
    LabelButton* lbl0 = nullptr;
    std::array<LabelButton*, 11> lbl1{};
    QWidget* picstampdai = nullptr;
    LabelButton* lblkesu = nullptr;
    std::array<StampSheetView*, 2> picstamp{};
    std::array<LabelButton*, 4> lblookisa{};
    ImageButton* imgleft = nullptr;
    ImageButton* imgright = nullptr;

    // Palette pictures: the variant icons and the holders of the normal ones.
    QPixmap imgroadicon, imgkawaicon, imgkesigomuicon;
    QPixmap imghozon2, imghozon4, Imghozon9;

    MainMenus menus;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void createControls();
    void connectControls();
    void connectLineSettings();
    void connectStampPalette();
    void connectEditing();
    void readUserStamps();
    bool ending_ = false;
};
