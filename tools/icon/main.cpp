// Draws the game's icon: an orange jigsaw piece on a rounded wooden tile. Writes the scalable SVG and
// a PNG at each size the desktop's icon theme asks for, all from the same outlines.
//
//   morrowick_icon <folder>    writes <folder>/morrowick.svg and <folder>/<n>x<n>/morrowick.png

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cstdio>

namespace {

// Everything is laid out in a square of 256 units, in the painted icon and the SVG alike. main
// divides each pixel size by it, so the 64-pixel icon is painted at a scale of 0.25; as a double
// it also keeps 16 / 256 from becoming 0.
constexpr double kSide = 256; // the drawing's own square

QColor rgb(double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); }

const QColor kWoodLight = rgb(0.88, 0.68, 0.43);
const QColor kWoodMid = rgb(0.80, 0.58, 0.34);
const QColor kWoodDark = rgb(0.58, 0.38, 0.19);
const QColor kOrange = rgb(0.93, 0.45, 0.10);
const QColor kGold = rgb(1.00, 0.82, 0.30);
const QColor kBrown = rgb(0.46, 0.24, 0.08);

QPainterPath tile() {
    QPainterPath path;
    // The 6-unit stroke is centred on this outline, so the drawn tile reaches from 9 to 247 and
    // stays inside the square. writeSvg spells out the same rectangle by hand, so change both
    // together.
    path.addRoundedRect(QRectF(12, 12, 232, 232), 52, 52);
    return path;
}

// One edge of the piece from `from` to `to`, with a knob pushed out to the left of the direction of
// travel by `out` (negative: a hole).
void edge(QPainterPath &path, QPointF from, QPointF to, double out) {
    const QPointF along = to - from;
    // With y growing downwards, an edge of (116, 0) gives (0, -116), which points up the picture.
    // Both arguments of at() are therefore fractions of the edge's length.
    const QPointF normal(along.y(), -along.x()); // left of travel, as long as the edge
    const auto at = [&](double t, double n) { return from + along * t + normal * n; };
    if (out == 0) {
        path.lineTo(to);
        return;
    }
    // The knob stands between 0.36 and 0.64 of the edge, pinches in above its foot and peaks at
    // 0.42 * out over the middle. For an edge of 116 and out 0.62 that is about 30 units; the four
    // curves mirror each other about the midpoint.
    path.lineTo(at(0.36, 0));
    path.cubicTo(at(0.42, 0), at(0.44, out * 0.10), at(0.40, out * 0.18));
    path.cubicTo(at(0.34, out * 0.32), at(0.40, out * 0.42), at(0.50, out * 0.42));
    path.cubicTo(at(0.60, out * 0.42), at(0.66, out * 0.32), at(0.60, out * 0.18));
    path.cubicTo(at(0.56, out * 0.10), at(0.58, 0), at(0.64, 0));
    path.lineTo(to);
}

QPainterPath piece() {
    const QRectF body(70, 70, 116, 116);
    QPainterPath path;
    path.moveTo(body.topLeft());
    // The edges run clockwise, so the left of travel is outside the body and a positive `out`
    // sticks out. The knobs reach from about 40 to 216 in height, which the glow gradient from 40
    // to 220 covers.
    edge(path, body.topLeft(), body.topRight(), 0.62);      // a knob up
    edge(path, body.topRight(), body.bottomRight(), -0.55); // a hole on the right
    edge(path, body.bottomRight(), body.bottomLeft(), 0.62); // a knob down
    edge(path, body.bottomLeft(), body.topLeft(), -0.55);   // a hole on the left
    path.closeSubpath();
    return path;
}

void paint(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath back = tile();
    QLinearGradient wood(0, 12, 0, 244);
    wood.setColorAt(0, kWoodLight);
    wood.setColorAt(1, kWoodMid);
    painter.fillPath(back, wood);
    painter.strokePath(back, QPen(kWoodDark, 6));
    const QPainterPath shape = piece();
    // The shadow goes down before the piece, so just the part not covered by it stays visible.
    // Alpha 60 of 255 is the 0.235 written in the SVG.
    painter.fillPath(shape.translated(0, 6), QColor(0, 0, 0, 60));
    QLinearGradient glow(0, 40, 0, 220);
    glow.setColorAt(0, kGold);
    glow.setColorAt(1, kOrange);
    painter.fillPath(shape, glow);
    painter.strokePath(shape, QPen(kBrown, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QString svgPath(const QPainterPath &path) {
    QString d;
    QTextStream out(&d);
    // In the stream's default notation this counts significant digits, not decimals: 123.456 is
    // written as 123.5.
    out.setRealNumberPrecision(4);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << 'M' << e.x << ' ' << e.y << ' ';
        } else if (e.isLineTo()) {
            out << 'L' << e.x << ' ' << e.y << ' ';
        } else if (e.isCurveTo()) {
            // QPainterPath stores a cubic as three elements in a row: the first control point, the
            // second, then the end point. All three are used here, so the index skips the two that
            // follow.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out << 'C' << e.x << ' ' << e.y << ' ' << c2.x << ' ' << c2.y << ' ' << end.x << ' ' << end.y << ' ';
            i += 2;
        }
    }
    // The path holds no element for its closing, so it is written here. It closes the last
    // subpath, which is enough for the single outline piece() returns.
    out << 'Z';
    return d;
}

QString hex(const QColor &colour) { return colour.name(QColor::HexRgb); }

bool writeSvg(const QString &file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Declared after the file, so it is destroyed first and can still write out its buffer while
    // the file is open.
    QTextStream svg(&out);
    const QPainterPath shape = piece();
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"wood\" x1=\"0\" y1=\"12\" x2=\"0\" y2=\"244\" gradientUnits=\"userSpaceOnUse\">"
        << "<stop offset=\"0\" stop-color=\"" << hex(kWoodLight) << "\"/><stop offset=\"1\" stop-color=\""
        << hex(kWoodMid) << "\"/></linearGradient>\n"
        << "    <linearGradient id=\"glow\" x1=\"0\" y1=\"40\" x2=\"0\" y2=\"220\" gradientUnits=\"userSpaceOnUse\">"
        << "<stop offset=\"0\" stop-color=\"" << hex(kGold) << "\"/><stop offset=\"1\" stop-color=\"" << hex(kOrange)
        << "\"/></linearGradient>\n"
        << "  </defs>\n"
        << "  <rect x=\"12\" y=\"12\" width=\"232\" height=\"232\" rx=\"52\" fill=\"url(#wood)\" stroke=\""
        << hex(kWoodDark) << "\" stroke-width=\"6\"/>\n"
        << "  <path d=\"" << svgPath(shape.translated(0, 6)) << "\" fill=\"#000000\" fill-opacity=\"0.235\"/>\n"
        << "  <path d=\"" << svgPath(shape) << "\" fill=\"url(#glow)\" stroke=\"" << hex(kBrown)
        << "\" stroke-width=\"7\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    return svg.status() == QTextStream::Ok;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: morrowick_icon <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder) || !writeSvg(folder + QStringLiteral("/morrowick.svg"))) {
        std::fprintf(stderr, "morrowick_icon: cannot write the SVG in %s\n", argv[1]);
        return 1;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            painter.scale(size / kSide, size / kSide);
            paint(painter);
        }
        const QString sized = folder + QStringLiteral("/%1x%1").arg(size);
        if (!QDir().mkpath(sized) || !image.save(sized + QStringLiteral("/morrowick.png"))) {
            std::fprintf(stderr, "morrowick_icon: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
