#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace morrowick {

class UserDefaults;

// The bot's switch and speed, shared by every window. The speed outlives the process through
// "bot.speed"; the bot itself is always off at start.
class BotSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    Q_PROPERTY(Speed speed READ speed WRITE setSpeed NOTIFY speedChanged)
public:
    enum class Speed { slow, medium, fast };
    Q_ENUM(Speed)


    explicit BotSettings(UserDefaults &defaults, QObject *parent = nullptr);

    // The one instance, over UserDefaults::shared(), made on first use.
    [[nodiscard]] static BotSettings &shared();

    [[nodiscard]] bool isOn() const { return m_on; }
    void setOn(bool on);

    [[nodiscard]] Speed speed() const { return m_speed; }
    // Always stored, even when the speed does not change.
    void setSpeed(Speed speed);

    [[nodiscard]] static QString toRaw(Speed speed);
    // An exact match only ("Fast", not "fast").
    [[nodiscard]] static std::optional<Speed> fromRaw(const QString &raw);

signals:
    void isOnChanged(bool on);
    void speedChanged(morrowick::BotSettings::Speed speed);

private:
    UserDefaults &m_defaults;
    bool m_on = false;
    Speed m_speed = Speed::slow;
};

} // namespace morrowick
