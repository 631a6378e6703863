// The map size dialog ("ookisa", size): the map's height and width typed in two
// boxes, checked by the file commands on "きめる" or Enter; "やめる" closes it
// unchanged; "ちゅうい" warns about maps larger than the screen. Laid out in twips
// at the screen's resolution, as designed.
#pragma once

#include <QDialog>

class MapEditor;
class MapFiles;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QAction;

class frmookisa : public QDialog {
    Q_OBJECT
public:
    frmookisa(MapEditor& editor, MapFiles& files, QWidget* parent = nullptr);
    // Loads the dialog afresh and shows it modally through the services.
    static void showModal(MapEditor& editor, MapFiles& files, QWidget* parent);

    QLineEdit* Text1 = nullptr;      // height
    QLineEdit* Text2 = nullptr;      // width
    QPushButton* Command1 = nullptr; // きめる
    QPushButton* Command2 = nullptr; // やめる
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QMenuBar* menu = nullptr;
    QAction* mnukimeru = nullptr;
    QAction* mnucancel = nullptr;
    QAction* mnutyui = nullptr; // the warning ("tyui", take care)

    void Command1_Click();
    void mnutyui_Click();

private:
    void set_cont(QWidget* cont, int left, int top, int width, int height);
    MapEditor& editor_;
    MapFiles& files_;
    double dpi_;
    int menuHeight_ = 0;
};
