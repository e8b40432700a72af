#pragma once

#include <QString>
#include <QStringView>

namespace morrowick {

// Orders texts by Unicode code point. QString's own comparison orders UTF-16 code units, which puts
// characters above U+FFFF before U+E000..U+FFFF; this one does not.
[[nodiscard]] int compareCodePoints(QStringView a, QStringView b);
// The same order after canonical (NFC) normalisation, so that a text composed another way sorts as
// the same text.
[[nodiscard]] int compareNormalizedTexts(const QString &a, const QString &b);
[[nodiscard]] inline bool codePointLess(QStringView a, QStringView b) { return compareCodePoints(a, b) < 0; }

} // namespace morrowick
