#pragma once

#include "ui/text_fit.h"

#include <QColor>
#include <QWidget>

namespace morrowick {

// What the two labels below share: a plain text (never rich text), its colour and alignment.
class PlainTextWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlainTextWidget(const QString &text, QWidget *parent);

    void setText(const QString &text);
    [[nodiscard]] QString text() const { return m_text; }
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);
    // A hard shadow drawn under the text (no blur), at this offset.
    void setShadow(const QColor &color, QPointF offset);

protected:
    void changeEvent(QEvent *event) override;
    // The text or the font changed: the size may have too.
    void contentChanged();

    QString m_text;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor m_shadowColor = Qt::transparent;
    QPointF m_shadowOffset;
};

// A one-line label that shrinks its font down to a minimum scale before it cuts the text with an
// ellipsis. Text is always plain.
class ShrinkLabel : public PlainTextWidget {
    Q_OBJECT

public:
    explicit ShrinkLabel(const QString &text = {}, QWidget *parent = nullptr);

    void setMinimumScale(double scale);
    // Digits in equal cells (tabularWidth), for text whose digits change while it is read.
    void setTabularDigits(bool tabular);

    // What is drawn at the present width.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] int shownPixelSize() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] OneLineFit fit() const;

    double m_minimumScale = 0.7;
    bool m_tabular = false;
};

// A label that wraps onto as many lines as it needs, or onto at most maxLines with the last one cut
// with an ellipsis. Its height follows its width. Text is always plain.
class LinesLabel : public PlainTextWidget {
    Q_OBJECT

public:
    explicit LinesLabel(const QString &text = {}, int maxLines = 0, QWidget *parent = nullptr);

    [[nodiscard]] QStringList shownLines() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    // A word wider than the label makes the whole text smaller, down to this share of its size,
    // before wrapping would cut the word.
    static constexpr double kWordsMinimumScale = 0.75;
    // The font the text is shown in at this width.
    [[nodiscard]] QFont shownFont(int width) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_maxLines = 0;
};

} // namespace morrowick
