/*
 * Drives the widgets as a player would, with clicks, keys and wheel turns sent by Qt Test, then
 * checks their state, signals, geometry and grabbed pixels. Test slots build their widgets afresh
 * and run in any order, though the process-wide FrameDriver::shared() outlives them. Changes that
 * must take effect at once are checked with QCOMPARE or QVERIFY. Those that arrive through an
 * animation or deferred deletion use the QTRY_ forms, which keep the event loop turning until the
 * condition holds or times out. The sheet corner test instead steps a manual driver, so its
 * picture is taken at a known moment.
 */
#include "ui/fit_labels.h"
#include "ui/frame_driver.h"
#include "ui/horizontal_scroller.h"
#include "ui/popover.h"
#include "ui/rounded_card.h"
#include "ui/segmented_control.h"
#include "ui/sheet_host.h"
#include "ui/spinner.h"
#include "ui/toggle_switch.h"
#include "pixel_probe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

class TestUiWidgets : public QObject {
    Q_OBJECT

private slots:
    void sheetsOpenOneAtATime();
    void sheetClosesFromInsideAndByEscape();
    void sheetCornersAreSmooth();
    void popoverKeepsItsWindowActive();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once per
    // row, so the two must be renamed together.
    void popoverStaysInsideItsWindow_data();
    void popoverStaysInsideItsWindow();
    void switchFlipsAndSlides();
    void spinnerAnimatesOnlyWhileShown();
    void segmentedControlReportsPlayerChoices();
    void scrollerCentresAChild();
    void cardShadowFallsBelow();
    void shrinkLabelUsesItsWidth();
};

void TestUiWidgets::sheetsOpenOneAtATime() {
    QWidget window;
    window.resize(980, 760);
    auto *host = new SheetHost(&window);
    window.show();
    QStringList closed;
    auto *help = new QLabel(QStringLiteral("help"));
    auto *count = new QLabel(QStringLiteral("count"));
    // A QPointer turns null when the label is deleted, so the deletion can be checked later
    // without touching a dangling pointer.
    QPointer<QLabel> helpAlive(help);
    // The handler reads the sheet's text, so the sheet must still exist when sheetClosed is
    // emitted. The cast holds because both sheets presented here are QLabels.
    connect(host, &SheetHost::sheetClosed, this, [&](QWidget *sheet) { closed << static_cast<QLabel *>(sheet)->text(); });
    host->present(help, QSize(520, 640));
    host->present(count, QSize(460, 560));
    QCOMPARE(host->currentSheet(), help);
    QCOMPARE(host->waitingCount(), 1);
    QVERIFY(host->isVisible());
    QVERIFY(!count->isVisible());
    // Centred in the 980 by 760 window: (980 - 520) / 2 = 230 and (760 - 640) / 2 = 60. The sheet
    // moves into place, hence the wait.
    QTRY_COMPARE(help->geometry(), QRect(230, 60, 520, 640));

    host->dismiss();
    // The signal comes from within dismiss(), before the sheet has finished leaving; nothing has
    // run the event loop in between.
    QCOMPARE(closed, QStringList{QStringLiteral("help")});
    // The next one waits for the first to have gone.
    QTRY_COMPARE(host->currentSheet(), count);
    QTRY_VERIFY(helpAlive.isNull());
    QTRY_COMPARE(count->geometry(), QRect(260, 100, 460, 560));

    // The window shrinks: the sheet stays centred and no larger than the window.
    window.resize(400, 500);
    QCOMPARE(host->geometry(), QRect(0, 0, 400, 500));
    // The sheet asked for 460 by 560, more than the window now has in either direction, so both
    // sides are cut to the window's.
    QCOMPARE(count->size(), QSize(400, 500));

    host->dismiss();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(closed, (QStringList{QStringLiteral("help"), QStringLiteral("count")}));
    QTRY_VERIFY(!host->isVisible());
    QVERIFY(!host->currentSheet());
}

void TestUiWidgets::sheetCornersAreSmooth() {
    QWidget window;
    window.resize(980, 760);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::blue));
    // With a manual driver the animation's time moves only through advance(), so the final
    // geometry can be compared without waiting.
    FrameDriver frames{FrameDriver::Manual{}};
    auto *host = new SheetHost(&window, &frames);
    window.show();
    auto *sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    sheet->setPalette(QPalette(Qt::red));
    host->present(sheet, QSize(520, 640));
    // The sheet's move in, to its end.
    frames.advance(400);
    QCOMPARE(sheet->geometry(), QRect(230, 60, 520, 640));
    // No bitmap mask: the corner's arc is blended with what lies beneath, not cut pixel by pixel.
    QVERIFY(sheet->mask().isEmpty());
    const QImage shot = window.grab().toImage();
    // The top row of pixels, where the arc runs flat, over the corner's first 12 points.
    const qreal dpr = shot.devicePixelRatio();
    int blended = 0;
    // The grab is in device pixels while the layout is in points, so coordinates are scaled first.
    // At a ratio of 2 this visits x = 460 to 483 on row 120.
    for (int x = qRound(230 * dpr); x < qRound((230 + 12) * dpr); ++x) {
        const QColor c = shot.pixelColor(x, qRound(60 * dpr));
        // The window's blue has no red and the sheet has 255, so a value between 40 and 215 can
        // only be a mixture. A hard-edged cut would leave just the two extremes.
        if (c.red() > 40 && c.red() < 215) ++blended;
    }
    QVERIFY2(blended >= 2, "the corner's edge is not blended");
    // Well inside, the sheet is itself.
    QCOMPARE(pixelAt(shot, QPointF(230 + 20, 60 + 20)).red(), 255);
}

void TestUiWidgets::sheetClosesFromInsideAndByEscape() {
    QWidget window;
    window.resize(800, 700);
    auto *host = new SheetHost(&window);
    window.show();
    int closes = 0;
    connect(host, &SheetHost::sheetClosed, this, [&] { ++closes; });
    auto *sheet = new QWidget;
    auto *button = new QPushButton(QStringLiteral("Done"), sheet);
    host->present(sheet, QSize(300, 300));
    // The button is only a child of the sheet: dismissSheet has to find the sheet from a widget
    // inside it, and its result tells whether there was one.
    QVERIFY(SheetHost::dismissSheet(button));
    QCOMPARE(closes, 1);
    QVERIFY(!SheetHost::dismissSheet(&window)); // not on a sheet
    QTRY_VERIFY(!host->isVisible());

    auto *second = new QWidget;
    host->present(second, QSize(300, 300));
    QTest::keyClick(host->currentSheet(), Qt::Key_Escape);
    QCOMPARE(closes, 2);

    // A host that goes away takes the sheets still open or waiting with it, and tells nobody.
    auto *third = new QWidget;
    host->present(third, QSize(300, 300));
    auto *fourth = new QWidget;
    host->present(fourth, QSize(300, 300));
    // These must be taken before the host is deleted, since afterwards the raw pointers could not
    // be examined.
    const QPointer<QWidget> open(third);
    const QPointer<QWidget> waiting(fourth);
    delete host;
    QCOMPARE(closes, 2);
    QVERIFY(!open && !waiting);
}

void TestUiWidgets::popoverKeepsItsWindowActive() {
    QWidget window;
    window.resize(600, 400);
    auto *button = new QPushButton(QStringLiteral("Options"), &window);
    button->setGeometry(280, 20, 40, 40);
    window.show();
    window.activateWindow();
    // Activation is granted asynchronously by the window system. Without this wait, the later
    // checks that the window stays active could fail before the popover had any part in it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *popover = new Popover(button);
    auto *content = new QLabel(QStringLiteral("Turn pieces"));
    content->setFixedSize(200, 80);
    popover->setContent(content, 16);
    QSignalSpy closed(popover, &Popover::closed);
    popover->open();
    QVERIFY(popover->isVisible());
    QVERIFY(popover->windowFlags().testFlag(Qt::Popup));
    QCOMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::activePopupWidget(), popover);
    QVERIFY(popover->placement().below);
    // The padding of 16 is added on both sides: 200 + 32 = 232 wide and 80 + 32 = 112 high.
    QCOMPARE(popover->placement().body.size(), QSize(232, 112));
    const QPoint anchorCentre = button->mapToGlobal(QPoint(20, 0));
    // arrowX counts from the body's left edge, so adding the two gives a global x, which must
    // match the middle of the 40-wide button.
    QCOMPARE(popover->placement().body.left() + popover->placement().arrowX, anchorCentre.x());

    QTest::keyClick(popover, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!popover->isVisible());
    QCOMPARE(QApplication::activeWindow(), &window);
    delete popover;
}

void TestUiWidgets::popoverStaysInsideItsWindow_data() {
    QTest::addColumn<QRect>("anchor");
    // The body is 260 + 32 = 292 wide. Centred on this anchor, at x = 575, it would span 429 to
    // 721 and overrun the 600-wide window.
    QTest::newRow("at the right edge") << QRect(555, 20, 40, 40);
    QTest::newRow("at the left edge") << QRect(4, 20, 40, 40);
    // Only 5 points remain beneath this anchor, far less than the body's height of 120 + 32 = 152,
    // so both directions are tested together.
    QTest::newRow("at the bottom right") << QRect(555, 355, 40, 40);
}

// Anchored at a window's edge, a popover stays inside the window rather than running past it.
void TestUiWidgets::popoverStaysInsideItsWindow() {
    QFETCH(QRect, anchor);
    QWidget window;
    window.resize(600, 400);
    // Away from the screen's corner, staying on the screen is not enough to stay inside the
    // window, so the two cannot be confused.
    window.move(100, 100);
    auto *button = new QPushButton(QStringLiteral("Filter"), &window);
    button->setGeometry(anchor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *popover = new Popover(button);
    auto *content = new QLabel(QStringLiteral("Border pieces only"));
    content->setFixedSize(260, 120);
    popover->setContent(content, 16);
    popover->open();
    const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
    QVERIFY2(inside.contains(popover->placement().body),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(popover->placement().body.x()).arg(popover->placement().body.y())
                            .arg(popover->placement().body.width()).arg(popover->placement().body.height())));
    popover->close();
    delete popover;
}

void TestUiWidgets::switchFlipsAndSlides() {
    QWidget window;
    auto *toggle = new Switch(&window);
    // The spy is set up before the first change, so the count of 2 below covers both setChecked
    // and the click.
    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    toggle->setChecked(true); // not on screen yet: no slide
    QCOMPARE(toggle->knobPosition(), 1.0);
    window.show();
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
    QCOMPARE(toggled.count(), 2);
    // Read straight after the click, while the knob has barely left 1.0; any wait before this line
    // could let it pass the middle.
    QVERIFY(toggle->knobPosition() > 0.5); // it slides rather than jumps
    QVERIFY(FrameDriver::shared().isRunning());
    QTRY_COMPARE(toggle->knobPosition(), 0.0);
    toggle->setEnabled(false);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!toggle->isChecked());
}

void TestUiWidgets::spinnerAnimatesOnlyWhileShown() {
    QWidget window;
    auto *spinner = new Spinner(Spinner::Size::Small, &window);
    QVERIFY(!spinner->isAnimating());
    window.show();
    QVERIFY(spinner->isAnimating());
    window.hide();
    QVERIFY(!spinner->isAnimating());
    window.show();
    QVERIFY(spinner->isAnimating());
    delete spinner;
    // The driver is shared, so it may rightly be running for somebody else. What must not happen
    // is that it runs on with no subscribers after the spinner is gone.
    QVERIFY(!FrameDriver::shared().isRunning() || FrameDriver::shared().subscriberCount() > 0);
}

void TestUiWidgets::segmentedControlReportsPlayerChoices() {
    SegmentedControl control;
    control.setSegments({QStringLiteral("Slow"), QStringLiteral("Medium"), QStringLiteral("Fast")});
    control.resize(300, 28);
    control.show();
    QSignalSpy activated(&control, &SegmentedControl::activated);
    control.setCurrentIndex(1); // from the model: not announced
    QCOMPARE(activated.count(), 0);
    // A third of the 300 points is 100, so x = 250 lies in the last third, index 2.
    QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(250, 14));
    QCOMPARE(control.currentIndex(), 2);
    QCOMPARE(activated.count(), 1);
    QTest::keyClick(&control, Qt::Key_Right); // already at the end
    QCOMPARE(activated.count(), 1);
    QTest::keyClick(&control, Qt::Key_Left);
    QCOMPARE(control.currentIndex(), 1);
    QCOMPARE(activated.last().at(0).toInt(), 1);
}

void TestUiWidgets::scrollerCentresAChild() {
    HorizontalScroller scroller;
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QList<QWidget *> cells;
    for (int i = 0; i < 30; ++i) {
        auto *cell = new QWidget;
        cell->setFixedSize(100, 80);
        row->addWidget(cell);
        cells << cell;
    }
    scroller.setWidget(strip);
    scroller.resize(400, 80);
    scroller.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scroller));
    // An instant motion lets the scroll bar be read on the next line without waiting for a slide.
    scroller.scrollToCentre(cells[10], Motion::instant());
    // Cell 10 starts at 10 * 100 = 1000, its middle is 50 further, and half of the 400-wide view
    // is taken off: 850.
    QCOMPARE(scroller.horizontalScrollBar()->value(), 1000 + 50 - 200);

    // A plain vertical wheel moves the strip sideways.
    QWheelEvent wheel(QPointF(200, 40), scroller.mapToGlobal(QPointF(200, 40)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroller.viewport(), &wheel);
    // An angle delta of -120 is one notch of a standard wheel, and turning it down moves the strip
    // onward.
    QCOMPARE(scroller.horizontalScrollBar()->value(), 850 + HorizontalScroller::pixelsPerNotch);
    scroller.setScrollEnabled(false);
    QApplication::sendEvent(scroller.viewport(), &wheel);
    QCOMPARE(scroller.horizontalScrollBar()->value(), 850 + HorizontalScroller::pixelsPerNotch);
}

void TestUiWidgets::cardShadowFallsBelow() {
    const CardStyle style{QColor(255, 245, 220), 18, QColor(148, 97, 48), 2,
                          ShadowSpec{QColor(0, 0, 0, 90), 8, QPointF(0, 6)}};
    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: white"));
    auto *card = new RoundedCard(style, QMargins(20, 20, 20, 20), &backdrop);
    auto *label = new QLabel(QStringLiteral("A card"));
    (new QHBoxLayout(card))->addWidget(label);
    card->setGeometry(0, 0, 240, 140);
    backdrop.resize(240, 140);
    const QImage image = backdrop.grab().toImage();
    const QRectF body = card->bodyRect();
    const int x = static_cast<int>(body.center().x());
    // Both samples lie 4 points outside the body, so only the shadow's downward offset of 6 can
    // make one darker than the other.
    const QColor below = pixelAt(image, QPointF(x, body.bottom() + 4));
    const QColor above = pixelAt(image, QPointF(x, body.top() - 4));
    QVERIFY2(below.lightness() < above.lightness(), "the shadow falls below the card");
    // Sampled 30 points under the middle to miss the label's text and hit the plain fill.
    QCOMPARE(pixelAt(image, body.center() + QPointF(0, 30)), QColor(255, 245, 220));
    // Room was left around the body for the shadow, more below than above.
    const QMargins outset = cardOutset(style);
    QVERIFY(outset.bottom() > outset.top());
}

void TestUiWidgets::shrinkLabelUsesItsWidth() {
    ShrinkLabel label(QStringLiteral("The lighthouse at the end of the pier"));
    QFont font = label.font();
    font.setPixelSize(17);
    label.setFont(font);
    label.resize(label.sizeHint());
    QCOMPARE(label.shownPixelSize(), 17);
    // Three quarters of the width calls for roughly 17 * 3 / 4 = 12.75 pixels, still above the
    // smallest size of 12, so the text shrinks but stays whole.
    label.resize(label.sizeHint().width() * 3 / 4, label.height());
    QVERIFY(label.shownPixelSize() < 17);
    QCOMPARE(label.shownText(), label.text());
    label.resize(60, label.height());
    // At 60 points even the smallest size cannot hold the sentence, so the font stops at 12 and
    // the text is cut with an ellipsis.
    QCOMPARE(label.shownPixelSize(), 12);
    QVERIFY(label.shownText().endsWith(QChar(0x2026)));
}

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is declared in a source file rather than a header.
QTEST_MAIN(TestUiWidgets)
#include "tst_ui_widgets.moc"
