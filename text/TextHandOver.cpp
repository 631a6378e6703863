#include "text/TextHandOver.h"

#include "text/VerticalText.h"

#include <exception>

QString TextHandOver::load() {
    QString text = host_.mojiretu();
    if (text.isEmpty()) return {};
    if (host_.tategaki() != 0) {
        text = VerticalText::horizontal(text);
        host_.setMojiretu(text);
        yokoEnabled_ = true;
        tateEnabled_ = false;
    } else {
        yokoEnabled_ = false;
        tateEnabled_ = true;
    }
    motomoji_ = text;
    motoiro_ = host_.penColor();
    motofont_ = host_.canvasFont();
    return text;
}

void TextHandOver::chooseYoko() {
    host_.setTategaki(0);
    yokoEnabled_ = false;
    tateEnabled_ = true;
}

void TextHandOver::chooseTate() {
    host_.setTategaki(-1);
    yokoEnabled_ = true;
    tateEnabled_ = false;
}

// The dialogs run guarded: a failure ends the command quietly and keeps what was
// already set.
void TextHandOver::chooseColor() {
    try {
        const QColor pen = QColor::fromRgb(host_.penColor() | 0xFF000000u);
        if (const auto c = host_.services().chooseColorFrom(pen)) host_.setPenColor(c->rgb() & 0xFFFFFF);
    } catch (const std::exception&) {
    }
}

void TextHandOver::chooseFont() {
    try {
        const auto f = host_.services().chooseFont(host_.canvasFont());
        if (!f) return;
        host_.setFontFace(f->face);
        host_.setFontSize(f->size);
        host_.setFontBold(f->bold);
        host_.setFontItalic(f->italic);
    } catch (const std::exception&) {
    }
}

void TextHandOver::decide(const QString& text) {
    host_.setMojiretu(host_.tategaki() == -1 ? VerticalText::vertical(text) : text);
    host_.chooseTextTool();
}

void TextHandOver::cancel() {
    host_.chooseTextTool();
    if (motomoji_.isEmpty()) return;
    host_.setMojiretu(host_.tategaki() == -1 ? VerticalText::vertical(motomoji_) : motomoji_);
    // The face goes back before the size, so a face change cannot disturb the
    // size, and the size comes back as it was, fractions included.
    host_.setPenColor(motoiro_);
    host_.setFontFace(motofont_.face);
    host_.setFontSize(motofont_.size);
    host_.setFontItalic(motofont_.italic);
    host_.setFontBold(motofont_.bold);
}
