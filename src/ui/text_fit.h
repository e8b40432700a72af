#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace morrowick {

// A one-line text made to fit a width: the largest whole pixel size from the font's own down to
// minimumScale of it at which the text fits, and the text itself, cut with an ellipsis only when it
// does not fit even at the smallest size.
struct OneLineFit {
    int pixelSize = 0;
    QString text;
    friend bool operator==(const OneLineFit &, const OneLineFit &) = default;
};

// How the digits of a text are measured: as the font sets them, or each in a cell as wide as the
// widest digit (tabularWidth).
enum class Digits { proportional, tabular };

[[nodiscard]] OneLineFit fitOneLine(const QString &text, const QFont &font, int width, double minimumScale,
                                    Digits digits = Digits::proportional);

// The lines a text wraps into at this width (at word boundaries, or anywhere in a word longer than
// the width); with maxLines above 0 the text stops after that many lines and the last one ends in an
// ellipsis when something was left out. Line breaks in the text are kept. Japanese and Chinese, which
// break between any two characters, keep a word written in katakana whole and end a paragraph with
// at least two characters on its last line (keptTogether).
[[nodiscard]] QStringList wrapText(const QString &text, const QFont &font, int width, int maxLines);

// The text with word joiners (U+2060) where a line must not break in Japanese and Chinese: inside a
// run of katakana, and between the last two characters of a paragraph (before any closing marks).
[[nodiscard]] QString keptTogether(const QString &text);

// The largest whole pixel size, from the font's own down to minimumScale of it, at which no word of
// the text (nor a run that keptTogether joins) is wider than width, so that wrapping never has to cut
// a word; the smallest when even that is not enough.
[[nodiscard]] int wordsFitPixelSize(const QString &text, const QFont &font, int width, double minimumScale);

// Text whose digits change while it is read (a clock, a count): each digit is laid out in a cell as
// wide as the widest digit, so the text does not jitter as its digits change. Qt 6.4 cannot ask a
// font for its tabular figures, hence the cells.
[[nodiscard]] double tabularWidth(const QFont &font, const QString &text);
void drawTabular(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text);

// The font's size in pixels, whichever way it was given.
[[nodiscard]] int fontPixelSize(const QFont &font);

} // namespace morrowick
