// The tool palette: choosing a tool sets the tool state and shows, hides and
// forces what that tool needs; the right button toggles the variants of the road,
// the river and the eraser.
#include "app/frmmap5.h"

#include "lines/Choosers.h"

void frmmap5::setPaletteBorders(ImageButton* current) {
    for (ImageButton* b : imgtool) b->setBorder(true);
    imgcopy->setBorder(true);
    imgmoji->setBorder(true);
    if (current) current->setBorder(false);
}

void frmmap5::imgtool_MouseDown(int index, int) {
    canvas.ov.Shape5.kind = OverlayShape::Circle;
    setPaletteBorders(imgtool[size_t(index)]);
    overlaysChanged();
}

void frmmap5::imgtool_MouseMove(int) {
    canvas.ov.Shape5.visible = false;
    overlaysChanged();
}

void frmmap5::imgtool_MouseUp(int index, int button) {
    const bool right = button == 2;
    Surface& pen = canvas.picmain;
    Overlays& ov = canvas.ov;
    // 1, 2.
    const double k = panelK();
    lbljr->hide();
    lblsitetu->hide();
    ov.Shape2.visible = ov.Shape3.visible = ov.Shape4.visible = false;
    menus.mnusenhenko->menuAction()->setVisible(false);
    // 3.
    map.toolstate = index;
    hozonflag = 0;
    // 4 - 6.
    if (index == 0 || index == 1 || index == 5 || index == 6)
        menus.mnusenhenko->menuAction()->setVisible(true);
    if (index == 7 || index == 8) {
        pen.penStyle = Surface::PenSolid;
        lines.sentype = 0;
    }
    if (index == 0 && lines.nijyuflag == -1) lines.nijyuflag = 0;
    // 7. Pen width.
    if (index == 4) {
        if (right) {
            if (canvas.kawamassugu != 0) {
                canvas.kawamassugu = 0;
                imgtool[4]->setPicture(imghozon4);
            } else {
                canvas.kawamassugu = -1;
                imghozon4 = imgtool[4]->picture();
                imgtool[4]->setPicture(imgkawaicon);
            }
        }
        pen.penWidth = lines.riverWidth();
    } else {
        pen.penWidth = lines.penWidth();
    }
    // 8. The stamp tool opens the category panel and marks the current scale.
    if (index == 11) {
        picstampmain->show();
        picstampmain->raise();
        for (LabelButton* l : lblookisa) l->setBackColor(0xFFFFFF);
        const double b = map.bairitu;
        const int marked = b == 0.5 ? 0 : b == 1 ? 1 : b == 2 ? 2 : b == 3 ? 3 : -1;
        if (marked >= 0) lblookisa[size_t(marked)]->setBackColor(0xFFFF00);
    }
    // 9. Eraser outline.
    if (index == 9) {
        if (right) {
            if (canvas.kesigomusikaku != 0) {
                canvas.kesigomusikaku = 0;
                ov.Shape5.kind = OverlayShape::Circle;
                imgtool[9]->setPicture(Imghozon9);
            } else {
                canvas.kesigomusikaku = -1;
                ov.Shape5.kind = OverlayShape::Square;
                Imghozon9 = imgtool[9]->picture();
                imgtool[9]->setPicture(imgkesigomuicon);
            }
        } else {
            ov.Shape5.kind = canvas.kesigomusikaku != 0 ? OverlayShape::Square : OverlayShape::Circle;
        }
    }
    overlaysChanged();
    // 10. The fill colour; a cancel ends the handler here.
    if (index == 10) {
        const auto colour = services.chooseColor();
        if (!colour) return;
        pen.fillColor = colour->rgb() & 0xFFFFFF;
    }
    // 11. The road-width chooser.
    if (index == 2) {
        picroadwidth->show();
        choosers::draw_roadwidth(roadPanel);
        choosers::markRoadWidth(roadPanel, lines.roadwidth, k);
        picroadwidth->update();
        if (right) {
            if (canvas.roadmassugu == -1) {
                imghozon2 = imgtool[2]->picture();
                imgtool[2]->setPicture(imgroadicon);
                canvas.roadmassugu = 0;
            } else {
                imgtool[2]->setPicture(imghozon2);
                canvas.roadmassugu = -1;
            }
        }
    } else {
        picroadwidth->hide();
    }
    // 12.
    if (index == 3) {
        lbljr->show();
        lblsitetu->show();
    }
}
