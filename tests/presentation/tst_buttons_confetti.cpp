/*
 * Exercises the button faces and the confetti through their public calls, by sending clicks,
 * reading back grabbed pixels and comparing frames. A button test draws into an image and probes a
 * few points, so the sizes and disc positions the buttons report decide where it looks and clicks.
 * The confetti is tested at two levels: confettiFrame as a function of time and view size, and
 * ConfettiView driven by a FrameDriver whose clock is a local variable. In the view tests, time
 * moves only when that variable is set, and the view catches up at the next tick.
 */
#include "platform/user_defaults.h"
#include "presentation/confetti_view.h"
#include "presentation/palette.h"
#include "presentation/plain_button.h"
#include "presentation/primary_button_style.h"
#include "presentation/presentation_keys.h"
#include "presentation/wood_background.h"
#include "presentation/wood_buttons.h"
#include "ui/fonts.h"

#include "screenshots.h"
#include "pixel_probe.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// A face of one colour that names its colour as its key, and counts how often it is drawn.
class KeptFaceButton final : public PlainButton {
public:
    // Changing this changes faceKey, which is how the "what it shows" row makes the kept face out
    // of date.
    QColor colour = Qt::red;
    int drawn = 0;

protected:
    void paintFace(QPainter &painter) override {
        ++drawn;
        // The grey of a disabled button is not part of faceKey, so the "enabled" row passes only
        // if the enabled state is tracked apart from the key.
        painter.fillRect(rect(), isEnabled() ? colour : QColor(Qt::gray));
    }
    [[nodiscard]] QString faceKey() const override { return colour.name(); }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot ending in _data
// first to fill the table for the test of the same name.
class TestButtonsConfetti : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the fonts are there before a size hint or text width is
    // measured.
    void initTestCase() { Fonts::load(); }
    void woodButtonIgnoresClicksWhileDisabled();
    void miniButtonAlwaysRuns();
    void onlyTheDiscTakesClicks();
    void primaryButtonIsPaddedCapsule();
    void aKeptFaceIsDrawnAgainOnlyWhenItChanges_data();
    void aKeptFaceIsDrawnAgainOnlyWhenItChanges();
    void confettiIsEmptyAtTheEdgesOfItsTime_data();
    void confettiIsEmptyAtTheEdgesOfItsTime();
    void confettiFramesArePure();
    void confettiColoursGoByIndex();
    void confettiOfZeroWidthSwaysAboutTheEdge();
    void confettiViewStopsAndLetsClicksThrough();
    void confettiOnEveryLook();
};

void TestButtonsConfetti::aKeptFaceIsDrawnAgainOnlyWhenItChanges_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("drawnAgain");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("nothing") << 0 << false << QColor(Qt::red);
    QTest::newRow("what it shows") << 1 << true << QColor(Qt::blue);
    QTest::newRow("its size") << 2 << true << QColor(Qt::red);
    QTest::newRow("enabled") << 3 << true << QColor(Qt::gray);
    QTest::newRow("checked") << 4 << true << QColor(Qt::red);
    // Pressing must not cost a redraw: the count stays at 1, and the colour column holds the
    // undimmed red that the result has to differ from.
    QTest::newRow("pressed") << 5 << false << QColor(Qt::red);
}

// A button that keeps its face lays it down again frame after frame, and draws it afresh whenever
// the face would come out differently; pressed, it dims the kept face.
void TestButtonsConfetti::aKeptFaceIsDrawnAgainOnlyWhenItChanges() {
    QFETCH(int, change);
    QFETCH(bool, drawnAgain);
    QFETCH(QColor, shown);
    KeptFaceButton button;
    // Without this, setChecked(true) would do nothing on the button, and the "checked" row would
    // see no change.
    button.setCheckable(true);
    button.resize(40, 24);
    // Grabbing paints the button, so a call to centre() is also one frame. The middle is worked
    // out anew each time, because the size row moves it from (20, 12) to (24, 12).
    const auto centre = [&button] {
        const QImage image = button.grab().toImage();
        return pixelAt(image, QPointF(button.width() / 2.0, button.height() / 2.0));
    };
    QCOMPARE(centre(), QColor(Qt::red));
    // The first frame has no kept face to use and draws one. This is the base for the later count:
    // 2 if the change forced a new face, still 1 if the kept one was laid down again.
    QCOMPARE(button.drawn, 1);
    switch (change) {
    case 1: button.colour = Qt::blue; break;
    case 2: button.resize(48, 24); break;
    case 3: button.setEnabled(false); break;
    case 4: button.setChecked(true); break;
    // setDown alters the pressed look alone; a real click on this checkable button would also
    // check it and mix two rows into one.
    case 5: button.setDown(true); break;
    default: break;
    }
    const QColor after = centre();
    QCOMPARE(button.drawn, drawnAgain ? 2 : 1);
    if (change == 5)
        QVERIFY2(after != shown, "pressed, the kept face is laid down dimmed"); // over the grab's background
    else
        QCOMPARE(after, shown);
}

void TestButtonsConfetti::woodButtonIgnoresClicksWhileDisabled() {
    WoodButton button(QStringLiteral("lightbulb"), "Hint", false, false);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(button.sizeHint());
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.discRect().center().toPoint());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(button.toolTip(), QStringLiteral("Hint"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Hint"));
    // Dimmed to 0.4: the face's cream comes out paler against nothing.
    auto faceAlone = [&button] {
        QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the window's own background out, so the
        // alpha read later belongs to the face alone.
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage dim = faceAlone();
    button.setEnabled(true);
    const QImage full = faceAlone();
    // Twelve pixels right of the centre is still well inside a disc 40 across, whose radius is 20.
    const QPoint inside = button.discRect().center().toPoint() + QPoint(12, 0);
    // Compares the two alphas rather than a fixed value, so a face that is not fully opaque is
    // still judged rightly. With a full alpha of 1.0, the dimmed one has to lie between 0.35 and
    // 0.45.
    QVERIFY(std::abs(dim.pixelColor(inside).alphaF() - 0.4f * full.pixelColor(inside).alphaF()) < 0.05f);
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.discRect().center().toPoint());
    QCOMPARE(clicked.count(), 1);
    // The disc is 40 wide and the hint adds the face's margin on both sides, so that what is drawn
    // around the disc has room.
    QCOMPARE(button.sizeHint().width(), 40 + 2 * RoundFace::wood().margins().left());
}

void TestButtonsConfetti::miniButtonAlwaysRuns() {
    MiniButton button(QStringLiteral("line.3.horizontal.decrease"), "Filter the pieces by shape", true);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(button.sizeHint());
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.discRect().center().toPoint());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(button.discRect().size(), QSizeF(28, 28));
    // Active: an orange disc.
    const QColor centreLeft = pixelAt(button.grab().toImage(), button.discRect().center() - QPointF(10, 0));
    // Sampled 10 pixels left of the centre, inside the radius of 14. A difference below 10 of 255
    // per channel is let through.
    QVERIFY(std::abs(centreLeft.red() - Palette::orange().red()) < 10);
    QVERIFY(std::abs(centreLeft.green() - Palette::orange().green()) < 10);
}

void TestButtonsConfetti::onlyTheDiscTakesClicks() {
    WoodButton button(QStringLiteral("star"), "Star");
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.resize(button.sizeHint());
    button.show();
    const QRectF disc = button.discRect();
    // On a disc 40 across, this point is 18 pixels left of and 18 above the centre, about 25 away
    // and so outside the radius of 20, though inside the bounding square.
    QTest::mouseClick(&button, Qt::LeftButton, {}, disc.topLeft().toPoint() + QPoint(2, 2)); // corner, off the disc
    QCOMPARE(clicked.count(), 0);
    // Two pixels below the top of the disc, on its middle line: close to the rim but inside. It
    // also proves that the spy and the button work, so the zero above means something.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(static_cast<int>(disc.center().x()), static_cast<int>(disc.top()) + 2));
    QCOMPARE(clicked.count(), 1);
}

void TestButtonsConfetti::primaryButtonIsPaddedCapsule() {
    QPushButton button(QStringLiteral("Let's play"));
    PrimaryButtonStyle::apply(&button);
    QCOMPARE(button.font().pixelSize(), 18);
    const QRectF capsule = PrimaryButtonStyle::capsuleRect(QRect(QPoint(0, 0), button.sizeHint()));
    // Measured with the font the style has just set; metrics taken before apply could belong to
    // another size and make the widths below disagree.
    const QFontMetrics metrics(button.font());
    QCOMPARE(capsule.width(), static_cast<double>(metrics.horizontalAdvance(button.text()) + 56));
    QCOMPARE(capsule.height(), static_cast<double>(metrics.height() + 24));
    button.resize(button.sizeHint());
    const QImage image = button.grab().toImage();
    // White text on orange; outside the capsule nothing but shadow.
    const QColor fill = pixelAt(image, QPointF(static_cast<int>(capsule.left() + 14), static_cast<int>(capsule.center().y())));
    QVERIFY(fill.red() > 200 && fill.green() > 90 && fill.green() < 150 && fill.blue() < 60);
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestButtonsConfetti::confettiIsEmptyAtTheEdgesOfItsTime_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("empty");
    QTest::newRow("start") << 0.0 << true;
    QTest::newRow("falling") << 1.0 << false;
    QTest::newRow("last frame") << 4.99 << false;
    QTest::newRow("five seconds") << 5.0 << true;
    QTest::newRow("after") << 5.3 << true;
    QTest::newRow("before the start") << -1.0 << true;
    // Every ordered comparison with NaN is false, so a range check written as "t < 0 or t >= 5"
    // would let it through. This row holds the function to an empty frame.
    QTest::newRow("not a number") << std::nan("") << true;
}

void TestButtonsConfetti::confettiIsEmptyAtTheEdgesOfItsTime() {
    QFETCH(double, t);
    QFETCH(bool, empty);
    // A tall view keeps every piece that is still falling in view.
    const std::vector<ConfettiPiece> pieces = confettiFrame(t, 980, 5000);
    QCOMPARE(pieces.empty(), empty);
    // Of the rows, only 4.99 gets here. At 1.0 the frame must merely not be empty, as some pieces
    // may not have started yet.
    if (t > 1.2 && t < 5) QCOMPARE(pieces.size(), std::size_t(110));
    // At the very start every piece is still above the top edge or not yet falling.
    for (const auto &piece : confettiFrame(0.01, 980, 760)) QVERIFY(piece.centre.y() < 0);
}

// The same time and size must give the same pieces, so a frame can be worked out for any moment in
// any order, without stepping through the ones before it.
void TestButtonsConfetti::confettiFramesArePure() {
    QCOMPARE(confettiFrame(2.5, 980, 760), confettiFrame(2.5, 980, 760));
    QVERIFY(confettiFrame(2.5, 980, 760) != confettiFrame(2.6, 980, 760));
    // Pieces that fell out of a short view are gone; in a taller one they still show.
    QVERIFY(confettiFrame(4, 980, 300).size() < confettiFrame(4, 980, 2000).size());
    for (const auto &piece : confettiFrame(3, 980, 760)) {
        // A piece may still be listed up to 20 pixels below the bottom edge, 760 + 20, so that it
        // does not vanish while part of it shows.
        QVERIFY(piece.centre.y() < 780);
        QVERIFY(piece.size >= 6 && piece.size <= 12);
    }
}

void TestButtonsConfetti::confettiColoursGoByIndex() {
    const auto &colours = confettiColors();
    QCOMPARE(colours[0], Palette::orange());
    QCOMPARE(colours[1], Palette::gold());
    for (const auto &piece : confettiFrame(2, 980, 5000)) QCOMPARE(piece.colorIndex, piece.index % 7);
    // The checks below pick pieces by position, which matches piece.index only while none is left
    // out. The height of 5000 keeps pieces from dropping out of the bottom: position 20 is then
    // index 20, and 20 % 7 is 6.
    const auto pieces = confettiFrame(2, 980, 5000);
    QCOMPARE(pieces[14].colorIndex, 0); // 0, 7, 14 orange
    QCOMPARE(pieces[8].colorIndex, 1);  // 1, 8, 15 gold
    QCOMPARE(pieces[20].colorIndex, 6); // 6, 13, 20 pink
}

// With no width to spread over, what remains of x is the sway, at most 60 either way. A NaN from
// dividing by the width would fail the comparison too.
void TestButtonsConfetti::confettiOfZeroWidthSwaysAboutTheEdge() {
    for (const auto &piece : confettiFrame(2, 0, 760)) QVERIFY(std::abs(piece.centre.x()) <= 60);
}

void TestButtonsConfetti::confettiOnEveryLook() {
    if (!screenshotsAsked()) QSKIP("a picture to look at: set MORROWICK_SCREENSHOTS to a folder");
    // Declared before the driver, whose clock reads it by reference, so it outlives the driver.
    double now = 0;
    FrameDriver driver([&] { return now; });
    const auto defaults = UserDefaults::inMemory();
    for (const char *look : {"oak", "maple", "linen", "sage", "sky"}) {
        // Set before the background is built from these defaults, so the table has the look from
        // its first paint.
        defaults->set(PresentationKeys::tableLook, QString::fromLatin1(look));
        WoodBackground table(*defaults, nullptr);
        table.resize(520, 360);
        auto *confetti = new ConfettiView(&table, &driver);
        confetti->setGeometry(table.rect());
        table.show();
        // The view was shown at 0, so the tick finds it 1.7 seconds old, with the pieces in
        // mid-fall.
        now = 1.7;
        driver.tick();
        saveShot(table, QStringLiteral("confetti-") + QString::fromLatin1(look));
        // The next view must be shown at 0 again. If it were shown at 1.7, its tick would find it
        // 0 seconds old, and the picture would hold no confetti.
        now = 0;
    }
}

void TestButtonsConfetti::confettiViewStopsAndLetsClicksThrough() {
    double now = 100;
    FrameDriver driver([&] { return now; });
    QWidget window;
    window.resize(400, 300);
    auto *under = new QPushButton(QStringLiteral("Next puzzle"), &window);
    under->setGeometry(100, 100, 200, 40);
    // Made after the button, so it lies above it and covers the whole window.
    auto *confetti = new ConfettiView(&window, &driver);
    confetti->setGeometry(window.rect());
    QSignalSpy clicked(under, &QAbstractButton::clicked);
    now = 150; // made earlier, shown now: the time counts from being shown
    window.show();
    QVERIFY(driver.isRunning());
    QCOMPARE(confetti->elapsed(), 0.0);
    // childAt passes over widgets that are transparent to the mouse. It returns the button here
    // only if the confetti above is one of those; otherwise the click would go to the confetti and
    // the count stay 0.
    QTest::mouseClick(window.childAt(150, 120), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // 155.4 - 150 is 5.4: the pieces are gone after 5 seconds, but the view counts as done only
    // from 5.5.
    now = 155.4;
    driver.tick();
    QVERIFY(!confetti->isDone());
    now = 155.5;
    driver.tick();
    QVERIFY(confetti->isDone());
    // The driver stops once no view needs frames, so a finished celebration leaves no timer
    // ticking.
    QVERIFY(!driver.isRunning());

    // One that goes away early ends at once.
    auto *early = new ConfettiView(&window, &driver);
    // A child made after its window was shown stays hidden until it is shown itself, and the time
    // starts only then.
    early->show();
    QVERIFY(driver.isRunning());
    early->hide();
    QVERIFY(early->isDone());
    QVERIFY(!driver.isRunning());
}

QTEST_MAIN(TestButtonsConfetti)
#include "tst_buttons_confetti.moc"
