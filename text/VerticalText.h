// The vertical form of a text handed to the map: its characters one per row,
// joined by carriage returns (character 13), "あいう" becoming "あ\rい\rう". A
// character is what the reader sees as one: a surrogate pair or a letter with
// its combining marks stays whole.
#pragma once

#include <QString>
#include <QStringList>

namespace VerticalText {

// The characters of a text as the reader sees them.
QStringList characters(const QString& text);
// The characters joined by CR; one character alone, empty for empty.
QString vertical(const QString& text);
// Back to the horizontal text: every other character of the vertical form, from
// the first, which drops the separators.
QString horizontal(const QString& verticalForm);

} // namespace VerticalText
