/*
 * Draws the gallery's picture cards, the cell for adding a photo, and the sideways shelves that
 * hold cards. A card is three layers: its own cream face with the title, the thumbnail child over
 * the top part, and a see-through overlay with the marks and outline. The face and the overlay are
 * each kept as a pixmap, so a change of picture, marks or language has to clear the right one
 * before it asks for a repaint. Shadows are not part of a card: the container paints them through
 * one shared function before its children paint. A click on a shelf's card leaves the shelf as a
 * signal carrying the picture.
 */
#include "app/picture_tile.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace morrowick {

namespace {

constexpr double kAspect = 4.0 / 3.0;
constexpr int kTitleSidePadding = 10;
constexpr int kTitleVerticalPadding = 8;
constexpr double kBadgeInset = 6;
// The shadow falls 3 points lower than its card, so its fringe shows more below the card than
// above it.
const ShadowSpec kCardShadow{QColor(0, 0, 0, 64), 4, QPointF(0, 3)};

QFont titleFont() { return Fonts::font(14, QFont::Bold); }
QFont progressFont() { return Fonts::font(10, QFont::Black); }

// Asked for by every layout pass over every tile: measured once.
int titleHeight() {
    // Rounded up so that a fractional font height never cuts the line: a height of 17.2 becomes
    // 18, and with 8 points above and below the title band is 34.
    static const int height = static_cast<int>(std::ceil(QFontMetricsF(titleFont()).height())) + 2 * kTitleVerticalPadding;
    return height;
}

// Badges hang from the thumbnail's right edge, so the capsule grows leftwards from its top right
// corner as its content gets wider.
QRectF capsuleAt(QPointF topRight, QSizeF size) { return {topRight - QPointF(size.width(), 0), size}; }

void fillCapsule(QPainter &painter, const QRectF &rect, const QColor &color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

} // namespace

// The heart, the badge and the card's outline, drawn over the thumbnail.
class PictureTile::Overlay : public QWidget {
public:
    // The overlay covers the whole tile, so without this attribute it would take the clicks and
    // hovers meant for the button beneath it.
    explicit Overlay(PictureTile *tile) : QWidget(tile), m_tile(tile) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Drawn again at the next paint: the marks or the language changed.
    void invalidate() {
        // Clearing the pixmap is what forces the redraw: update() alone would blit the old marks
        // again, since the size has not changed.
        m_cached = {};
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        // Made once per size and marks, then blitted: a scrolling gallery repaints every tile often.
        const double dpr = devicePixelRatioF();
        // The size is compared in points, not pixels, so a resized tile gets new marks without
        // anyone calling invalidate().
        if (m_cached.isNull() || m_cached.deviceIndependentSize() != QSizeF(size())) {
            // The pixmap is allocated in device pixels and then told its ratio, so painting goes
            // on in points: a tile 200 wide at a ratio of 2 gets 400 pixels.
            QPixmap drawn(size() * dpr);
            drawn.setDevicePixelRatio(dpr);
            // A new pixmap's content is undefined, and what the marks leave untouched must let the
            // thumbnail and title show through.
            drawn.fill(Qt::transparent);
            QPainter painter(&drawn);
            paintMarks(painter);
            m_cached = drawn;
        }
        QPainter(this).drawPixmap(0, 0, m_cached);
    }

private:
    void paintMarks(QPainter &painter) const {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Marks are placed against the thumbnail's area, not the tile's, using the same height the
        // tile gives its thumbnail.
        const QRectF thumb(0, 0, width(), m_tile->thumbHeight());
        if (m_tile->m_marks.favourite) paintHeart(painter, thumb);
        switch (m_tile->badge()) {
        // The record is dereferenced without a check: this relies on tileBadge() answering stars
        // only for marks that have a best result.
        case TileBadge::stars: paintStars(painter, thumb, *m_tile->m_marks.best); break;
        case TileBadge::inProgress: paintInProgress(painter, thumb); break;
        case TileBadge::none: break;
        }
        // The outline comes last, so it lies over the thumbnail's edge. Its path is inset by half
        // the pen's width, which keeps the 2 point stroke inside the widget, and the radius
        // shrinks by the same 1 point to stay parallel to the card's corner.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Palette::woodDark(), 2));
        painter.drawPath(roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius - 1));
    }

    static void paintHeart(QPainter &painter, const QRectF &thumb) {
        // The disc is the symbol's box plus 5 points on each side; the symbol is then drawn in the
        // disc's own rectangle.
        const double side = Symbols::boxSide(11) + 10;
        const QRectF disc(thumb.topLeft() + QPointF(kBadgeInset, kBadgeInset), QSizeF(side, side));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 115));
        painter.drawEllipse(disc);
        Symbols::draw(painter, disc, QStringLiteral("heart.fill"), 11, QFont::Bold, rgbColor(0.93, 0.30, 0.35));
    }

    static void paintStars(QPainter &painter, const QRectF &thumb, int stars) {
        const double star = Symbols::boxSide(10);
        // A negative count is taken as zero, which keeps the capsule's width from going below its
        // padding.
        const int count = std::max(stars, 0);
        // Stars stand 1 point apart with 5 points of padding around them. Three stars need 3 *
        // star + 2 + 10; the last one starts at 5 + 2 * (star + 1) and ends 5 points short of the
        // right edge, so this sum and the boxes in the loop must change together.
        const QSizeF size(count * star + std::max(count - 1, 0) * 1.0 + 10, star + 10);
        const QRectF capsule = capsuleAt(thumb.topRight() + QPointF(-kBadgeInset, kBadgeInset), size);
        fillCapsule(painter, capsule, QColor(0, 0, 0, 140));
        for (int i = 0; i < count; ++i) {
            const QRectF box(capsule.left() + 5 + i * (star + 1), capsule.top() + 5, star, star);
            Symbols::draw(painter, box, QStringLiteral("star.fill"), 10, QFont::Normal, Palette::gold());
        }
    }

    static void paintInProgress(QPainter &painter, const QRectF &thumb) {
        const QString text = localized("In progress");
        const QFontMetricsF metrics(progressFont());
        // The capsule is measured from the translated text, so it fits any language: 7 points are
        // left at each side and 3 above and below.
        const QSizeF size(metrics.horizontalAdvance(text) + 14, metrics.height() + 6);
        const QRectF capsule = capsuleAt(thumb.topRight() + QPointF(-kBadgeInset, kBadgeInset), size);
        fillCapsule(painter, capsule, Palette::orange());
        painter.setFont(progressFont());
        painter.setPen(Qt::white);
        painter.drawText(capsule, Qt::AlignCenter | Qt::TextSingleLine, text);
    }

    PictureTile *m_tile;
    QPixmap m_cached;
};

// The thumbnail is created before the overlay because later siblings stack on top; the order of
// the members in the class decides this, not the order written here. An empty source must take the
// other constructor, which is why it is tested before being moved from.
PictureTile::PictureTile(const PuzzlePicture &picture, QWidget *parent, PictureThumb::Source source)
    : PlainButton(parent),
      m_picture(picture),
      m_thumb(source ? new PictureThumb(picture, std::move(source), this) : new PictureThumb(picture, this)),
      m_overlay(new Overlay(this)) {
    // The width is up to the container, and a layout that honours height for width asks
    // heightForWidth() for the rest.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(picture.displayTitle());
    m_thumb->setCornerRadius(cornerRadius, true);
    // As with the overlay, mouse events have to pass through to the button.
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Moves the tile on to another picture. The title is part of the cached card, so the card is
// dropped even though the size is the same. The marks stay as they were: whoever reuses a tile
// sets them for the new picture as well.
void PictureTile::setPicture(const PuzzlePicture &picture) {
    if (picture == m_picture) return;
    m_picture = picture;
    m_card = {};
    setAccessibleName(picture.displayTitle());
    m_thumb->setPicture(picture);
    update();
}

// Relax is compared along with the marks because it takes part in choosing the badge. Only the
// overlay is redrawn, as the card shows neither.
void PictureTile::setMarks(const TileMarks &marks, bool relax) {
    if (marks == m_marks && relax == m_relax) return;
    m_marks = marks;
    m_relax = relax;
    m_overlay->invalidate();
}

// Rounds exactly as heightFor() does, so the title band left below the thumbnail is always
// titleHeight() in a tile of that height. A width of 169 gives 126.75, hence 127.
int PictureTile::thumbHeight() const { return static_cast<int>(std::lround(width() / kAspect)); }

// Static, so a container can work out its cells before any tile exists: at a width of 200 the
// thumbnail takes 150 and the title band is added to it.
int PictureTile::heightFor(int width) {
    return static_cast<int>(std::lround(width / kAspect)) + titleHeight();
}

QSize PictureTile::sizeHint() const { return {200, heightForWidth(200)}; }

// Elides at the same width paintFace() gives the title, the tile's less 10 points at each side:
// 180 in a tile 200 wide.
QString PictureTile::shownTitle() const {
    return QFontMetricsF(titleFont()).elidedText(m_picture.displayTitle(), Qt::ElideRight, width() - 2 * kTitleSidePadding);
}

void PictureTile::paintFace(QPainter &painter) {
    const double dpr = devicePixelRatioF();
    // The card is redrawn when it was cleared, by a new picture or language, or when the tile's
    // size differs from the one it was drawn for.
    if (m_card.isNull() || m_card.deviceIndependentSize() != QSizeF(size())) {
        QPixmap drawn(size() * dpr);
        drawn.setDevicePixelRatio(dpr);
        // The corners outside the rounded card must stay transparent, or the shadow the container
        // painted there would be covered.
        drawn.fill(Qt::transparent);
        QPainter card(&drawn);
        card.setRenderHint(QPainter::Antialiasing);
        card.setRenderHint(QPainter::TextAntialiasing);
        card.fillPath(roundedRectPath(QRectF(rect()), cornerRadius), Palette::cream());
        card.setFont(titleFont());
        card.setPen(Palette::brown());
        // Starts below the thumbnail and its padding; taking both paddings off titleHeight()
        // leaves the measured line itself.
        const QRect title(kTitleSidePadding, thumbHeight() + kTitleVerticalPadding, width() - 2 * kTitleSidePadding,
                          titleHeight() - 2 * kTitleVerticalPadding);
        card.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownTitle());
        m_card = drawn;
    }
    painter.drawPixmap(0, 0, m_card);
}

QPainterPath PictureTile::focusShape() const { return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius); }

// No layout manages the two children, so they are placed here. The overlay spans the whole tile,
// title included, because it draws the card's outline.
void PictureTile::resizeEvent(QResizeEvent *event) {
    PlainButton::resizeEvent(event);
    m_thumb->setGeometry(0, 0, width(), thumbHeight());
    m_overlay->setGeometry(rect());
}

void PictureTile::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // A built-in title's series name is translated.
        setAccessibleName(m_picture.displayTitle());
        // Both pixmaps hold translated text, the title here and the "In progress" badge in the
        // overlay, so both have to go.
        m_card = {};
        update();
        m_overlay->invalidate();
    }
    PlainButton::changeEvent(event);
}

// The painter is the container's own, in its coordinates, which are also those of its children's
// geometry. Each shadow is an image larger than its card by the reach on every side, shifted by
// the shadow's offset.
void paintCardShadows(QPainter &painter, const QWidget *container, const QRect &dirty) {
    const int reach = shadowReach(kCardShadow.radius);
    const double dpr = painter.device()->devicePixelRatioF();
    const double inset = PictureTile::cornerRadius;
    for (const QObject *child : container->children()) {
        const auto *tile = qobject_cast<const PictureTile *>(child);
        // The cast passes over children that are not picture tiles, such as a layout or the add
        // tile. Hidden tiles still have a geometry, so without the second test a spare tile would
        // leave a shadow with no card.
        if (!tile || tile->isHidden()) continue;
        const QRectF card(tile->geometry());
        const QImage shadow = shadowImage(card.size(), PictureTile::cornerRadius, kCardShadow, dpr);
        const QRectF whole(card.topLeft() + kCardShadow.offset - QPointF(reach, reach), shadow.deviceIndependentSize());
        // Tested against the shadow's full extent and not the card's, since a dirty strip between
        // two cards may hold only shadow.
        if (!whole.intersects(QRectF(dirty))) continue;
        // The opaque card hides the shadow's middle: only its fringe is drawn, in four bands.
        const QRectF hidden = card.adjusted(inset, inset, -inset, -inset);
        // The skipped middle is inset by the corner radius, so it stays clear of the rounded
        // corners, where the shadow shows through: a card of 200 by 184 skips 172 by 156. The top
        // and bottom bands run the full width and the side bands only fill the height between
        // them; if they overlapped, the translucent shadow would be drawn twice and look darker
        // there.
        const QRectF bands[] = {
            QRectF(whole.left(), whole.top(), whole.width(), hidden.top() - whole.top()),
            QRectF(whole.left(), hidden.bottom(), whole.width(), whole.bottom() - hidden.bottom()),
            QRectF(whole.left(), hidden.top(), hidden.left() - whole.left(), hidden.height()),
            QRectF(hidden.right(), hidden.top(), whole.right() - hidden.right(), hidden.height()),
        };
        for (const QRectF &band : bands) {
            // A card too small for the inset gives bands with no or negative extent, which are
            // left out.
            if (band.width() <= 0 || band.height() <= 0) continue;
            // The image's source rectangle is in its own pixels while the band is in points: a
            // band 14 points into the shadow starts at pixel 28 when the ratio is 2.
            const QRectF source((band.topLeft() - whole.topLeft()) * dpr, band.size() * dpr);
            painter.drawImage(band, shadow, source);
        }
    }
}

AddPhotoTile::AddPhotoTile(QWidget *parent) : PlainButton(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(localized("Add your photo"));
}

int AddPhotoTile::heightForWidth(int width) const { return static_cast<int>(std::lround(width / kAspect)); }

QSize AddPhotoTile::sizeHint() const { return {200, heightForWidth(200)}; }

void AddPhotoTile::paintFace(QPainter &painter) {
    // Keeps the 2 point dashed stroke within the widget, half of it on each side of the path.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath shape = roundedRectPath(box, PictureTile::cornerRadius);
    painter.fillPath(shape, Palette::withOpacity(Palette::cream(), 0.55));
    QPen dashes(Palette::woodDark(), 2);
    dashes.setDashPattern({7.0 / 2, 5.0 / 2}); // in units of the pen's width
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    const QFont textFont = Fonts::font(14, QFont::Bold);
    const double symbol = Symbols::boxSide(34);
    const double textHeight = QFontMetricsF(textFont).height();
    // Symbol, 8 point gap and text are centred as one block, so the top is half the block's total
    // height above the centre.
    const double top = box.center().y() - (symbol + 8 + textHeight) / 2;
    Symbols::draw(painter, QRectF(box.left(), top, box.width(), symbol), QStringLiteral("photo.badge.plus"), 34,
                  QFont::Normal, Palette::brown());
    painter.setFont(textFont);
    painter.setPen(Palette::brown());
    painter.drawText(QRectF(box.left(), top + symbol + 8, box.width(), textHeight), Qt::AlignCenter | Qt::TextSingleLine,
                     localized("Add your photo"));
}

QPainterPath AddPhotoTile::focusShape() const {
    return roundedRectPath(QRectF(rect()).adjusted(1, 1, -1, -1), PictureTile::cornerRadius);
}

void AddPhotoTile::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(localized("Add your photo"));
        // The text is looked up anew at each paint and nothing is cached, so a repaint is enough.
        update();
    }
    PlainButton::changeEvent(event);
}

namespace {

// The shelf's row of tiles, which draws their shadows under them.
class ShelfRow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A widget paints before its children, which puts the shadows under the tiles.
        paintCardShadows(painter, this, event->rect());
    }
};

} // namespace

// Builds the whole shelf at once, with a tile for each picture, in the order given. A missing or
// empty blurb makes no label, so blurbLabel() is then null and the heading keeps no gap for it.
ShelfBlock::ShelfBlock(const QString &title, const std::optional<QString> &blurb, const QList<PuzzlePicture> &pictures,
                       QWidget *parent, const PictureThumb::Source &source)
    : QWidget(parent), m_title(new LinesLabel(title, 0, this)), m_scroller(new HorizontalScroller(this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    m_title->setFont(Fonts::font(20, QFont::Black));
    m_title->setColor(Palette::brown());
    heading->addWidget(m_title);
    if (blurb && !blurb->isEmpty()) {
        m_blurb = new LinesLabel(*blurb, 0, this);
        m_blurb->setFont(Fonts::font(13));
        m_blurb->setColor(Palette::withOpacity(Palette::brown(), 0.75));
        heading->addWidget(m_blurb);
    }
    column->addLayout(heading);

    auto *row = new ShelfRow;
    auto *tiles = new QHBoxLayout(row);
    tiles->setContentsMargins(2, 4, 2, 4);
    tiles->setSpacing(14);
    const int tileHeight = PictureTile::heightFor(tileWidth);
    for (const PuzzlePicture &picture : pictures) {
        auto *tile = new PictureTile(picture, row, source);
        // The tiles are fixed in both directions, so the row grows with their number and the
        // scroller has something to scroll.
        tile->setFixedSize(tileWidth, tileHeight);
        // The picture is captured by value: the loop's reference does not last until a click.
        connect(tile, &QAbstractButton::clicked, this, [this, picture] { emit picked(picture); });
        tiles->addWidget(tile, 0, Qt::AlignVCenter);
        m_tiles.append(tile);
    }
    // Takes up the spare width when the pictures do not fill the shelf, so they stay together at
    // the left.
    tiles->addStretch(1);
    setSeeThroughContent(m_scroller, row);
    // The 8 points are the row's top and bottom margins of 4; changing those margins means
    // changing this height too.
    m_scroller->setFixedHeight(tileHeight + 8);
    column->addWidget(m_scroller);
}

} // namespace morrowick
