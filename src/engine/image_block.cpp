#include "engine/image_block.h"

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <limits>

namespace morrowick {

namespace {

struct Block {
    void *base = nullptr;
    std::size_t bytes = 0;
    std::atomic<int> users{0};
};

void releaseOne(void *info) {
    auto *block = static_cast<Block *>(info);
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    munmap(block->base, block->bytes);
    delete block;
}

} // namespace

std::vector<QImage> imagesInOneBlock(int count, QSize size, QImage::Format format) {
    if (count <= 0 || size.isEmpty() || format == QImage::Format_Invalid) return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (depth <= 0 || depth % 8 != 0) return {};
    // Rows on 4-byte boundaries, as QImage lays them out itself.
    const auto bytesPerLine = static_cast<qsizetype>((static_cast<qint64>(size.width()) * depth / 8 + 3) / 4 * 4);
    const qint64 imageBytes = static_cast<qint64>(bytesPerLine) * size.height();
    if (imageBytes > std::numeric_limits<qint64>::max() / count) return {};
    const auto bytes = static_cast<std::size_t>(imageBytes * count);
    void *base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return {};
#ifdef MADV_HUGEPAGE
    // Only a hint: where the system has no large pages the block is made of small ones.
    madvise(base, bytes, MADV_HUGEPAGE);
#endif
    auto *block = new Block;
    block->base = base;
    block->bytes = bytes;
    block->users.store(count, std::memory_order_relaxed);
    std::vector<QImage> images;
    images.reserve(static_cast<std::size_t>(count));
    auto *pixels = static_cast<uchar *>(base);
    for (int i = 0; i < count; ++i) {
        images.emplace_back(pixels + static_cast<std::ptrdiff_t>(imageBytes) * i, size.width(), size.height(), bytesPerLine,
                            format, releaseOne, block);
        // An image that could not be made holds no share of the block.
        if (images.back().isNull()) releaseOne(block);
    }
    if (images.front().isNull()) return {};
    return images;
}

} // namespace morrowick
