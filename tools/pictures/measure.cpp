// How much each picture gives a player to go on at 1000 pieces (see variety.h):
//   morrowick_picture_variety <picture>...
// One line per picture: its grid, the share of flat cells and the share of confusable ones.

#include "variety.h"

#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <picture>...\n", argv[0]);
        return 2;
    }
    std::printf("%-24s %9s %7s %11s\n", "picture", "grid", "flat", "confusable");
    for (int i = 1; i < argc; ++i) {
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
    }
    return 0;
}
