/*
 * Renders medals and tier ribbons into images and shows them in two small widgets. A widget's
 * paint event asks medalImage or ribbonImage for its look at the current pixel ratio; these build
 * a key, and only when the shared cache has no image under it do they paint one. Locked looks
 * start from the same drawing steps, then lose their colour, then fade, and get their unfaded
 * parts last. Sizes are in points, while the pixel loops work in device pixels.
 */
#include "presentation/medal_view.h"

#include "presentation/palette.h"
#include "progress/rank_system.h"
#include "ui/fonts.h"
#include "ui/rounded_rect.h"
#include "ui/soft_shadow.h"
#include "ui/symbols.h"

#include <QCache>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace morrowick {

namespace {

// One spec serves both the painting and medalShadowMargin, so a larger radius or offset here
// widens the margin with it. Alpha 64 of 255 is about 25 % black.
const ShadowSpec &medalShadow() {
    static const ShadowSpec shadow{QColor(0, 0, 0, 64), 3, QPointF(0, 2)};
    return shadow;
}

// Keys on the colours themselves, so two palettes with equal colours share their images.
QByteArray colourKey(const MedalPalette &p) {
    return QByteArray::number(p.top.rgba()) + ',' + QByteArray::number(p.bottom.rgba()) + ',' +
           QByteArray::number(p.ring.rgba());
}

// Medals and ribbons are small; a few hundred of them cover every screen.
QCache<QByteArray, QImage> &imageCache() {
    static QCache<QByteArray, QImage> cache(4 * 1024); // in KiB
    return cache;
}

// Returns its own QImage, which shares the pixels with the cached copy. The cache owns that copy
// and may drop it on any insert, even at once if it costs more than the whole cache, so no pointer
// to it may be kept. Cost is in KiB and at least 1: 100 x 100 pixels take 40000 bytes and count as
// 39. QCache does no locking, so calls must not overlap between threads.
QImage cached(const QByteArray &key, const std::function<QImage()> &make) {
    if (const QImage *image = imageCache().object(key)) return *image;
    QImage image = make();
    imageCache().insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    return image;
}

// Rounds up so that a fractional pixel ratio cuts nothing off: 27 points at 1.25 need 33.75 pixels
// and get 34. At least 1 x 1, because a painter can't open a null image. The fill is needed since
// a new QImage holds undefined pixels.
QImage blankImage(QSizeF logical, qreal dpr) {
    QImage image(qMax(1, qCeil(logical.width() * dpr)), qMax(1, qCeil(logical.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Saturation 0: each pixel takes its own luminance, keeping its alpha.
void desaturate(QImage &image) {
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // The weights add up to 10000, so grey is never above the largest channel; opaque pure
            // red gives 255 * 2126 / 10000 = 54.
            const int grey = (qRed(c) * 2126 + qGreen(c) * 7152 + qBlue(c) * 722) / 10000;
            line[x] = qRgba(grey, grey, grey, qAlpha(c)); // premultiplied grey stays within alpha
        }
    }
}

// Paints onto a new transparent image of the same size and pixel ratio, so the pixels map one to
// one and the source stays as it was.
QImage faded(const QImage &image, double opacity) {
    QImage out = blankImage(image.deviceIndependentSize(), image.devicePixelRatio());
    QPainter p(&out);
    p.setOpacity(opacity);
    p.drawImage(QPointF(0, 0), image);
    return out;
}

// The emblem's shadow: the glyph's shape, blurred by a radius of 1, in the ring colour at 60 %.
void drawEmblem(QPainter &painter, const QRectF &box, const QString &symbol, qreal fontSize,
                const MedalPalette &palette, qreal dpr) {
    const QImage glyph = Symbols::image(symbol, fontSize, QFont::Bold, Qt::black, dpr);
    const int w = glyph.width();
    const int h = glyph.height();
    // Empty border in device pixels on each side of the glyph, so that the blur has room to spread
    // instead of being cut at the glyph's box.
    const int reach = shadowReach(1) * qCeil(dpr);
    std::vector<quint8> alpha(static_cast<std::size_t>((w + 2 * reach) * (h + 2 * reach)), 0);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(glyph.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[static_cast<std::size_t>((y + reach) * (w + 2 * reach) + x + reach)] =
                static_cast<quint8>(qAlpha(line[x]));
    }
    boxBlurAlpha(alpha, w + 2 * reach, h + 2 * reach, 0.5 * dpr);
    QImage shadow = tintedAlpha(alpha, w + 2 * reach, h + 2 * reach, Palette::withOpacity(palette.ring, 0.6));
    shadow.setDevicePixelRatio(dpr);
    const qreal side = Symbols::boxSide(fontSize);
    const QPointF origin = box.center() - QPointF(side / 2, side / 2);
    // The border is in pixels and the painter in points, hence reach / dpr. Taking it off puts the
    // shadow's glyph back over the real one, and the added 1 moves it a point down. It is drawn
    // before the white glyph, which must lie on top.
    painter.drawImage(origin + QPointF(0, 1) - QPointF(reach / dpr, reach / dpr), shadow);
    Symbols::draw(painter, box, symbol, fontSize, QFont::Bold, Qt::white);
}

// The disc, rim, inner line and (when asked) emblem, filling a size x size image.
QImage medalFace(const QString &symbol, const MedalPalette &palette, int size, qreal dpr, bool withEmblem) {
    QImage image = blankImage(QSizeF(size, size), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(0, 0, size, size);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, palette.top);
    fill.setColorAt(1, palette.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(frame);

    // The rim is stroked inside the disc's edge.
    const qreal rim = medalRimWidth(size);
    p.setBrush(Qt::NoBrush);
    // At size 100 the pen is 5.5 wide and its centre line runs 2.75 inside the edge, so the rim
    // covers 0 to 5.5.
    p.setPen(QPen(palette.ring, rim));
    p.drawEllipse(frame.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));

    const qreal inset = 0.11 * size;
    p.setPen(QPen(QColor(255, 255, 255, 89), 1));
    p.drawEllipse(frame.adjusted(inset, inset, -inset, -inset));

    if (withEmblem) drawEmblem(p, frame, symbol, 0.42 * size, palette, dpr);
    return image;
}

} // namespace

// The minimum takes over below a size of about 27.3: size 20 would give 1.1 and gets 1.5, size 100
// gets 5.5.
double medalRimWidth(int size) { return std::max(0.055 * size, 1.5); }

// The shadow is shifted only downwards, yet the shift is counted on every side, which keeps the
// disc in the middle of the image.
int medalShadowMargin() {
    return shadowReach(medalShadow().radius) + qCeil(std::abs(medalShadow().offset.y()));
}

QImage medalImage(const QString &symbol, const MedalPalette &palette, int size, bool locked, qreal dpr) {
    // Everything the drawing below depends on among the arguments has to be in the key, or one
    // look would be served for another. The leading word keeps medals apart from ribbons in the
    // same cache.
    const QByteArray key = "medal," + symbol.toUtf8() + ',' + colourKey(palette) + ',' + QByteArray::number(size) +
                           (locked ? ",l," : ",u,") + QByteArray::number(dpr, 'f', 3);
    return cached(key, [&] {
        const int margin = medalShadowMargin();
        // Locked, the faded disc holds the lock alone: an emblem's ghost under it only muddies both.
        QImage face = medalFace(symbol, palette, size, dpr, !locked);
        // Done on the face alone, before it goes into the larger image, so that the brown lock
        // drawn later keeps its colour and strength.
        if (locked) {
            desaturate(face);
            face = faded(face, 0.35);
        }
        QImage image = blankImage(QSizeF(size + 2 * margin, size + 2 * margin), dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF disc(margin, margin, size, size);
        if (!locked) paintShadow(p, disc, size / 2.0, medalShadow());
        p.drawImage(disc.topLeft(), face);
        if (locked)
            Symbols::draw(p, disc, QStringLiteral("lock.fill"), 0.28 * size, QFont::Bold,
                          Palette::withOpacity(Palette::brown(), 0.7));
        return image;
    });
}

namespace {

QFont ribbonFont() { return Fonts::font(11, QFont::ExtraBold); }

} // namespace

// Leaves 8 points beside the numeral on either side and 3 above and below: a text 7.2 wide gives
// 23.2, rounded up to 24.
QSize ribbonSize(int tier) {
    const QFontMetricsF metrics(ribbonFont());
    const qreal text = metrics.horizontalAdvance(RankSystem::tierNumeral(tier));
    return QSize(qCeil(text + 16), qCeil(metrics.height() + 6));
}

QImage ribbonImage(int rank, int tier, bool locked, qreal dpr) {
    // The rank stands in for its palette, so ranks 0 to 2 look alike but have separate entries.
    // The font family is included because the numeral's shape and the capsule's size follow from
    // it.
    const QByteArray key = "ribbon," + QByteArray::number(rank) + ',' + QByteArray::number(tier) +
                           (locked ? ",l," : ",u,") + QByteArray::number(dpr, 'f', 3) + ',' +
                           Fonts::interfaceFamily().toUtf8();
    return cached(key, [&] {
        const MedalPalette &palette = MedalPalette::forRank(rank);
        const QSize size = ribbonSize(tier);
        QImage image = blankImage(size, dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0.5, 0.5, size.width() - 1, size.height() - 1); // keeps the outline whole
        const QPainterPath capsule = roundedRectPath(frame, frame.height() / 2);
        QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
        fill.setColorAt(0, palette.top);
        fill.setColorAt(1, palette.bottom);
        p.fillPath(capsule, fill);
        p.strokePath(capsule, QPen(palette.ring, 1));
        p.setFont(ribbonFont());
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, RankSystem::tierNumeral(tier));
        // The painter has to let go of the image first: desaturate writes to its pixels directly
        // and the faded copy then replaces it.
        p.end();
        if (!locked) return image;
        desaturate(image);
        image = faded(image, 0.35);
        // A faded light ribbon (silver, say) all but vanishes on a cream card: its outline stays.
        QPainter outline(&image);
        outline.setRenderHint(QPainter::Antialiasing);
        outline.strokePath(capsule, QPen(Palette::withOpacity(Palette::brown(), 0.45), 1));
        return image;
    });
}

MedalView::MedalView(QString symbol, const MedalPalette &palette, int size, bool locked, QWidget *parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_palette(palette), m_size(size), m_locked(locked) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MedalView::setSymbol(const QString &symbol) {
    if (symbol == m_symbol) return;
    m_symbol = symbol;
    changed();
}

void MedalView::setMedalPalette(const MedalPalette &palette) {
    if (palette == m_palette) return;
    m_palette = palette;
    changed();
}

void MedalView::setLocked(bool locked) {
    if (locked == m_locked) return;
    m_locked = locked;
    changed();
}

// A repaint is enough, with no updateGeometry: symbol, palette and lock don't enter into sizeHint,
// and the diameter has no setter.
void MedalView::changed() { update(); }

QSize MedalView::sizeHint() const {
    const int side = m_size + 2 * medalShadowMargin();
    return {side, side};
}

void MedalView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Asking with the widget's present pixel ratio gives a sharp image after a move to another
    // screen, as each ratio has its own cache entry.
    const QImage image = medalImage(m_symbol, m_palette, m_size, m_locked, devicePixelRatioF());
    const QSizeF logical = image.deviceIndependentSize();
    // Centres the image in whatever size the widget has; in one that is too small, the overhang is
    // split evenly between opposite sides.
    p.drawImage(QPointF((width() - logical.width()) / 2, (height() - logical.height()) / 2), image);
}

TierRibbon::TierRibbon(int rank, int tier, bool locked, QWidget *parent)
    : QWidget(parent), m_rank(rank), m_tier(tier), m_locked(locked) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TierRibbon::setLocked(bool locked) {
    if (locked == m_locked) return;
    m_locked = locked;
    update();
}

// Uses the same measure as ribbonImage, so at its hinted size the widget shows the capsule without
// a margin or a cut.
QSize TierRibbon::sizeHint() const { return ribbonSize(m_tier); }

void TierRibbon::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QImage image = ribbonImage(m_rank, m_tier, m_locked, devicePixelRatioF());
    const QSizeF logical = image.deviceIndependentSize();
    p.drawImage(QPointF((width() - logical.width()) / 2, (height() - logical.height()) / 2), image);
}

} // namespace morrowick
