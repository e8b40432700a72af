#include "app/gallery_cards.h"

#include "texts/app_language.h"
#include "texts/localized.h"
#include "presentation/palette.h"
#include "presentation/rank_pieces.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"
#include "ui/spinner.h"
#include "ui/symbols.h"
#include "ui/text_fit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace morrowick {

namespace {

constexpr int kDailyThumbWidth = 190;
constexpr double kDailyRadius = 18;
// Alpha 77 of 255 is black at about 30 percent.
const ShadowSpec kDailyShadow{QColor(0, 0, 0, 77), 6, QPointF(0, 4)};
constexpr int kContinueThumbWidth = 150;
constexpr int kContinueThumbHeight = 96;

// An empty source selects the thumbnail's constructor without one. The thumbnail ignores the mouse
// so that a click on the picture reaches the card beneath it.
PictureThumb *makeThumb(const PuzzlePicture &picture, QWidget *parent, const PictureThumb::Source &source) {
    auto *thumb = source ? new PictureThumb(picture, source, parent) : new PictureThumb(picture, parent);
    thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    return thumb;
}

// Text on one line, cut with an ellipsis, drawn with its font.
void drawLine(QPainter &painter, const QRectF &rect, const QFont &font, const QColor &color, const QString &text,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
}

} // namespace

DailyCard::DailyCard(QWidget *parent, PictureThumb::Source source)
    : PlainButton(parent), m_thumb(makeThumb(PuzzlePicture{}, this, source)), m_spinner(new Spinner(Spinner::Size::Small, this)) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // The card draws the picture itself, under its rounded corners and outline; the thumbnail widget
    // only fetches it. Until it comes a spinner turns where it will show, as on the tiles, and it
    // fades in over the well when it arrives.
    m_thumb->resize(0, 0);
    m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spinner->resize(m_spinner->sizeHint());
    m_spinner->move(QPoint(kDailyThumbWidth - m_spinner->width(), height - m_spinner->height()) / 2);
    const auto follow = [this] {
        m_spinner->setVisible(m_thumb->isLoading() && !m_picture.id.isEmpty());
        update();
    };
    connect(m_thumb, &PictureThumb::imageChanged, this, follow);
    connect(m_thumb, &PictureThumb::fadeMoved, this, qOverload<>(&QWidget::update));
    m_spinner->hide();
}

void DailyCard::present(const PuzzlePicture &picture, const QDate &date, int streak, bool done) {
    m_picture = picture;
    m_date = date;
    m_streak = streak;
    m_done = done;
    m_thumb->setPicture(picture);
    m_spinner->setVisible(m_thumb->isLoading() && !picture.id.isEmpty());
    setAccessibleName(localized("DAILY PUZZLE") + QStringLiteral(" ") + titleText());
    update();
}

QString DailyCard::dateText() const { return dailyDateText(m_date, AppLanguageStore::shared().selected()); }

QString DailyCard::titleText() const { return localizedFormat("%1 · %2 pieces", {m_picture.displayTitle(), qint64(pieces)}); }

QString DailyCard::streakText() const {
    return m_streak >= 1 ? localizedCount("%n-day streak", nullptr, m_streak) : QString();
}

QString DailyCard::statusText() const { return m_done ? localized("Done ✓") : localized("Play"); }

void DailyCard::paintFace(QPainter &painter) {
    const QRectF card(rect());
    paintShadow(painter, card, kDailyRadius, kDailyShadow);
    const QPainterPath shape = roundedRectPath(card, kDailyRadius);
    painter.fillPath(shape, Palette::cream());
    const QRectF picture(0, 0, kDailyThumbWidth, height);
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(picture, Palette::withOpacity(Palette::woodDark(), 0.25));
    const auto &image = m_thumb->image();
    const double shown = image ? m_thumb->fadeShown() : 0;
    if (m_thumb->hasFailed()) {
        // No picture to be had: the tiles' "photo" symbol.
        Symbols::draw(painter, picture, QStringLiteral("photo"), 28, QFont::Normal, Palette::withOpacity(Palette::cream(), 0.7));
    }
    if (image && shown > 0) {
        painter.setOpacity(shown);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(picture, *image, aspectFillSource(QSizeF(image->size()), picture.size()));
        painter.setOpacity(1);
    }
    painter.restore();
    painter.setPen(QPen(Palette::woodDark(), 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(roundedRectPath(card.adjusted(1.25, 1.25, -1.25, -1.25), kDailyRadius - 1.25));

    const QRectF column(kDailyThumbWidth + 14, 14, width() - kDailyThumbWidth - 28, height - 28);
    const QFont label = Fonts::font(12, QFont::Black);
    const QFont dateFont = Fonts::font(22, QFont::Black);
    const QFont titleFont = Fonts::font(13);
    double y = column.top();
    const double labelHeight = QFontMetricsF(label).height();
    drawLine(painter, QRectF(column.left(), y, column.width(), labelHeight), label, Palette::orange(), localized("DAILY PUZZLE"));
    y += labelHeight + 6;
    const OneLineFit date = fitOneLine(dateText(), dateFont, static_cast<int>(column.width()), 0.8);
    QFont fitted = dateFont;
    fitted.setPixelSize(date.pixelSize);
    const double dateHeight = QFontMetricsF(dateFont).height();
    painter.setFont(fitted);
    painter.setPen(Palette::brown());
    painter.drawText(QRectF(column.left(), y, column.width(), dateHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     date.text);
    y += dateHeight + 6;
    painter.setFont(titleFont);
    painter.setPen(Palette::withOpacity(Palette::brown(), 0.75));
    const double lineHeight = QFontMetricsF(titleFont).height();
    for (const QString &line : wrapText(titleText(), titleFont, static_cast<int>(column.width()), 2)) {
        painter.drawText(QRectF(column.left(), y, column.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         line);
        y += lineHeight;
    }

    // The last row: the streak, then the status capsule at the trailing end.
    const QFont statusFont = Fonts::font(15, QFont::Black);
    const QFontMetricsF statusMetrics(statusFont);
    const QSizeF capsuleSize(statusMetrics.horizontalAdvance(statusText()) + 36, statusMetrics.height() + 14);
    const QRectF capsule(column.right() - capsuleSize.width(), column.bottom() - capsuleSize.height(), capsuleSize.width(),
                         capsuleSize.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_done ? QColor(0x34, 0xC7, 0x59) : Palette::orange());
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    drawLine(painter, capsule, statusFont, Qt::white, statusText(), Qt::AlignCenter);
    if (m_streak >= 1) {
        const QFont streakFont = Fonts::font(13, QFont::Bold);
        const double flame = Symbols::boxSide(13);
        const QRectF icon(column.left(), capsule.center().y() - flame / 2, flame, flame);
        Symbols::draw(painter, icon, QStringLiteral("flame.fill"), 13, QFont::Bold, Palette::orange());
        drawLine(painter, QRectF(icon.right() + 4, capsule.top(), capsule.left() - 10 - icon.right() - 4, capsule.height()),
                 streakFont, Palette::orange(), streakText());
    }
}

QPainterPath DailyCard::focusShape() const { return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), kDailyRadius); }

void DailyCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The accessible name is stored as finished text, so a repaint alone would leave it in the
        // old language.
        setAccessibleName(localized("DAILY PUZZLE") + QStringLiteral(" ") + titleText());
        update();
    }
    PlainButton::changeEvent(event);
}

// Places the thumbnail and bar by hand in a tile of fixed size. The bar's value is set only here,
// so new progress needs a new tile.
ContinueTile::ContinueTile(const ContinueItem &item, QWidget *parent, const PictureThumb::Source &source)
    : PlainButton(parent), m_item(item), m_thumb(makeThumb(item.picture, this, source)), m_bar(new RankProgressBar(this)) {
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(Fonts::font(12, QFont::Bold)).height()));
    const int barHeight = m_bar->sizeHint().height();
    // Picture, gap, text line, gap, bar and bottom margin. With a line of 15 and a bar of 8 this
    // is 96 + 8 + 15 + 4 + 8 + 8 = 139, and the bar starts at 123. The bar's geometry below
    // repeats the same sum and must change with it.
    setFixedSize(kContinueThumbWidth, kContinueThumbHeight + 8 + lineHeight + 4 + barHeight + 8);
    setCursor(Qt::PointingHandCursor);
    m_thumb->setGeometry(0, 0, kContinueThumbWidth, kContinueThumbHeight);
    m_thumb->setCornerRadius(12, true);
    m_bar->setValue(placedShare(item.snapshot));
    m_bar->setGeometry(8, kContinueThumbHeight + 8 + lineHeight + 4, kContinueThumbWidth - 16, barHeight);
    // Like the thumbnail, the bar lets clicks through to the tile.
    m_bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(item.picture.displayTitle() + QStringLiteral(", ") + lineText());
}

QString ContinueTile::lineText() const {
    return localizedFormat("%1 pieces · %2%%", {qint64(m_item.key.pieces), qint64(placedPercent(m_item.snapshot))});
}

// Draws only the background, the text line and the outline. The thumbnail and the bar are children
// and paint themselves on top afterwards.
void ContinueTile::paintFace(QPainter &painter) {
    const QPainterPath shape = roundedRectPath(QRectF(rect()), 12);
    painter.fillPath(shape, Palette::cream());
    drawLine(painter, QRectF(8, kContinueThumbHeight + 8, width() - 16, QFontMetricsF(Fonts::font(12, QFont::Bold)).height()),
             Fonts::font(12, QFont::Bold), Palette::brown(), lineText());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::woodDark(), 2));
    painter.drawPath(roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), 11));
}

QPainterPath ContinueTile::focusShape() const { return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), 12); }

void ContinueTile::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(m_item.picture.displayTitle() + QStringLiteral(", ") + lineText());
        update();
    }
    PlainButton::changeEvent(event);
}

// The source is kept because tiles are made later, in present. The row hides itself until there is
// something to continue.
ContinueRow::ContinueRow(QWidget *parent, PictureThumb::Source source)
    : QWidget(parent), m_source(std::move(source)), m_title(new LinesLabel(QString(), 1, this)), m_scroller(new HorizontalScroller(this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_title->setFont(Fonts::font(20, QFont::Black));
    m_title->setColor(Palette::brown());
    column->addWidget(m_title);
    column->addWidget(m_scroller);
    m_title->setText(localized("Continue"));
    hide();
}

void ContinueRow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) m_title->setText(localized("Continue"));
    QWidget::changeEvent(event);
}

// Shows the row only when it has items and rebuilds all tiles when the list differs from the last
// one.
void ContinueRow::present(const QList<ContinueItem> &items) {
    setVisible(!items.isEmpty());
    // An unchanged list keeps its tiles, which spares reloading the thumbnails. Visibility is set
    // before this return, so it is right in either case.
    if (items == m_items) return;
    m_items = items;
    auto *row = new QWidget;
    auto *tiles = new QHBoxLayout(row);
    tiles->setContentsMargins(0, 4, 0, 4);
    tiles->setSpacing(12);
    // Only forgets the pointers; the old tiles belong to the old row and live until that is
    // replaced below.
    m_tiles.clear();
    for (const ContinueItem &item : items) {
        auto *tile = new ContinueTile(item, row, m_source);
        tile->setObjectName(item.key.storageKey());
        // The handler holds its own copy of the item, so it doesn't depend on m_items or on the
        // loop variable.
        connect(tile, &QAbstractButton::clicked, this,
                [this, item] { emit resume(item.picture, static_cast<int>(item.key.pieces)); });
        tiles->addWidget(tile, 0, Qt::AlignVCenter);
        m_tiles.append(tile);
    }
    tiles->addStretch(1);
    int height = 0;
    // The heights are already valid before the row is laid out, because the tile's constructor
    // sets a fixed size.
    for (const ContinueTile *tile : std::as_const(m_tiles)) height = std::max(height, tile->height());
    setSeeThroughContent(m_scroller, row); // the old row goes with it
    // Adds the layout's margins of 4 above and below; tiles of 139 give a scroller of 147.
    m_scroller->setFixedHeight(height + 8);
}

CollectionCard::CollectionCard(QWidget *parent) : PlainButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // The height is taken once from the fonts and the symbol, while the width is left to the
    // layout.
    setFixedHeight(sizeHint().height());
    setAccessibleName(localized("My Collection"));
}

void CollectionCard::setCounts(int finished, int favourites) {
    m_finished = finished;
    m_favourites = favourites;
    update();
}

QString CollectionCard::countsText() const {
    return localizedFormat("Finished %1  ·  Favourites %2", {qint64(m_finished), qint64(m_favourites)});
}

// The taller of the two-line text block and the heart decides the height, plus 10 above and below.
// Lines of 22 and 16 with the gap of 1 make 39, which beats a heart of 30 and gives 59. The width
// of 400 is only a preference.
QSize CollectionCard::sizeHint() const {
    const double text = QFontMetricsF(Fonts::font(16, QFont::Black)).height() + 1 + QFontMetricsF(Fonts::font(12, QFont::DemiBold)).height();
    return {400, static_cast<int>(std::ceil(std::max(text, Symbols::boxSide(24)))) + 20};
}

void CollectionCard::paintFace(QPainter &painter) {
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const QPainterPath shape = roundedRectPath(box, 14);
    painter.fillPath(shape, Palette::withOpacity(Palette::cream(), 0.88));
    painter.setPen(QPen(Palette::withOpacity(Palette::woodDark(), 0.5), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    const double heart = Symbols::boxSide(24);
    Symbols::draw(painter, QRectF(14, (height() - heart) / 2, heart, heart), QStringLiteral("heart.text.square.fill"), 24,
                  QFont::Normal, Palette::orange());
    const double chevron = Symbols::boxSide(13);
    Symbols::draw(painter, QRectF(width() - 14 - chevron, (height() - chevron) / 2, chevron, chevron),
                  QStringLiteral("chevron.right"), 13, QFont::Bold, Palette::withOpacity(Palette::brown(), 0.5));
    const double left = 14 + heart + 12;
    // Ends the text 12 before the chevron. With a width of 400, a heart of 30 and a chevron of 16,
    // the text starts at 56 and has 302, ending at 358, and the chevron starts at 370.
    const double room = width() - left - 14 - chevron - 12;
    const QFont title = Fonts::font(16, QFont::Black);
    const QFont counts = Fonts::font(12, QFont::DemiBold);
    const double titleHeight = QFontMetricsF(title).height();
    const double countsHeight = QFontMetricsF(counts).height();
    // Centres both lines as one block, with the same gap of 1 that sizeHint counts.
    const double top = (height() - titleHeight - 1 - countsHeight) / 2;
    drawLine(painter, QRectF(left, top, room, titleHeight), title, Palette::brown(), localized("My Collection"));
    drawLine(painter, QRectF(left, top + titleHeight + 1, room, countsHeight), counts,
             Palette::withOpacity(Palette::brown(), 0.75), countsText());
}

QPainterPath CollectionCard::focusShape() const { return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), 14); }

// The counts and title are worded while painting, so only the accessible name has to be set again.
void CollectionCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(localized("My Collection"));
        update();
    }
    PlainButton::changeEvent(event);
}

} // namespace morrowick
