// Variables shared between the windows: the tool state, the stamp scale and the
// current stamp, the text handed over by the keyboard and the user-stamp list.
#pragma once

#include <QString>
#include <array>

struct MapState {
    int toolstate = 0;
    double bairitu = 1;
    float stampleft = 0;
    float stamptop = 0;
    QString mojiretu;
    int tategaki = 0;
    int usermode = 0;
    int userbango = 0;
    std::array<QString, 10> userstampfile;
    std::array<QString, 10> userblackfile;
};
