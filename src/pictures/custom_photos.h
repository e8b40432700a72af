#pragma once

#include "pictures/picture_records.h"
#include "pictures/picture_keys.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace morrowick {

class UserDefaults;

// The player's own photos: image files copied byte for byte into the photos folder, listed under
// "photos.entries" with their id, title and file name, and published as the pictures of "My
// Photos" (oldest first). A stored entry whose file is missing is hidden, not forgotten, so it
// comes back with its file. Main thread only.
class CustomPhotos : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<PuzzlePicture> pictures READ pictures NOTIFY picturesChanged)
public:

    // folder holds the photo files (made when needed); key is the settings key of the list. The
    // pictures are loaded at once.
    CustomPhotos(UserDefaults &defaults, QString folder, QString key = PictureKeys::photos,
                 QObject *parent = nullptr);

    // The game's one instance: UserDefaults::shared() and photosFolder() of the support folder.
    [[nodiscard]] static CustomPhotos &shared();
    // Where own photos live inside a support folder; the migration carries old photos there too.
    [[nodiscard]] static QString photosFolder(const QString &supportFolder);

    // The category of every own photo, by which the game tells them from other pictures.
    [[nodiscard]] static PuzzleCategory category();

    [[nodiscard]] const QList<PuzzlePicture> &pictures() const { return m_pictures; }
    [[nodiscard]] const QString &folder() const { return m_folder; }

    // Copies the image into the folder under a new id and lists it last. The extension is stored in
    // lower case; an empty one, or one with anything but letters and digits, becomes "jpg". Without
    // a title the photo is called "My Photo N", N counting every stored entry. None, with nothing
    // written or listed, when the bytes are no image Qt can read or the file cannot be written.
    std::optional<PuzzlePicture> add(const QByteArray &data, const QString &extension,
                                     const std::optional<QString> &title = std::nullopt);

    // Deletes the photo's file and its entry (matched by id); an unknown id changes nothing.
    void remove(const PuzzlePicture &picture);

    // Rebuilds the pictures from the stored list and the files present.
    void reload();

signals:
    void picturesChanged();

private:
    struct Entry {
        QString id;
        QString title;
        QString file;

        bool operator==(const Entry &) const = default;
    };

    [[nodiscard]] QList<Entry> load() const;
    void save(const QList<Entry> &entries);
    [[nodiscard]] QString newId(const QList<Entry> &entries, const QString &extension) const;
    // The entry's file, or none when its name would lead out of the folder.
    [[nodiscard]] std::optional<QString> fileOf(const Entry &entry) const;

    UserDefaults &m_defaults;
    QString m_folder;
    QString m_key;
    QList<PuzzlePicture> m_pictures;
};

} // namespace morrowick
