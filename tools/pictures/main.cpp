// Paints one of the game's built-in pictures of this program's series:
//   morrowick_paint_<series> <id> <file.jpg> [scale]
// The same id gives the same picture every time; scale (default 1) paints a smaller copy for a look.

#include "series.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Most pictures are 3:2; a few other shapes give the gallery some variety.
QSize sizeOf(const std::string &id) {
    if (id == "realm_04") return {3840, 2160};
    if (id == "mountain_03") return {3840, 1920};
    if (id == "courtyard_04") return {3000, 3000};
    if (id == "snow_03") return {2400, 3200};
    return {3600, 2400};
}

} // namespace

// Qt's note about a missing runtime folder is noise in a build log.
static void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (message.contains(QStringLiteral("XDG_RUNTIME_DIR"))) return;
    std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(message));
}

int main(int argc, char *argv[]) {
    // Text on signs needs a font engine but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <id> <file.jpg> [scale]\n", argv[0]);
        return 2;
    }
    const std::string id = argv[1];
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    const paint::Series &entry = paint::thisSeries;
    const std::string prefix = std::string(entry.name) + "_";
    const int number = id.rfind(prefix, 0) == 0 ? std::atoi(id.c_str() + prefix.size()) : 0;
    if (number >= 1 && number <= entry.count) {
        const QSize size = sizeOf(id) * scale;
        paint::Scene scene(size, paint::hashText(id.c_str()));
        entry.painter(scene, number);
        QImageWriter writer(QString::fromLocal8Bit(argv[2]), "jpeg");
        writer.setQuality(90);
        writer.setOptimizedWrite(true);
        if (!writer.write(scene.image.convertToFormat(QImage::Format_RGB32))) {
            std::fprintf(stderr, "could not write %s: %s\n", argv[2], qPrintable(writer.errorString()));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "%s is no picture of the %s series\n", id.c_str(), entry.name);
    return 2;
}
