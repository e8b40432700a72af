#include "pictures/downsampled_image.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <array>

namespace morrowick {

namespace {

// The size with the longer side brought down to the limit; the shorter side is rounded half up in
// whole numbers, so the same file always gives the same proportions.
QSize boundedSize(QSize size, int maxPixelSize) {
    const qint64 longer = qMax(size.width(), size.height());
    if (longer <= maxPixelSize) return size;
    const auto scaled = [&](qint64 side) {
        return int(qMax<qint64>(1, (2 * side * maxPixelSize + longer) / (2 * longer)));
    };
    return size.width() >= size.height() ? QSize(maxPixelSize, scaled(size.height()))
                                         : QSize(scaled(size.width()), maxPixelSize);
}

// Every read of a picture: the format from the bytes (feed pictures are stored as .jpg whatever their
// format), the stored orientation applied, and the decoder allowed the budget and no more.
void prepare(QImageReader &reader) {
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int(decodeBudgetBytes / (1024 * 1024)));
}

// How a PNG's chunks lie in the device: each within it, up to IEND or to the device's end exactly.
enum class PngChunks { notPng, broken, toTheEnd, toIEND };

PngChunks walkPngChunks(QIODevice &device) {
    static constexpr std::array<char, 8> kSignature{'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    const qint64 size = device.size();
    std::array<char, 8> head{};
    if (!device.seek(0) || device.read(head.data(), 8) != 8 || head != kSignature)
        return device.seek(0) ? PngChunks::notPng : PngChunks::broken;
    qint64 at = 8;
    PngChunks found = PngChunks::broken;
    while (at + 12 <= size && device.seek(at) && device.read(head.data(), 8) == 8) {
        const quint32 length = qFromBigEndian<quint32>(head.data());
        // A chunk is its length, type, data and check; lengths past 2^31 - 1 are not allowed at all.
        if (length > 0x7fffffffU || at + 12 + qint64(length) > size) break;
        if (std::equal(head.begin() + 4, head.end(), "IEND")) {
            found = PngChunks::toIEND;
            break;
        }
        at += 12 + qint64(length);
        found = at == size ? PngChunks::toTheEnd : PngChunks::broken;
    }
    return device.seek(0) ? found : PngChunks::broken;
}

// Whether every chunk of a PNG lies inside the device, up to its end chunk or the device's end. A
// decoder trusts a chunk's length and reserves it before it reads, so a tiny file claiming a 2 GB
// text chunk would cost 2 GB. Anything that is not a PNG passes.
bool pngChunksFit(QIODevice &device) { return walkPngChunks(device) != PngChunks::broken; }

// The bytes the decoder takes for the picture: JPEG only at the size it is read to, others whole.
qint64 decodeBytes(QImageReader &reader, QSize stored, QSize readSize) {
    const QSize decoded = reader.format() == "jpeg" ? readSize : stored;
    const QImage::Format format = reader.imageFormat();
    // Unknown formats are counted at the widest pixels a decoder makes, 16 bits for each of four.
    const qint64 bytesPerPixel = format == QImage::Format_Invalid ? 8 : QImage::toPixelFormat(format).bitsPerPixel() / 8;
    return qint64(decoded.width()) * decoded.height() * qMax<qint64>(1, bytesPerPixel);
}

// A reader on a file that has passed the checks a decoder needs before it reads.
class CheckedReader {
public:
    explicit CheckedReader(const QString &file) : m_file(file) {
        if (m_file.open(QIODevice::ReadOnly) && pngChunksFit(m_file)) {
            m_reader.setDevice(&m_file);
            prepare(m_reader);
            m_sound = true;
        }
    }

    [[nodiscard]] bool sound() const { return m_sound; }
    [[nodiscard]] QImageReader &reader() { return m_reader; }

    // Decodes at readSize (when valid), into the canvas's image where it offers one, or none when
    // that would pass the budget or fails.
    std::optional<QImage> read(QSize stored, QSize readSize, const DecodeCanvas &canvas = {}) {
        if (!m_sound) return std::nullopt;
        if (stored.isValid() && decodeBytes(m_reader, stored, readSize.isValid() ? readSize : stored) > decodeBudgetBytes)
            return std::nullopt;
        if (readSize.isValid() && readSize != stored) m_reader.setScaledSize(readSize);
        QImage image;
        if (canvas && readSize.isValid()) image = canvas(readSize, m_reader.imageFormat());
        if (!m_reader.read(&image) || image.isNull()) return std::nullopt;
        return image;
    }

private:
    QFile m_file;
    QImageReader m_reader;
    bool m_sound = false;
};

// A size of the stored picture as it shows upright: a quarter turn either way swaps the sides (the
// decoder scales before it turns).
QSize upright(const QImageReader &reader, QSize stored) {
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

QImage inSrgb(QImage image) {
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

} // namespace

bool isWholePng(QIODevice &device) { return walkPngChunks(device) == PngChunks::toIEND; }

PictureCheck checkPicture(QIODevice &device) {
    if (!device.isOpen() || !pngChunksFit(device)) return PictureCheck::notAPicture;
    QImageReader reader(&device);
    prepare(reader);
    const QSize stored = reader.canRead() ? reader.size() : QSize();
    PictureCheck check = PictureCheck::notAPicture;
    if (stored.isValid() && !stored.isEmpty()) {
        // JPEG is never read larger than the largest puzzle needs, far inside the budget.
        check = reader.format() == "jpeg" || decodeBytes(reader, stored, stored) <= decodeBudgetBytes
                    ? PictureCheck::opens
                    : PictureCheck::tooLargeToOpen;
    }
    device.seek(0);
    return check;
}

PictureCheck checkPicture(const QString &file) {
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) return PictureCheck::notAPicture;
    return checkPicture(device);
}

std::optional<QSize> downsampledSize(const QString &file, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    CheckedReader checked(file);
    if (!checked.sound()) return std::nullopt;
    QImageReader &reader = checked.reader();
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) return std::nullopt;
    return upright(reader, boundedSize(stored, maxPixelSize));
}

std::optional<QImage> downsampledImage(const QString &file, int maxPixelSize) {
    if (maxPixelSize <= 0) return std::nullopt;
    CheckedReader checked(file);
    // The stored size is before the orientation is applied; turning keeps the longer side, and the
    // decoder scales before it turns.
    const QSize stored = checked.reader().size();
    auto decoded = checked.read(stored, stored.isValid() ? boundedSize(stored, maxPixelSize) : QSize());
    if (!decoded) return std::nullopt;
    QImage image = *std::move(decoded);
    // Without a size in the header, or with one the picture does not have (a GIF's first frame
    // smaller than its screen), the decoder gives what it gives; the bound holds all the same.
    const QSize bounded = boundedSize(image.size(), maxPixelSize);
    if (bounded != image.size()) image = image.scaled(bounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return inSrgb(std::move(image));
}

std::optional<QImage> decodedCovering(const QString &file, QSize cover, int maxPixelSize, qint64 maxBytes,
                                      const DecodeCanvas &canvas) {
    CheckedReader checked(file);
    if (!checked.sound()) return std::nullopt;
    QImageReader &reader = checked.reader();
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) return downsampledImage(file, maxPixelSize);
    const QSize shown = upright(reader, stored);
    QSize chosen = stored;
    if (reader.format() == "jpeg") {
        for (const int divisor : {8, 4, 2}) {
            const bool exact = stored.width() % divisor == 0 && stored.height() % divisor == 0;
            if (exact && shown.width() / divisor >= cover.width() && shown.height() / divisor >= cover.height()) {
                chosen = stored / divisor;
                break;
            }
        }
    }
    constexpr qint64 kBytesPerPixel = 4;
    if (qint64(chosen.width()) * chosen.height() * kBytesPerPixel > maxBytes) return downsampledImage(file, maxPixelSize);
    auto image = checked.read(stored, chosen, canvas);
    if (!image) return std::nullopt;
    // A picture larger than its header said is bounded as downsampledImage bounds it.
    if (qint64(image->width()) * image->height() * kBytesPerPixel > maxBytes)
        *image = image->scaled(boundedSize(image->size(), maxPixelSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return inSrgb(*std::move(image));
}

} // namespace morrowick
