#pragma once

#include <QColor>

namespace morrowick {

// The colours of a medal or ribbon: a top-to-bottom gradient and the rim (a ribbon's outline).
struct MedalPalette {
    QColor top;
    QColor bottom;
    QColor ring;

    bool operator==(const MedalPalette &) const = default;

    [[nodiscard]] static const MedalPalette &bronze();
    [[nodiscard]] static const MedalPalette &silver();
    [[nodiscard]] static const MedalPalette &gold();
    [[nodiscard]] static const MedalPalette &ruby();
    [[nodiscard]] static const MedalPalette &amber();
    // Every little award.
    [[nodiscard]] static const MedalPalette &teal();

    // Bronze for ranks 0-2, silver 3-5, gold 6-7, ruby 8; amber for 9 and anything outside 0-8.
    [[nodiscard]] static const MedalPalette &forRank(int rank);
};

} // namespace morrowick
