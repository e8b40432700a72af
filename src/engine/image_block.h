#pragma once

#include <QImage>
#include <QSize>

#include <vector>

namespace morrowick {

// Memory for count images of one size and format in a single block, asked of the system in one go
// and backed by its large pages where it offers them: a build's thousand piece images then fault in
// a few hundred large pages instead of tens of thousands of small ones, which on a virtual machine
// costs more than drawing them. The pixels start undefined: they may be those of an earlier block's
// images. Every image (and every copy of one that shares its pixels) keeps the block, as the block
// keeps itself while it lives. When the last of them is gone the block is kept for the next one of
// much the same size (the system may take its pages back meanwhile); only the last two blocks given
// up are kept, and only until releaseKeptImageBlocks.
class ImageBlock {
public:
    // Null when the memory cannot be had or the sizes make no image.
    ImageBlock(int count, QSize size, QImage::Format format);
    ImageBlock(const ImageBlock &) = delete;
    ImageBlock &operator=(const ImageBlock &) = delete;
    ~ImageBlock();

    // An image of another size and format over the start of the block, for work that is done with
    // before the block's images are drawn (a build decodes its picture there): its pixels are theirs.
    // It keeps the block as they do. Null when it does not fit or the block is null.
    [[nodiscard]] QImage scratch(QSize size, QImage::Format format) const;
    // The block's images; empty when it is null.
    [[nodiscard]] std::vector<QImage> images() const;

private:
    void *m_block = nullptr;
    int m_count = 0;
    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
};

// Gives every kept block back to the system. A build calls it once it has taken the blocks it
// wants, so that blocks the last puzzle left and this one did not take are not held while it is
// played.
void releaseKeptImageBlocks();

// The images of a new block of count images.
[[nodiscard]] std::vector<QImage> imagesInOneBlock(int count, QSize size, QImage::Format format);

} // namespace morrowick
