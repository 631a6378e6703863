// What the big-stamp window keeps between presses: which half of the atlas is in
// view and the cell framed by the last press, the pending choice. The atlas holds
// 12 columns by 5 rows of 64-pixel stamps with no gap; six columns show at a time.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class BigStampChooser {
public:
    static constexpr int kCell = 64;
    static constexpr int kColumns = 12;
    static constexpr int kRows = 5;
    static constexpr int kPageWidth = 6 * kCell;

    // The top-left of the cell strictly inside which atlas point (x, y) lies; a
    // point on a multiple of 64, or outside the atlas, chooses nothing.
    static std::optional<QPoint> cellAt(float x, float y);

    // A press at atlas point (x, y), whatever page is shown: frames its cell, or
    // keeps the framed cell when the point lies in none.
    void press(float x, float y);
    // The other page comes into view.
    void turnPage();

    int page() const { return page_; }
    // Where the atlas stands in its box: 0 on page 1, -384 on page 2.
    int atlasLeft() const { return -page_ * kPageWidth; }
    // The page button's caption names the page it turns to.
    QString pageCaption() const;
    // The framed cell, top-left in atlas pixels; (0, 0) until a press.
    QPoint pending() const { return pending_; }

private:
    int page_ = 0;
    QPoint pending_{0, 0};
};
