/*
 * Assembles PNG chunks by hand, each a big-endian length, the type, the data and a CRC-32.
 */
#include "png_bytes.h"

#include <QtEndian>

#include <array>

namespace morrowick::test {

namespace {

quint32 crc32(const QByteArray &bytes) {
    // Filled once, on the first call: entry n is what eight shifts through the reflected
    // polynomial make of byte n.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffU;
    for (const char byte : bytes) c = table[(c ^ quint8(byte)) & 0xffU] ^ (c >> 8);
    return c ^ 0xffffffffU;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray pngChunk(const QByteArray &type, const QByteArray &data) {
    // The check covers type and data but not the length, so empty data still gives 12 bytes.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

QByteArray pngHeaderOnly(QSize size, int bitDepth, PngColour colour, bool interlaced) {
    // Thirteen bytes: two sizes of four, then five single ones.
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height())) +
                              char(bitDepth) + char(colour) + char(0) + char(0) + char(interlaced ? 1 : 0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", {}) +
           pngChunk("IEND", {});
}

} // namespace morrowick::test
