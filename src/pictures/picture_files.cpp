/*
 * Judges whether image bytes are complete by format: a JPEG is walked marker by marker, a PNG goes
 * to isWholePng, and anything else is decoded. isWholeImageFile maps a file into memory and hands
 * it to the same check. isReadableImage asks the cheaper question of whether the picture opens,
 * and isPlainFileName vets names before they join a path.
 */
#include "pictures/picture_files.h"

#include "pictures/downsampled_image.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace morrowick {

namespace {

// Walks the marker segments, skipping each scan's entropy-coded data (where 0xFF is followed only by
// a stuffed zero, a restart marker or more fill), until the end-of-image marker.
bool jpegIsWhole(const uchar *p, qsizetype size) {
    qsizetype i = 2;
    while (i < size) {
        if (p[i] != 0xFF) return false;
        while (i < size && p[i] == 0xFF) ++i;
        if (i >= size) return false;
        const uchar marker = p[i++];
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length of their own
        if (i + 2 > size) return false;
        const qsizetype length = qsizetype(p[i]) << 8 | p[i + 1];
        // The length counts its own two bytes: 00 10 is 16 and moves i from the length field to
        // the next marker, while less than 2 is malformed.
        if (length < 2 || length > size - i) return false;
        i += length;
        if (marker != 0xDA) continue;
        for (;;) {
            const auto *next = static_cast<const uchar *>(std::memchr(p + i, 0xFF, size_t(size - i)));
            if (next == nullptr) return false;
            i = next - p;
            if (i + 1 >= size) return false;
            const uchar after = p[i + 1];
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7)) {
                // This may land i on size; the next search then covers zero bytes, finds nothing
                // and the walk returns false.
                i += 2;
            } else if (after == 0xFF) {
                ++i;
            } else {
                // i stays on the 0xFF, where the outer loop expects a marker to begin.
                break; // the marker after the scan
            }
        }
    }
    return false;
}

} // namespace

bool isWholeImage(const char *data, qsizetype size) {
    const auto *p = reinterpret_cast<const uchar *>(data);
    if (size >= 4 && p[0] == 0xFF && p[1] == 0xD8) return jpegIsWhole(p, size);
    // Wraps the caller's memory without a copy, so data must stay valid until this returns.
    QByteArray bytes = QByteArray::fromRawData(data, size);
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    if (size >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return isWholePng(buffer);
    QImageReader reader(&buffer);
    return !reader.read().isNull();
}

bool isWholeImage(const QByteArray &bytes) { return isWholeImage(bytes.constData(), bytes.size()); }

bool isWholeImageFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    if (size <= 0) return false;
    if (const uchar *mapped = file.map(0, size)) {
        const bool whole = isWholeImage(reinterpret_cast<const char *>(mapped), size);
        file.unmap(const_cast<uchar *>(mapped));
        return whole;
    }
    // Reached when mapping fails; the file is then read into memory whole.
    return isWholeImage(file.readAll());
}

bool isReadableImage(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return false;
    return checkPicture(buffer) == PictureCheck::opens;
}

bool isPlainFileName(const QString &name) {
    // The leading-dot test also turns away the folder names . and .. themselves.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

} // namespace morrowick
