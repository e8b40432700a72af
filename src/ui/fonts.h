#pragma once

#include <QFont>
#include <QString>

namespace morrowick {

// The game's fonts, embedded in the program: a rounded interface font (Nunito, in nine weights) with
// the system's Noto CJK fonts behind it for Chinese, Japanese and Korean text, and the icon font that
// Symbols draws from.
namespace Fonts {

// Registers the embedded fonts and makes the interface font the application's default. Safe to call
// more than once; needs a QGuiApplication.
void load();

// The interface font at a pixel size and weight. The CJK fallback follows the default locale, so that
// shared Han characters take the shapes of the language shown.
[[nodiscard]] QFont font(qreal pixelSize, QFont::Weight weight = QFont::Normal);

// Family names as registered (empty while a font could not be loaded).
[[nodiscard]] QString interfaceFamily();
[[nodiscard]] QString iconFamily();

} // namespace Fonts

} // namespace morrowick
