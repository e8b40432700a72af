// Any bytes as a picture file: checked, sized and decoded through downsampling within bounds.

#include "fuzz_support.h"

#include "pictures/downsampled_image.h"
#include "pictures/picture_files.h"

#include <QBuffer>
#include <QFile>

using namespace morrowick;
using namespace morrowick::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    ensureApplication();
    QByteArray bytes = bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureCheck check = checkPicture(buffer);
    require(buffer.pos() == 0, "the check moved the device");
    // The check a download must pass before it is kept reads any bytes without reading past them.
    (void)isWholeImage(bytes);

    const QString path = scratchFolder() + QStringLiteral("/picture");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) broken("cannot write the scratch file");
        file.write(bytes);
    }
    require(checkPicture(path) == check, "the check differs between a file and its bytes");
    constexpr int kSide = 256;
    if (const auto header = downsampledSize(path, kSide))
        require(header->width() >= 1 && header->height() >= 1 && qMax(header->width(), header->height()) <= kSide,
                "a header size past the bound");
    // A picture whose header tells no size is refused by the check yet may decode; never one past the
    // budget.
    if (const auto image = downsampledImage(path, kSide)) {
        require(check != PictureCheck::tooLargeToOpen, "a picture decoded past the budget");
        require(!image->isNull() && qMax(image->width(), image->height()) <= kSide, "a decode past the bound");
    }
    constexpr qint64 kMaxBytes = qint64(16) * 1024 * 1024;
    if (const auto image = decodedCovering(path, {64, 64}, kSide, kMaxBytes)) {
        require(check != PictureCheck::tooLargeToOpen, "a picture decoded past the budget");
        require(qint64(image->width()) * image->height() * 4 <= kMaxBytes || qMax(image->width(), image->height()) <= kSide,
                "a decode past its bytes");
    }
    return 0;
}
