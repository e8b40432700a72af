// Texts that reach the screen from data rather than from a literal in the code: the piece-count
// names, the series and category titles of the built-in pictures, the picture levels and the facet
// values (tags are search words and stay English). lupdate sees literal texts only, so they are
// listed here once; the code that shows them calls localized() with the value (and the
// disambiguation given here, if any).

#include <QtGlobal>

namespace morrowick {
namespace {

struct DataText {
    const char *text;
    const char *disambiguation;
};

[[maybe_unused]] constexpr DataText kDataTexts[] = {
    // PieceCountOption names. "Easy" and "Master" also name a level and a rank.
    {QT_TRANSLATE_NOOP("Morrowick", "Starter"), nullptr},
    QT_TRANSLATE_NOOP3("Morrowick", "Easy", "piece count"),
    {QT_TRANSLATE_NOOP("Morrowick", "Relaxed"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Classic"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Challenging"), nullptr},
    QT_TRANSLATE_NOOP3("Morrowick", "Master", "piece count"),
    {QT_TRANSLATE_NOOP("Morrowick", "Marathon"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Epic"), nullptr},

    // Series names of the built-in pictures (the title without its numeral).
    {QT_TRANSLATE_NOOP("Morrowick", "Realm"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Courtyard"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Misty Mountain"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Neon Night"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Snow Garden"), nullptr},

    // Category titles: the five series, feed pictures of no listed collection, own photos.
    {QT_TRANSLATE_NOOP("Morrowick", "Realms"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Courtyards"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Mountains"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Neon Nights"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Snow"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "More"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "My Photos"), nullptr},

    // PictureLevel. "Medium" is also a bot speed.
    QT_TRANSLATE_NOOP3("Morrowick", "Easy", "level"),
    QT_TRANSLATE_NOOP3("Morrowick", "Medium", "level"),
    {QT_TRANSLATE_NOOP("Morrowick", "Hard"), nullptr},

    // Orientations (also facet values).
    {QT_TRANSLATE_NOOP("Morrowick", "landscape"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "portrait"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "square"), nullptr},

    // Facet categories of the built-in pictures.
    {QT_TRANSLATE_NOOP("Morrowick", "Architecture"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "City"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Fantasy"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Garden"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Landscape"), nullptr},

    // Facet styles of the built-in pictures.
    {QT_TRANSLATE_NOOP("Morrowick", "Graphic"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Ink wash"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Neon"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Painterly"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Storybook"), nullptr},

    // Facet moods of the built-in pictures.
    {QT_TRANSLATE_NOOP("Morrowick", "Calm"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Cheerful"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Cozy"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Dreamy"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Lively"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "Mysterious"), nullptr},

    // Facet colours of the built-in pictures.
    {QT_TRANSLATE_NOOP("Morrowick", "blue"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "brown"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "gold"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "green"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "orange"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "pink"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "purple"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "red"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "teal"), nullptr},
    {QT_TRANSLATE_NOOP("Morrowick", "white"), nullptr},
};

} // namespace
} // namespace morrowick
