/*
 * Compares two texts by decoding both from UTF-16 in step until a code point differs or one text
 * ends.
 */
#include "platform/text_order.h"

namespace morrowick {

namespace {
// The code point at i, moving i past it. A lone surrogate stands for itself.
char32_t nextCodePoint(QStringView s, qsizetype &i) {
    const char16_t c = s[i].unicode();
    ++i;
    if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode())) {
        const char16_t low = s[i].unicode();
        ++i;
        return QChar::surrogateToUcs4(c, low);
    }
    return c;
}
} // namespace

int compareCodePoints(QStringView a, QStringView b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t ca = nextCodePoint(a, i);
        const char32_t cb = nextCodePoint(b, j);
        // U+1F600 comes after U+FF5E here, although its first unit, 0xD83D, is the smaller one.
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // With all shared code points equal, the longer text sorts later: "ab" comes before "abc".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

int compareNormalizedTexts(const QString &a, const QString &b) {
    return compareCodePoints(a.normalized(QString::NormalizationForm_C), b.normalized(QString::NormalizationForm_C));
}

} // namespace morrowick
