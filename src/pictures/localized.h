#pragma once

#include <QString>
#include <QVariantList>

namespace morrowick {

// The English interface text, translated into the language chosen inside the game. The English
// texts are the keys of the text tables; a text with no translation comes back as it is.
[[nodiscard]] QString localized(const char *text, const char *disambiguation = nullptr);

// The same for a text with placeholders ("%@" a text, "%lld" or "%d" an integer), filled in order
// after translation.
[[nodiscard]] QString localizedFormat(const char *text, const QVariantList &args,
                                      const char *disambiguation = nullptr);

// Fills "%@", "%lld", "%ld" and "%d" in order; "%%" is a percent sign. Missing values leave the
// placeholder empty, extra ones are ignored.
[[nodiscard]] QString fillPlaceholders(const QString &format, const QVariantList &args);

} // namespace morrowick
