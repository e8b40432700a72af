// How much each picture gives a player to go on at 1000 pieces (see variety.h):
//   morrowick_picture_variety [--map <folder>] <picture>...
// One line per picture: its grid, the share of flat cells and the share of confusable ones. With
// --map, a copy of each picture goes into the folder with its flat cells tinted red and its
// confusable ones yellow, to show where a picture needs more to go on.

#include "variety.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <cstdio>
#include <cstring>

namespace {

QImage mapOf(const QImage &picture, const paint::Variety &v) {
    QImage map = picture.scaled(picture.size().boundedTo(QSize(1800, 1800)), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    QPainter p(&map);
    for (int row = 0; row < v.rows; ++row) {
        for (int col = 0; col < v.cols; ++col) {
            const unsigned char flags = v.cells[static_cast<std::size_t>(row * v.cols + col)];
            if (flags == 0) continue;
            const QRect cell(QPoint(col * map.width() / v.cols, row * map.height() / v.rows),
                             QPoint((col + 1) * map.width() / v.cols - 1, (row + 1) * map.height() / v.rows - 1));
            p.fillRect(cell, (flags & 1) ? QColor(255, 0, 0, 110) : QColor(255, 220, 0, 90));
        }
    }
    return map;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int first = 1;
    QString mapFolder;
    if (argc > 2 && std::strcmp(argv[1], "--map") == 0) {
        mapFolder = QString::fromLocal8Bit(argv[2]);
        first = 3;
        if (!QDir().mkpath(mapFolder)) {
            std::fprintf(stderr, "could not make %s\n", argv[2]);
            return 1;
        }
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s [--map <folder>] <picture>...\n", argv[0]);
        return 2;
    }
    std::printf("%-24s %9s %7s %11s\n", "picture", "grid", "flat", "confusable");
    for (int i = first; i < argc; ++i) {
        QImageReader reader(QString::fromLocal8Bit(argv[i]));
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(reader.errorString()));
            return 1;
        }
        const paint::Variety v = paint::measureVariety(image);
        const QString name = QString::fromLocal8Bit(argv[i]).section(u'/', -1);
        std::printf("%-24s %4d x %-3d %6.1f%% %10.1f%%\n", qPrintable(name), v.rows, v.cols, 100 * v.flat, 100 * v.confusable);
        if (!mapFolder.isEmpty()) {
            const QString out = QDir(mapFolder).filePath(name.section(u'.', 0, 0) + QStringLiteral(".png"));
            if (!mapOf(image, v).save(out)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(out));
                return 1;
            }
        }
    }
    return 0;
}
