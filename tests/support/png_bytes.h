#pragma once

#include <QByteArray>
#include <QSize>

namespace morrowick::test {

// The colour types a PNG header names.
enum class PngColour : quint8 { grey = 0, rgb = 2, greyAlpha = 4, rgba = 6 };

// A PNG that is only its header: signature, IHDR with these fields, one empty IDAT and IEND, each
// with its right check. A reader learns the picture's size and pixel format from it; a decoder finds
// no pixels. Far smaller than any picture it stands for.
[[nodiscard]] QByteArray pngHeaderOnly(QSize size, int bitDepth, PngColour colour, bool interlaced);

// One PNG chunk with its length and check, for building broken files.
[[nodiscard]] QByteArray pngChunk(const QByteArray &type, const QByteArray &data);

} // namespace morrowick::test
