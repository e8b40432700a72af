#pragma once

#include <QByteArrayView>
#include <QHashFunctions>

#include <array>
#include <string_view>

namespace morrowick {

// A piece count the player can ask for. The cut picks rows and columns that fit the picture, so the
// real number of pieces may differ a little; saved puzzles and seeds use the requested count.
struct PieceCountOption {
    int count = 0;
    const char *name = ""; // the English label, a key of the text tables (pass it to localized)

    friend bool operator==(const PieceCountOption &a, const PieceCountOption &b) {
        return a.count == b.count && std::string_view(a.name) == std::string_view(b.name);
    }

    // The eight options, smallest first.
    [[nodiscard]] static const std::array<PieceCountOption, 8> &all();
};

inline const std::array<PieceCountOption, 8> &PieceCountOption::all() {
    static constexpr std::array<PieceCountOption, 8> options{{
        {12, "Starter"},
        {24, "Easy"},
        {48, "Relaxed"},
        {96, "Classic"},
        {150, "Challenging"},
        {300, "Master"},
        {500, "Marathon"},
        {1000, "Epic"},
    }};
    return options;
}

[[nodiscard]] inline size_t qHash(const PieceCountOption &option, size_t seed = 0) noexcept {
    return qHashMulti(seed, option.count, QByteArrayView(option.name));
}

} // namespace morrowick
