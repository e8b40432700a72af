// Lays the built-in pictures out on one sheet, to look at them side by side:
//   morrowick_contact_sheet <Pictures folder> <sheet.jpg>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[]) {
    // Must be set before the application object exists, which picks its platform then; offscreen
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <Pictures folder> <sheet.jpg>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QStringList files = dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no pictures in %s\n", argv[1]);
        return 1;
    }
    const int columns = 4, cellW = 600, cellH = 440, thumbH = 400;
    // The division rounds up, so 9 pictures take (9 + 3) / 4 = 3 rows and a sheet 1320 pixels
    // high.
    QImage sheet(columns * cellW, static_cast<int>((files.size() + columns - 1) / columns) * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(40, 36, 34));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < files.size(); ++i) {
        QImageReader reader(dir.filePath(files[i]));
        const QSize full = reader.size();
        // The size must be set before read(), which then delivers the picture already scaled to
        // fit 584 by 392 with its proportions kept.
        reader.setScaledSize(full.scaled(cellW - 16, thumbH - 8, Qt::KeepAspectRatio));
        const QImage thumb = reader.read();
        const QRect cell((i % columns) * cellW, (i / columns) * cellH, cellW, cellH);
        // Centres the picture in its cell, above the 40-pixel strip kept for the caption.
        painter.drawImage(cell.left() + (cellW - thumb.width()) / 2, cell.top() + 8 + (thumbH - 8 - thumb.height()) / 2, thumb);
        painter.setPen(QColor(240, 230, 210));
        painter.drawText(QRect(cell.left(), cell.top() + thumbH, cellW, cellH - thumbH), Qt::AlignCenter,
                         QStringLiteral("%1  %2 x %3").arg(QFileInfo(files[i]).completeBaseName()).arg(full.width()).arg(full.height()));
    }
    // Drawing must be finished before the sheet is saved.
    painter.end();
    return sheet.save(QString::fromLocal8Bit(argv[2]), "jpeg", 88) ? 0 : 1;
}
