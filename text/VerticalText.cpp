/*
 * Splits text into grapheme clusters and joins them with CR, or reads the clusters back out of
 * that form.
 */
#include "text/VerticalText.h"

#include <QTextBoundaryFinder>

QStringList VerticalText::characters(const QString& text) {
    QStringList out;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    int start = 0;
    while (f.toNextBoundary() != -1) {
        const int end = int(f.position());
        if (end > start) out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

QString VerticalText::vertical(const QString& text) {
    return characters(text).join(QChar(13));
}

QString VerticalText::horizontal(const QString& verticalForm) {
    const QStringList chars = characters(verticalForm);
    QString out;
    // Stepping by two keeps clusters 0, 2, 4 and so on: for あ, CR, い it keeps あ and い and skips
    // the CR.
    for (int i = 0; i < chars.size(); i += 2)
        out += chars[i];
    return out;
}
