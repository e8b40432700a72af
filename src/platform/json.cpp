/*
 * Parses JSON bytes into objects or arrays, reads an object's members with a type and range check,
 * and builds objects for encoding. Typed reads run through member(), which finds the value with
 * present(), hands it to a converter such as asText or toInteger, and records a failure in
 * m_error. While that string is empty ok() holds; once it is set, later reads skip the lookup. So
 * a caller can read everything first, but must check ok() before using the results. JsonWriter
 * mirrors this with m_ok, which toJson() consults at the end.
 */
#include "platform/json.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <cmath>

namespace morrowick {

QDateTime referenceDate() {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

// Dates before 2001 come out negative: 2000-12-31 23:59:59 UTC gives -1.0. Milliseconds survive as
// the fraction. The date must be valid, which JsonWriter::set checks before calling.
double toReferenceSeconds(const QDateTime &date) {
    return double(date.toMSecsSinceEpoch() - referenceDate().toMSecsSinceEpoch()) / 1000.0;
}

QDateTime fromReferenceSeconds(double seconds) {
    // Years 1 to 9999, what a calendar date writes with four digits; beyond them a stored date is
    // damage, and its milliseconds would not even fit an integer.
    static const double earliest = toReferenceSeconds(QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    static const double latest =
        toReferenceSeconds(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), QTimeZone::utc()));
    // Written as a negated in-range test so that NaN, which fails both comparisons, is turned away
    // too; testing for < or > would let it through to llround.
    if (!(seconds >= earliest && seconds <= latest)) return {};
    // Rounds to the nearest millisecond instead of truncating, since a fraction such as 0.001 has
    // no exact double. 1.5 becomes 1500 ms after the reference, 00:00:01.500 UTC.
    return QDateTime::fromMSecsSinceEpoch(referenceDate().toMSecsSinceEpoch() + qint64(std::llround(seconds * 1000.0)),
                                          QTimeZone::utc());
}

std::optional<QJsonObject> parseJsonObject(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON with another top level, such as [], is refused like a syntax error; {} succeeds
    // with an empty object.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    return doc.object();
}

std::optional<QJsonArray> parseJsonArray(const QByteArray &bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    return doc.array();
}

// For a non-object m_object stays empty and the failure is already recorded, so typed reads return
// their defaults.
JsonReader::JsonReader(const QJsonValue &value) {
    if (value.isObject())
        m_object = value.toObject();
    else
        fail(QStringLiteral("not an object"));
}

// An explicit null counts as missing, the same rule present() applies. Asking leaves m_error
// untouched.
bool JsonReader::has(const QString &key) const {
    const QJsonValue v = m_object.value(key);
    return !v.isUndefined() && !v.isNull();
}

void JsonReader::fail(const QString &why) {
    // Empty m_error means success, so an empty reason is replaced by a fixed text; otherwise ok()
    // would stay true.
    if (m_error.isEmpty()) m_error = why.isEmpty() ? QStringLiteral("failed") : why;
}

std::optional<QJsonValue> JsonReader::present(const QString &key) const {
    const QJsonValue v = m_object.value(key);
    if (v.isUndefined() || v.isNull()) return std::nullopt;
    return v;
}

std::optional<qint64> JsonReader::toInteger(const QJsonValue &value, qint64 min, qint64 max) {
    if (!value.isDouble()) return std::nullopt;
    // The parser keeps a number written without a fraction or exponent as the exact 64-bit integer;
    // anything else must be a whole double that a 64-bit integer holds. Either way the value is
    // read as it is, never through a rounding double.
    const qint64 n = value.toInteger(0);
    // QJsonValue::toInteger returns its argument when the value is not an exact integer, so two
    // different defaults expose that: 2.5 gives 0 and then 1, which differ, while a real 0 gives 0
    // both times and a real 1 gives 1 both times.
    if (n != value.toInteger(1)) return std::nullopt;
    if (n < min || n > max) return std::nullopt;
    return n;
}

namespace {

std::optional<QString> asText(const QJsonValue &v) {
    if (!v.isString()) return std::nullopt;
    return v.toString();
}
std::optional<bool> asBool(const QJsonValue &v) {
    if (!v.isBool()) return std::nullopt;
    return v.toBool();
}
std::optional<double> asNumber(const QJsonValue &v) {
    if (!v.isDouble() || !std::isfinite(v.toDouble())) return std::nullopt;
    return v.toDouble();
}
// A finite number can still fail here: 1e12 seconds lies over 31,000 years after 2001, so
// fromReferenceSeconds returns an invalid date and the member counts as out of range.
std::optional<QDateTime> asDate(const QJsonValue &v) {
    const auto seconds = asNumber(v);
    if (!seconds) return std::nullopt;
    QDateTime date = fromReferenceSeconds(*seconds);
    if (!date.isValid()) return std::nullopt;
    return date;
}
std::optional<QJsonObject> asObject(const QJsonValue &v) {
    if (!v.isObject()) return std::nullopt;
    return v.toObject();
}
std::optional<QJsonArray> asArray(const QJsonValue &v) {
    if (!v.isArray()) return std::nullopt;
    return v.toArray();
}
std::optional<QStringList> asTexts(const QJsonValue &v) {
    if (!v.isArray()) return std::nullopt;
    QStringList list;
    for (const QJsonValue &item : v.toArray()) {
        // One item that is not a string rejects the whole list, so a caller never gets a shortened
        // one. An empty array is fine and gives an empty list.
        if (!item.isString()) return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

} // namespace

// One path for every member: required members must be there, optional ones may be missing or null,
// and whatever is there must convert.
template <typename Convert>
auto JsonReader::member(const QString &key, bool isRequired, Convert convert)
    -> std::optional<typename std::invoke_result_t<Convert, const QJsonValue &>::value_type> {
    // After a failure nothing more is looked up or converted, so m_error keeps naming the first
    // bad member.
    if (!ok()) return std::nullopt;
    const auto value = present(key);
    if (!value) {
        if (isRequired) fail(QStringLiteral("missing \"%1\"").arg(key));
        return std::nullopt;
    }
    auto converted = convert(*value);
    // This holds for optional members as well: the result is empty both for an absent member and
    // for a bad one, and only ok() tells them apart.
    if (!converted) fail(QStringLiteral("\"%1\" has the wrong type or is out of range").arg(key));
    return converted;
}

// The default returned on failure can pass for a real value, such as an empty text or 0, so it
// means nothing until ok() is checked.
QString JsonReader::text(const QString &key) { return member(key, true, asText).value_or(QString()); }
bool JsonReader::boolean(const QString &key) { return member(key, true, asBool).value_or(false); }
double JsonReader::number(const QString &key) { return member(key, true, asNumber).value_or(0.0); }
qint64 JsonReader::integer(const QString &key, qint64 min, qint64 max) {
    return optionalOrRequiredInteger(key, true, min, max).value_or(0);
}
QDateTime JsonReader::date(const QString &key) { return member(key, true, asDate).value_or(QDateTime()); }
QJsonObject JsonReader::object(const QString &key) { return member(key, true, asObject).value_or(QJsonObject()); }
QJsonArray JsonReader::array(const QString &key) { return member(key, true, asArray).value_or(QJsonArray()); }
QStringList JsonReader::texts(const QString &key) { return member(key, true, asTexts).value_or(QStringList()); }

QList<qint64> JsonReader::integers(const QString &key, qint64 min, qint64 max) {
    // With the default range, [1, 2.5] fails at its second item: the list gathered so far is
    // dropped and member() records the failure for the key.
    const auto list = member(key, true, [min, max](const QJsonValue &v) -> std::optional<QList<qint64>> {
        if (!v.isArray()) return std::nullopt;
        QList<qint64> out;
        for (const QJsonValue &item : v.toArray()) {
            const auto n = toInteger(item, min, max);
            if (!n) return std::nullopt;
            out.append(*n);
        }
        return out;
    });
    return list.value_or(QList<qint64>());
}

std::optional<QString> JsonReader::optionalText(const QString &key) { return member(key, false, asText); }
std::optional<bool> JsonReader::optionalBoolean(const QString &key) { return member(key, false, asBool); }
std::optional<double> JsonReader::optionalNumber(const QString &key) { return member(key, false, asNumber); }
std::optional<qint64> JsonReader::optionalInteger(const QString &key, qint64 min, qint64 max) {
    return optionalOrRequiredInteger(key, false, min, max);
}
std::optional<QDateTime> JsonReader::optionalDate(const QString &key) { return member(key, false, asDate); }
std::optional<QJsonObject> JsonReader::optionalObject(const QString &key) { return member(key, false, asObject); }
std::optional<QJsonArray> JsonReader::optionalArray(const QString &key) { return member(key, false, asArray); }
std::optional<QStringList> JsonReader::optionalTexts(const QString &key) { return member(key, false, asTexts); }

// Binds the range in a lambda, since member() calls its converter with the value alone.
std::optional<qint64> JsonReader::optionalOrRequiredInteger(const QString &key, bool isRequired, qint64 min,
                                                            qint64 max) {
    return member(key, isRequired, [min, max](const QJsonValue &v) { return toInteger(v, min, max); });
}

JsonWriter &JsonWriter::set(const QString &key, const QString &value) {
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, bool value) {
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, double value) {
    // JSON has no spelling for NaN or infinity. The key is not inserted and m_ok stays false for
    // good, though further set calls still fill the object.
    if (!std::isfinite(value)) {
        m_ok = false;
        return *this;
    }
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, qint64 value) {
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, const QDateTime &value) {
    // Checked before the conversion, as an invalid date has no meaningful count of seconds.
    if (!value.isValid()) {
        m_ok = false;
        return *this;
    }
    return set(key, toReferenceSeconds(value));
}
JsonWriter &JsonWriter::set(const QString &key, const QJsonObject &value) {
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, const QJsonArray &value) {
    m_object.insert(key, value);
    return *this;
}
JsonWriter &JsonWriter::set(const QString &key, const QStringList &value) {
    m_object.insert(key, QJsonArray::fromStringList(value));
    return *this;
}

// m_ok covers values set on this writer alone. An object taken from another writer with object()
// carries no failure mark, so that writer's ok() must be checked before nesting it.
std::optional<QByteArray> JsonWriter::toJson() const {
    if (!m_ok) return std::nullopt;
    return toJsonBytes(m_object);
}

QByteArray toJsonBytes(const QJsonArray &array) { return QJsonDocument(array).toJson(QJsonDocument::Compact); }
QByteArray toJsonBytes(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

} // namespace morrowick
