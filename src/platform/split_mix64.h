#pragma once

#include <QString>

#include <cstdint>
#include <string_view>
#include <utility>

namespace morrowick {

// The one seeded generator. Everything that must come out the same twice (the cut, the first tray and
// table, the wood grain, the confetti) draws from it, so every draw below is part of what a puzzle is.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t seed) : m_state(seed) {}

    [[nodiscard]] std::uint64_t state() const { return m_state; }

    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in 0 ... n - 1 without modulo bias (multiply, then reject the short low words). n >= 1.
    std::uint64_t nextBelow(std::uint64_t n);

    bool nextBool() { return ((next() >> 17) & 1U) == 0; }

    // Uniform in the closed range [lower, upper]; both ends can come out exactly.
    double nextDouble(double lower, double upper);

    // Forward Fisher-Yates: exactly size - 1 bounded draws for two or more elements, none otherwise.
    template <typename List>
    void shuffle(List &list) {
        const auto n = static_cast<std::uint64_t>(list.size());
        if (n < 2) return;
        for (std::uint64_t i = 0; i + 1 < n; ++i) {
            const std::uint64_t k = nextBelow(n - i);
            if (k != 0) {
                using std::swap;
                swap(list[static_cast<decltype(list.size())>(i)], list[static_cast<decltype(list.size())>(i + k)]);
            }
        }
    }

    friend bool operator==(const SplitMix64 &, const SplitMix64 &) = default;

private:
    std::uint64_t m_state;
};

// 64-bit FNV-1a over UTF-8 bytes.
[[nodiscard]] std::uint64_t fnv1a64(std::string_view utf8);
[[nodiscard]] std::uint64_t fnv1a64(const QString &text);

// The fixed seeds and seed masks of the game's generators.
namespace Seeds {
inline constexpr std::uint64_t newTrayMask = 0xA5A5;    // puzzle seed XOR this: first tray order
inline constexpr std::uint64_t newTableMask = 0x7AB1E;  // puzzle seed XOR this: first table layout
inline constexpr std::uint64_t bringAllToBoard = 7;
inline constexpr std::uint64_t woodTexture = 42;
inline constexpr std::uint64_t confetti = 99;
inline constexpr std::uint64_t placeholderCut = 0;
} // namespace Seeds

} // namespace morrowick
