#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace morrowick {

// The one place that knows icon names. Views name their symbols by the game's symbol names
// ("star.fill", "heart.text.square.fill", "door.left.hand.open"); the registry draws each as a
// Material Icons glyph from the font embedded in the program.
//
// A symbol is drawn at a font size, the size of the text it stands in: its glyph box is somewhat
// larger than the size, as a symbol beside text of that size looks. The icon font has one weight;
// heavier weights thicken the outline.
namespace Symbols {

// The Material Icons ligature of a symbol name, or empty for a name the game does not use.
[[nodiscard]] QString ligature(const QString &name);
// Every symbol name the registry knows, in no particular order.
[[nodiscard]] QStringList names();

// The side of the square a symbol occupies at a font size, in the painter's units.
[[nodiscard]] qreal boxSide(qreal fontSize);

// Draws the symbol centred in rect. An unknown name draws nothing (and is logged once).
void draw(QPainter &painter, const QRectF &rect, const QString &name, qreal fontSize,
          QFont::Weight weight = QFont::Normal, const QColor &color = Qt::black);

// The symbol alone on a transparent square image of boxSide(fontSize) x devicePixelRatio pixels.
[[nodiscard]] QImage image(const QString &name, qreal fontSize, QFont::Weight weight, const QColor &color,
                           qreal devicePixelRatio = 1.0);

} // namespace Symbols

} // namespace morrowick
