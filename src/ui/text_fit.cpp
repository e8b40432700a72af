/*
 * Fits text to a pixel width by measuring it with Qt's font metrics. One path shrinks a single
 * line a pixel at a time and cuts it only at the smallest size. The other keeps the font size,
 * breaks the text with QTextLayout and cuts the last permitted line. Neither keeps state between
 * calls.
 */
#include "ui/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace morrowick {

// QFont::pixelSize() is -1 for a font sized in points; QFontInfo then gives the resolved size.
int fontPixelSize(const QFont &font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

OneLineFit fitOneLine(const QString &text, const QFont &font, int width, double minimumScale) {
    const int full = fontPixelSize(font);
    // Rounded up so the size stays at or above the scale: 17 at 0.7 is 11.9, so 12. The 1e-9 stops
    // a product a hair above a whole number from gaining a pixel.
    const int smallest = std::max(1, static_cast<int>(std::ceil(full * std::clamp(minimumScale, 0.0, 1.0) - 1e-9)));
    QFont sized = font;
    for (int size = full; size >= smallest; --size) {
        sized.setPixelSize(size);
        if (QFontMetricsF(sized).horizontalAdvance(text) <= width) return {size, text};
    }
    sized.setPixelSize(smallest);
    return {smallest, QFontMetricsF(sized).elidedText(text, Qt::ElideRight, std::max(width, 0))};
}

QStringList wrapText(const QString &text, const QFont &font, int width, int maxLines) {
    QString flowing = text;
    // QTextLayout breaks at a line separator, not at a newline.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    const double lineWidth = std::max(width, 1);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // With maxLines 2 this holds once one line is stored; at 0 or below it stays false.
        const bool last = maxLines > 0 && lines.size() == maxLines - 1;
        if (last) {
            QString rest = flowing.mid(line.textStart());
            const bool more = line.textStart() + line.textLength() < flowing.size();
            if (!more) {
                lines << rest.trimmed();
                break;
            }
            // Cut within this paragraph; when the paragraph itself fits, the cut is at a line break
            // and the ellipsis follows its last word.
            const qsizetype lineBreak = rest.indexOf(QChar::LineSeparator);
            const QString paragraph = (lineBreak >= 0 ? rest.left(lineBreak) : rest).trimmed();
            const QFontMetricsF metrics(font);
            QString shown = metrics.elidedText(paragraph, Qt::ElideRight, lineWidth);
            // An unchanged result means the paragraph fitted, so the ellipsis is added here and
            // the whole elided again in case it is now too wide.
            if (shown == paragraph) shown = metrics.elidedText(paragraph + QChar(0x2026), Qt::ElideRight, lineWidth);
            lines << shown;
            break;
        }
        lines << flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace morrowick
