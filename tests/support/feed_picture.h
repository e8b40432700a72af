#pragma once

#include "pictures/picture_records.h"

#include <QString>
#include <QUrl>

namespace morrowick::test {

// A picture of the feed whose full picture and thumbnail are downloaded from fullURL.
inline PuzzlePicture feedPicture(const QString &itemId, const QUrl &fullURL) {
    PuzzlePicture picture;
    picture.id = QStringLiteral("r-") + itemId;
    picture.title = QStringLiteral("Feed picture");
    picture.category = {QStringLiteral("more"), QStringLiteral("More")};
    RemotePicture remote;
    remote.id = itemId;
    remote.fullURL = fullURL;
    remote.thumbURL = fullURL;
    picture.remote = remote;
    return picture;
}

} // namespace morrowick::test
