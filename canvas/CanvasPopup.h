// The pop-up menus a non-left press on the canvas can open.
#pragma once

enum class CanvasPopup {
    None,
    Yarinaosu,  // "やりなおす" and the pen colour ("yarinaosu", do over)
    StampScale, // "スタンプの倍率"
    Edit,       // cut, copy, delete, paste
};
