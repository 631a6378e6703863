/*
 * Builds the main window's menu bar and keeps a pointer to each menu and item it creates.
 * Top-level menus are added in the order the bar shows them, each filled with items and separators
 * before the next. Nested menus such as the river, rotation and line menus are added to their
 * parent menu and filled the same way. Each run of build adds new menus to the bar and overwrites
 * the pointers, so it is called once per bar; until then every field is null.
 */
#include "app/MainMenus.h"

namespace {
// Adds a captioned action to the menu and returns it for the caller to keep; an empty key
// sequence, the default, leaves the action without a shortcut.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}
} // namespace

void MainMenus::build(QMenuBar* bar) {
    // The character after & in a caption is the menu's keyboard mnemonic, and the & itself is not
    // shown.
    mnufile = bar->addMenu(QStringLiteral("えらぶ(&F)"));
    mnuyomikomu = item(mnufile, QStringLiteral("ちずをよみこむ(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnufile->addSeparator();
    mnuuwagaki = item(mnufile, QStringLiteral("うわがきほぞんする(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnufile->addSeparator();
    mnuhozon = item(mnufile, QStringLiteral("ちずをほぞんする(&A)..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnufile->addSeparator();
    mnuinsatu = item(mnufile, QStringLiteral("いんさつする(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnufile->addSeparator();
    mnuhyoji = item(mnufile, QStringLiteral("地図を表示する(&H)"), QKeySequence(Qt::Key_F2));
    mnufile->addSeparator();
    mnuclip = item(mnufile, QStringLiteral("クリップボードにコピー(&C)"), QKeySequence(Qt::Key_F1));
    mnufile->addSeparator();
    mnuend = item(mnufile, QStringLiteral("おわり(&X)"), QKeySequence(Qt::CTRL | Qt::Key_F4));

    mnuhensyu = bar->addMenu(QStringLiteral("へんしゅう(&E)"));
    mnucut = item(mnuhensyu, QStringLiteral("きりとる(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mnucopy = item(mnuhensyu, QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnudelete = item(mnuhensyu, QStringLiteral("さくじょ(&T)"), QKeySequence(Qt::Key_Delete));
    mnuhensyu->addSeparator();
    mnupaste = item(mnuhensyu, QStringLiteral("はりつけ(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V));

    mnudogu = bar->addMenu(QStringLiteral("どうぐ(&D)"));
    mnumoji = item(mnudogu, QStringLiteral("もじをかく(&M)..."), QKeySequence(Qt::CTRL | Qt::Key_M));
    mnudogu->addSeparator();
    mnugazou = item(mnudogu, QStringLiteral("しゃしんを入れる(&P)..."), QKeySequence(Qt::Key_F5));

    mnuoption = bar->addMenu(QStringLiteral("オプション(&O)"));
    mnumageru = item(mnuoption, QStringLiteral("直線を曲線にする(&T)"), QKeySequence(Qt::CTRL | Qt::Key_T));
    // A nested menu with two items for the river frame; neither item has a shortcut, so they are
    // reached only through this menu.
    mnukawa = mnuoption->addMenu(QStringLiteral("川について(&R)"));
    mnuwakuari = item(mnukawa, QStringLiteral("灰色の枠をつける"));
    mnuwakunasi = item(mnukawa, QStringLiteral("灰色の枠をつけない"));
    mnuookisa = item(mnuoption, QStringLiteral("地図の大きさを変える(&W)..."), QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuhabahenko = item(mnuoption, QStringLiteral("２重線の幅を変える(&H)"), QKeySequence(Qt::CTRL | Qt::Key_H));

    mnustampop = bar->addMenu(QStringLiteral("スタンプオプション(&S)"));
    mnuyuza = item(mnustampop, QStringLiteral("ユーザースタンプ(&U)..."), QKeySequence(Qt::CTRL | Qt::Key_U));
    mnustampop->addSeparator();
    // The rotation choices sit in their own nested menu, with Shift+F1 to Shift+F3 for the three
    // angles and Shift+F4 to undo the rotation.
    mnukaiten = mnustampop->addMenu(QStringLiteral("回転(&T)"));
    mnu90 = item(mnukaiten, QStringLiteral("９０度"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    mnu180 = item(mnukaiten, QStringLiteral("１８０度"), QKeySequence(Qt::SHIFT | Qt::Key_F2));
    mnu270 = item(mnukaiten, QStringLiteral("２７０度"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
    mnukaiten->addSeparator();
    mnukaitenmodosu = item(mnukaiten, QStringLiteral("もとにもどす"), QKeySequence(Qt::SHIFT | Qt::Key_F4));
    mnustampop->addSeparator();
    mnustampchange = item(mnustampop, QStringLiteral("スタンプを変える(&C)"), QKeySequence(Qt::Key_F3));
    mnustampop->addSeparator();
    mnudaistamp = item(mnustampop, QStringLiteral("大きなスタンプを出す(&G)..."), QKeySequence(Qt::CTRL | Qt::Key_G));

    // No mnemonic is given here, and none of the scale items has a shortcut.
    mnubairitu = bar->addMenu(QStringLiteral("スタンプの倍率"));
    mnuhanbun = item(mnubairitu, QStringLiteral("1/2"));
    mnu1bai = item(mnubairitu, QStringLiteral("１倍"));
    mnu2bai = item(mnubairitu, QStringLiteral("２倍"));
    mnu3bai = item(mnubairitu, QStringLiteral("３倍"));
    mnuyarinaosi = item(mnubairitu, QStringLiteral("やりなおす"));

    // Its caption is plain romaji with no mnemonic; it holds the redo item and the colour change.
    mnuyarinaosi2 = bar->addMenu(QStringLiteral("yarinaosu"));
    mnuyarinaosi3 = item(mnuyarinaosi2, QStringLiteral("やりなおす"));
    mnuyarinaosi2->addSeparator();
    mnucolor = item(mnuyarinaosi2, QStringLiteral("色をかえる"));

    mnusenhenko = bar->addMenu(QStringLiteral("せんをかえる(&J)"));
    // The single-line and double-line kinds are two nested menus with matching items; the letters
    // A, B and C can repeat because a mnemonic applies only within its own menu.
    mnu1jyusen = mnusenhenko->addMenu(QStringLiteral("１本のせん(&O)"));
    mnutyokusen = item(mnu1jyusen, QStringLiteral("ふつうのせん(&A)"));
    mnu1jyusen->addSeparator();
    mnutensen = item(mnu1jyusen, QStringLiteral("てんせん(&B)"));
    mnu1jyusen->addSeparator();
    mnusasen = item(mnu1jyusen, QStringLiteral("させん(&C)"));
    mnusenhenko->addSeparator();
    mnu2jyusen = mnusenhenko->addMenu(QStringLiteral("２じゅうのせん(&M)"));
    mnutyokusen2 = item(mnu2jyusen, QStringLiteral("ふつうのせん(&A)"));
    mnu2jyusen->addSeparator();
    mnutensen2 = item(mnu2jyusen, QStringLiteral("てんせん(&B)"));
    mnu2jyusen->addSeparator();
    mnusasen2 = item(mnu2jyusen, QStringLiteral("させん(&C)"));
}
