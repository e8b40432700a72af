/*
 * Cuts a picture into the grid cells that a piece count gives and reports how many are hard to
 * place. One pass over the cells judges flatness and stores a small colour thumbnail of each. A
 * second pass compares the thumbnails in pairs, so it needs the first to be complete. Both passes
 * set bits in the same per-cell flags, and the totals become shares at the end.
 */
#include "variety.h"

#include "engine/jigsaw_grid.h"

#include <array>
#include <cmath>
#include <vector>

namespace paint {

Variety measureVariety(const QImage &picture, int pieces) {
    Variety variety;
    // Leaves before the aspect ratio divides by the height; the result keeps zero rows and no
    // cells.
    if (picture.isNull()) return variety;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const morrowick::GridSize grid =
        morrowick::JigsawGrid::gridSize(pieces, static_cast<double>(image.width()) / image.height());
    variety.rows = grid.rows;
    variety.cols = grid.cols;
    const int cells = grid.rows * grid.cols;
    if (cells <= 0) return variety;

    std::vector<std::array<double, 48>> thumbnails(static_cast<std::size_t>(cells));
    variety.cells.assign(static_cast<std::size_t>(cells), 0);
    int flat = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int col = 0; col < grid.cols; ++col) {
            // Neighbours compute their common edge alike, so no pixels are lost to rounding: width
            // 100 in 3 columns gives edges 0, 33, 66, 100.
            const int x0 = col * image.width() / grid.cols;
            const int x1 = (col + 1) * image.width() / grid.cols;
            const int y0 = row * image.height() / grid.rows;
            const int y1 = (row + 1) * image.height() / grid.rows;
            const QImage cell = image.copy(x0, y0, x1 - x0, y1 - y0).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            double sum = 0, squares = 0;
            std::array<double, 48> &thumbnail = thumbnails[static_cast<std::size_t>(row * grid.cols + col)];
            thumbnail.fill(0);
            for (int y = 0; y < 16; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(cell.constScanLine(y));
                for (int x = 0; x < 16; ++x) {
                    const double r = qRed(line[x]) / 255.0, g = qGreen(line[x]) / 255.0, b = qBlue(line[x]) / 255.0;
                    const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
                    sum += luminance;
                    squares += luminance * luminance;
                    // The 4 x 4 thumbnail: the mean of each 4 x 4 block.
                    const std::size_t block = static_cast<std::size_t>((y / 4) * 4 + x / 4) * 3;
                    // Pixel x = 5, y = 9 is in block 9, so its red goes to index 27.
                    thumbnail[block] += r / 16;
                    thumbnail[block + 1] += g / 16;
                    thumbnail[block + 2] += b / 16;
                }
            }
            const double mean = sum / 256;
            // Rounding can push the variance of a uniform cell just below zero; the root would
            // then be NaN and the cell would not count as flat.
            const double deviation = std::sqrt(std::max(0.0, squares / 256 - mean * mean));
            if (deviation < 0.02) {
                ++flat;
                variety.cells[static_cast<std::size_t>(row * grid.cols + col)] |= 1;
            }
        }
    }
    std::vector<bool> confusable(static_cast<std::size_t>(cells), false);
    // An RMS below 0.02 over 48 values equals a squared sum below 0.0192, which needs no root.
    const double limit = 0.02 * 0.02 * 48;
    for (std::size_t a = 0; a < thumbnails.size(); ++a) {
        for (std::size_t b = a + 1; b < thumbnails.size(); ++b) {
            // With only one of the two marked, the other may still gain its mark here.
            if (confusable[a] && confusable[b]) continue;
            double squared = 0;
            // The sum never shrinks, so reaching the limit settles the pair.
            for (std::size_t k = 0; k < 48 && squared < limit; ++k) {
                const double d = thumbnails[a][k] - thumbnails[b][k];
                squared += d * d;
            }
            if (squared < limit) confusable[a] = confusable[b] = true;
        }
    }
    int alike = 0;
    for (std::size_t c = 0; c < confusable.size(); ++c) {
        if (!confusable[c]) continue;
        ++alike;
        variety.cells[c] |= 2;
    }
    variety.flat = static_cast<double>(flat) / cells;
    variety.confusable = static_cast<double>(alike) / cells;
    return variety;
}

} // namespace paint
