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
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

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
constexpr auto kJson = "json";
// The newest form of the file this version writes; a newer one is never written over.
constexpr int kFormat = 1;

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
    if (type == QLatin1String(kJson) && v.isObject()) return QVariant(toJsonBytes(v.toObject()));
    if (type == QLatin1String(kJson) && v.isArray()) return QVariant(toJsonBytes(v.toArray()));
    return std::nullopt;
}

// The types the file holds, told without encoding the value.
bool isStorable(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray: return true;
    default: return false;
    }
}

// One JSON value as compact text (a document holds only objects and arrays: the value goes in a
// one-element array whose brackets are then cut off).
QByteArray compactJson(const QJsonValue &value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
}

// `"key":` as it stands in the file.
QByteArray keyPrefix(const QString &key) { return compactJson(key) + ':'; }

// `"key":{...}` as it stands inside the file's "values" object. Data that is itself a JSON object or
// array (saved puzzles, records) goes in as it is, without the base64 detour; it reads back as the
// same JSON.
QByteArray fragmentFor(const QString &key, const QVariant &value) {
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        const QByteArray trimmed = bytes.trimmed();
        if (trimmed.startsWith('{') || trimmed.startsWith('[')) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
            if (error.error == QJsonParseError::NoError && !document.isNull())
                return keyPrefix(key) + "{\"" + kJson + "\":" + trimmed + '}';
        }
    }
    const QJsonValue encoded = encodeValue(value);
    if (encoded.isUndefined()) return {};
    return keyPrefix(key) + compactJson(encoded);
}

// A key as the store keeps it: every stored key is the escaped form of the key it stands for, so
// that listing, reading and writing agree on it. A key written otherwise (by hand, or lower-case
// escapes) is taken for the key it unescapes to.
QString canonicalKey(const QString &stored) { return UserDefaults::escapeKey(UserDefaults::unescapeKey(stored)); }

// What a settings file holds: the values this version reads, and the entries it does not (an unknown
// type, bad base64, an extra member), which are carried through every write as they stand.
struct SettingsFile {
    QMap<QString, QVariant> values;
    QMap<QString, QByteArray> unknown; // key -> its fragment
    enum class Kind { readable, damaged, newer } kind = Kind::readable;
};

SettingsFile readJsonSettings(const QByteArray &bytes) {
    SettingsFile settings;
    if (bytes.trimmed().isEmpty()) return settings;
    const auto file = parseJsonObject(bytes);
    const QJsonValue values = file ? file->value(QLatin1String("values")) : QJsonValue();
    const QJsonValue format = file ? file->value(QLatin1String("format")) : QJsonValue();
    if (!file || !values.isObject() || !(format.isUndefined() || format.isDouble())) {
        settings.kind = SettingsFile::Kind::damaged;
        return settings;
    }
    if (format.toDouble(kFormat) > kFormat) {
        settings.kind = SettingsFile::Kind::newer;
        return settings;
    }
    const QJsonObject entries = values.toObject();
    // Keys already in their escaped form first, so that one of them wins over a stray spelling of it.
    for (const bool canonicalPass : {true, false}) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            const QString key = canonicalKey(it.key());
            if ((key == it.key()) != canonicalPass) continue;
            if (settings.values.contains(key) || settings.unknown.contains(key)) {
                // Another spelling of a key already read: kept as it stands under its own spelling,
                // like any entry this version cannot read, rather than dropped.
                settings.unknown.insert(it.key(), keyPrefix(it.key()) + compactJson(it.value()));
                continue;
            }
            if (auto value = decodeValue(it.value()))
                settings.values.insert(key, *value);
            else
                settings.unknown.insert(key, keyPrefix(key) + compactJson(it.value()));
        }
    }
    return settings;
}

// Keeps every value in memory and writes the file on a thread of its own: a write on the main thread
// only hands the latest values over, and the writer puts the file together from the JSON text of
// each value, made again only for the values that changed. Writes that come while one is under way
// are taken together: the latest state wins. One process owns the file (the game runs once per
// user), so nothing is read back before writing.
class FileBackend final : public DefaultsBackend {
public:
    explicit FileBackend(QString path) : m_path(std::move(path)) {
        QFile file(m_path);
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                m_kind = SettingsFile::Kind::damaged;
            } else {
                SettingsFile settings = readJsonSettings(file.readAll());
                m_kind = settings.kind;
                m_values = std::move(settings.values);
                m_unknown = std::move(settings.unknown);
            }
        }
        m_writer = std::thread([this] { writeLoop(); });
    }
    ~FileBackend() override {
        sync();
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_writer.join();
    }
    FileBackend(const FileBackend &) = delete;
    FileBackend &operator=(const FileBackend &) = delete;

    [[nodiscard]] SettingsFile::Kind kind() const { return m_kind; }
    [[nodiscard]] bool hasUnknownEntries() const { return !m_unknown.isEmpty(); }
    QVariant value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) override {
        if (!isStorable(value)) return;
        m_values.insert(key, value);
        m_unknown.remove(key);
    }
    void remove(const QString &key) override {
        m_values.remove(key);
        m_unknown.remove(key);
    }
    QStringList keys() const override { return m_values.keys(); }
    void onWriteFailed(std::function<void(const QString &)> report) override { m_writeFailed = std::move(report); }
    // A file that could not be read and could not be put aside either is never written over.
    void keepFileAsItIs() { m_readOnly = true; }
    void flush() override {
        if (m_readOnly) return;
        {
            const std::lock_guard lock(m_mutex);
            m_pending = Pending{m_values, m_unknown};
            ++m_requested;
        }
        m_wake.notify_all();
    }
    void sync() override {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [this] { return m_written == m_requested; });
    }

private:
    struct Pending {
        QMap<QString, QVariant> values;
        QMap<QString, QByteArray> unknown;
    };
    struct Fragment {
        QVariant value;
        QByteArray json;
    };

    void writeLoop() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || m_pending; });
            if (!m_pending) return;
            const Pending pending = std::move(*m_pending);
            m_pending.reset();
            const quint64 version = m_requested;
            lock.unlock();
            write(pending);
            lock.lock();
            m_written = version;
            m_done.notify_all();
        }
    }

    // On the writer's thread only.
    void write(const Pending &pending) {
        QMap<QString, const QByteArray *> parts;
        for (auto it = pending.values.begin(); it != pending.values.end(); ++it) {
            Fragment &fragment = m_fragments[it.key()];
            if (fragment.json.isEmpty() || fragment.value != it.value()) fragment = {it.value(), fragmentFor(it.key(), it.value())};
            if (!fragment.json.isEmpty()) parts.insert(it.key(), &fragment.json);
        }
        for (auto it = m_fragments.begin(); it != m_fragments.end();) {
            it = pending.values.contains(it.key()) ? std::next(it) : m_fragments.erase(it);
        }
        for (auto it = pending.unknown.begin(); it != pending.unknown.end(); ++it)
            if (!parts.contains(it.key())) parts.insert(it.key(), &it.value());
        qsizetype size = 64;
        for (const QByteArray *part : parts) size += part->size() + 1;
        QByteArray bytes;
        bytes.reserve(size);
        bytes += "{\"format\":";
        bytes += QByteArray::number(kFormat);
        bytes += ",\"values\":{";
        bool first = true;
        for (const QByteArray *part : parts) {
            if (!first) bytes += ',';
            first = false;
            bytes += *part;
        }
        bytes += "}}\n";
        if (const auto written = writeFileAtomically(m_path, bytes); !written) {
            qCWarning(lcMorrowick) << "Could not write the settings file" << m_path << written.error->detail;
            if (m_writeFailed) m_writeFailed(written.error->detail);
        }
    }

    QString m_path;
    QMap<QString, QVariant> m_values;
    QMap<QString, QByteArray> m_unknown;
    SettingsFile::Kind m_kind = SettingsFile::Kind::readable;
    bool m_readOnly = false;
    std::function<void(const QString &)> m_writeFailed; // set before the first write

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::optional<Pending> m_pending;
    quint64 m_requested = 0;
    quint64 m_written = 0;
    bool m_stopping = false;
    QMap<QString, Fragment> m_fragments;
    std::thread m_writer;
};

class MemoryBackend final : public DefaultsBackend {
public:
    QVariant value(const QString &key) const override { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value) override { m_values.insert(key, value); }
    void remove(const QString &key) override { m_values.remove(key); }
    QStringList keys() const override { return m_values.keys(); }
    void flush() override {}
    void sync() override {}

private:
    QMap<QString, QVariant> m_values;
};


} // namespace

UserDefaults::UserDefaults(std::unique_ptr<DefaultsBackend> backend, QObject *parent)
    : QObject(parent), m_backend(std::move(backend)) {
    // Posted to this object, so the signal comes on its thread; the writer is joined before this
    // object goes, and a report still queued then goes with it.
    m_backend->onWriteFailed([this](const QString &detail) {
        QMetaObject::invokeMethod(this, [this, detail] { emit saveFailed(detail); }, Qt::QueuedConnection);
    });
}

UserDefaults::~UserDefaults() = default;

namespace {

QString asideName(const QString &path, const char *why) {
    return path + QLatin1Char('.') + QLatin1String(why) + QLatin1Char('-')
           + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
}

// The atomic write's temporary files (the file's name and six letters or digits) that a process
// killed while writing left behind.
void removeStaleTemporaries(const QString &path) {
    const QFileInfo info(path);
    const QRegularExpression temporary(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch() && folder.remove(name))
            qCInfo(lcMorrowick) << "Removed a settings file left half-written:" << name;
    }
}

// A copy of the file as it stands, beside it: the one copy kept of a file with entries this version
// cannot read. A start that finds the same file again keeps the copy it has; a changed file takes the
// copy's place. Returns the copy's path, or empty when none could be made.
QString keepOneCopy(const QString &path) {
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    QStringList kept = folder.entryList({info.fileName() + QStringLiteral(".kept-*")}, QDir::Files | QDir::Hidden, QDir::Name);
    QFile current(path);
    const QByteArray bytes = current.open(QIODevice::ReadOnly) ? current.readAll() : QByteArray();
    QString copy;
    if (!kept.isEmpty()) {
        // The names end in their time, so the last in name order is the newest.
        QFile newest(folder.filePath(kept.last()));
        if (newest.open(QIODevice::ReadOnly) && newest.readAll() == bytes) copy = newest.fileName();
    }
    if (copy.isEmpty()) {
        copy = asideName(path, "kept");
        if (!QFile::copy(path, copy)) return {};
    }
    for (const QString &name : kept)
        if (folder.filePath(name) != copy) folder.remove(name);
    return copy;
}

} // namespace

std::unique_ptr<UserDefaults> UserDefaults::openFile(const QString &path, QObject *parent) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    removeStaleTemporaries(path);
    auto backend = std::make_unique<FileBackend>(path);
    QString damagedCopy;
    Opened opened = Opened::asItWas;
    if (backend->kind() != SettingsFile::Kind::readable) {
        // Keep what the player had: a file this version cannot read, or one a newer version wrote,
        // goes aside before a first write replaces it, and the store starts empty.
        const bool newer = backend->kind() == SettingsFile::Kind::newer;
        damagedCopy = asideName(path, newer ? "newer" : "damaged");
        const bool copied = QFile::copy(path, damagedCopy);
        if (copied) QFile::remove(path);
        if (copied || QFile::rename(path, damagedCopy)) {
            if (newer)
                qCWarning(lcMorrowick) << "The settings file was written by a newer version of the game; kept it at"
                                       << damagedCopy << "and started afresh";
            else
                qCWarning(lcMorrowick) << "The settings file could not be read; kept it at" << damagedCopy;
            backend.reset();
            backend = std::make_unique<FileBackend>(path);
            opened = newer ? Opened::newer : Opened::damaged;
        } else {
            qCWarning(lcMorrowick) << "The settings file could not be read nor put aside; this run keeps its"
                                   << "settings in memory and leaves the file as it is:" << path;
            backend->keepFileAsItIs();
            damagedCopy.clear();
            opened = Opened::damaged;
        }
    } else if (backend->hasUnknownEntries()) {
        // Entries this version does not read are carried through every write; the file as it was is
        // kept as well.
        damagedCopy = keepOneCopy(path);
        if (!damagedCopy.isEmpty())
            qCWarning(lcMorrowick) << "Some settings could not be read; they are kept as they are, and the file at"
                                   << damagedCopy;
    }
    auto defaults = std::make_unique<UserDefaults>(std::move(backend), parent);
    defaults->m_damagedCopy = damagedCopy;
    defaults->m_opened = opened;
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
    return SharedInstance<UserDefaults>::get("UserDefaults", [] { return openFile(settingsFilePath()).release(); });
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

void UserDefaults::sync() { m_backend->sync(); }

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

QByteArray UserDefaults::storedForm(const QString &key) const {
    const QJsonValue encoded = encodeValue(read(key));
    return encoded.isUndefined() ? QByteArray() : compactJson(encoded);
}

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
