/*
 * Keeps the player's photos as files in one folder and their list as a JSON array in the settings.
 * Adding and removing follow one path: load() reads the stored list, the change is made, save()
 * writes it back whole, and reload() rebuilds m_pictures and announces it. m_pictures leaves out
 * entries whose file is absent, so edits start from load() and not from it; saving the shorter
 * list would forget the hidden photos.
 */
#include "pictures/custom_photos.h"
#include "platform/shared_instance.h"

#include "texts/localized.h"
#include "pictures/picture_files.h"
#include "platform/atomic_file.h"
#include "platform/folders.h"
#include "platform/json.h"
#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace morrowick {

namespace {

// The extension the file is stored under: lower case letters and digits only.
QString storedExtension(const QString &given) {
    const QString lower = given.toLower();
    // all_of holds for an empty text, hence the separate test. Dots and slashes fail too, so
    // "../x" becomes "jpg" and cannot steer the file elsewhere.
    const bool plain = !lower.isEmpty() && std::all_of(lower.begin(), lower.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
    return plain ? lower : QStringLiteral("jpg");
}

} // namespace

CustomPhotos::CustomPhotos(UserDefaults &defaults, QString folder, QString key, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_folder(std::move(folder)), m_key(std::move(key)) {
    // Also makes the folder that add() writes into. The signal reaches nobody yet, as nothing can
    // be connected during construction.
    reload();
}

CustomPhotos &CustomPhotos::shared() {
    return SharedInstance<CustomPhotos>::get("CustomPhotos",
        [] { return new CustomPhotos(UserDefaults::shared(), photosFolder(Folders::support())); });
}

QString CustomPhotos::photosFolder(const QString &supportFolder) { return supportFolder + QStringLiteral("/Photos"); }

PuzzleCategory CustomPhotos::category() { return {QStringLiteral("mine"), QStringLiteral("My Photos")}; }

// The name comes from the settings, so it is checked before it becomes a path; remove() deletes
// whatever this returns.
std::optional<QString> CustomPhotos::fileOf(const Entry &entry) const {
    if (!isPlainFileName(entry.file)) return std::nullopt;
    return m_folder + u'/' + entry.file;
}

QList<CustomPhotos::Entry> CustomPhotos::load() const {
    const auto bytes = m_defaults.data(m_key);
    if (!bytes) return {};
    const auto array = parseJsonArray(*bytes);
    if (!array) return {};
    QList<Entry> entries;
    for (const QJsonValue &value : *array) {
        JsonReader reader(value);
        // The reader remembers a failed read, so one ok() after all three is enough.
        Entry entry{reader.text(QStringLiteral("id")), reader.text(QStringLiteral("title")),
                    reader.text(QStringLiteral("file"))};
        // One bad entry spoils the list: it is read as a whole or not at all.
        if (!reader.ok()) return {};
        entries.append(std::move(entry));
    }
    return entries;
}

// Writes the stored list only. Callers follow it with reload() to bring m_pictures into line.
void CustomPhotos::save(const QList<Entry> &entries) {
    QJsonArray array;
    for (const Entry &entry : entries)
        array.append(JsonWriter()
                         .set(QStringLiteral("id"), entry.id)
                         .set(QStringLiteral("title"), entry.title)
                         .set(QStringLiteral("file"), entry.file)
                         .object());
    m_defaults.setData(m_key, toJsonBytes(array));
}

void CustomPhotos::reload() {
    QDir().mkpath(m_folder);
    QList<PuzzlePicture> pictures;
    for (const Entry &entry : load()) {
        const auto file = fileOf(entry);
        if (!file || !QFileInfo(*file).isFile()) continue;
        pictures.append({entry.id, entry.title, category(), *file, std::nullopt, {}, {}});
    }
    // The list is built aside and swapped in whole before the signal, so listeners see the
    // finished one. The signal goes out even when nothing has changed.
    m_pictures = std::move(pictures);
    emit picturesChanged();
}

QString CustomPhotos::newId(const QList<Entry> &entries, const QString &extension) const {
    // Eight hexadecimal digits are few enough to meet again; a taken id or file name is drawn anew.
    for (;;) {
        const QString id = QStringLiteral("photo-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
        const QString file = id + u'.' + extension;
        // Both the list and the folder are asked, since an entry may have lost its file and a file
        // may have no entry. Reusing such a name would tie a new photo to an old entry or write
        // over a file.
        const bool taken = std::any_of(entries.begin(), entries.end(),
                                       [&](const Entry &entry) { return entry.id == id || entry.file == file; });
        if (!taken && !QFileInfo::exists(m_folder + u'/' + file)) return id;
    }
}

std::optional<PuzzlePicture> CustomPhotos::add(const QByteArray &data, const QString &extension,
                                               const std::optional<QString> &title) {
    if (!isReadableImage(data)) return std::nullopt;
    const QString stored = storedExtension(extension);
    QList<Entry> entries = load();
    const QString id = newId(entries, stored);
    const QString file = id + u'.' + stored;
    // The file is written before its entry: a failure leaves the list untouched, and reload()
    // below hides entries without a file.
    if (!writeFileAtomically(m_folder + u'/' + file, data)) return std::nullopt;

    // Titles can repeat: with three photos stored, removing one and adding another gives "My Photo
    // 3" again. The id tells them apart.
    const QString shownTitle =
        title ? *title : localizedFormat("My Photo %1", {qint64(entries.size()) + 1});
    entries.append({id, shownTitle, file});
    save(entries);
    reload();
    // reload() may have left the new entry out, and the last picture would then be an older photo,
    // so the id is compared.
    if (m_pictures.isEmpty() || m_pictures.last().id != id) return std::nullopt;
    return m_pictures.last();
}

void CustomPhotos::remove(const PuzzlePicture &picture) {
    QList<Entry> entries = load();
    const auto found = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const Entry &entry) { return entry.id == picture.id; });
    if (found == entries.cend()) return;
    // When the stored name is refused no file is deleted, but the entry still goes.
    if (const auto file = fileOf(*found)) QFile::remove(*file);
    entries.removeIf([&](const Entry &entry) { return entry.id == picture.id; });
    save(entries);
    reload();
}

} // namespace morrowick
