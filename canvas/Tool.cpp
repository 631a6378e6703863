#include "canvas/Tool.h"

#include "canvas/Canvas.h"

void Tool::abort(Canvas& c) {
    c.restorePen();
    c.ov().Line1.visible = false;
    c.ov().Shape6.visible = false;
}
