#include "pictures/picture_cache.h"

#include "platform/folders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace morrowick {

namespace {

bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

} // namespace

PictureCache::PictureCache(std::optional<QString> root)
    : m_root(root ? std::move(*root) : Folders::cache() + QStringLiteral("/feed")) {}

PictureCache &PictureCache::shared() {
    static PictureCache instance;
    return instance;
}

std::optional<QString> PictureCache::fileIn(const QString &folder, const QString &itemId) const {
    if (!isPlainFileName(itemId)) return std::nullopt;
    return m_root + u'/' + folder + u'/' + itemId + QStringLiteral(".jpg");
}

std::optional<QString> PictureCache::cachedFullFile(const RemotePicture &remote) const {
    const auto file = fileIn(QStringLiteral("full"), remote.id);
    if (!file || !QFileInfo(*file).isFile()) return std::nullopt;
    // Setting a file's time needs it open; reading is enough for its owner.
    QFile touched(*file);
    if (touched.open(QIODevice::ReadOnly))
        touched.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return file;
}

} // namespace morrowick
