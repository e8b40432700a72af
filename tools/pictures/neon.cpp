// Neon Night: a city after dark, its windows, signs and wet streets.

#include "series.h"

#include <QFontDatabase>

#include <algorithm>
#include <memory>

namespace paint {

namespace {

QColor c(int r, int g, int b, int a = 255) { return QColor(r, g, b, a); }

// The picks from these tables use written-out lengths: rng.below(6) for the colours, below(14) for
// the Latin words and below(10) for the CJK words. A table that grows or shrinks needs its number
// changed at every such call, or new entries are never picked or an index runs past the end.
const QColor neonColours[] = {c(255, 60, 170), c(60, 230, 255), c(255, 200, 60), c(140, 255, 120), c(190, 110, 255), c(255, 90, 70)};
const char *const latinWords[] = {"NOODLES", "BAR", "HOTEL", "OPEN", "CAFE", "24H", "RAMEN", "JAZZ", "KARAOKE", "ARCADE", "DINER", "TEA", "BOOKS", "SUSHI"};
const char *const cjkWords[] = {"拉麺", "夜市", "茶", "酒", "喫茶", "寿司", "書店", "旅館", "薬", "夢"};

// Returns the font family for a sign. Both families are looked up on the first call, whichever one
// is asked for, and kept in statics, so each font file is registered once per run. When a file
// cannot be loaded its id is negative and the generic name "Sans" is used instead.
QString signFamily(bool cjk) {
    static const QString latin = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"));
        return id < 0 ? QStringLiteral("Sans") : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    static const QString han = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"));
        return id < 0 ? QStringLiteral("Sans") : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return cjk ? han : latin;
}

// A sign of neon tubes: the letters' outlines drawn bright on the glow layer, their cores white.
void neonSign(QPainter &glowPainter, QPainter &direct, Rng &rng, QRectF box, bool vertical, double unit) {
    const bool cjk = rng.chance(0.45);
    const QString text = cjk ? QString::fromUtf8(cjkWords[rng.below(10)]) : QString::fromLatin1(latinWords[rng.below(14)]);
    const QColor colour = neonColours[rng.below(6)];
    QFont font(signFamily(cjk));
    font.setPixelSize(100);
    QPainterPath path;
    if (vertical) {
        // Upright signs stack their letters one by one. Each glyph is centred on x = 0 and its top
        // moved to y, so wide and narrow letters share an axis. The gap of 18 is measured at the
        // 100 pixel font size and shrinks with the later scaling. Stepping by QChar works because
        // every character in the word tables fits in one.
        double y = 0;
        for (const QChar ch : text) {
            QPainterPath glyph;
            glyph.addText(0, 0, font, QString(ch));
            const QRectF g = glyph.boundingRect();
            glyph.translate(-g.center().x(), -g.top() + y);
            path.addPath(glyph);
            y += g.height() + 18;
        }
    } else {
        path.addText(0, 0, font, text);
    }
    const QRectF bounds = path.boundingRect();
    // The smaller ratio wins, so the text keeps its proportions and fills at most 80% of the box
    // either way. Text measuring 400 by 80 in a box of 200 by 100 gives min(160/400, 80/80) = 0.4.
    const double scale = std::min(box.width() * 0.8 / bounds.width(), box.height() * 0.8 / bounds.height());
    QTransform place;
    // The transform acts on points in the reverse of the order written: the text's centre goes to
    // the origin, is scaled there, then moves to the middle of the box. Swapping the steps would
    // scale the offset too and push the letters off the board.
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath letters = place.map(path);
    // Backing board, then the tube and its white-hot core.
    direct.setPen(QPen(shade(colour, 0.35), 2 * unit));
    // The board goes down before the letter cores because both use the same painter, and its
    // nearly opaque fill would otherwise hide them.
    direct.setBrush(c(15, 12, 25, 230));
    direct.drawRoundedRect(box, box.width() * 0.08, box.width() * 0.08);
    // The tube's width follows the size of the letters but never falls below 1.5 units, so small
    // signs stay readable. At scale 0.4 and unit 1 it is 2.8 pixels, which makes the frame line
    // about 1.7 and the pale core about 1.
    const double tube = std::max(1.5 * unit, scale * 7);
    glowPainter.setBrush(Qt::NoBrush);
    glowPainter.setPen(QPen(colour, tube, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    glowPainter.drawPath(letters);
    glowPainter.setPen(QPen(colour, tube * 0.6));
    glowPainter.drawRoundedRect(box.adjusted(tube, tube, -tube, -tube), box.width() * 0.06, box.width() * 0.06);
    // The board's dark brush is still set on this painter. Without clearing it, drawing the path
    // would fill the letters instead of tracing them.
    direct.setBrush(Qt::NoBrush);
    direct.setPen(QPen(mix(colour, Qt::white, 0.75), tube * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    direct.drawPath(letters);
}

// Divides a wall into whole windows. The cell size is a wish: the counts are rounded down, with at
// least one each way, and the cells are then stretched to fill the face exactly. A face 100 wide
// with cell 30 gets 3 columns of 33.3. The painter is left with no pen and the last window's
// brush.
void windowGrid(QPainter &p, Rng &rng, QRectF face, double cell, const QColor &dark, double litShare) {
    const QColor lights[] = {c(255, 210, 130), c(255, 235, 190), c(170, 220, 255), c(255, 170, 110), c(200, 255, 230)};
    p.setPen(Qt::NoPen);
    const int cols = std::max(1, static_cast<int>(face.width() / cell));
    const int rows = std::max(1, static_cast<int>(face.height() / (cell * 1.3)));
    const double cw = face.width() / cols, ch = face.height() / rows;
    // Whole floors tend to be lit or dark together.
    for (int r = 0; r < rows; ++r) {
        // Each floor gets its own chance, from 0.4 to 1.6 times litShare, and each window on it
        // then rolls against that. With litShare 0.5 one floor may be 20% lit and the next 80%.
        const double floorLit = litShare * rng.range(0.4, 1.6);
        for (int k = 0; k < cols; ++k) {
            // A window takes 60% of its cell's width, centred, and 55% of its height, starting 20%
            // down. The rest is left as wall, so neighbouring windows never touch.
            const QRectF win(face.left() + k * cw + cw * 0.2, face.top() + r * ch + ch * 0.2, cw * 0.6, ch * 0.55);
            if (rng.chance(floorLit)) {
                QLinearGradient g(0, win.top(), 0, win.bottom());
                const QColor l = jitter(lights[rng.below(5)], rng, 0.08);
                g.setColorAt(0, l);
                g.setColorAt(1, shade(l, 0.7));
                p.setBrush(g);
            } else {
                p.setBrush(jitter(shade(dark, 1.4), rng, 0.05));
            }
            p.drawRect(win);
        }
    }
}

// The signs hung so far in this picture: a sign that would cover one of them is left out, so no two
// are ever drawn over each other.
std::vector<QRectF> &hungSigns() {
    // The list is static, so it spans all the towers and skylines of a picture and also outlives
    // it. Its boxes are in picture pixels and mean nothing for the next one, which is why
    // paintNeon empties it first.
    static std::vector<QRectF> signs;
    return signs;
}

// Paints one building: a body shaded from left to right, a roof, perhaps a mast, then windows,
// crown band and sign. The body and window sizes are in pixels, while unit sets the thickness of
// lines, lamps and margins, so a distant tower can be given a smaller unit. Walls go to p, and
// lamps and the band to glowPainter.
void tower(QPainter &p, QPainter &glowPainter, Rng &rng, QRectF body, const QColor &tone, double window, double litShare, double unit,
           bool signs) {
    QLinearGradient g(body.left(), 0, body.right(), 0);
    g.setColorAt(0, shade(tone, 1.25));
    g.setColorAt(0.7, tone);
    g.setColorAt(1, shade(tone, 0.7));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(body);
    // Stepped tops, spires and aerials with red lights.
    const int top = rng.below(4);
    if (top == 1) {
        p.drawRect(QRectF(body.left() + body.width() * 0.15, body.top() - body.width() * 0.25, body.width() * 0.7, body.width() * 0.25));
        p.drawRect(QRectF(body.left() + body.width() * 0.3, body.top() - body.width() * 0.45, body.width() * 0.4, body.width() * 0.2));
    } else if (top == 2) {
        QPolygonF roof({QPointF(body.left(), body.top()), QPointF(body.center().x(), body.top() - body.width() * 0.6), QPointF(body.right(), body.top())});
        p.drawPolygon(roof);
    }
    if (rng.chance(0.6)) {
        const double mastH = body.width() * rng.range(0.4, 1.0);
        const double mx = body.left() + body.width() * rng.range(0.3, 0.7);
        p.setPen(QPen(shade(tone, 0.8), std::max(1.0, 2 * unit)));
        // The mast starts at the body's top edge and is lengthened by 0.45 of the width whenever
        // top is not 0. It then clears the roof: at least 0.4 + 0.45 = 0.85 of the width, against
        // 0.45 for the steps and 0.6 for the point. The red lamp repeats the same sum, so the two
        // must change together.
        p.drawLine(QPointF(mx, body.top()), QPointF(mx, body.top() - mastH - (top ? body.width() * 0.45 : 0)));
        glowPainter.setPen(Qt::NoPen);
        glowPainter.setBrush(c(255, 40, 40));
        glowPainter.drawEllipse(QPointF(mx, body.top() - mastH - (top ? body.width() * 0.45 : 0)), 3 * unit, 3 * unit);
        // The windows and later shapes must not inherit the mast's pen.
        p.setPen(Qt::NoPen);
    }
    windowGrid(p, rng, body.adjusted(body.width() * 0.06, body.width() * 0.08, -body.width() * 0.06, -body.width() * 0.02), window, tone, litShare);
    if (rng.chance(0.35)) {
        // A glowing band along the crown.
        glowPainter.setPen(QPen(neonColours[rng.below(6)], 3 * unit));
        glowPainter.drawLine(QPointF(body.left(), body.top() + 4 * unit), QPointF(body.right(), body.top() + 4 * unit));
    }
    // The order of the tests matters to the random stream: the 0.6 roll is made only when signs is
    // true. Buildings of 60 units or less in width get none.
    if (signs && rng.chance(0.6) && body.width() > 60 * unit) {
        const bool vertical = rng.chance(0.5);
        const double sw = vertical ? body.width() * 0.28 : body.width() * 0.8;
        const double sh = vertical ? sw * rng.range(2.5, 4) : body.width() * 0.3;
        // An upright sign hangs 40% of its width beyond the left or right wall, as a bracket sign
        // would; a flat one is centred. On a body 200 wide the upright sign is 56 wide and sticks
        // out 22.4.
        const QRectF box(vertical ? (rng.chance(0.5) ? body.left() - sw * 0.4 : body.right() - sw * 0.6) : body.center().x() - sw / 2,
                         body.top() + body.height() * rng.range(0.1, 0.5), sw, sh);
        // The margin is added to the new sign but the plain box is stored, so the gap between two
        // signs is 12 units, not 24. With an empty list none_of is true and the first sign is
        // hung.
        const QRectF clearance = box.adjusted(-12 * unit, -12 * unit, 12 * unit, 12 * unit);
        const auto covers = [&](const QRectF &other) { return clearance.intersects(other); };
        if (std::none_of(hungSigns().begin(), hungSigns().end(), covers)) {
            hungSigns().push_back(box);
            neonSign(glowPainter, p, rng, box, vertical, unit);
        }
    }
}

// A row of buildings standing on baseY, filling the width.
void skyline(Scene &s, QPainter &p, QPainter &glowPainter, double baseY, double minH, double maxH, double minW, double maxW,
             const QColor &tone, double window, double litShare, bool signs) {
    Rng rng = s.rng.fork();
    // Starting up to one maxW left of the edge keeps the first building from lining up with the
    // border in each picture. The step is 0.55 to 1.0 of maxW whatever the width drawn, so
    // neighbours may overlap or leave a gap.
    for (double x = -rng.range(0, maxW) * s.u; x < s.w; x += rng.range(0.55, 1.0) * maxW * s.u) {
        const double w = rng.range(minW, maxW) * s.u, h = rng.range(minH, maxH) * s.u;
        // The body reaches 2 units below baseY, so its foot sinks slightly past the line where the
        // ground begins.
        tower(p, glowPainter, rng, QRectF(x, baseY - h, w, h + 2 * s.u), jitter(tone, rng, 0.05), window * s.u, litShare, s.u, signs);
    }
}

// Draws straight on the picture rather than on a layer, so it must come after the scenery it falls
// in front of. The angle is the sideways shift per unit of fall: 0.15 moves a 60 unit drop 9 units
// right, and a negative value leans left.
void rain(Scene &s, double amount, double angle) {
    QPainter p(&s.image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng = s.rng.fork();
    // Dividing by s.u twice turns the pixel area into square units, so the density does not depend
    // on the output size. An area of 1800 by 1000 units gives about 2000 drops at amount 1 and
    // 1200 at 0.6.
    const int drops = static_cast<int>(s.w * s.h / (s.u * s.u) / 900 * amount);
    for (int i = 0; i < drops; ++i) {
        const QPointF a(rng.next() * s.w, rng.next() * s.h);
        const double len = rng.range(20, 70) * s.u;
        p.setPen(QPen(withAlpha(c(200, 210, 255), rng.range(0.08, 0.3)), rng.range(1, 2.5) * s.u));
        p.drawLine(a, a + QPointF(len * angle, len));
    }
}

// Scatters long, nearly level light trails. y0 and y1 are fractions of the picture's height, not
// pixels, and the ends rise or fall by at most 4 units. Trails may run off the right edge.
void streaks(Scene &s, QPainter &glowPainter, double y0, double y1, int count, const QColor &colour) {
    Rng rng = s.rng.fork();
    for (int i = 0; i < count; ++i) {
        const double y = rng.range(y0, y1) * s.h;
        const double x = rng.next() * s.w;
        const double len = rng.range(200, 900) * s.u;
        glowPainter.setPen(QPen(withAlpha(colour, rng.range(0.5, 1.0)), rng.range(2, 6) * s.u, Qt::SolidLine, Qt::RoundCap));
        glowPainter.drawLine(QPointF(x, y), QPointF(x + len, y + rng.range(-4, 4) * s.u));
    }
}

// Builds a whole sky from three colours and a cloud amount. The sun's colour and the cloud light
// are taken from low and the cloud shadow from top, so changing a scene's colours keeps the clouds
// in tune with it.
void nightSky(Scene &s, const QColor &top, const QColor &mid, const QColor &low, double clouds) {
    Sky sky;
    sky.stops = {{0, top}, {0.6, mid}, {1, low}};
    sky.horizon = 0.75;
    sky.sun = {0.5, 1.0};
    sky.sunColor = low;
    sky.sunGlow = 0.3;
    sky.clouds = clouds;
    sky.cloudLight = mix(low, Qt::white, 0.2);
    sky.cloudShadow = shade(top, 1.4);
    sky.cloudBottom = 0.5;
    sky.cloudStretch = 4;
    paintSky(s, sky);
}

} // namespace

// Paints picture n in depth order: sky first, then layers of buildings and lights, with mist,
// water or rain between or after them. Each Layers object lives in its own block and is given to
// done before the next whole-picture step runs. Any n other than 1, 2 or 3 gives the market alley.
void paintNeon(Scene &s, int n) {
    hungSigns().clear();
    switch (n) {
    case 1: { // Down a rainy street of signs.
        nightSky(s, c(10, 8, 35), c(60, 20, 80), c(200, 60, 130), 0.55);
        {
            Layers l(s);
            skyline(s, l.base, l.light, s.h * 0.6, 500, 1300, 120, 260, c(30, 30, 60), 16, 0.35, false);
            skyline(s, l.base, l.light, s.h * 0.68, 300, 900, 180, 360, c(40, 35, 70), 24, 0.45, true);
            l.done(s, 0.8);
        }
        paintMist(s, 0.62, 0.05, c(180, 80, 160), 0.5);
        {
            Layers l(s);
            skyline(s, l.base, l.light, s.h * 0.72, 600, 1500, 300, 500, c(45, 40, 75), 34, 0.5, true);
            // Shop fronts along the street.
            Rng rng = s.rng.fork();
            // Shops are 160 to 300 units wide but start 200 to 380 apart, so some overlap, the
            // right one on top, and others leave the buildings behind visible.
            for (double x = 0; x < s.w; x += rng.range(200, 380) * s.u) {
                const QRectF shop(x, s.h * 0.72 - 150 * s.u, rng.range(160, 300) * s.u, 150 * s.u);
                // The pen is reset for each shop because neonSign ended the previous turn with its
                // own pen on this painter.
                l.base.setPen(Qt::NoPen);
                QLinearGradient g(0, shop.top(), 0, shop.bottom());
                const QColor light = jitter(c(150, 110, 90), rng, 0.15);
                g.setColorAt(0, light);
                g.setColorAt(1, shade(light, 0.6));
                l.base.setBrush(g);
                l.base.drawRect(shop.adjusted(10 * s.u, 30 * s.u, -10 * s.u, 0));
                // Goods on shelves behind the glass, and a striped awning.
                for (double gy = shop.top() + 45 * s.u; gy < shop.bottom() - 15 * s.u; gy += 28 * s.u) {
                    l.base.setBrush(shade(light, 0.45));
                    l.base.drawRect(QRectF(shop.left() + 12 * s.u, gy + 16 * s.u, shop.width() - 24 * s.u, 3 * s.u));
                    for (double gx = shop.left() + 16 * s.u; gx < shop.right() - 22 * s.u; gx += rng.range(9, 18) * s.u) {
                        l.base.setBrush(jitter(neonColours[rng.below(6)], rng, 0.2));
                        l.base.drawRect(QRectF(gx, gy + rng.range(2, 8) * s.u, rng.range(5, 10) * s.u, 16 * s.u - rng.range(2, 8) * s.u + 1));
                    }
                }
                const QColor awning = neonColours[rng.below(6)];
                for (double ax = shop.left(); ax < shop.right(); ax += 24 * s.u) {
                    l.base.setBrush(static_cast<int>((ax - shop.left()) / (24 * s.u)) % 2 ? shade(awning, 0.5) : c(230, 225, 235));
                    // The last stripe is cut at the shop's edge. A front 160 units wide has six
                    // stripes of 24 and a seventh of 16.
                    l.base.drawRect(QRectF(ax, shop.top() + 28 * s.u, std::min(24 * s.u, shop.right() - ax), 18 * s.u));
                }
                neonSign(l.light, l.base, rng, QRectF(shop.left() + 15 * s.u, shop.top() - 10 * s.u, shop.width() - 30 * s.u, 40 * s.u), false, s.u);
                // neonSign has left a coloured pen and no brush on the light painter, so both are
                // set again before the window's own glow is laid over the glass.
                l.light.setPen(Qt::NoPen);
                l.light.setBrush(withAlpha(light, 0.5));
                l.light.drawRect(shop.adjusted(10 * s.u, 30 * s.u, -10 * s.u, 0));
            }
            l.done(s, 0.9);
        }
        // The wet street starts at 0.72, the same level on which the near buildings and shop
        // fronts stand. If one moves, the other has to follow.
        paintWater(s, {0.72, 1.0, c(20, 15, 40), 0.3, 3.0, 0.6, c(255, 220, 240)});
        {
            Layers l(s);
            streaks(s, l.light, 0.74, 0.8, 40, c(255, 60, 60));
            streaks(s, l.light, 0.76, 0.84, 30, c(255, 250, 220));
            // Puddles catch the signs in bright smears.
            Rng rng = s.rng.fork();
            for (int i = 0; i < 160; ++i) {
                l.light.setPen(Qt::NoPen);
                l.light.setBrush(withAlpha(neonColours[rng.below(6)], rng.range(0.15, 0.4)));
                const QPointF q(rng.next() * s.w, rng.range(0.78, 1.0) * s.h);
                l.light.drawEllipse(q, rng.range(20, 120) * s.u, rng.range(3, 12) * s.u);
            }
            l.done(s, 0.7);
        }
        rain(s, 1.0, 0.15);
        break;
    }
    case 2: { // The skyline across a river, a lit bridge and its reflections.
        nightSky(s, c(5, 10, 40), c(30, 30, 90), c(120, 70, 150), 0.4);
        paintStars(s, 500, 0.35, 0.6);
        paintMoon(s, s.at(0.8, 0.15), 70 * s.u, c(250, 240, 220), 0.35);
        {
            Layers l(s);
            skyline(s, l.base, l.light, s.h * 0.56, 300, 900, 80, 200, c(25, 30, 60), 12, 0.35, false);
            skyline(s, l.base, l.light, s.h * 0.6, 200, 1200, 120, 280, c(35, 38, 75), 18, 0.5, true);
            // The bridge: towers, cables and a string of lights.
            const double deck = s.h * 0.62;
            // A sign on the last tower may have left a pen and an empty brush here, so the bridge
            // sets both itself.
            l.base.setPen(Qt::NoPen);
            l.base.setBrush(c(30, 30, 50));
            l.base.drawRect(QRectF(0, deck, s.w, 22 * s.u));
            for (double tx : {0.25, 0.7}) {
                l.base.drawRect(QRectF(s.w * tx - 18 * s.u, deck - 600 * s.u, 36 * s.u, 640 * s.u));
                l.light.setPen(QPen(c(255, 230, 160), 4 * s.u));
                l.light.setBrush(Qt::NoBrush);
                for (int k = 0; k < 12; ++k) {
                    // The highest cable lands nearest the tower and the lowest farthest, so the
                    // cables cross. The first hangs 580 units above the deck and reaches 0.02 of
                    // the width; the twelfth hangs at 360 and reaches 0.24. The fans of the two
                    // towers therefore meet, ending at 0.49 and 0.46 of the width.
                    const double reach = (k + 1) * 0.02 * s.w;
                    l.light.drawLine(QPointF(s.w * tx, deck - 580 * s.u + k * 20 * s.u), QPointF(s.w * tx - reach, deck));
                    l.light.drawLine(QPointF(s.w * tx, deck - 580 * s.u + k * 20 * s.u), QPointF(s.w * tx + reach, deck));
                }
                l.light.setPen(Qt::NoPen);
                l.light.setBrush(c(255, 40, 40));
                l.light.drawEllipse(QPointF(s.w * tx, deck - 610 * s.u), 6 * s.u, 6 * s.u);
            }
            l.light.setPen(Qt::NoPen);
            Rng rng = s.rng.fork();
            for (double x = 0; x < s.w; x += 30 * s.u) {
                l.light.setBrush(rng.chance(0.5) ? c(255, 220, 140) : c(255, 120, 200));
                l.light.drawEllipse(QPointF(x, deck + 4 * s.u), 4 * s.u, 4 * s.u);
            }
            l.done(s, 0.9);
        }
        paintWater(s, {0.64, 1.0, c(10, 15, 45), 0.2, 2.2, 0.8, c(255, 230, 200)});
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            // Boats with lanterns on the river.
            for (int i = 0; i < 7; ++i) {
                const QPointF b(rng.next() * s.w, s.h * rng.range(0.72, 0.95));
                // Boats lower in the picture are nearer and so larger: at 0.72 of the height the
                // half length is about 73 units, at 0.95 it is 220.
                const double size = lerp(60, 220, (b.y() / s.h - 0.7) / 0.25) * s.u;
                QPainterPath hull;
                hull.moveTo(b + QPointF(-size, 0));
                hull.quadTo(b + QPointF(0, size * 0.35), b + QPointF(size, -size * 0.08));
                hull.lineTo(b + QPointF(-size, -size * 0.05));
                l.base.setPen(Qt::NoPen);
                l.base.setBrush(c(25, 20, 35));
                l.base.drawPath(hull);
                l.base.drawRect(QRectF(b.x() - size * 0.4, b.y() - size * 0.35, size * 0.7, size * 0.3));
                for (int k = 0; k < 5; ++k) {
                    l.light.setBrush(neonColours[rng.below(6)]);
                    l.light.drawEllipse(b + QPointF(-size * 0.8 + k * size * 0.4, -size * 0.45), size * 0.06, size * 0.08);
                }
            }
            l.done(s, 0.8);
        }
        break;
    }
    case 3: { // Over the rooftops: the grid of streets runs to the horizon under a big moon.
        nightSky(s, c(10, 15, 50), c(40, 40, 100), c(220, 110, 90), 0.35);
        paintStars(s, 800, 0.3, 0.8);
        paintMoon(s, s.at(0.25, 0.18), 120 * s.u, c(255, 235, 200), 0.45);
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            const double horizon = s.h * 0.42;
            // Dark streets between the blocks, lit by rows of lamps.
            l.base.setPen(Qt::NoPen);
            l.base.setBrush(c(20, 18, 35));
            l.base.drawRect(QRectF(0, horizon, s.w, s.h - horizon));
            for (int i = 0; i < 3000; ++i) {
                // The power crowds the lamps towards the horizon, as distance would: a draw of 0.5
                // becomes about 0.35. The same t widens a lamp's radius from 1 to 5 units towards
                // the viewer.
                const double t = std::pow(rng.next(), 1.5);
                const double y = horizon + t * s.h * 0.62;
                l.light.setPen(Qt::NoPen);
                l.light.setBrush(withAlpha(rng.chance(0.8) ? c(255, 180, 90) : c(200, 230, 255), 0.9));
                const double r = (1 + t * 4) * s.u;
                l.light.drawEllipse(QPointF(rng.next() * s.w, y), r, r);
            }
            // Blocks of buildings, far to near.
            for (int row = 0; row < 14; ++row) {
                const double t = row / 13.0;
                // Rows lie close together at the horizon and spread out towards the viewer. Row 0
                // stands at 0.42 of the height at scale 0.15, row 6 near 0.60, and row 13 at 1.04,
                // just below the edge, at scale 1.35.
                const double y = horizon + std::pow(t, 1.6) * s.h * 0.62;
                const double scale = 0.15 + t * 1.2;
                for (double x = -rng.range(0, 200) * scale * s.u; x < s.w; x += rng.range(90, 200) * scale * s.u) {
                    const double w = rng.range(60, 170) * scale * s.u, h = rng.range(50, 300) * scale * s.u;
                    // The unit is scaled along with the body, so masts, lamps and sign margins
                    // shrink with distance. Signs are allowed on the five nearest rows, 9 to 13.
                    tower(l.base, l.light, rng, QRectF(x, y - h, w, h), jitter(c(40, 38, 70), rng, 0.06), 12 * scale * s.u, 0.45, s.u * scale,
                          row > 8);
                }
            }
            l.done(s, 0.8);
        }
        paintMist(s, 0.44, 0.03, c(200, 120, 140), 0.5);
        break;
    }
    default: { // A narrow market alley hung with signs, lanterns and wires.
        nightSky(s, c(15, 10, 30), c(50, 20, 60), c(150, 50, 90), 0.3);
        {
            Layers l(s);
            Rng rng = s.rng.fork();
            skyline(s, l.base, l.light, s.h * 0.5, 300, 800, 100, 200, c(35, 25, 50), 14, 0.4, true);
            skyline(s, l.base, l.light, s.h * 0.7, 150, 450, 90, 160, c(45, 30, 55), 12, 0.55, true);
            // Two walls of shop houses leaning in on both sides.
            for (int side = 0; side < 2; ++side) {
                for (int k = 0; k < 5; ++k) {
                    // Depth runs from 1 for the nearest house to 0.2 for the farthest. Squaring it
                    // for the width makes the houses narrow quickly: about 900, 619, 401, 245 and
                    // 151 units.
                    const double depth = 1 - k / 5.0;
                    const double w = lerp(120, 900, depth * depth) * s.u;
                    const double x = side == 0 ? lerp(s.w * 0.4, -w * 0.3, depth) - w * 0.3 : lerp(s.w * 0.6, s.w - w * 0.7, depth) - w * 0.4;
                    // Top and bottom close in on the alley's far end as depth falls. The nearest
                    // house runs from 0.05 above the picture to 0.05 below it; the farthest spans
                    // about 0.27 to 0.74 of the height.
                    const double top = lerp(s.h * 0.35, -s.h * 0.05, depth);
                    const double bottom = lerp(s.h * 0.66, s.h * 1.05, depth);
                    tower(l.base, l.light, rng, QRectF(x, top, w, bottom - top), jitter(c(60, 40, 55), rng, 0.08), lerp(14, 60, depth) * s.u, 0.5,
                          s.u * (0.5 + depth), true);
                    for (int sign = 0; sign < 3; ++sign) {
                        const double sw = lerp(40, 160, depth) * s.u;
                        neonSign(l.light, l.base, rng,
                                 QRectF(x + (side == 0 ? w - sw * 0.3 : -sw * 0.7), lerp(top, bottom, rng.range(0.15, 0.75)), sw, sw * rng.range(2, 3.5)),
                                 true, s.u);
                    }
                }
            }
            // Wires and paper lanterns across the alley.
            for (int i = 0; i < 9; ++i) {
                const double y = s.h * rng.range(0.05, 0.45);
                QPainterPath wire;
                wire.moveTo(-10, y);
                // The curve passes halfway to its control point, so the wire's middle sags about
                // half the drawn amount. Both ends lie 10 pixels outside the picture, which hides
                // them.
                wire.quadTo(s.w * 0.5, y + rng.range(60, 200) * s.u, s.w + 10, y + rng.range(-100, 100) * s.u);
                l.base.setPen(QPen(c(20, 15, 25), 3 * s.u));
                // Lanterns on an earlier wire leave a brush set, and a brush would fill the area
                // under this open curve.
                l.base.setBrush(Qt::NoBrush);
                l.base.drawPath(wire);
                if (i % 3 == 0) {
                    for (int k = 1; k < 16; ++k) {
                        // Fifteen lanterns hang on every third wire, at sixteenths of its length
                        // and not at the ends. The 26 unit drop equals the lantern's upright
                        // radius, so its top just touches the wire.
                        const QPointF q = wire.pointAtPercent(k / 16.0) + QPointF(0, 26 * s.u);
                        const QColor col = rng.chance(0.7) ? c(255, 70, 50) : c(255, 190, 80);
                        l.light.setPen(Qt::NoPen);
                        l.light.setBrush(col);
                        l.light.drawEllipse(q, 20 * s.u, 26 * s.u);
                        l.base.setPen(Qt::NoPen);
                        l.base.setBrush(shade(col, 0.9));
                        l.base.drawEllipse(q, 20 * s.u, 26 * s.u);
                    }
                }
            }
            l.done(s, 0.85);
        }
        paintWater(s, {0.7, 1.0, c(25, 15, 30), 0.3, 2.5, 0.5, c(255, 210, 200)});
        rain(s, 0.6, -0.1);
        break;
    }
    }
    // Every scene breaks out of the switch to this single call, which therefore has to stay after
    // all the painting.
    finish(s.image, s.seed, 5, 0.2);
}

// The 4 matches the scenes in paintNeon: three numbered cases and the default.
const Series thisSeries{"neon", 4, paintNeon};

} // namespace paint
