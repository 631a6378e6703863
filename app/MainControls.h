// Every control of the main window, by the name its handlers use: the tool
// palette, the option panels, the buttons, the scroll bars, the stamp palette and
// the menus. The main window creates and places them; tests reach them through it.
#pragma once

#include "platform/ImageButton.h"
#include "platform/LabelButton.h"
#include "app/MainMenus.h"
#include "app/PicMain.h"
#include "app/StampSheetView.h"
#include "app/SurfaceView.h"

#include <QPushButton>
#include <QScrollBar>
#include <array>

struct MainControls {
    QWidget* client = nullptr;
    QWidget* pictool = nullptr;
    PicMain* picmain = nullptr;
    std::array<ImageButton*, 12> imgtool{};
    ImageButton* imgcolor = nullptr;
    ImageButton* imgundo = nullptr;
    ImageButton* imgmoji = nullptr;
    ImageButton* imgcopy = nullptr;
    Surface futosaPanel{72, 72}; // thickness chooser ("futosa", thickness)
    Surface roadPanel{72, 72};   // road width chooser
    SurfaceView* picfutosa = nullptr;
    SurfaceView* picroadwidth = nullptr;
    LabelButton* lbljr = nullptr;
    LabelButton* lblsitetu = nullptr; // private railway ("sitetu", private railway)
    LabelButton* lblclear = nullptr;
    QPushButton* cmdinsatu = nullptr;   // print ("insatu")
    QPushButton* cmdsimau = nullptr;    // save ("simau", put away)
    QPushButton* cmdyobikomu = nullptr; // open ("yobikomu", call in)
    QPushButton* cmdhyoji = nullptr;    // full view ("hyoji", show)
    QPushButton* cmdend = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;

    // Stamp palette: the category panel and the stamp window.
    QWidget* picstampmain = nullptr;
    LabelButton* lbl0 = nullptr;
    std::array<LabelButton*, 11> lbl1{};
    QWidget* picstampdai = nullptr; // the stamp window ("dai", stand)
    LabelButton* lblkesu = nullptr; // its closing bar ("kesu", put away)
    std::array<StampSheetView*, 2> picstamp{};
    std::array<LabelButton*, 4> lblookisa{}; // scale labels ("ookisa", size)
    ImageButton* imgleft = nullptr;
    ImageButton* imgright = nullptr;

    // Palette pictures: the variant icon of each tool that has one, and the normal
    // icon it replaces.
    std::array<QIcon, 12> variantIcons, normalIcons;

    MainMenus menus;
    QMenu* lastPopup = nullptr; // the pop-up menu opened last
};
