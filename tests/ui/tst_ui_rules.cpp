// The rules that decide what the kit shows, checked without drawing.
#include "ui/adaptive_grid.h"
#include "ui/horizontal_scroller.h"
#include "ui/popover.h"
#include "ui/segmented_control.h"
#include "ui/sheet_host.h"
#include "ui/soft_shadow.h"
#include "ui/spinner.h"
#include "ui/text_fit.h"

#include <QFontMetricsF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <QWidget>

#include <numeric>

using namespace morrowick;

// Calls the kit's layout, placement and text functions with set numbers. Where the outcome depends
// on the installed font, a text is measured first and the widths are derived from it, so no letter
// width is written down.
class TestUiRules : public QObject {
    Q_OBJECT

private slots:
    void adaptiveColumns_data();
    void adaptiveColumns();
    void gridLaysItemsOutInRows();
    void popoverPlacement_data();
    void popoverPlacement();
    void sheetFrameIsCentredAndFits();
    void segments();
    void wheelTurnsIntoSideways_data();
    void wheelTurnsIntoSideways();
    void centredScroll();
    void oneLineShrinksBeforeItCuts();
    void linesStopAfterTheLimit_data();
    void linesStopAfterTheLimit();
    void linesBreakWhereTheLanguageAllows_data();
    void linesBreakWhereTheLanguageAllows();
    void aWordTooWideShrinksTheText();
    void digitsKeepTheirPlaces();
    void blurKeepsTheShadowsWeight();
    void spinnerFadesBehindItsLead();

private:
    static QFont testFont(int pixels) {
        QFont font;
        font.setPixelSize(pixels);
        return font;
    }
};

void TestUiRules::adaptiveColumns_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("columnWidth");
    QTest::addColumn<double>("left");
    // The gallery: 168 to 260 with 14 between.
    QTest::newRow("gallery 940") << 940.0 << 168.0 << 260.0 << 14.0 << 5 << 176.8 << 0.0;
    // The count is the whole part of (width + spacing) / (minimum + spacing). Here 364 / 182 is
    // exactly 2, each (350 - 14) / 2 = 168 wide; for 940 it is 5, each (940 - 56) / 5 = 176.8.
    QTest::newRow("gallery exactly two") << 350.0 << 168.0 << 260.0 << 14.0 << 2 << 168.0 << 0.0;
    // 363 / 182 falls just short of 2. The one column stops at the maximum of 260, and the 89 left
    // over is split, 44.5 on either side.
    QTest::newRow("gallery just under two") << 349.0 << 168.0 << 260.0 << 14.0 << 1 << 260.0 << 44.5;
    QTest::newRow("narrower than one") << 100.0 << 168.0 << 260.0 << 14.0 << 1 << 100.0 << 0.0;
    // The piece-count sheet: 120 and up, 8 between, in a 420-point column.
    QTest::newRow("piece count sheet") << 420.0 << 120.0 << 0.0 << 8.0 << 3 << 134.66666666666666 << 0.0;
    // A maximum of 0 sets no limit, here and in the row above, where (420 - 16) / 3 gives 134.67.
    // With no width there is still one column.
    QTest::newRow("no width yet") << 0.0 << 120.0 << 0.0 << 8.0 << 1 << 0.0 << 0.0;
}

void TestUiRules::adaptiveColumns() {
    QFETCH(double, width);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, spacing);
    QFETCH(int, count);
    QFETCH(double, columnWidth);
    QFETCH(double, left);
    // Qualified, because inside the class the plain name finds the test slot.
    const GridColumns columns = morrowick::adaptiveColumns(width, minimum, maximum, spacing);
    QCOMPARE(columns.count, count);
    QCOMPARE(columns.width, columnWidth);
    QCOMPARE(columns.left, left);
}

void TestUiRules::gridLaysItemsOutInRows() {
    QWidget host;
    auto *grid = new AdaptiveGridLayout(100, 150, 10, &host);
    grid->setRowSpacing(6);
    QList<QWidget *> items;
    for (int i = 0; i < 5; ++i) {
        auto *item = new QWidget;
        item->setFixedHeight(i == 1 ? 40 : 30);
        grid->addWidget(item);
        items << item;
    }
    // 330 wide: three columns of 103.33, rows 40 and 30 high.
    QCOMPARE(grid->heightForWidth(330), 40 + 6 + 30);
    // The host is never shown, so the layout gets its rectangle by hand. The second column starts
    // at 103.33 + 10, cut to 113, and the second row at 40 + 6 = 46.
    grid->setGeometry(QRect(0, 0, 330, 76));
    QCOMPARE(items[0]->geometry(), QRect(0, 5, 103, 30)); // centred in its 40-point row
    QCOMPARE(items[1]->geometry(), QRect(0 + 113, 0, 103, 40));
    QCOMPARE(items[3]->geometry(), QRect(0, 46, 103, 30));
    // Hidden items leave no gap.
    items[0]->hide();
    // The same rectangle follows, so the layout must first drop what it has cached. Items 1 to 3
    // then fill the first row and item 4 the second, which keeps the height at 76.
    grid->invalidate();
    grid->setGeometry(QRect(0, 0, 330, 76));
    QCOMPARE(items[1]->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(grid->heightForWidth(330), 40 + 6 + 30);
}

void TestUiRules::popoverPlacement_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("body");
    QTest::addColumn<PopoverPlacement>("expected");
    const QRect screen(0, 0, 1000, 800);
    Q_UNUSED(screen);
    // The anchor's centre is at 500, so a body 300 wide starts at 350 with its arrow at 150. It
    // sits 12 below the anchor's lower edge at 140.
    QTest::newRow("below, centred") << QRect(480, 100, 40, 40) << QSize(300, 200)
                                    << PopoverPlacement{QRect(350, 152, 300, 200), true, 150};
    // Below, the body would end at 740 + 12 + 200 = 952, past 800. Above, it starts at 700 - 12 -
    // 200 = 488.
    QTest::newRow("above when no room below") << QRect(480, 700, 40, 40) << QSize(300, 200)
                                              << PopoverPlacement{QRect(350, 488, 300, 200), false, 150};
    // Centred, the body would run from 820 to 1120. It moves left to 692, which leaves 8 to the
    // screen edge, and the arrow moves along the body towards the anchor.
    QTest::newRow("kept on screen at the right") << QRect(950, 100, 40, 40) << QSize(300, 200)
                                                 << PopoverPlacement{QRect(692, 152, 300, 200), true, 277};
    // The anchor's centre, 5, lies left of the body, which starts at 8. The arrow is held 23
    // inside the body instead of following it out.
    QTest::newRow("arrow clear of the corner") << QRect(0, 100, 10, 40) << QSize(300, 200)
                                               << PopoverPlacement{QRect(8, 152, 300, 200), true, 23};
}

void TestUiRules::popoverPlacement() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, body);
    QFETCH(PopoverPlacement, expected);
    const PopoverPlacement placed = placePopover(anchor, body, QRect(0, 0, 1000, 800), 10, 12);
    QCOMPARE(placed.body, expected.body);
    QCOMPARE(placed.below, expected.below);
    QCOMPARE(placed.arrowX, expected.arrowX);
}

void TestUiRules::sheetFrameIsCentredAndFits() {
    // Half of what is left over goes to each side: (980 - 520) / 2 = 230 and (760 - 640) / 2 = 60.
    // A sheet larger than the window is reduced to the window's size.
    QCOMPARE(sheetFrame(QSize(520, 640), QRect(0, 0, 980, 760)), QRect(230, 60, 520, 640));
    QCOMPARE(sheetFrame(QSize(760, 640), QRect(0, 0, 760, 640)), QRect(0, 0, 760, 640));
    QCOMPARE(sheetFrame(QSize(900, 900), QRect(0, 0, 760, 640)), QRect(0, 0, 760, 640));
}

void TestUiRules::segments() {
    const QRectF bounds(10, 0, 300, 28);
    // Three segments of 100 start at 10. Each holds its left edge but not its right, so 10 is in
    // segment 0 while 310 is outside and gives -1, as does a control with no segments.
    QCOMPARE(segmentRect(1, 3, bounds), QRectF(110, 0, 100, 28));
    QCOMPARE(segmentAt(10, 3, bounds), 0);
    QCOMPARE(segmentAt(209.9, 3, bounds), 1);
    QCOMPARE(segmentAt(309.9, 3, bounds), 2);
    QCOMPARE(segmentAt(310, 3, bounds), -1);
    QCOMPARE(segmentAt(9, 3, bounds), -1);
    QCOMPARE(segmentAt(50, 0, bounds), -1);
}

void TestUiRules::wheelTurnsIntoSideways_data() {
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("expected");
    // An angle of 120 is one notch and moves by the 60 passed in the test; the sign turns, so
    // scrolling down goes right.
    QTest::newRow("wheel down goes right") << QPoint(0, -120) << QPoint() << 60;
    QTest::newRow("wheel up goes left") << QPoint(0, 120) << QPoint() << -60;
    QTest::newRow("half a notch") << QPoint(0, -60) << QPoint() << 30;
    QTest::newRow("tilt wheel") << QPoint(-120, 0) << QPoint() << 60;
    // Pixel distances win over the angle when there are any: 17, not the 20 that an angle of 40
    // would give.
    QTest::newRow("touchpad sideways") << QPoint(-40, 5) << QPoint(-17, 2) << 17;
    // A mostly vertical swipe gives 0; even its 1 pixel sideways is dropped.
    QTest::newRow("touchpad up and down is the page's") << QPoint(0, -40) << QPoint(1, -17) << 0;
}

void TestUiRules::wheelTurnsIntoSideways() {
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(int, expected);
    QCOMPARE(wheelToHorizontalPixels(angle, pixels, 60), expected);
}

void TestUiRules::centredScroll() {
    // The item's middle, 1000 + 40, goes to the middle of the 400-wide view: 1040 - 200 = 840.
    // Results such as -150 and 4830 below are held between 0 and the largest scroll value.
    QCOMPARE(centredScrollValue(1000, 80, 400, 5000), 840);
    QCOMPARE(centredScrollValue(10, 80, 400, 5000), 0);
    QCOMPARE(centredScrollValue(4990, 80, 400, 4700), 4700);
    QCOMPARE(centredScrollValue(10, 80, 400, 0), 0);
}

void TestUiRules::oneLineShrinksBeforeItCuts() {
    const QFont font = testFont(20);
    const QString text = QStringLiteral("Sunflowers by the old mill");
    const double full = QFontMetricsF(font).horizontalAdvance(text);
    QCOMPARE(fitOneLine(text, font, static_cast<int>(full) + 1, 0.7), (OneLineFit{20, text}));
    const OneLineFit smaller = fitOneLine(text, font, static_cast<int>(full * 0.85), 0.7);
    QVERIFY(smaller.pixelSize < 20 && smaller.pixelSize >= 14);
    QCOMPARE(smaller.text, text);
    // At 40% of the width even the smallest size, 20 × 0.7 = 14, is too wide, so only then is the
    // text cut.
    const OneLineFit cut = fitOneLine(text, font, static_cast<int>(full * 0.4), 0.7);
    QCOMPARE(cut.pixelSize, 14);
    QVERIFY(cut.text.endsWith(QChar(0x2026)));
    QVERIFY(cut.text.size() < text.size());
}

void TestUiRules::linesStopAfterTheLimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("ellipsis");
    const QString longText = QStringLiteral("Finish a puzzle with turning pieces on and without any hint");
    // A limit of 0 means none. The -1 says that the number of lines depends on the font and is
    // only checked to be above two.
    QTest::newRow("unlimited") << longText << 0 << -1 << false;
    QTest::newRow("two lines") << longText << 2 << 2 << true;
    QTest::newRow("short text") << QStringLiteral("Daily") << 2 << 1 << false;
    QTest::newRow("cut at a line break") << QStringLiteral("First\nSecond") << 1 << 1 << true;
    QTest::newRow("line breaks kept") << QStringLiteral("First\nSecond") << 3 << 2 << false;
}

void TestUiRules::linesStopAfterTheLimit() {
    QFETCH(QString, text);
    QFETCH(int, maxLines);
    QFETCH(int, lines);
    QFETCH(bool, ellipsis);
    const QFont font = testFont(14);
    const int width = static_cast<int>(QFontMetricsF(font).horizontalAdvance(QStringLiteral("Finish a puzzle")));
    const QStringList wrapped = wrapText(text, font, width, maxLines);
    if (lines < 0)
        QVERIFY(wrapped.size() > 2);
    else
        QCOMPARE(wrapped.size(), lines);
    QCOMPARE(wrapped.last().endsWith(QChar(0x2026)), ellipsis);
    for (const QString &line : wrapped) QVERIFY(QFontMetricsF(font).horizontalAdvance(line) <= width + 0.5);
    // Unlimited text may lose only the spaces at its breaks, so joining the lines with spaces
    // gives it back.
    if (maxLines == 0) QCOMPARE(wrapped.join(QLatin1Char(' ')), text);
}

void TestUiRules::linesBreakWhereTheLanguageAllows_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whole"); // never parted across two lines, at any width it fits in
    QTest::newRow("a katakana word") << QStringLiteral("はじめてのパズル") << QStringLiteral("パズル");
    QTest::newRow("a katakana word after others") << QStringLiteral("500 ピースのマラソンランナー") << QStringLiteral("マラソンランナー");
    // The last kana must not stand alone with the full stop, so the one before it has to come
    // along.
    QTest::newRow("no line of one kana") << QStringLiteral("パズルを 10 個完成させよう。") << QStringLiteral("よう。");
    QTest::newRow("no line of one Han character") << QStringLiteral("用你自己的照片完成一幅拼图。") << QStringLiteral("拼图。");
}

void TestUiRules::linesBreakWhereTheLanguageAllows() {
    QFETCH(QString, text);
    QFETCH(QString, whole);
    QFont font = testFont(14);
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
    const QFontMetricsF metrics(font);
    // Tries widths of 4 to 14 full-width characters and passes over those too narrow for the whole
    // word: one of eight characters is checked from 8 on.
    for (int chars = 4; chars <= 14; ++chars) {
        const int width = static_cast<int>(metrics.horizontalAdvance(QString(chars, QChar(0x56FD))));
        if (metrics.horizontalAdvance(whole) > width) continue;
        const QStringList lines = wrapText(text, font, width, 0);
        // Nothing may be lost or added; spaces are left out because one at a break disappears.
        QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(whole); }),
                 qPrintable(QString::number(chars) + u' ' + lines.join(u'|')));
        for (const QString &line : lines) QVERIFY2(!line.contains(QChar(0x2060)), "a word joiner is shown");
    }
}

void TestUiRules::aWordTooWideShrinksTheText() {
    const QFont font = testFont(20);
    const QString text = QStringLiteral("Marathonläufer");
    const int natural = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    QCOMPARE(wordsFitPixelSize(text, font, natural + 1, 0.75), 20);
    // A little too narrow: a smaller size keeps the word whole on one line.
    const int smaller = wordsFitPixelSize(text, font, natural * 9 / 10, 0.75);
    QVERIFY(smaller < 20 && smaller >= 15);
    QFont sized = font;
    sized.setPixelSize(smaller);
    QCOMPARE(wrapText(text, sized, natural * 9 / 10, 0), QStringList{text});
    // Far too narrow: no smaller than three quarters, and then the word is cut after all.
    QCOMPARE(wordsFitPixelSize(text, font, natural / 3, 0.75), 15);
    // Words that fit each keep the size, on lines of their own.
    QCOMPARE(wordsFitPixelSize(QStringLiteral("Epischer Baumeister"), font, natural, 0.75), 20);
}

void TestUiRules::digitsKeepTheirPlaces() {
    const QFont font = testFont(13);
    // A clock and a count take the same width whatever their digits, as a tabular font would.
    QCOMPARE(tabularWidth(font, QStringLiteral("1:11")), tabularWidth(font, QStringLiteral("0:08")));
    QCOMPARE(tabularWidth(font, QStringLiteral("7 / 12  ·  1:11")), tabularWidth(font, QStringLiteral("8 / 40  ·  2:58")));
    QVERIFY(tabularWidth(font, QStringLiteral("1:11")) >= QFontMetricsF(font).horizontalAdvance(QStringLiteral("1:11")));
    // Only digits are evened out, so a text without them keeps its ordinary width.
    QCOMPARE(tabularWidth(font, QStringLiteral("no digits")), QFontMetricsF(font).horizontalAdvance(QStringLiteral("no digits")));
}

void TestUiRules::blurKeepsTheShadowsWeight() {
    // A blur spreads a shape's coverage without adding or losing much of it.
    const int w = 60, h = 40;
    std::vector<quint8> alpha(static_cast<std::size_t>(w * h), 0);
    for (int y = 15; y < 25; ++y)
        for (int x = 20; x < 40; ++x) alpha[static_cast<std::size_t>(y * w + x)] = 255;
    const long before = std::accumulate(alpha.begin(), alpha.end(), 0L);
    boxBlurAlpha(alpha, w, h, 3);
    const long after = std::accumulate(alpha.begin(), alpha.end(), 0L);
    // The block is 20 × 10 pixels of 255, 51000 in all, so the sum may drift by less than 1020. It
    // lies at least 15 pixels from every border, which leaves the blur room to spread.
    QVERIFY(std::abs(after - before) < before / 50);
    QVERIFY(alpha[static_cast<std::size_t>(20 * w + 30)] < 255);  // the middle is no longer solid
    QVERIFY(alpha[static_cast<std::size_t>(20 * w + 16)] > 0);    // and it reaches past the edge
    QCOMPARE(alpha[0], quint8(0));
    const std::vector<int> boxes = gaussianBoxSizes(3);
    QCOMPARE(boxes.size(), std::size_t(3));
    // An odd box has a middle pixel, so averaging over it does not shift the shadow to one side.
    for (int size : boxes) QVERIFY(size % 2 == 1);
    QVERIFY(shadowReach(3) >= 5);
}

void TestUiRules::spinnerFadesBehindItsLead() {
    // The arguments are the spoke, the number of spokes and the lead. Spoke 3 trails the lead by
    // one and spoke 2 by two; spoke 5 trails by 11 of 12, yet must stay visible.
    QCOMPARE(spinnerSpokeOpacity(4, 12, 4), 1.0);
    QVERIFY(spinnerSpokeOpacity(3, 12, 4) > spinnerSpokeOpacity(2, 12, 4));
    QVERIFY(spinnerSpokeOpacity(5, 12, 4) < spinnerSpokeOpacity(2, 12, 4)); // just ahead is the dimmest
    QVERIFY(spinnerSpokeOpacity(5, 12, 4) > 0);
}

QTEST_MAIN(TestUiRules)
#include "tst_ui_rules.moc"
