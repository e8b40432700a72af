// Texts the gallery shows from data: the colour and shape values as their capitalised forms, the way
// the filter menus list them ("landscape" is listed under "Landscape"). The lowercase values and the
// category, style and mood values are listed with the picture data.

#include <QtGlobal>

namespace morrowick {
namespace {

[[maybe_unused]] constexpr const char *kCapitalisedFacets[] = {
    QT_TRANSLATE_NOOP("Morrowick", "Blue"),     QT_TRANSLATE_NOOP("Morrowick", "Brown"),
    QT_TRANSLATE_NOOP("Morrowick", "Gold"),     QT_TRANSLATE_NOOP("Morrowick", "Green"),
    QT_TRANSLATE_NOOP("Morrowick", "Orange"),   QT_TRANSLATE_NOOP("Morrowick", "Pink"),
    QT_TRANSLATE_NOOP("Morrowick", "Purple"),   QT_TRANSLATE_NOOP("Morrowick", "Red"),
    QT_TRANSLATE_NOOP("Morrowick", "Teal"),     QT_TRANSLATE_NOOP("Morrowick", "White"),
    QT_TRANSLATE_NOOP("Morrowick", "Portrait"), QT_TRANSLATE_NOOP("Morrowick", "Square"),
};

} // namespace
} // namespace morrowick
