// Variables shared between the windows: the stamp scale and the
// current small and big stamps, the text handed over by the keyboard and the user-stamp list.
#pragma once

#include <QString>
#include <array>

struct MapState {
    double bairitu = 1;    // stamp scale ("bairitu", magnification): 0.5, 1, 2 or 3
    float stampleft = 0;   // top-left of the chosen cell in the stamp sheet or big-stamp atlas
    float stamptop = 0;
    float bigleft = 0;     // top-left of the chosen cell in the big-stamp atlas
    float bigtop = 0;
    QString mojiretu;      // the text to print ("mojiretu", character string)
    int tategaki = 0;      // -1: vertical writing ("tategaki"); mojiretu is then c1 CR c2 CR ...
    int usermode = 0;      // user-stamp mode: -1 while the user-stamp window is open
    int userbango = 0;     // chosen user-stamp slot 0..9 ("userbango", user number)
    std::array<QString, 10> userstampfile; // picture of each user stamp
    std::array<QString, 10> userblackfile; // its mask
};
