/*
 * Loads the speed from the store once, at construction, and answers from members afterwards; each
 * setter updates its member before emitting, so a directly connected slot already reads the new
 * value.
 */
#include "engine/bot_settings.h"
#include "engine/engine_keys.h"
#include "platform/shared_instance.h"

#include "platform/user_defaults.h"

namespace morrowick {

BotSettings::BotSettings(UserDefaults &defaults, QObject *parent) : QObject(parent), m_defaults(defaults) {
    if (const auto stored = m_defaults.text(EngineKeys::botSpeed)) {
        // Text that matches no speed counts as slow. Assigning the member directly means loading
        // neither emits nor writes back.
        m_speed = fromRaw(*stored).value_or(Speed::slow);
    }
}

BotSettings &BotSettings::shared() {
    return SharedInstance<BotSettings>::get("BotSettings", [] { return new BotSettings(UserDefaults::shared()); });
}

void BotSettings::setOn(bool on) {
    if (m_on == on) return;
    m_on = on;
    emit isOnChanged(on);
}

void BotSettings::setSpeed(Speed speed) {
    m_defaults.setText(EngineKeys::botSpeed, toRaw(speed));
    if (m_speed == speed) return;
    m_speed = speed;
    emit speedChanged(speed);
}

QString BotSettings::toRaw(Speed speed) {
    switch (speed) {
    case Speed::slow: return QStringLiteral("Slow");
    case Speed::medium: return QStringLiteral("Medium");
    case Speed::fast: return QStringLiteral("Fast");
    }
    return QStringLiteral("Slow");
}

std::optional<BotSettings::Speed> BotSettings::fromRaw(const QString &raw) {
    // Searching through toRaw keeps one spelling for both directions; a speed left out of this
    // list would be stored but not read back.
    for (const Speed speed : {Speed::slow, Speed::medium, Speed::fast}) {
        if (toRaw(speed) == raw) return speed;
    }
    return std::nullopt;
}

} // namespace morrowick
