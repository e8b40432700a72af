#pragma once

#include <QLatin1StringView>

namespace morrowick {

// One stored setting of the game, declared once in its area's keys header: its key, the type of its
// value and the value it has while none is stored. UserDefaults reads and writes it by this
// declaration (value(), set()) and tells of its changes (follow()), so no screen spells its key or
// its default again.
template <typename T>
struct Setting {
    QLatin1StringView key;
    T fallback;
};

using BoolSetting = Setting<bool>;
// A text setting; its fallback is a Latin-1 text.
using TextSetting = Setting<QLatin1StringView>;

} // namespace morrowick
