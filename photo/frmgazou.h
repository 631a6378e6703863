// The photo window "小さくなあれ" (become small): opens a JPEG, shrinks it in
// steps of 10 % or to a typed percentage, takes the whole photo or a framed part
// and hands it to the map's paste placement on "OK". Shown modally from the main
// window; its state and commands are the PhotoEditor's, it owns only the controls.
#pragma once

#include "photo/PhotoEditor.h"
#include "platform/WindowFit.h"

#include <QDialog>
#include <array>

class QAction;
class QButtonGroup;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class frmgazouArea;
class LoadingIndicator;
class MapEditor;

class frmgazou : public QDialog {
    Q_OBJECT
public:
    explicit frmgazou(MapEditor& map, QWidget* parent = nullptr);
    ~frmgazou() override;

    // Loads the window afresh and shows it modally through the services.
    static void showModal(MapEditor& map, QWidget* parent);

    PhotoEditor& photo() { return photo_; }
    // The tool panels' scale: 1 unless the window is too low for them.
    DesignScale toolScale() const { return tools_; }
    // The reduction buttons op1 as one exclusive group (ids 0..9).
    QButtonGroup* op1Group() const { return op1Group_; }

    // Controls, named as the window's layout names them.
    QMenuBar* menubar = nullptr;
    QMenu* mnufile = nullptr;
    QAction* mnuopen = nullptr;
    QAction* mnuend = nullptr;
    QMenu* mnuhani = nullptr;     // コピーのはんい ("hani", range)
    QAction* mnuzentai = nullptr; // the whole photo ("zentai", whole)
    QAction* mnububun = nullptr;  // a part ("bubun", part)
    QMenu* mnusmall = nullptr;    // 小さくする
    std::array<QAction*, PhotoEditor::kReductions> mnus{};
    QWidget* client = nullptr;
    frmgazouArea* picmain = nullptr;
    QWidget* pictool1 = nullptr;
    QPushButton* cmdopen = nullptr;
    QPushButton* cmdend = nullptr;
    std::array<QRadioButton*, 2> ophani{};
    QWidget* pictool2 = nullptr;
    std::array<QPushButton*, PhotoEditor::kReductions> op1{};
    QLineEdit* txtsize = nullptr;
    QPushButton* cmdkettei = nullptr; // かえる ("kettei", decide)
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    LoadingIndicator* loading() const { return loading_; }

    void set_form();
    void set_cont(QWidget* cont, int width, int height, int left, int top);

    // The handlers, as the controls and menu items call them.
    void cmdopen_Click();
    void cmdend_Click();
    void cmdkettei_Click();
    void op1_Click(int index);
    void mnus_Click(int index);
    void ophani_Click(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void createControls();
    void connectControls();
    // Every control from the photo editor's state.
    void showState();
    void placeTools();

    PhotoEditor photo_;
    QButtonGroup* op1Group_ = nullptr;
    DesignScale tools_;
    LoadingIndicator* loading_ = nullptr;
};
