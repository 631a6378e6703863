// The main window's menu bar: its top-level menus in order, the hidden pop-up
// menus, and every item by the name the handlers use.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

struct MainMenus {
    // Top level, left to right.
    QMenu* mnufile = nullptr;
    QMenu* mnuhensyu = nullptr;
    QMenu* mnudogu = nullptr;
    QAction* mnumoji = nullptr; // どうぐ: the soft keyboard ("moji", letters)
    // どうぐ: the photo window ("gazou", picture)
    QAction* mnugazou = nullptr;
    QMenu* mnuoption = nullptr;
    QMenu* mnustampop = nullptr;
    QMenu* mnubairitu = nullptr;
    QMenu* mnuyarinaosi2 = nullptr;
    QMenu* mnusenhenko = nullptr;

    // えらぶ: open, overwrite save, save as, print, full view, clipboard copy
    QAction* mnuyomikomu = nullptr;
    QAction* mnuuwagaki = nullptr;
    QAction* mnuhozon = nullptr;
    QAction* mnuinsatu = nullptr;
    QAction* mnuhyoji = nullptr;
    QAction* mnuclip = nullptr;
    QAction* mnuend = nullptr;
    // へんしゅう
    QAction* mnucut = nullptr;
    QAction* mnucopy = nullptr;
    QAction* mnudelete = nullptr;
    QAction* mnupaste = nullptr;
    // オプション
    QAction* mnumageru = nullptr;
    QMenu* mnukawa = nullptr;
    QAction* mnuwakuari = nullptr;
    QAction* mnuwakunasi = nullptr;
    QAction* mnuhabahenko = nullptr;
    QAction* mnuookisa = nullptr; // the map size dialog ("ookisa", size)
    // スタンプオプション
    QAction* mnuyuza = nullptr;
    QMenu* mnukaiten = nullptr;
    QAction* mnu90 = nullptr;
    QAction* mnu180 = nullptr;
    QAction* mnu270 = nullptr;
    QAction* mnukaitenmodosu = nullptr;
    QAction* mnustampchange = nullptr;
    QAction* mnudaistamp = nullptr; // the big stamps ("dai", big)
    // スタンプの倍率 (pop-up)
    QAction* mnuhanbun = nullptr;
    QAction* mnu1bai = nullptr;
    QAction* mnu2bai = nullptr;
    QAction* mnu3bai = nullptr;
    QAction* mnuyarinaosi = nullptr;
    // yarinaosu (pop-up)
    QAction* mnuyarinaosi3 = nullptr;
    QAction* mnucolor = nullptr;
    // せんをかえる
    QMenu* mnu1jyusen = nullptr;
    QMenu* mnu2jyusen = nullptr;
    QAction* mnutyokusen = nullptr;
    QAction* mnutensen = nullptr;
    QAction* mnusasen = nullptr;
    QAction* mnutyokusen2 = nullptr;
    QAction* mnutensen2 = nullptr;
    QAction* mnusasen2 = nullptr;

    void build(QMenuBar* bar);
};
