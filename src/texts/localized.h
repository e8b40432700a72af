#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

namespace morrowick {

// The English interface text, translated into the language chosen inside the game. The English
// texts are the keys of the text tables; a text with no translation comes back as it is.
// lupdate finds literal texts given to localized(), localizedFormat() and localizedCount(); a text
// held in data (a name in a table, a facet value) is listed once with QT_TRANSLATE_NOOP("Morrowick",
// ...). A text with two roles carries a literal disambiguation: localized("Easy", "level"). See
// docs/engineering.md, "Interface texts".
[[nodiscard]] QString localized(const char *text, const char *disambiguation = nullptr);
[[nodiscard]] QString localized(const QString &text, const char *disambiguation = nullptr);

// The same for a text with placeholders: "%1" to "%9" are the arguments by their place, so that a
// translation may put them in its own order; "%%" is a percent sign. lupdate does not see the
// disambiguation here; a table entry without one serves.
[[nodiscard]] QString localizedFormat(const char *text, const QVariantList &args,
                                      const char *disambiguation = nullptr);

// The same for a text that counts something: count picks the singular or plural form the chosen
// language has for it (Qt's numerus forms; "0 point" in French, one form in Japanese), "%n" in it is
// the count and "%1" ... the arguments. The English text stays as it is, so a call keeps its own
// "1 picture"-style text where English has one. lupdate sees the count as a numerus argument.
[[nodiscard]] QString localizedCount(const char *text, const char *disambiguation, qint64 count,
                                     const QVariantList &args = {});

// Fills "%1" to "%9" from args by their place and "%n" with count when there is one; "%%" is a
// percent sign. A missing value leaves its placeholder empty; extra ones are ignored.
[[nodiscard]] QString fillPlaceholders(const QString &format, const QVariantList &args,
                                       std::optional<qint64> count = std::nullopt);

// The context of every text built in code; tr() in a widget uses its class instead.
inline constexpr char kTextContext[] = "Morrowick";

} // namespace morrowick
