#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace morrowick {

class UserDefaults;

// The five table surfaces the player can choose, in the order the settings list them.
enum class TableLook { oak, maple, linen, sage, sky };

enum class TableTexture { woodGrain, weave, speckles };

// The stored setting that holds the look's raw value.

[[nodiscard]] const std::array<TableLook, 5> &allTableLooks();

// "oak", "maple", "linen", "sage", "sky"; fromRaw matches exactly, letter case included.
[[nodiscard]] QString toRaw(TableLook look);
[[nodiscard]] std::optional<TableLook> tableLookFromRaw(const QString &raw);
// The look every caller uses for a raw value: oak when it names none.
[[nodiscard]] TableLook tableLookOrOak(const QString &raw);
// The stored look, oak when nothing or something unknown is stored (the stored text is left alone).
[[nodiscard]] TableLook storedTableLook(const UserDefaults &defaults);

// The look's name, in the language chosen in the game.
[[nodiscard]] QString tableLookLabel(TableLook look);
// The English name, the key of its translations.
[[nodiscard]] const char *tableLookLabelKey(TableLook look);

[[nodiscard]] QColor tableLookTop(TableLook look);
[[nodiscard]] QColor tableLookBottom(TableLook look);
[[nodiscard]] QColor tableLookGrain(TableLook look);
[[nodiscard]] TableTexture tableLookTexture(TableLook look);

} // namespace morrowick
