#include "engine/image_block.h"

#include <QThread>

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <limits>
#include <mutex>
#include <vector>

namespace morrowick {

namespace {

struct Block {
    void *base = nullptr;
    std::size_t bytes = 0;
    std::atomic<int> users{0};
};

// The blocks whose images are all gone, kept for the next build: a build asks for the same blocks
// as the last one (the board and the pieces) or for ones of much the same size, and memory the
// process already has is not zeroed again by the system, which for a thousand pieces costs about
// half a decode of the photo. The system may take a kept block's pages back whenever it needs them
// (their contents are then lost, and the block reads as zeros): kept memory is never held against
// the rest of the machine.
class Kept {
public:
    static Kept &instance() {
        static Kept *kept = new Kept; // never destroyed: blocks are given back until the process ends
        return *kept;
    }

    // A kept block of at least bytes and no more than twice that, the smallest there is; null when
    // there is none.
    Block *take(std::size_t bytes) {
        const std::lock_guard lock(m_mutex);
        Block *best = nullptr;
        for (Block *block : m_blocks) {
            if (block->bytes >= bytes && block->bytes / 2 <= bytes && (!best || block->bytes < best->bytes)) best = block;
        }
        if (best) m_blocks.erase(std::find(m_blocks.begin(), m_blocks.end(), best));
        return best;
    }

    // Keeps the block, the oldest going back to the system when more than kBlocks are kept.
    void give(Block *block) {
#ifdef MADV_FREE
        madvise(block->base, block->bytes, MADV_FREE);
#endif
        Block *dropped = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            m_blocks.push_back(block);
            if (m_blocks.size() > kBlocks) {
                dropped = m_blocks.front();
                m_blocks.erase(m_blocks.begin());
            }
        }
        if (dropped) unmap(dropped);
    }

    void releaseAll() {
        std::vector<Block *> blocks;
        {
            const std::lock_guard lock(m_mutex);
            blocks.swap(m_blocks);
        }
        for (Block *block : blocks) unmap(block);
    }

    static void unmap(Block *block) {
        munmap(block->base, block->bytes);
        delete block;
    }

private:
    // A build's board and its pieces.
    static constexpr std::size_t kBlocks = 2;

    std::mutex m_mutex;
    std::vector<Block *> m_blocks;
};

void releaseOne(void *info) {
    auto *block = static_cast<Block *>(info);
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    Kept::instance().give(block);
}

// How the block's pages are asked for. Where the build's threads fill the block side by side,
// large pages: a few hundred faults instead of tens of thousands, taken in parallel. On a single
// core they would be quicker most of the time too, but now and then the system's first handing out
// of large pages costs half as much again as the whole build (on a virtual machine the host backs
// them then), and with nothing running beside the build that shows as a stall; there the block is
// made of small pages asked for in one go, which costs the same every time. Every byte of a block
// is written (the pieces and the board are drawn whole), so nothing is made resident for nothing.
void prepare(void *base, std::size_t bytes) {
    // The cores the process may run on, as the build's pools count them.
    if (QThread::idealThreadCount() > 1) {
#ifdef MADV_HUGEPAGE
        // Only a hint: where the system has no large pages the block is made of small ones.
        madvise(base, bytes, MADV_HUGEPAGE);
#endif
        return;
    }
#ifdef MADV_POPULATE_WRITE
    // Also a hint: an older system leaves the pages to be faulted in one by one.
    madvise(base, bytes, MADV_POPULATE_WRITE);
#endif
}

Block *newBlock(std::size_t bytes) {
    if (Block *kept = Kept::instance().take(bytes)) return kept;
    void *base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    prepare(base, bytes);
    auto *block = new Block;
    block->base = base;
    block->bytes = bytes;
    return block;
}

// Rows on 4-byte boundaries, as QImage lays them out itself; 0 for what makes no image.
qsizetype bytesPerLine(QSize size, QImage::Format format) {
    if (size.isEmpty() || format == QImage::Format_Invalid) return 0;
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (depth <= 0 || depth % 8 != 0) return 0;
    const qint64 bytes = (static_cast<qint64>(size.width()) * depth / 8 + 3) / 4 * 4;
    return bytes <= std::numeric_limits<qsizetype>::max() / size.height() ? static_cast<qsizetype>(bytes) : 0;
}

// An image over the block's memory at offset, holding a share of the block; null when the image
// cannot be made (it then holds none).
QImage imageIn(Block *block, std::size_t offset, QSize size, qsizetype bytesPerLine, QImage::Format format) {
    block->users.fetch_add(1, std::memory_order_relaxed);
    QImage image(static_cast<uchar *>(block->base) + offset, size.width(), size.height(), bytesPerLine, format, releaseOne, block);
    if (image.isNull()) releaseOne(block);
    return image;
}

} // namespace

ImageBlock::ImageBlock(int count, QSize size, QImage::Format format) {
    const qsizetype line = bytesPerLine(size, format);
    if (count <= 0 || line == 0) return;
    const qint64 imageBytes = static_cast<qint64>(line) * size.height();
    if (imageBytes > std::numeric_limits<qint64>::max() / count) return;
    Block *block = newBlock(static_cast<std::size_t>(imageBytes * count));
    if (!block) return;
    block->users.store(1, std::memory_order_relaxed);
    m_block = block;
    m_count = count;
    m_size = size;
    m_format = format;
}

ImageBlock::~ImageBlock() {
    if (m_block) releaseOne(m_block);
}

QImage ImageBlock::scratch(QSize size, QImage::Format format) const {
    auto *block = static_cast<Block *>(m_block);
    const qsizetype line = bytesPerLine(size, format);
    if (!block || line == 0 || static_cast<qint64>(line) * size.height() > static_cast<qint64>(block->bytes)) return {};
    return imageIn(block, 0, size, line, format);
}

std::vector<QImage> ImageBlock::images() const {
    auto *block = static_cast<Block *>(m_block);
    if (!block) return {};
    const qsizetype line = bytesPerLine(m_size, m_format);
    const auto imageBytes = static_cast<std::size_t>(line) * static_cast<std::size_t>(m_size.height());
    std::vector<QImage> images;
    images.reserve(static_cast<std::size_t>(m_count));
    for (int i = 0; i < m_count; ++i) images.push_back(imageIn(block, imageBytes * static_cast<std::size_t>(i), m_size, line, m_format));
    if (images.front().isNull()) return {};
    return images;
}

void releaseKeptImageBlocks() { Kept::instance().releaseAll(); }

std::vector<QImage> imagesInOneBlock(int count, QSize size, QImage::Format format) {
    return ImageBlock(count, size, format).images();
}

} // namespace morrowick
