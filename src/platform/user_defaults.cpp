#include "platform/user_defaults.h"

#include "platform/shared_instance.h"

#include "platform/atomic_file.h"
#include "platform/json.h"
#include "platform/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QStandardPaths>

#include <cmath>

namespace morrowick {

namespace {

// The settings file is JSON with each value tagged by its type, so that a fresh process reads back
// exactly what was written (an INI file gives every boolean and number back as text).
constexpr auto kBool = "bool";
constexpr auto kInt = "int";
constexpr auto kDouble = "double";
constexpr auto kText = "text";
constexpr auto kTexts = "texts";
constexpr auto kData = "data";

QJsonValue encodeValue(const QVariant &value) {
    QJsonObject tagged;
    switch (value.typeId()) {
    case QMetaType::Bool: tagged.insert(QLatin1String(kBool), value.toBool()); break;
    case QMetaType::LongLong:
        // As text: a JSON number would lose integers beyond 2^53.
        tagged.insert(QLatin1String(kInt), QString::number(value.toLongLong()));
        break;
    case QMetaType::Double: tagged.insert(QLatin1String(kDouble), value.toDouble()); break;
    case QMetaType::QString: tagged.insert(QLatin1String(kText), value.toString()); break;
    case QMetaType::QStringList:
        tagged.insert(QLatin1String(kTexts), QJsonArray::fromStringList(value.toStringList()));
        break;
    case QMetaType::QByteArray:
        tagged.insert(QLatin1String(kData), QString::fromLatin1(value.toByteArray().toBase64()));
        break;
    default: return {};
    }
    return tagged;
}

std::optional<QVariant> decodeValue(const QJsonValue &json) {
    if (!json.isObject()) return std::nullopt;
    const QJsonObject tagged = json.toObject();
    if (tagged.size() != 1) return std::nullopt;
    const QString type = tagged.begin().key();
    const QJsonValue v = tagged.begin().value();
    if (type == QLatin1String(kBool) && v.isBool()) return QVariant(v.toBool());
    if (type == QLatin1String(kInt) && v.isString()) {
        bool ok = false;
        const qlonglong n = v.toString().toLongLong(&ok);
        if (ok) return QVariant(n);
    }
    if (type == QLatin1String(kDouble) && v.isDouble()) return QVariant(v.toDouble());
    if (type == QLatin1String(kText) && v.isString()) return QVariant(v.toString());
    if (type == QLatin1String(kTexts) && v.isArray()) {
        QStringList list;
        for (const QJsonValue &item : v.toArray()) {
            if (!item.isString()) return std::nullopt;
            list.append(item.toString());
        }
        return QVariant(list);
    }
    if (type == QLatin1String(kData) && v.isString()) {
        const auto decoded = QByteArray::fromBase64Encoding(v.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) return QVariant(*decoded);
    }
    return std::nullopt;
}

// The whole file, or nothing when it is not a settings file.
std::optional<QMap<QString, QVariant>> readJsonSettings(const QByteArray &bytes) {
    QMap<QString, QVariant> map;
    if (bytes.trimmed().isEmpty()) return map;
    const auto file = parseJsonObject(bytes);
    if (!file) return std::nullopt;
    const QJsonObject values = file->value(QLatin1String("values")).toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        // One value of an unknown type is skipped, not the whole file.
        if (auto value = decodeValue(it.value())) map.insert(it.key(), *value);
    }
    return map;
}

// Keeps every value in memory with its JSON text, so that a write encodes only the value it changed
// and the file is put together from ready pieces. One process owns the file (the game runs once
// per user), so nothing is read back before writing.
class FileBackend final : public DefaultsBackend {
public:
    explicit FileBackend(QString path) : m_path(std::move(path)) {
        QFile file(m_path);
        if (!file.exists()) return;
        if (!file.open(QIODevice::ReadOnly)) {
            m_damaged = true;
            return;
        }
        const auto map = readJsonSettings(file.readAll());
        if (!map) {
            m_damaged = true;
            return;
        }
        for (auto it = map->begin(); it != map->end(); ++it) setValue(it.key(), it.value());
    }
    [[nodiscard]] bool damaged() const { return m_damaged; }
    QVariant value(const QString &key) const override { return m_values.value(key).value; }
    void setValue(const QString &key, const QVariant &value) override {
        const QJsonValue encoded = encodeValue(value);
        if (encoded.isUndefined()) return;
        // `"key":{...}` as it stands inside the file's "values" object.
        QByteArray fragment = toJsonBytes(QJsonObject{{key, encoded}});
        fragment = fragment.mid(1, fragment.size() - 2);
        m_values.insert(key, {value, std::move(fragment)});
    }
    void remove(const QString &key) override { m_values.remove(key); }
    QStringList keys() const override { return m_values.keys(); }
    // A file that could not be read and could not be put aside either is never written over.
    void keepFileAsItIs() { m_readOnly = true; }
    void flush() override {
        if (m_readOnly) return;
        qsizetype size = 64;
        for (const Entry &entry : m_values) size += entry.json.size() + 1;
        QByteArray bytes;
        bytes.reserve(size);
        bytes += "{\"format\":1,\"values\":{";
        bool first = true;
        for (const Entry &entry : m_values) {
            if (!first) bytes += ',';
            first = false;
            bytes += entry.json;
        }
        bytes += "}}\n";
        if (writeFileAtomically(m_path, bytes))
            qCWarning(lcMorrowick) << "Could not write the settings file" << m_path;
    }

private:
    struct Entry {
        QVariant value;
        QByteArray json;
    };
    QString m_path;
    QMap<QString, Entry> m_values;
    bool m_damaged = false;
    bool m_readOnly = false;
};

class MemoryBackend final : public DefaultsBackend {
public:
    QVariant value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }
    QStringList keys() const override { return m_values.keys(); }
    void flush() override {}

private:
    QMap<QString, QVariant> m_values;
};


} // namespace

UserDefaults::UserDefaults(std::unique_ptr<DefaultsBackend> backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)) {}

UserDefaults::~UserDefaults() = default;

std::unique_ptr<UserDefaults> UserDefaults::openFile(const QString &path, QObject *parent) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto backend = std::make_unique<FileBackend>(path);
    QString damagedCopy;
    if (backend->damaged()) {
        // Keep what the player had: the unreadable file goes aside before a first write replaces it.
        damagedCopy = path + QStringLiteral(".damaged-")
                      + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        const bool copied = QFile::copy(path, damagedCopy);
        if (copied) QFile::remove(path);
        if (copied || QFile::rename(path, damagedCopy)) {
            qCWarning(lcMorrowick) << "The settings file could not be read; kept it at" << damagedCopy;
            backend = std::make_unique<FileBackend>(path);
        } else {
            qCWarning(lcMorrowick) << "The settings file could not be read nor put aside; this run keeps its"
                                   << "settings in memory and leaves the file as it is:" << path;
            backend->keepFileAsItIs();
            damagedCopy.clear();
        }
    }
    auto defaults = std::make_unique<UserDefaults>(std::move(backend), parent);
    defaults->m_damagedCopy = damagedCopy;
    return defaults;
}

std::unique_ptr<UserDefaults> UserDefaults::inMemory(QObject *parent) {
    return std::make_unique<UserDefaults>(std::make_unique<MemoryBackend>(), parent);
}

QString UserDefaults::settingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Morrowick/settings.json");
}

UserDefaults &UserDefaults::shared() {
    return SharedInstance<UserDefaults>::get([] { return openFile(settingsFilePath()).release(); });
}

void UserDefaults::setShared(UserDefaults *defaults) { SharedInstance<UserDefaults>::install(defaults); }

QString UserDefaults::escapeKey(const QString &key) {
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        if (c == u'%' || c == u'/' || c == u'\\') {
            out += u'%';
            out += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        } else {
            out += c;
        }
    }
    return out;
}

QString UserDefaults::unescapeKey(const QString &stored) {
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == u'%' && i + 2 < stored.size()) {
            bool ok = false;
            const ushort code = stored.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 2;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

QVariant UserDefaults::read(const QString &key) const { return m_backend->value(escapeKey(key)); }

void UserDefaults::write(const QString &key, const QVariant &value) {
    m_backend->setValue(escapeKey(key), value);
    m_backend->flush();
    emit changed(key);
}

namespace {
template <typename T> std::optional<T> typed(const QVariant &v, QMetaType::Type type) {
    if (!v.isValid() || v.typeId() != type) return std::nullopt;
    return v.value<T>();
}
} // namespace

std::optional<bool> UserDefaults::boolValue(const QString &key) const { return typed<bool>(read(key), QMetaType::Bool); }
std::optional<qint64> UserDefaults::integer(const QString &key) const {
    return typed<qint64>(read(key), QMetaType::LongLong);
}
std::optional<double> UserDefaults::doubleValue(const QString &key) const {
    return typed<double>(read(key), QMetaType::Double);
}
std::optional<QString> UserDefaults::text(const QString &key) const {
    return typed<QString>(read(key), QMetaType::QString);
}
std::optional<QStringList> UserDefaults::texts(const QString &key) const {
    return typed<QStringList>(read(key), QMetaType::QStringList);
}
std::optional<QByteArray> UserDefaults::data(const QString &key) const {
    return typed<QByteArray>(read(key), QMetaType::QByteArray);
}

void UserDefaults::setBool(const QString &key, bool value) { write(key, QVariant(value)); }
void UserDefaults::setInteger(const QString &key, qint64 value) { write(key, QVariant(qlonglong(value))); }
void UserDefaults::setDouble(const QString &key, double value) {
    if (!std::isfinite(value)) return;
    write(key, QVariant(value));
}
void UserDefaults::setText(const QString &key, const QString &value) { write(key, QVariant(value)); }
void UserDefaults::setTexts(const QString &key, const QStringList &value) { write(key, QVariant(value)); }
void UserDefaults::setData(const QString &key, const QByteArray &value) { write(key, QVariant(value)); }

bool UserDefaults::contains(const QString &key) const { return read(key).isValid(); }

void UserDefaults::remove(const QString &key) {
    m_backend->remove(escapeKey(key));
    m_backend->flush();
    emit changed(key);
}

QStringList UserDefaults::allKeys() const {
    QStringList keys;
    for (const QString &stored : m_backend->keys()) keys.append(unescapeKey(stored));
    return keys;
}

} // namespace morrowick
