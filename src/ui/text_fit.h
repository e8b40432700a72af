#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace morrowick {

// A one-line text made to fit a width: the largest whole pixel size from the font's own down to
// minimumScale of it at which the text fits, and the text itself, cut with an ellipsis only when it
// does not fit even at the smallest size.
struct OneLineFit {
    int pixelSize = 0;
    QString text;
    friend bool operator==(const OneLineFit &, const OneLineFit &) = default;
};

[[nodiscard]] OneLineFit fitOneLine(const QString &text, const QFont &font, int width, double minimumScale);

// The lines a text wraps into at this width (at word boundaries, or anywhere in a word longer than
// the width); with maxLines above 0 the text stops after that many lines and the last one ends in an
// ellipsis when something was left out. Line breaks in the text are kept.
[[nodiscard]] QStringList wrapText(const QString &text, const QFont &font, int width, int maxLines);

// The font's size in pixels, whichever way it was given.
[[nodiscard]] int fontPixelSize(const QFont &font);

} // namespace morrowick
