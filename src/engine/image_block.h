#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace morrowick {

// count images of one size and format in a single block of memory, asked of the system in one go and
// backed by its large pages where it offers them: a build's thousand piece images then fault in a few
// hundred large pages instead of tens of thousands of small ones, which on a virtual machine costs
// more than drawing them. The pixels start undefined: they may be those of an earlier block's images.
// Every image (and every copy of one that shares its pixels) keeps the block. When the last of them
// is gone the block is kept for the next call that asks for much the same size (the system may take
// its pages back meanwhile); only the last two blocks given up are kept. Empty when the memory
// cannot be had or the sizes make no image.
[[nodiscard]] std::vector<QImage> imagesInOneBlock(int count, QSize size, QImage::Format format);

} // namespace morrowick
