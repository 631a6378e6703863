#include "app/frmmap5.h"

#include "app/JapaneseFonts.h"
#include "lines/Choosers.h"
#include "stamps/UserStampList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>

frmmap5::frmmap5(Services& s, QWidget* parent)
    : QMainWindow(parent), services(s), canvas(map, lines, s) {
    installJapaneseFontSubstitutions();
    setWindowTitle(QStringLiteral("ぽてまちVer 2.81"));
    menus.build(menuBar());
    createControls();
    connectControls();
    connectLineSettings();
    connectStampPalette();
    connectEditing();
    canvas.setHost(this);
    Form_Load();
}

frmmap5::~frmmap5() { canvas.setHost(nullptr); }

int frmmap5::innerHeight() const { return height() - menuBar()->sizeHint().height(); }

double frmmap5::panelK() const {
    const int h = innerHeight();
    return h > 530 ? 1.0 : double(float(h) / 554.0f);
}

void frmmap5::Form_Load() {
    // 1. 800 x 600 outside, centred; the area under the menu bar is 554 pixels high
    // (the window frame takes the rest of the 800 x 600).
    resize(792, 554 + menuBar()->sizeHint().height());
    const QSize screen = services.screenSize();
    move((screen.width() - 800) / 2, (screen.height() - 600) / 2);
    // 2. Controls.
    set_form();
    // 3. The program folder is the working folder.
    if (!services.programFolder().isEmpty()) QDir::setCurrent(services.programFolder());
    // 4. Start values.
    map.toolstate = 0;
    map.bairitu = 1;
    lines.roadwidth = 4;
    hozonflag = 0;
    lines.sentype = 0;
    lines.nijyuflag = 0;
    lines.nijyuhaba = 4;
    canvas.roadmassugu = -1;
    canvas.kesigomusikaku = 0;
    canvas.kawamassugu = 0;
    lines.kawawaku = 0;
    canvas.pathcount = 0;
    canvas.motostate = 0;
    canvas.undo.undoindex = 0;
    canvas.curve = CurveState();
    mappath.clear();
    // 5. Nothing to overwrite yet.
    menus.mnuuwagaki->setEnabled(false);
    // 6. Marker of the thinnest line.
    choosers::markThickness(futosaPanel, 0, 1.0);
    picfutosa->update();
    // 7, 8.
    VScroll1->setVisible(true);
    canvas.picmain.fillColor = 0xFFFFFF;
    map.toolstate = 0;
    // 9. Menu states.
    menus.mnupaste->setEnabled(false);
    menus.mnucut->setEnabled(false);
    menus.mnudelete->setEnabled(false);
    menus.mnucopy->setEnabled(false);
    menus.mnubairitu->menuAction()->setVisible(false);
    menus.mnuyarinaosi2->menuAction()->setVisible(false);
    menus.mnutyokusen->setEnabled(false);
    menus.mnuwakunasi->setEnabled(false);
    // 10. Rotation and text.
    canvas.kaiten = 0;
    canvas.stampdaibango = 0;
    menus.mnu90->setEnabled(true);
    menus.mnu180->setEnabled(true);
    menus.mnu270->setEnabled(true);
    menus.mnukaitenmodosu->setEnabled(false);
    map.usermode = 0;
    map.tategaki = 0;
    // 11. The free line is the current tool.
    setPaletteBorders(imgtool[0]);
    // 12. The undo ring starts with the blank canvas.
    canvas.undo.fillAtStart(canvas.picmain.image());
    // 13. The user stamp list.
    readUserStamps();
}

void frmmap5::readUserStamps() {
    const UserStampList list =
        UserStampList::read(QDir(services.programFolder()).filePath(QStringLiteral("userstamp.dat")));
    map.userstampfile = list.stampFile;
    map.userblackfile = list.blackFile;
    if (list.complete()) return;
    const QString cr(QChar(13));
    services.messageBox(QStringLiteral("userstamp.datがあるかどうか確認してください。") + cr +
                            QStringLiteral("ファイル名が大文字ではないか") + cr +
                            QStringLiteral("確認してください。") + cr + cr +
                            QStringLiteral("ユーザースタンプが使用できません。"),
                        QStringLiteral("読み込みエラー"), Services::Buttons::Ok);
    menus.mnuyuza->setEnabled(false);
}

void frmmap5::closeEvent(QCloseEvent* e) {
    if (ending_ || hozonflag == -1) {
        ending_ = true;
        e->accept();
        QApplication::closeAllWindows();
        return;
    }
    const auto answer = services.messageBox(QStringLiteral("ぽてまちを終わりにしますか。"),
                                            QStringLiteral("保存していません。"),
                                            Services::Buttons::YesNo);
    if (answer != Services::Answer::Yes) {
        e->ignore();
        return;
    }
    ending_ = true;
    e->accept();
    // Every other window of the program closes with it, without further questions.
    QApplication::closeAllWindows();
}

void frmmap5::refresh() { picmain->update(); }

void frmmap5::overlaysChanged() {
    picmain->syncPointer();
    picmain->update();
}

void frmmap5::canvasResized() {
    picmain->syncSize();
    picmain->update();
}

