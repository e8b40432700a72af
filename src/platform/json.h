#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <limits>
#include <type_traits>
#include <optional>

namespace morrowick {

// Stored dates are seconds since 2001-01-01 00:00:00 UTC.
[[nodiscard]] QDateTime referenceDate();
[[nodiscard]] double toReferenceSeconds(const QDateTime &date);
// An invalid date for seconds outside years 1 to 9999 or not a number.
[[nodiscard]] QDateTime fromReferenceSeconds(double seconds);

[[nodiscard]] std::optional<QJsonObject> parseJsonObject(const QByteArray &bytes);
[[nodiscard]] std::optional<QJsonArray> parseJsonArray(const QByteArray &bytes);

// Reads one JSON object strictly: a required member that is missing, null or of the wrong type is a
// failure; integers must be whole numbers in range; members it is not asked for are ignored. An
// optional member that is missing or null is absent, and one of the wrong type is a failure.
// The first failure sticks: later reads return defaults and ok() stays false.
class JsonReader {
public:
    explicit JsonReader(QJsonObject object) : m_object(std::move(object)) {}
    explicit JsonReader(const QJsonValue &value);

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString &error() const { return m_error; }
    [[nodiscard]] bool has(const QString &key) const;

    QString text(const QString &key);
    bool boolean(const QString &key);
    double number(const QString &key); // finite
    qint64 integer(const QString &key, qint64 min = std::numeric_limits<int>::min(),
                   qint64 max = std::numeric_limits<int>::max());
    QDateTime date(const QString &key);
    QJsonObject object(const QString &key);
    QJsonArray array(const QString &key);
    QStringList texts(const QString &key);
    QList<qint64> integers(const QString &key, qint64 min = std::numeric_limits<int>::min(),
                           qint64 max = std::numeric_limits<int>::max());

    std::optional<QString> optionalText(const QString &key);
    std::optional<bool> optionalBoolean(const QString &key);
    std::optional<double> optionalNumber(const QString &key);
    std::optional<qint64> optionalInteger(const QString &key, qint64 min = std::numeric_limits<int>::min(),
                                          qint64 max = std::numeric_limits<int>::max());
    std::optional<QDateTime> optionalDate(const QString &key);
    std::optional<QJsonObject> optionalObject(const QString &key);
    std::optional<QJsonArray> optionalArray(const QString &key);
    std::optional<QStringList> optionalTexts(const QString &key);

    // Marks the read as failed for a reason the caller found (a value out of its own range, say).
    void fail(const QString &why);

    // A whole number in [min, max], or nothing.
    static std::optional<qint64> toInteger(const QJsonValue &value, qint64 min, qint64 max);

private:
    template <typename Convert>
    auto member(const QString &key, bool isRequired, Convert convert)
        -> std::optional<typename std::invoke_result_t<Convert, const QJsonValue &>::value_type>;
    std::optional<qint64> optionalOrRequiredInteger(const QString &key, bool isRequired, qint64 min, qint64 max);
    [[nodiscard]] std::optional<QJsonValue> present(const QString &key) const;

    QJsonObject m_object;
    QString m_error;
};

// Builds one JSON object: keys are field names, optional fields are left out when absent, numbers
// must be finite. A non-finite number makes the whole value fail to encode (ok() false), and such a
// value is not to be written.
class JsonWriter {
public:
    JsonWriter &set(const QString &key, const QString &value);
    JsonWriter &set(const QString &key, const char *value) = delete;
    JsonWriter &set(const QString &key, bool value);
    JsonWriter &set(const QString &key, double value);
    JsonWriter &set(const QString &key, qint64 value);
    JsonWriter &set(const QString &key, int value) { return set(key, qint64(value)); }
    JsonWriter &set(const QString &key, const QDateTime &value);
    JsonWriter &set(const QString &key, const QJsonObject &value);
    JsonWriter &set(const QString &key, const QJsonArray &value);
    JsonWriter &set(const QString &key, const QStringList &value);

    template <typename T> JsonWriter &setOptional(const QString &key, const std::optional<T> &value) {
        if (value) set(key, *value);
        return *this;
    }

    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] QJsonObject object() const { return m_object; }
    // The object as compact JSON, or nothing when a value did not encode.
    [[nodiscard]] std::optional<QByteArray> toJson() const;

private:
    QJsonObject m_object;
    bool m_ok = true;
};

// Compact JSON of an array whose members were all built by writers that succeeded.
[[nodiscard]] QByteArray toJsonBytes(const QJsonArray &array);
[[nodiscard]] QByteArray toJsonBytes(const QJsonObject &object);

} // namespace morrowick
