// Drawing sources for the stamp generator. Every source is a function that
// paints one stamp into a square cell on a white background.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <functional>

using Draw = std::function<void(QPainter &, const QRectF &)>;

// Emoji artwork (Twemoji SVG, by code point sequence such as "1f3e0").
void setEmojiDir(const QString &dir);
bool emojiExists(const QString &code);
Draw emoji(const QString &code, double inset = 0);
// An emoji scaled so that its drawn part, not its whole canvas, fills the
// cell less the margin: for figures that sit small in their square.
Draw emojiFit(const QString &code, double margin = 0.03);
void drawFitted(QPainter &p, const QString &code, const QRectF &room);
// An emoji reduced to a one-colour silhouette, for sign pictograms.
void silhouette(QPainter &p, const QString &code, const QRectF &r, const QColor &c, bool mirror = false);

// Text in the IPA Gothic font, centred in r, pixel size px.
void glyph(QPainter &p, const QString &text, const QRectF &r, double px, const QColor &c, bool bold = false);
Draw glyphStamp(const QString &text, const QColor &c, double scale = 0.85);

// Our own drawings; each takes the name of the picture it draws.
Draw shop(QColor awning, QColor wall, const QString &emojiCode, const QString &signText = {});
Draw building(const QString &kind, const QString &signText = {}, const QString &emojiCode = {});
Draw mapSymbol(const QString &kind);
Draw roadSign(const QString &kind);
Draw arrow(const QString &kind);
Draw flower(const QString &kind);
Draw pattern(const QString &kind);
Draw scene(const QString &kind);
// People drawn whole, so a child's height and an adult's clothes show;
// the face is the person's emoji.
Draw person(const QString &kind);
// Small creatures the emoji set lacks.
Draw creature(const QString &kind);
