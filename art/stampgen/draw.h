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
