// Numeric conventions shared by the drawing code: rounding to the nearest whole
// number with halves going to the even neighbour, and the leading-number value
// of a typed text.
#pragma once

#include <QString>
#include <cmath>

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int vbround(double v) { return static_cast<int>(std::nearbyint(v)); }

// The numeric value of a typed text: its leading number (after blanks), 0 when
// it has none. "40.5abc" gives 40.5, "abc" and "" give 0.
inline double leadingNumber(const QString& text) {
    const QString s = text.trimmed();
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    const int digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) ++i;
    }
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == u'.')) return 0.0;
    bool ok = false;
    const double v = s.left(i).toDouble(&ok);
    return ok ? v : 0.0;
}
