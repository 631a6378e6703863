/*
 * Maps presses on the 12 by 5 atlas to cells, keeps the framed one and flips between the two
 * pages.
 */
#include "stamps/BigStampChooser.h"

std::optional<QPoint> BigStampChooser::cellAt(float x, float y) {
    // Both bounds are strict, so x = 64 fits neither column 0 (not below 64) nor column 1 (not
    // above 64).
    for (int m = 0; m < kRows; ++m)
        for (int n = 0; n < kColumns; ++n)
            if (x > kCell * n && x < kCell * (n + 1) && y > kCell * m && y < kCell * (m + 1))
                return QPoint(kCell * n, kCell * m);
    return std::nullopt;
}

void BigStampChooser::press(float x, float y) {
    if (const auto cell = cellAt(x, y)) pending_ = *cell;
}

void BigStampChooser::turnPage() {
    page_ = page_ == 0 ? 1 : 0;
}

QString BigStampChooser::pageCaption() const {
    return page_ == 0 ? QStringLiteral("２ページへ") : QStringLiteral("１ページへ");
}
