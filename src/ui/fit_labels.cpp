/*
 * Draws plain text fitted to the widget's width, either by shrinking one line or by wrapping. The
 * shared base stores the text and its look, and asks for a new layout when the text or font
 * changes. Nothing fitted is stored: the labels work it out from the current text, font and width
 * whenever they measure or paint. What they report as shown therefore comes from the same
 * calculation as what they draw.
 */
#include "ui/fit_labels.h"

#include "ui/text_fit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace morrowick {

namespace {

// Rounded up, so a height of 17.2 takes 18 whole pixels and no part of a line is lost.
int lineHeight(const QFont &font) { return static_cast<int>(std::ceil(QFontMetricsF(font).height())); }

int textWidth(const QFont &font, const QString &text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

} // namespace

PlainTextWidget::PlainTextWidget(const QString &text, QWidget *parent) : QWidget(parent), m_text(text) {}

// Setting the same text again costs no layout or repaint, so callers may do it freely.
void PlainTextWidget::setText(const QString &text) {
    if (text == m_text) return;
    m_text = text;
    contentChanged();
}

// Colour has no effect on the size, so a repaint is enough and the layout is left alone.
void PlainTextWidget::setColor(const QColor &color) {
    m_color = color;
    update();
}

void PlainTextWidget::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void PlainTextWidget::setShadow(const QColor &color, QPointF offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    update();
}

void PlainTextWidget::contentChanged() {
    updateGeometry();
    update();
}

void PlainTextWidget::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) contentChanged();
    QWidget::changeEvent(event);
}

ShrinkLabel::ShrinkLabel(const QString &text, QWidget *parent) : PlainTextWidget(text, parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ShrinkLabel::setMinimumScale(double scale) {
    m_minimumScale = scale;
    contentChanged();
}

// Depends on the present width, so the answer may change after every resize.
OneLineFit ShrinkLabel::fit() const {
    return fitOneLine(m_text, font(), width(), m_minimumScale, m_tabular ? Digits::tabular : Digits::proportional);
}

QString ShrinkLabel::shownText() const { return fit().text; }

int ShrinkLabel::shownPixelSize() const { return fit().pixelSize; }

// Asks for the width of the unshrunk text; shrinking starts only when the layout gives less than
// the text needs.
QSize ShrinkLabel::sizeHint() const { return {textWidth(font(), m_text), lineHeight(font())}; }

QSize ShrinkLabel::minimumSizeHint() const {
    // It may get as narrow as an ellipsis; the height stays that of the full size.
    return {textWidth(font(), QString(QChar(0x2026))), lineHeight(font())};
}

void ShrinkLabel::setTabularDigits(bool tabular) {
    m_tabular = tabular;
    update();
}

void ShrinkLabel::paintEvent(QPaintEvent *) {
    const OneLineFit shown = fit();
    QPainter painter(this);
    QFont sized = font();
    sized.setPixelSize(shown.pixelSize);
    painter.setFont(sized);
    // A text cut with an ellipsis is drawn as the font sets it.
    const bool cells = m_tabular && shown.text == m_text;
    const auto draw = [&](const QRectF &area) {
        if (cells)
            drawTabular(painter, area, m_alignment, shown.text);
        else
            painter.drawText(area, static_cast<int>(m_alignment) | Qt::TextSingleLine, shown.text);
    };
    // The shadow goes first so that the text covers it; a fully transparent colour, the default,
    // skips this extra drawing.
    if (m_shadowColor.alpha() > 0) {
        painter.setPen(m_shadowColor);
        draw(QRectF(rect()).translated(m_shadowOffset));
    }
    painter.setPen(m_color);
    draw(QRectF(rect()));
}

LinesLabel::LinesLabel(const QString &text, int maxLines, QWidget *parent)
    : PlainTextWidget(text, parent), m_maxLines(maxLines) {
    m_alignment = Qt::AlignLeft;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The size is worked out from the widget's own font each time, so a label that was narrow returns
// to a larger size when it widens.
QFont LinesLabel::shownFont(int width) const {
    QFont sized = font();
    sized.setPixelSize(wordsFitPixelSize(m_text, font(), width, kWordsMinimumScale));
    return sized;
}

QStringList LinesLabel::shownLines() const { return wrapText(m_text, shownFont(width()), width(), m_maxLines); }

// Uses the same font, wrapping and line height as paintEvent, so the height matches what is drawn.
// Three lines of 20 pixels give 60, and an empty text takes no height.
int LinesLabel::heightForWidth(int width) const {
    if (m_text.isEmpty()) return 0;
    const QFont sized = shownFont(width);
    return static_cast<int>(wrapText(m_text, sized, width, m_maxLines).size()) * lineHeight(sized);
}

QSize LinesLabel::sizeHint() const {
    int widest = 0;
    // A line break in the text starts a new line anyway, so the widest paragraph counts, not the
    // whole text's length.
    for (const QString &paragraph : m_text.split(QLatin1Char('\n'))) widest = std::max(widest, textWidth(font(), paragraph));
    // Long texts ask for a readable measure rather than one endless line.
    const int width = std::min(widest, 40 * QFontMetrics(font()).averageCharWidth());
    // With an average character 8 pixels wide, a 900-pixel paragraph asks for 320 and a 200-pixel
    // one for 200; the height is then that of the text wrapped at this width.
    return {width, heightForWidth(width)};
}

QSize LinesLabel::minimumSizeHint() const { return {textWidth(font(), QStringLiteral("MMM")), lineHeight(font())}; }

void LinesLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(m_color);
    const QFont sized = shownFont(width());
    painter.setFont(sized);
    const int step = lineHeight(sized);
    int y = 0;
    for (const QString &line : wrapText(m_text, sized, width(), m_maxLines)) {
        // Only the horizontal part of the alignment is used: lines are stacked from the top, so
        // spare height stays below the last one.
        painter.drawText(QRect(0, y, width(), step),
                         static_cast<int>(m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
                         line);
        y += step;
    }
}

} // namespace morrowick
