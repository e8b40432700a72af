/*
 * Fits text to a width by measuring it with Qt's font metrics and QTextLayout, and paints text
 * whose digits stand in equal cells. Both size searches step down one pixel at a time from the
 * font's own size to a floor worked out by one shared helper. The search for a size that spares
 * whole words and the wrapping itself both run keptTogether first, so they agree on where a line
 * may break. Drawing with cells advances exactly as the measuring does, so alignment can rely on
 * the measured width. Nothing is kept between calls.
 */
#include "ui/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace morrowick {

// QFont reports -1 for pixelSize when its size was set in points; QFontInfo then gives the pixel
// size of the font actually matched.
int fontPixelSize(const QFont &font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

namespace {

constexpr QChar kWordJoiner(0x2060);

// The smallest whole pixel size a fit may go down to: minimumScale of the full one.
int smallestPixelSize(int full, double minimumScale) {
    // Rounding up keeps the result from falling below the scale: 17 at 0.7 is 11.9, so 12. The
    // tiny subtraction absorbs floating-point excess: 100 * 0.55 comes out just above 55 and would
    // otherwise round up to 56. A scale of 0 still gives 1, since a pixel size must be positive.
    return std::max(1, static_cast<int>(std::ceil(full * std::clamp(minimumScale, 0.0, 1.0) - 1e-9)));
}

// The first range takes in the long vowel mark and the middle dot, so a word such as コーヒー, or two
// katakana words joined by ・, counts as one run.
bool isKatakana(char32_t c) { return (c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F); }

bool isHanOrKana(char32_t c) {
    return isKatakana(c) || (c >= 0x3040 && c <= 0x309F) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0xF900 && c <= 0xFAFF);
}

// Marks that close a phrase: they stay with what comes before them (the line breaker sees to that).
bool isClosingMark(QChar c) {
    static const QString marks = QStringLiteral("。、，．！？：；）」』】〉》…・!?.,:;)");
    return marks.contains(c);
}

double digitCell(const QFontMetricsF &metrics) {
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}

} // namespace

OneLineFit fitOneLine(const QString &text, const QFont &font, int width, double minimumScale, Digits digits) {
    const int full = fontPixelSize(font);
    const int smallest = smallestPixelSize(full, minimumScale);
    QFont sized = font;
    // Sizes are tried from the largest down, so the first that fits is the answer and its text is
    // returned uncut.
    for (int size = full; size >= smallest; --size) {
        sized.setPixelSize(size);
        const double needed =
            digits == Digits::tabular ? tabularWidth(sized, text) : QFontMetricsF(sized).horizontalAdvance(text);
        if (needed <= width) return {size, text};
    }
    sized.setPixelSize(smallest);
    return {smallest, QFontMetricsF(sized).elidedText(text, Qt::ElideRight, std::max(width, 0))};
}

QString keptTogether(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    const auto paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const QString &paragraph = paragraphs[p];
        if (p > 0) out += QLatin1Char('\n');
        // The last two characters before any closing marks at the end: never parted.
        qsizetype end = paragraph.size();
        while (end > 0 && isClosingMark(paragraph[end - 1])) --end;
        // Index of the character that gets a joiner in front of it, or -1 for none. For 東京です。 the
        // closing mark is skipped, end is 4 and the index is 3, so the joiner lands between で and
        // す.
        const qsizetype lastPair = end >= 2 && isHanOrKana(paragraph[end - 1].unicode()) &&
                                           isHanOrKana(paragraph[end - 2].unicode())
                                       ? end - 1
                                       : -1;
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            if (i > 0) {
                const char32_t before = paragraph[i - 1].unicode();
                const char32_t here = paragraph[i].unicode();
                // One condition covers both reasons, so a katakana pair at the end of a paragraph
                // gets a single joiner.
                if ((isKatakana(before) && isKatakana(here)) || i == lastPair) out += kWordJoiner;
            }
            out += paragraph[i];
        }
    }
    return out;
}

int wordsFitPixelSize(const QString &text, const QFont &font, int width, double minimumScale) {
    const int full = fontPixelSize(font);
    const int smallest = smallestPixelSize(full, minimumScale);
    QString flowing = keptTogether(text);
    // QTextLayout breaks a line at U+2028 but not at a newline, so the paragraph breaks are
    // translated before layout.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QFont sized = font;
    // The floor itself is not measured: it is returned whether or not the words fit.
    for (int size = full; size > smallest; --size) {
        sized.setPixelSize(size);
        QTextLayout layout(flowing, sized);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap); // a word wider than the line overflows it
        layout.setTextOption(option);
        bool fits = true;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && fits; line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            // Half a pixel of tolerance for fractional advances: at width 100, a line of 100.4
            // passes and one of 100.6 sends the search on to the next smaller size.
            fits = line.naturalTextWidth() <= width + 0.5;
        }
        layout.endLayout();
        if (fits) return size;
    }
    return smallest;
}

double tabularWidth(const QFont &font, const QString &text) {
    const QFontMetricsF metrics(font);
    const double cell = digitCell(metrics);
    double width = 0;
    QString run;
    for (const QChar c : text) {
        if (c.isDigit()) {
            // Text between digits is measured as a whole run, which keeps its kerning. For 12:05
            // the result is four cells plus the advance of the colon.
            width += metrics.horizontalAdvance(run) + cell;
            run.clear();
        } else {
            run += c;
        }
    }
    return width + metrics.horizontalAdvance(run);
}

void drawTabular(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text) {
    const QFontMetricsF metrics(painter.font());
    const double cell = digitCell(metrics);
    const double width = tabularWidth(painter.font(), text);
    double x = rect.left();
    if (alignment & Qt::AlignRight) x = rect.right() - width;
    else if (alignment & Qt::AlignHCenter) x = rect.left() + (rect.width() - width) / 2;
    // drawText at a point expects the baseline. In a rect 40 high, with a font height of 20 and an
    // ascent of 16, it lies 10 + 16 = 26 below the top. The vertical alignment flags are not
    // consulted.
    const double baseline = rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent();
    QString run;
    const auto flush = [&] {
        if (run.isEmpty()) return;
        painter.drawText(QPointF(x, baseline), run);
        x += metrics.horizontalAdvance(run);
        run.clear();
    };
    for (const QChar c : text) {
        if (!c.isDigit()) {
            run += c;
            continue;
        }
        flush();
        // The digit is centred in its cell: one 6 wide in a cell of 10 starts 2 in. The pen then
        // moves by the whole cell, whatever the digit.
        painter.drawText(QPointF(x + (cell - metrics.horizontalAdvance(c)) / 2, baseline), QString(c));
        x += cell;
    }
    flush();
}

QStringList wrapText(const QString &text, const QFont &font, int width, int maxLines) {
    QString flowing = keptTogether(text);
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
        // A maxLines of 0 or less never makes a line the last, so the text wraps without limit.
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
            // The paragraph fits, yet more paragraphs follow. The ellipsis is added by hand and
            // the result measured again, as it may no longer fit with the extra character.
            if (shown == paragraph) shown = metrics.elidedText(paragraph + QChar(0x2026), Qt::ElideRight, lineWidth);
            lines << shown;
            break;
        }
        lines << flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    // The joiners have done their work once the breaks are chosen; callers get lines without them.
    for (QString &line : lines) line.remove(kWordJoiner);
    return lines;
}

} // namespace morrowick
