/*
 * Two checks: whether bytes probe as a picture through an in-memory device, and whether a name is
 * a bare file name.
 */
#include "pictures/picture_files.h"

#include "pictures/downsampled_image.h"

#include <QBuffer>

namespace morrowick {

bool isReadableImage(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    return checkPicture(buffer) == PictureCheck::opens;
}

// The leading-dot test also turns away "." and "..".
bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

} // namespace morrowick
