/*
 * Sizes and paints the buttons of the settings view. A setter stores the state and asks for a
 * repaint, and paintFace() then draws from that state; clicks change nothing here. Texts are
 * translated each time they are measured or drawn rather than kept, so on a language change a
 * control with painted text needs a new layout and a repaint besides its new accessible name.
 */
#include "presentation/settings_controls.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "ui/color_mix.h"
#include "ui/fonts.h"
#include "ui/motion.h"
#include "ui/rounded_rect.h"
#include "ui/spinner.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace morrowick {

namespace {

constexpr double kSwatchRadius = 10;
constexpr int kSwatchSpacing = 5;
constexpr double kSwatchLabelSize = 12;

constexpr double kRowTextSize = 15;
constexpr int kRowGap = 8;
constexpr int kRowPaddingY = 2;

constexpr double kRefreshTextSize = 14;
constexpr int kRefreshPaddingX = 14;
constexpr int kRefreshPaddingY = 8;
constexpr int kRefreshGap = 6;

// The weight alone tells the selected name from the others; the size stays the same.
QFont swatchFont(bool selected) { return Fonts::font(kSwatchLabelSize, selected ? QFont::ExtraBold : QFont::DemiBold); }

} // namespace

// ---- TableSwatch

TableSwatch::TableSwatch(TableLook look, QWidget *parent) : PlainButton(parent), m_look(look) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_emphasis.setOnChange([this] { update(); });
    setAccessibleName(tableLookLabel(m_look));
}

// The selection itself changes at once, and with it the weight of the name, while the outline
// follows through m_emphasis. The last update() repaints the name whatever the emphasis reports.
void TableSwatch::setSelected(bool selected, bool animated) {
    m_selected = selected;
    const double target = selected ? 1 : 0;
    if (animated)
        m_emphasis.animateTo(target, Motion::easeInOut(0.25));
    else
        m_emphasis.jumpTo(target);
    update();
}

// Measured in the heavier font of the selected state, so that selecting a swatch never changes its
// size. A name 70 wide asks for 78, one 40 wide for the floor of 64. With a font height of 15 the
// swatch is 46 + 5 + 15 + 2 = 68 high.
QSize TableSwatch::sizeHint() const {
    const QFontMetrics metrics(swatchFont(true));
    return {std::max(64, metrics.horizontalAdvance(tableLookLabel(m_look)) + 8),
            sampleHeight + kSwatchSpacing + metrics.height() + 2};
}

// Narrower than the size hint, so a tight row can shrink its swatches; paintFace() then shortens
// the name.
QSize TableSwatch::minimumSizeHint() const { return {40, sizeHint().height()}; }

// The inset of 1.5 is half the thickest outline. The pen is centred on the path, so in a swatch 80
// wide the sample runs from 1.5 to 78.5 and a 3 wide outline from 0 to 80, with nothing cut off.
QRectF TableSwatch::sampleRect() const { return QRectF(1.5, 1.5, width() - 3, sampleHeight - 3); }

void TableSwatch::paintFace(QPainter &painter) {
    const QRectF sample = sampleRect();
    const QPainterPath shape = roundedRectPath(sample, kSwatchRadius);
    QLinearGradient gradient(sample.topLeft(), sample.bottomLeft());
    gradient.setColorAt(0, tableLookTop(m_look));
    gradient.setColorAt(1, tableLookBottom(m_look));
    painter.fillPath(shape, gradient);
    const double t = m_emphasis.value();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(mixColors(Palette::withOpacity(Palette::woodDark(), 0.4), Palette::orange(), t), 1 + 2 * t));
    painter.drawPath(shape);

    painter.setFont(swatchFont(m_selected));
    painter.setPen(Palette::brown());
    const QRectF label(0, sampleHeight + kSwatchSpacing, width(), height() - sampleHeight - kSwatchSpacing);
    const QString text = QFontMetrics(painter.font()).elidedText(tableLookLabel(m_look), Qt::ElideRight, width());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, text);
}

// The radius grows by the same 2 as the sides, which keeps the ring's corners parallel to the
// sample's.
QPainterPath TableSwatch::focusShape() const {
    return roundedRectPath(sampleRect().adjusted(-2, -2, 2, 2), kSwatchRadius + 2);
}

void TableSwatch::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tableLookLabel(m_look));
        // The translated name may be wider or narrower than the last one, so the layout has to ask
        // for the size hint again.
        updateGeometry();
        update();
    }
    PlainButton::changeEvent(event);
}

// ---- MusicRow

MusicRow::MusicRow(QString id, QString title, QWidget *parent)
    : PlainButton(parent), m_id(std::move(id)), m_title(std::move(title)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(shownTitle());
}

QString MusicRow::shownTitle() const { return localized(m_title); }

// Telling a row what it already shows costs no repaint, so the view can simply go through all rows
// on every change.
void MusicRow::setChosen(bool chosen) {
    if (chosen == m_chosen) return;
    m_chosen = chosen;
    update();
}

// The mark is rounded up to whole pixels and the taller of mark and text sets the height. A mark
// of 18 and a name 100 wide give 18 + 8 + 100 + 4 = 130.
QSize MusicRow::sizeHint() const {
    const QFontMetrics metrics(Fonts::font(kRowTextSize, QFont::DemiBold));
    const int mark = qCeil(Symbols::boxSide(kRowTextSize));
    return {mark + kRowGap + metrics.horizontalAdvance(shownTitle()) + 4,
            std::max(mark, metrics.height()) + 2 * kRowPaddingY};
}

QSize MusicRow::minimumSizeHint() const { return {60, sizeHint().height()}; }

void MusicRow::paintFace(QPainter &painter) {
    // Both marks are drawn in the same box, centred in the height, so the name does not shift when
    // the choice changes.
    const qreal side = Symbols::boxSide(kRowTextSize);
    const QRectF mark(0, (height() - side) / 2, side, side);
    if (m_chosen)
        Symbols::draw(painter, mark, QStringLiteral("largecircle.fill.circle"), kRowTextSize, QFont::Normal,
                      Palette::orange());
    else
        Symbols::draw(painter, mark, QStringLiteral("circle"), kRowTextSize, QFont::Normal,
                      Palette::withOpacity(Palette::brown(), 0.5));
    const QFont font = Fonts::font(kRowTextSize, QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(Palette::brown());
    // The name gets what the mark and the gap leave, and is shortened with an ellipsis when the
    // row is narrower than its hint.
    const QRectF text(side + kRowGap, 0, width() - side - kRowGap, height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(shownTitle(), Qt::ElideRight, qFloor(text.width())));
}

void MusicRow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(shownTitle());
        updateGeometry();
        update();
    }
    PlainButton::changeEvent(event);
}

// ---- RefreshButton

RefreshButton::RefreshButton(QWidget *parent) : PlainButton(parent), m_spinner(new Spinner(Spinner::Size::Small, this)) {
    // The spinner is a child widget laid over the painted face, not part of a layout;
    // resizeEvent() places it and setLoading() shows it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spinner->setColor(Qt::white);
    m_spinner->hide();
    setAccessibleName(localized("Check for new pictures"));
}

// The painted arrow and the spinner swap here: the spinner's visibility changes directly, and the
// repaint leaves the arrow out or brings it back. The button is not disabled.
void RefreshButton::setLoading(bool loading) {
    if (loading == m_loading) return;
    m_loading = loading;
    m_spinner->setVisible(loading);
    update();
}

// The spinner is not counted, as it stands in the arrow's place; the width therefore stays the
// same when loading starts or ends.
QSize RefreshButton::sizeHint() const {
    const QFontMetrics metrics(Fonts::font(kRefreshTextSize, QFont::Bold));
    const int icon = qCeil(Symbols::boxSide(kRefreshTextSize));
    return {kRefreshPaddingX + icon + kRefreshGap + metrics.horizontalAdvance(localized("Check for new pictures"))
                + kRefreshPaddingX,
            kRefreshPaddingY + std::max(icon, metrics.height()) + kRefreshPaddingY};
}

// Both the arrow and the spinner are placed by this box, which is what keeps them at the same
// spot.
QRectF RefreshButton::iconRect() const {
    const qreal side = Symbols::boxSide(kRefreshTextSize);
    return {static_cast<qreal>(kRefreshPaddingX), (height() - side) / 2, side, side};
}

void RefreshButton::paintFace(QPainter &painter) {
    // A radius of half the height makes the two ends full half circles.
    painter.fillPath(roundedRectPath(QRectF(rect()), height() / 2.0), Palette::orange());
    if (!m_loading)
        Symbols::draw(painter, iconRect(), QStringLiteral("arrow.clockwise"), kRefreshTextSize, QFont::Bold, Qt::white);
    const QRectF icon = iconRect();
    painter.setFont(Fonts::font(kRefreshTextSize, QFont::Bold));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(icon.right() + kRefreshGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     localized("Check for new pictures"));
}

// Drawn one pixel inside the edge, with the radius reduced to match: a button 36 high gets a ring
// 34 high with radius 17, still a capsule.
QPainterPath RefreshButton::focusShape() const {
    return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), (height() - 2) / 2.0);
}

void RefreshButton::resizeEvent(QResizeEvent *event) {
    PlainButton::resizeEvent(event);
    const QSize spinner = m_spinner->sizeHint();
    // Moves the spinner's middle onto the icon's. A 16 by 16 spinner and an icon centred at (23,
    // 18) put its top left corner at (15, 10).
    m_spinner->setGeometry(QRectF(QPointF(), QSizeF(spinner)).translated(iconRect().center() - QPointF(spinner.width() / 2.0, spinner.height() / 2.0)).toRect());
}

void RefreshButton::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(localized("Check for new pictures"));
        updateGeometry();
        update();
    }
    PlainButton::changeEvent(event);
}

// ---- SymbolButton

SymbolButton::SymbolButton(QString symbol, double size, QColor color, const char *label, QWidget *parent)
    : PlainButton(parent), m_symbol(std::move(symbol)), m_size(size), m_color(std::move(color)), m_label(label) {
    // The label is kept as a pointer and translated again on each language change, so its
    // characters must outlive the button; a string literal does.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_label ? localized(m_label) : QString());
}

QSize SymbolButton::sizeHint() const {
    const int side = qCeil(Symbols::boxSide(m_size));
    return {side, side};
}

void SymbolButton::paintFace(QPainter &painter) {
    Symbols::draw(painter, QRectF(rect()), m_symbol, m_size, QFont::Normal, m_color);
}

// A circle one pixel inside the widget, to go round the symbol rather than its square box.
QPainterPath SymbolButton::focusShape() const {
    QPainterPath path;
    path.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    return path;
}

void SymbolButton::changeEvent(QEvent *event) {
    // The symbol and its size do not depend on the language, so only the accessible name is
    // renewed here.
    if (event->type() == QEvent::LanguageChange) setAccessibleName(m_label ? localized(m_label) : QString());
    PlainButton::changeEvent(event);
}

} // namespace morrowick
