/*
 * Draws bounded integers and doubles from the generator and hashes text as UTF-8 bytes. nextDouble
 * draws through nextBelow, which may redraw, so the number of steps the state advances depends on
 * the values that come out.
 */
#include "platform/split_mix64.h"

#include <QByteArray>

namespace morrowick {

namespace {
__extension__ using UInt128 = unsigned __int128;
}

std::uint64_t SplitMix64::nextBelow(std::uint64_t n) {
    UInt128 product = UInt128(next()) * n;
    auto low = static_cast<std::uint64_t>(product);
    if (low < n) {
        // Unsigned wrap-around makes 0 - n equal 2^64 - n. For n = 3 the threshold is 1, so only a
        // low word of 0 is redrawn.
        const std::uint64_t threshold = (0 - n) % n; // (2^64 - n) mod n
        while (low < threshold) {
            product = UInt128(next()) * n;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::uint64_t>(product >> 64);
}

double SplitMix64::nextDouble(double lower, double upper) {
    constexpr std::uint64_t top = std::uint64_t(1) << 53;
    const std::uint64_t k = nextBelow(top + 1);
    // Returned directly, so that rounding in the steps below cannot miss the upper end.
    if (k == top) return upper;
    // Each step rounded on its own, in this order (the build forbids contraction into FMA).
    const double unit = static_cast<double>(k) * 0x1p-53;
    const double width = upper - lower;
    const double scaled = width * unit;
    return scaled + lower;
}

std::uint64_t fnv1a64(std::string_view utf8) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char byte : utf8) {
        // Where char is signed, a byte from 0x80 up would otherwise sign-extend and change the
        // high bits of the hash too.
        h ^= static_cast<unsigned char>(byte);
        h *= 0x100000001B3ULL;
    }
    return h;
}

std::uint64_t fnv1a64(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    return fnv1a64(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace morrowick
