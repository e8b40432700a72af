#include "progress/migration.h"
#include "progress/progress_keys.h"

#include "pictures/custom_photos.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/platform_keys.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <plist/plist.h>

#include <cmath>
#include <limits>
#include <memory>

namespace morrowick {

namespace {

// Far above any preferences file, and within what the parser takes.
constexpr qint64 kMaxPreferencesBytes = 64 * 1024 * 1024;

using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, decltype(&plist_free)>;

// Keys of the desktop itself and of the update checker belong to one installation.
bool neverCarried(const QString &key) {
    return key.startsWith(QLatin1String("NS")) || key.startsWith(QLatin1String("Apple"))
           || key.startsWith(QLatin1String("com.apple.")) || key.startsWith(PlatformKeys::updatePrefix);
}

// A text with its length from the node, or none when it holds a NUL: libplist's getters that
// hand out a C string abort the whole process on such a text, so only the length-aware one is used.
std::optional<QString> textOf(plist_t node) {
    uint64_t length = 0;
    const char *text = plist_get_string_ptr(node, &length);
    if (!text || length > uint64_t(std::numeric_limits<qsizetype>::max())) return std::nullopt;
    const QByteArray bytes = QByteArray::fromRawData(text, qsizetype(length));
    if (bytes.contains('\0')) return std::nullopt;
    return QString::fromUtf8(bytes);
}

// A dictionary key, read the only way libplist lets one be read with its length: written out alone as
// a binary list, whose one object is the key's text (ASCII or UTF-16), with a NUL refused as above.
std::optional<QString> keyOf(plist_t keyNode) {
    char *raw = nullptr;
    uint32_t size = 0;
    plist_to_bin(keyNode, &raw, &size);
    if (!raw) return std::nullopt;
    const QByteArray list(raw, qsizetype(size));
    free(raw); // NOLINT: allocated by libplist
    constexpr qsizetype kObject = 8; // after "bplist00"
    if (!list.startsWith("bplist00") || list.size() <= kObject) return std::nullopt;
    const auto marker = quint8(list[kObject]);
    const int kind = marker >> 4;
    qsizetype at = kObject + 1;
    qint64 count = marker & 0xf;
    if (count == 0xf) {
        // The length follows as an integer object of 1, 2, 4 or 8 big-endian bytes.
        if (at >= list.size() || (quint8(list[at]) >> 4) != 0x1) return std::nullopt;
        const int bytes = 1 << (quint8(list[at]) & 0xf);
        if (bytes > 8 || at + 1 + bytes > list.size()) return std::nullopt;
        count = 0;
        for (int i = 0; i < bytes; ++i) count = (count << 8) | quint8(list[at + 1 + i]);
        at += 1 + bytes;
    }
    const qint64 unit = kind == 0x5 ? 1 : kind == 0x6 ? 2 : 0;
    if (unit == 0 || count < 0 || count > (list.size() - at) / unit) return std::nullopt;
    const QByteArray text = list.mid(at, qsizetype(count * unit));
    if (unit == 1) {
        if (text.contains('\0')) return std::nullopt;
        return QString::fromLatin1(text);
    }
    QString out(qsizetype(count), Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); ++i) {
        out[i] = QChar(char16_t((quint8(text[2 * i]) << 8) | quint8(text[2 * i + 1])));
        if (out[i].isNull()) return std::nullopt;
    }
    return out;
}

std::optional<QStringList> textsOf(plist_t array) {
    QStringList texts;
    const uint32_t size = plist_array_get_size(array);
    for (uint32_t i = 0; i < size; ++i) {
        plist_t item = plist_array_get_item(array, i);
        if (plist_get_node_type(item) != PLIST_STRING) return std::nullopt;
        const auto text = textOf(item);
        if (!text) return std::nullopt;
        texts.append(*text);
    }
    return texts;
}

// Writes one value as it was read. Kinds the settings store has no form for (dates, dictionaries,
// lists of anything but texts) are not carried; the game keeps none of them.
bool carry(UserDefaults &defaults, const QString &key, plist_t value) {
    switch (plist_get_node_type(value)) {
    case PLIST_BOOLEAN: {
        uint8_t on = 0;
        plist_get_bool_val(value, &on);
        defaults.setBool(key, on != 0);
        return true;
    }
    case PLIST_UINT: {
        // Signed integers come back in two's complement.
        uint64_t n = 0;
        plist_get_uint_val(value, &n);
        defaults.setInteger(key, static_cast<qint64>(n));
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(value, &d);
        if (!std::isfinite(d)) return false;
        defaults.setDouble(key, d);
        return true;
    }
    case PLIST_STRING: {
        const auto text = textOf(value);
        if (!text) return false;
        defaults.setText(key, *text);
        return true;
    }
    case PLIST_DATA: {
        char *bytes = nullptr;
        uint64_t length = 0;
        plist_get_data_val(value, &bytes, &length);
        const QByteArray data(bytes, qsizetype(length));
        free(bytes); // NOLINT: allocated by libplist
        defaults.setData(key, data);
        return true;
    }
    case PLIST_ARRAY:
        if (const auto texts = textsOf(value)) {
            defaults.setTexts(key, *texts);
            return true;
        }
        return false;
    default: return false;
    }
}

PlistPtr parsePropertyList(const QByteArray &bytes) {
    PlistPtr none(nullptr, &plist_free);
    if (bytes.isEmpty() || bytes.size() > kMaxPreferencesBytes) return none;
    plist_t root = nullptr;
    plist_from_memory(bytes.constData(), uint32_t(bytes.size()), &root);
    return PlistPtr(root, &plist_free);
}

void carryPreferences(UserDefaults &defaults, const QString &path) {
    QFile file(path);
    if (file.size() > kMaxPreferencesBytes || !file.open(QIODevice::ReadOnly)) return;
    const int count = carryPreferences(defaults, file.readAll());
    if (count > 0)
        qCInfo(lcMorrowick, "[migration] carried %d preference(s) out of the sandbox container", count);
}

} // namespace

int carryPreferences(UserDefaults &defaults, const QByteArray &propertyList) {
    const PlistPtr root = parsePropertyList(propertyList);
    if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return 0;
    int count = 0;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(root.get(), &iter);
    for (;;) {
        plist_t value = nullptr;
        // The key is not asked for here: handing it out as a C string aborts on a NUL.
        plist_dict_next_item(root.get(), iter, nullptr, &value);
        if (!value) break;
        const auto key = keyOf(plist_dict_item_get_key(value));
        if (!key) {
            qCWarning(lcMorrowick, "[migration] skipped a preference whose name cannot be read");
            continue;
        }
        if (neverCarried(*key) || defaults.contains(*key)) continue;
        if (carry(defaults, *key, value)) ++count;
    }
    free(iter); // NOLINT: allocated by libplist
    return count;
}

namespace {

// Copies a folder's files and subfolders; links are not followed, so nothing outside it is read.
bool copyTree(const QString &from, const QString &to) {
    bool ok = QDir().mkpath(to);
    const QDir source(from);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + u'/' + source.relativeFilePath(info.filePath());
        if (info.isSymLink()) continue;
        if (info.isDir())
            ok = QDir().mkpath(target) && ok;
        else if (info.isFile())
            ok = QFile::copy(info.filePath(), target) && ok;
    }
    return ok;
}

void carryPhotos(const QString &oldPhotos, const QString &supportFolder) {
    const QString newPhotos = CustomPhotos::photosFolder(supportFolder);
    if (!QFileInfo(oldPhotos).isDir() || QFileInfo::exists(newPhotos)) return;
    QDir().mkpath(supportFolder);
    // Copied under a passing name and then renamed: a copy cut short never stands where the photos
    // folder belongs, so the next start tries again.
    const QString passing = supportFolder + QStringLiteral("/Photos.migrating");
    QDir(passing).removeRecursively();
    if (!copyTree(oldPhotos, passing))
        qCWarning(lcMorrowick) << "[migration] some own photos could not be copied from" << oldPhotos;
    // On failure the copy stays where it is rather than being lost.
    if (!QDir().rename(passing, newPhotos))
        qCWarning(lcMorrowick) << "[migration] could not move the copied photos from" << passing << "to" << newPhotos;
}

} // namespace

void migrateOutOfSandbox(UserDefaults &defaults, const MigrationPlaces &places) {
    if (defaults.boolValue(ProgressKeys::migrationGuard).value_or(false)) return;
    if (places.bundleIdentifier && !places.bundleIdentifier->isEmpty()) {
        const QString container =
            places.home + QStringLiteral("/Library/Containers/") + *places.bundleIdentifier + QStringLiteral("/Data");
        carryPreferences(defaults, container + QStringLiteral("/Library/Preferences/") + *places.bundleIdentifier
                                       + QStringLiteral(".plist"));
        if (places.supportFolder)
            carryPhotos(container + QStringLiteral("/Library/Application Support/Morrowick/Photos"),
                        *places.supportFolder);
    }
    defaults.setBool(ProgressKeys::migrationGuard, true);
}

void migrateOutOfSandbox() {
    migrateOutOfSandbox(UserDefaults::shared(), {QDir::homePath(), kBundleIdentifier, Folders::support()});
}

} // namespace morrowick
