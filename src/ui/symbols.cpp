/*
 * Draws named symbols as vector shapes taken from an icon font. A name is looked up in a fixed
 * table to get the font's ligature, outline() turns that into a path of standard size, centred and
 * thickened for the weight, and draw() scales and fills it. Finished paths are cached, so later
 * draws of the same symbol and weight skip the font work. image() goes through draw() as well, so
 * both give the same picture.
 */
#include "ui/symbols.h"

#include "platform/log.h"
#include "ui/fonts.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSet>

#include <utility>

namespace morrowick::Symbols {

namespace {

// Symbol name -> Material Icons ligature. Chosen by what the symbol says where it is shown, not by
// its shape alone: "door.left.hand.open" is the welcome medal (an open door), "light.max" the top
// rank's light (a sun).
const QHash<QString, QString> &table() {
    // Filled once, on the first call, and only read afterwards; the language makes this
    // initialisation thread-safe.
    static const QHash<QString, QString> symbols = [] {
        const std::pair<const char *, const char *> rows[] = {
            // Buttons and bars
            {"chevron.left", "chevron_left"},
            {"chevron.right", "chevron_right"},
            {"chevron.down", "expand_more"},
            {"speaker.wave.2.fill", "volume_up"},
            {"speaker.slash.fill", "volume_off"},
            {"lightbulb.fill", "lightbulb"},
            {"eye.fill", "visibility"},
            {"eye.slash.fill", "visibility_off"},
            {"slider.horizontal.3", "tune"},
            {"play.fill", "play_arrow"},
            {"stop.fill", "stop"},
            {"line.3.horizontal.decrease", "filter_list"},
            {"arrow.up.arrow.down", "swap_vert"},
            {"shuffle", "shuffle"},
            {"square.dashed", "border_clear"},
            {"arrow.down.right.and.arrow.up.left", "close_fullscreen"},
            {"hand.point.up.left.fill", "touch_app"},
            {"questionmark", "question_mark"},
            {"gearshape.fill", "settings"},
            {"magnifyingglass", "search"},
            {"xmark.circle.fill", "cancel"},
            {"checkmark", "check"},
            {"checkmark.circle.fill", "check_circle"},
            {"arrow.clockwise", "refresh"},
            {"square.and.arrow.up", "ios_share"},
            {"largecircle.fill.circle", "radio_button_checked"},
            {"circle", "radio_button_unchecked"},
            {"lock.fill", "lock"},
            // Pictures, gallery and collection
            {"photo", "crop_original"},
            {"photo.fill", "photo"},
            {"photo.badge.plus", "add_photo_alternate"},
            {"photo.on.rectangle", "photo_library"},
            {"puzzlepiece.extension.fill", "extension"},
            {"heart", "favorite_border"},
            {"heart.fill", "favorite"},
            {"heart.text.square.fill", "collections_bookmark"},
            {"star", "star_border"},
            {"star.fill", "star"},
            {"flame.fill", "local_fire_department"},
            {"wifi", "wifi"},
            {"wifi.slash", "wifi_off"},
            {"checkmark.seal", "task_alt"},
            // Settings sections
            {"globe", "language"},
            // The table: a surface with its grain, not a plain square.
            {"square.fill", "texture"},
            {"music.note", "music_note"},
            {"leaf.fill", "eco"},
            // Help topics
            {"hand.draw.fill", "pan_tool"},
            {"square.grid.2x2.fill", "grid_view"},
            {"square.grid.3x3.fill", "apps"},
            {"plus.magnifyingglass", "zoom_in"},
            {"calendar", "calendar_today"},
            // Rank medals
            {"door.left.hand.open", "meeting_room"},
            {"cup.and.saucer.fill", "emoji_food_beverage"},
            {"lamp.floor.fill", "light"},
            {"chair.lounge.fill", "chair"},
            {"photo.artframe", "filter_frames"},
            {"bed.double.fill", "king_bed"},
            {"paintpalette.fill", "palette"},
            {"key.fill", "vpn_key"},
            {"medal.fill", "military_tech"},
            {"light.max", "light_mode"},
            // Little awards
            {"puzzlepiece.fill", "extension"},
            {"arrow.triangle.2.circlepath", "sync"},
            {"figure.run", "directions_run"},
            {"mountain.2.fill", "landscape"},
            {"checkmark.seal.fill", "verified"},
            {"rosette", "workspace_premium"},
            {"crown.fill", "emoji_events"},
        };
        QHash<QString, QString> result;
        // insert() replaces an earlier entry, so a name listed twice would keep only its last row.
        // Several names may share a ligature, as the two puzzle pieces do.
        for (const auto &[name, ligature] : rows) result.insert(QString::fromLatin1(name), QString::fromLatin1(ligature));
        return result;
    }();
    return symbols;
}

// Glyph outlines are made once per symbol and weight at this size and scaled when drawn.
constexpr qreal referenceSize = 96.0;
// A symbol's box beside text of a given size.
constexpr qreal boxPerFontSize = 1.2;

// Stroke width as a fraction of the symbol's square. A weight between two named ones takes the
// next heavier step: 550 is treated as DemiBold. Weights up to Medium get no stroke, so the glyph
// stays as the font has it.
qreal outlineWidth(QFont::Weight weight) {
    if (weight <= QFont::Medium) return 0.0;
    if (weight <= QFont::DemiBold) return 0.020;
    if (weight <= QFont::Bold) return 0.035;
    if (weight <= QFont::ExtraBold) return 0.050;
    return 0.060;
}

// The outline of a symbol in a referenceSize square at the origin, thickened for the weight.
QPainterPath outline(const QString &ligature, QFont::Weight weight) {
    // The lock is held to the end of the function, so it covers the cache, the font work and the
    // first computation of the centre. Callers get a copy of the path, not a reference into the
    // hash, which may move its entries when it grows.
    static QMutex mutex;
    static QHash<QString, QPainterPath> cache;
    // Thickening is part of the stored path, so the weight belongs in the key. Colour and size do
    // not: draw() applies them later.
    const QString key = ligature + u'|' + QString::number(static_cast<int>(weight));
    const QMutexLocker locker(&mutex);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;

    QFont font(Fonts::iconFamily());
    font.setPixelSize(static_cast<int>(referenceSize));
    const auto glyphPath = [&font](const QString &text) {
        QPainterPath path;
        // The text is the ligature's name; the icon font replaces the whole word with a single
        // glyph when it is laid out.
        path.addText(QPointF(0, 0), font, text);
        return path;
    };
    // Every icon is drawn on the same square grid; the plain square outline shows where its centre is.
    static const QPointF centre = glyphPath(QStringLiteral("check_box_outline_blank")).boundingRect().center();
    QPainterPath path = glyphPath(ligature);
    // Moves the grid's centre to the middle of the square, (48, 48). Centring by the icon's own
    // bounds instead would shift lopsided icons and break their alignment with one another.
    path.translate(QPointF(referenceSize / 2, referenceSize / 2) - centre);
    if (const qreal width = outlineWidth(weight); width > 0) {
        QPainterPathStroker stroker;
        // Half the stroke falls outside the outline: Bold gives 0.035 * 96 = 3.36 units, so the
        // shape grows by 1.68 on every side.
        stroker.setWidth(width * referenceSize);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        // The stroke alone is only a band along the edge; uniting it with the glyph keeps the
        // inside filled.
        path = stroker.createStroke(path).united(path);
    }
    // With the odd-even rule, overlapping parts of a glyph would cancel out and show as holes.
    path.setFillRule(Qt::WindingFill);
    cache.insert(key, path);
    return path;
}

} // namespace

// An unknown name gives an empty string, which draw() takes as the sign that there is nothing to
// paint.
QString ligature(const QString &name) {
    return table().value(name);
}

// The order is that of a hash, so it is arbitrary; sort the list where order matters.
QStringList names() {
    return table().keys();
}

qreal boxSide(qreal fontSize) {
    return fontSize * boxPerFontSize;
}

void draw(QPainter &painter, const QRectF &rect, const QString &name, qreal fontSize, QFont::Weight weight,
          const QColor &color) {
    const QString glyph = ligature(name);
    if (glyph.isEmpty()) {
        // Painting repeats often, so a missing name is remembered and logged just once instead of
        // on each repaint.
        static QSet<QString> reported;
        if (!reported.contains(name)) {
            reported.insert(name);
            qCWarning(lcMorrowick) << "No symbol is known as" << name;
        }
        return;
    }
    const qreal side = boxSide(fontSize);
    const QPainterPath path = outline(glyph, weight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the centre of rect counts. The symbol's size comes from fontSize, so it is neither
    // fitted nor clipped to rect and may reach beyond a small one.
    painter.translate(rect.center() - QPointF(side / 2, side / 2));
    // Scaling comes after the move, so the move is in the caller's units. For font size 20 the
    // side is 24 and the scale 24 / 96 = 0.25.
    painter.scale(side / referenceSize, side / referenceSize);
    painter.fillPath(path, color);
    painter.restore();
}

QImage image(const QString &name, qreal fontSize, QFont::Weight weight, const QColor &color, qreal devicePixelRatio) {
    const qreal side = boxSide(fontSize);
    // Rounded up so the edge is not cut off, and at least 1 so the painter has a valid image. Font
    // size 17 at ratio 2 gives a side of 20.4, or 40.8 pixels, made 41.
    const int pixels = qMax(1, qCeil(side * devicePixelRatio));
    QImage result(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    result.setDevicePixelRatio(devicePixelRatio);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The rectangle is the rounded-up image in logical units (20.5 for 41 pixels at ratio 2),
    // which centres the symbol in the real image. An unknown name leaves the image transparent.
    draw(painter, QRectF(0, 0, pixels / devicePixelRatio, pixels / devicePixelRatio), name, fontSize, weight, color);
    return result;
}

} // namespace morrowick::Symbols
