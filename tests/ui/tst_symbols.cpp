/*
 * Checks the icon font and the interface font by what they really produce: glyph runs from a text
 * layout, and pixels in the rendered images. The shape() helper tells which glyphs and fonts a
 * text ends up with, and inkPixels() how much of an image is drawn. Fonts are loaded once in
 * initTestCase(), which Qt Test runs before any other slot, and the tests rely on that.
 */
#include "ui/fonts.h"
#include "ui/symbols.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

using namespace morrowick;
using namespace Qt::StringLiterals;

namespace {

// Counts pixels that are more than half opaque, so the faint edges left by smoothing do not add to
// the ink.
int inkPixels(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) ++count;
    return count;
}

// No line width is set, so the whole text stays on one line. Text drawn from several fonts comes
// back as separate runs, which the fallback test relies on.
QList<QGlyphRun> shape(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

} // namespace

class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }

    void everySymbolIsOneGlyphWithInk_data() {
        QTest::addColumn<QString>("name");
        for (const QString &name : Symbols::names()) QTest::newRow(qPrintable(name)) << name;
    }

    // A ligature the font does not know falls apart into letters; one glyph means the icon exists.
    void everySymbolIsOneGlyphWithInk() {
        QFETCH(QString, name);
        QFont font(Fonts::iconFamily());
        font.setPixelSize(48);
        const QList<QGlyphRun> runs = shape(Symbols::ligature(name), font);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().glyphIndexes().size(), 1);
        // Index 0 is the glyph a font shows for a character it lacks, so a single glyph is not
        // proof enough.
        QVERIFY(runs.first().glyphIndexes().first() != 0);

        const QImage image = Symbols::image(name, 40, QFont::Normal, Qt::black);
        const int ink = inkPixels(image);
        // An empty picture fails here and a completely filled box fails below. For an image of 48
        // by 48 pixels the limit is 2304 / 40 = 57, so at least 58 must be inked.
        QVERIFY2(ink > image.width() * image.height() / 40, qPrintable(QString::number(ink)));
        QVERIFY(ink < image.width() * image.height());
    }

    // The list is written by hand because the tests that go through Symbols::names() cannot notice
    // a name that is absent from it.
    void symbolNamesTheGameShowsAreKnown() {
        const QStringList shown{
            u"chevron.left"_s, u"speaker.slash.fill"_s, u"speaker.wave.2.fill"_s, u"lightbulb.fill"_s, u"eye.slash.fill"_s,
            u"eye.fill"_s, u"slider.horizontal.3"_s, u"stop.fill"_s, u"play.fill"_s, u"line.3.horizontal.decrease"_s,
            u"arrow.up.arrow.down"_s, u"shuffle"_s, u"square.dashed"_s, u"paintpalette.fill"_s,
            u"arrow.down.right.and.arrow.up.left"_s, u"hand.point.up.left.fill"_s, u"star.fill"_s, u"star"_s, u"wifi.slash"_s,
            u"hand.draw.fill"_s, u"square.grid.2x2.fill"_s, u"plus.magnifyingglass"_s, u"square.grid.3x3.fill"_s, u"calendar"_s,
            u"heart.text.square.fill"_s, u"photo.fill"_s, u"wifi"_s, u"xmark.circle.fill"_s, u"flame.fill"_s, u"heart.fill"_s,
            u"photo.badge.plus"_s, u"chevron.right"_s, u"puzzlepiece.extension.fill"_s, u"questionmark"_s, u"gearshape.fill"_s,
            u"magnifyingglass"_s, u"checkmark"_s, u"chevron.down"_s, u"checkmark.seal"_s, u"heart"_s, u"globe"_s, u"square.fill"_s,
            u"music.note"_s, u"leaf.fill"_s, u"photo.on.rectangle"_s, u"largecircle.fill.circle"_s, u"circle"_s, u"arrow.clockwise"_s,
            u"lock.fill"_s, u"checkmark.circle.fill"_s, u"square.and.arrow.up"_s, u"photo"_s, u"door.left.hand.open"_s,
            u"cup.and.saucer.fill"_s, u"lamp.floor.fill"_s, u"chair.lounge.fill"_s, u"photo.artframe"_s, u"bed.double.fill"_s,
            u"key.fill"_s, u"medal.fill"_s, u"light.max"_s, u"puzzlepiece.fill"_s, u"arrow.triangle.2.circlepath"_s, u"figure.run"_s,
            u"mountain.2.fill"_s, u"checkmark.seal.fill"_s, u"rosette"_s, u"crown.fill"_s};
        for (const QString &name : shown) QVERIFY2(!Symbols::ligature(name).isEmpty(), qPrintable(name));
    }

    // Two different icons that drew the same picture would mean one of them fell back to a stand-in.
    void differentIconsDrawDifferently() {
        QHash<QByteArray, QString> seen;
        QHash<QString, QString> ligatureOwner;
        for (const QString &name : Symbols::names()) {
            const QString ligature = Symbols::ligature(name);
            // Names that share a ligature are meant to draw the same icon, so only the first of
            // them is compared.
            if (ligatureOwner.contains(ligature)) continue;
            ligatureOwner.insert(ligature, name);
            const QImage image = Symbols::image(name, 24, QFont::Normal, Qt::black);
            // Copies the pixels, so the key stays valid after the image is gone.
            const QByteArray bytes(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(name + u" draws like "_s + seen.value(bytes)));
            seen.insert(bytes, name);
        }
    }

    void weightColourAndPlacement() {
        const QImage regular = Symbols::image(u"star.fill"_s, 30, QFont::Normal, Qt::black);
        const QImage bold = Symbols::image(u"star.fill"_s, 30, QFont::Bold, Qt::black);
        // Bold needs over five percent more ink, so a weight that has no effect fails: with 400
        // pixels in regular, bold needs at least 421. Multiplying before dividing keeps the
        // whole-number arithmetic from dropping the extra part.
        QVERIFY(inkPixels(bold) > inkPixels(regular) * 21 / 20);

        const QImage red = Symbols::image(u"stop.fill"_s, 30, QFont::Normal, QColor(220, 20, 30), 2.0);
        // The box is a fifth larger than the icon: 30 at scale 2.0 is 60 pixels, and the image is
        // 72.
        QCOMPARE(red.size(), QSize(72, 72));
        const QColor centre = red.pixelColor(36, 36);
        QCOMPARE(centre.red(), 220);
        QCOMPARE(centre.green(), 20);
        // The square stop icon sits in the middle of its box.
        int left = red.width(), right = -1;
        // Finds the first and last inked pixel of the middle row. The starting values lie outside
        // the image, so the first hit sets both.
        for (int x = 0; x < red.width(); ++x)
            if (qAlpha(red.pixel(x, 36)) > 128) left = qMin(left, x), right = qMax(right, x);
        // Compares the two margins: ink from 16 to 55 leaves 16 on the left and 71 - 55 = 16 on
        // the right. One pixel of difference is allowed for rounding. The colour checks above make
        // sure the row has ink at all.
        QVERIFY(qAbs((red.width() - 1 - right) - left) <= 1);
    }

    void unknownNameDrawsNothing() {
        // Has to come before the call that warns. The test also fails if the warning never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"No symbol is known as.*no.such.symbol"_s));
        QCOMPARE(inkPixels(Symbols::image(u"no.such.symbol"_s, 30, QFont::Normal, Qt::black)), 0);
        QVERIFY(Symbols::ligature(u"no.such.symbol"_s).isEmpty());
    }

    void interfaceFontHasItsWeightsAndCjkFallback_data() {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << int(QFont::Normal) << u"Regular"_s;
        QTest::newRow("semibold") << int(QFont::DemiBold) << u"SemiBold"_s;
        QTest::newRow("bold") << int(QFont::Bold) << u"Bold"_s;
        QTest::newRow("heavy") << int(QFont::ExtraBold) << u"ExtraBold"_s;
    }

    void interfaceFontHasItsWeightsAndCjkFallback() {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QVERIFY(!Fonts::interfaceFamily().isEmpty());
        const QFont font = Fonts::font(15, static_cast<QFont::Weight>(weight));
        const QFontInfo info(font);
        QCOMPARE(info.family(), Fonts::interfaceFamily());
        QCOMPARE(info.pixelSize(), 15);
        // Style names differ between families, so they are compared only for the one whose names
        // the rows list.
        if (Fonts::interfaceFamily().startsWith(u"Nunito"_s)) QCOMPARE(info.styleName(), style);

        // Chinese, Japanese and Korean text is drawn by a CJK font behind the interface font.
        const QList<QGlyphRun> runs = shape(QStringLiteral("Ab 設定 한국"), font);
        QStringList families;
        for (const QGlyphRun &run : runs) families.append(run.rawFont().familyName());
        // One CJK family is enough, since the Latin letters in the same text may come from the
        // interface font.
        QVERIFY2(families.filter(u"CJK"_s).size() >= 1, qPrintable(families.join(u", "_s)));
    }
};

// Fonts and images need a GUI application, which this macro sets up.
QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
