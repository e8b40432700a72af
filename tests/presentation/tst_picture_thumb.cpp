#include "presentation/picture_thumb.h"
#include "ui/adaptive_grid.h"

#include "stepped_clock.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QThreadPool>

#include <cmath>

using namespace morrowick;
using morrowick::test::SteppedClock;

namespace {

// Thumbnails that arrive when the test says so.
struct FakeThumbnails {
    struct Request {
        QString pictureId;
        PictureThumb::Answer answer;
    };
    QList<Request> requests;

    PictureThumb::Source source() {
        return [this](const PuzzlePicture &picture, QObject *, PictureThumb::Answer answer) {
            requests.append({picture.id, std::move(answer)});
        };
    }
};

PuzzlePicture picture(const QString &id) {
    PuzzlePicture p;
    p.id = id;
    p.title = id;
    return p;
}

QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

class TestPictureThumb : public QObject {
    Q_OBJECT

private slots:
    void asksWhenShownAndFadesIn();
    void lateAnswerForAnEarlierPictureIsIgnored();
    void failureShowsTheSymbolUntilAskedAgain();
    void aResizedThumbnailIsScaledAgainOnceItSettles();
    void offScreenItTakesNoAnswer();
    void fitAndFill_data();
    void fitAndFill();
    void wideThumbnailFillsASquareFrame();
    void aLongGridAsksOnlyAroundTheView();
};

void TestPictureThumb::asksWhenShownAndFadesIn() {
    SteppedClock clock;
    FakeThumbnails thumbnails;
    PictureThumb thumb(picture(QStringLiteral("realm_01")), thumbnails.source());
    thumb.resize(160, 120);
    QVERIFY(thumbnails.requests.isEmpty()); // not on screen yet
    QVERIFY(thumb.isLoading());
    thumb.show();
    QCOMPARE(thumbnails.requests.size(), 1);
    QCOMPARE(thumbnails.requests[0].pictureId, QStringLiteral("realm_01"));
    // An answer that took its time (a download) fades in.
    clock.driver.advance(PictureThumb::quickAnswerMs + 50);
    thumbnails.requests[0].answer(solid(QSize(560, 420), Qt::red));
    QVERIFY(thumb.image().has_value());
    QVERIFY(!thumb.hasFailed());
    // Scaled off the main thread, then faded in over 0.2 s.
    QTRY_VERIFY(thumb.isFadingIn());
    clock.driver.advance(100);
    QVERIFY(thumb.fadeShown() > 0.3 && thumb.fadeShown() < 1);
    clock.driver.advance(150);
    QVERIFY(!thumb.isFadingIn());
    QCOMPARE(thumb.grab().toImage().pixelColor(80, 60), QColor(Qt::red));
    // The same picture again asks for nothing new.
    thumb.setPicture(picture(QStringLiteral("realm_01")));
    QCOMPARE(thumbnails.requests.size(), 1);

    // A quick answer (the cache had it) shows at full strength as soon as it is scaled.
    thumb.setPicture(picture(QStringLiteral("realm_02")));
    QCOMPARE(thumbnails.requests.size(), 2);
    clock.driver.advance(PictureThumb::quickAnswerMs - 50);
    thumbnails.requests[1].answer(solid(QSize(560, 420), Qt::blue));
    QTRY_COMPARE(thumb.grab().toImage().pixelColor(80, 60), QColor(Qt::blue));
    QVERIFY(!thumb.isFadingIn());
}

void TestPictureThumb::lateAnswerForAnEarlierPictureIsIgnored() {
    FakeThumbnails thumbnails;
    PictureThumb thumb(picture(QStringLiteral("a")), thumbnails.source());
    thumb.resize(100, 100);
    thumb.show();
    thumbnails.requests[0].answer(solid(QSize(40, 40), Qt::green));
    thumb.setPicture(picture(QStringLiteral("b")));
    thumb.setPicture(picture(QStringLiteral("c")));
    QCOMPARE(thumbnails.requests.size(), 3);
    // Until c's answer comes the view keeps a's thumbnail.
    QCOMPARE(thumb.image()->pixelColor(0, 0), QColor(Qt::green));
    thumbnails.requests[2].answer(solid(QSize(40, 40), Qt::blue));
    QCOMPARE(thumb.image()->pixelColor(0, 0), QColor(Qt::blue));
    thumbnails.requests[1].answer(solid(QSize(40, 40), Qt::yellow)); // b's answer, too late
    QCOMPARE(thumb.image()->pixelColor(0, 0), QColor(Qt::blue));
    thumbnails.requests[1].answer(std::nullopt);
    QVERIFY(!thumb.hasFailed());
}

void TestPictureThumb::failureShowsTheSymbolUntilAskedAgain() {
    SteppedClock clock;
    FakeThumbnails thumbnails;
    PictureThumb thumb(picture(QStringLiteral("feed-1")), thumbnails.source());
    thumb.resize(100, 100);
    thumb.show();
    thumbnails.requests[0].answer(std::nullopt);
    QVERIFY(thumb.hasFailed());
    QVERIFY(!thumb.isLoading());
    clock.driver.advance(5000);
    QCoreApplication::processEvents();
    QVERIFY(thumb.hasFailed()); // no retry of its own
    QCOMPARE(thumbnails.requests.size(), 1);
    thumb.hide();
    thumb.show();
    QCOMPARE(thumbnails.requests.size(), 2);
    QVERIFY(thumb.hasFailed()); // still failed while it asks
    thumbnails.requests[1].answer(solid(QSize(10, 10), Qt::white));
    QVERIFY(!thumb.hasFailed());
    QVERIFY(thumb.image().has_value());
    // An empty image counts as no thumbnail.
    thumb.setPicture(picture(QStringLiteral("feed-2")));
    thumbnails.requests[2].answer(QImage());
    QVERIFY(thumb.hasFailed());
}

// Resized again and again (a window dragged larger), a thumbnail shows the picture scaled for its old
// size, stretched, until its size has stayed put a moment; then it scales it once, for that size.
void TestPictureThumb::aResizedThumbnailIsScaledAgainOnceItSettles() {
    SteppedClock clock;
    FakeThumbnails thumbnails;
    PictureThumb thumb(picture(QStringLiteral("realm_03")), thumbnails.source());
    thumb.resize(160, 120);
    thumb.show();
    thumbnails.requests[0].answer(solid(QSize(560, 420), Qt::red));
    const double dpr = thumb.devicePixelRatioF();
    const auto pixels = [dpr](int width, int height) {
        return QSize(static_cast<int>(std::ceil(width * dpr)), static_cast<int>(std::ceil(height * dpr)));
    };
    QTRY_COMPARE(thumb.scaledPixels(), pixels(160, 120));
    for (int step = 1; step <= 5; ++step) {
        thumb.resize(160 + 8 * step, 120 + 6 * step);
        const QImage frame = thumb.grab().toImage();
        QCOMPARE(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(Qt::red));
        clock.driver.advance(PictureThumb::resizeSettleMs / 2);
        // Whatever scaling was begun has ended and been delivered.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(thumb.scaledPixels(), pixels(160, 120));
    }
    clock.driver.advance(PictureThumb::resizeSettleMs);
    QTRY_COMPARE(thumb.scaledPixels(), pixels(200, 150));
}

void TestPictureThumb::offScreenItTakesNoAnswer() {
    FakeThumbnails thumbnails;
    PictureThumb thumb(picture(QStringLiteral("x")), thumbnails.source());
    thumb.show();
    thumb.hide();
    thumbnails.requests[0].answer(solid(QSize(10, 10), Qt::white));
    QVERIFY(thumb.isLoading());
}

void TestPictureThumb::fitAndFill_data() {
    QTest::addColumn<QRectF>("bounds");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRectF>("fit");
    QTest::newRow("4:3 in a wide box") << QRectF(0, 0, 400, 150) << 4.0 / 3 << QRectF(100, 0, 200, 150);
    QTest::newRow("4:3 in a tall box") << QRectF(0, 0, 200, 400) << 4.0 / 3 << QRectF(0, 125, 200, 150);
    QTest::newRow("no ratio") << QRectF(5, 5, 200, 400) << 0.0 << QRectF(5, 5, 200, 400);
}

void TestPictureThumb::fitAndFill() {
    QFETCH(QRectF, bounds);
    QFETCH(double, ratio);
    QFETCH(QRectF, fit);
    QCOMPARE(aspectFitRect(bounds, ratio), fit);
    // A very wide picture in a square frame is cropped left and right, never squeezed.
    QCOMPARE(aspectFillSource(QSizeF(1200, 300), QSizeF(100, 100)), QRectF(450, 0, 300, 300));
    QCOMPARE(aspectFillSource(QSizeF(300, 1200), QSizeF(200, 100)), QRectF(0, 525, 300, 150));
}

void TestPictureThumb::wideThumbnailFillsASquareFrame() {
    FakeThumbnails thumbnails;
    QWidget host;
    host.setAttribute(Qt::WA_NoSystemBackground);
    auto *thumb = new PictureThumb(picture(QStringLiteral("wide")), thumbnails.source(), &host);
    thumb->setAspectRatio(1);
    thumb->setGeometry(0, 0, 200, 100); // a square frame of 100 in the middle
    host.resize(200, 100);
    host.show();
    QImage wide = solid(QSize(560, 140), Qt::red);
    for (int x = 0; x < 140; ++x)
        for (int y = 0; y < 140; ++y) wide.setPixelColor(x, y, Qt::blue); // the left quarter, cropped away
    thumbnails.requests[0].answer(wide);
    QTRY_COMPARE(thumb->grab().toImage().pixelColor(100, 50), QColor(Qt::red));
    QCOMPARE(thumb->frameRect(), QRectF(50, 0, 100, 100));
    QImage shown(thumb->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    thumb->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(shown.pixelColor(52, 50), QColor(Qt::red));   // the blue quarter was cropped off
    QCOMPARE(shown.pixelColor(147, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(20, 50).alpha(), 0);          // nothing outside the frame
    QCOMPARE(shown.pixelColor(180, 50).alpha(), 0);
}

void TestPictureThumb::aLongGridAsksOnlyAroundTheView() {
    // 500 thumbnails in five columns, in a scroll area three rows high.
    FakeThumbnails thumbnails;
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(5 * 160 + 4 * 10 + 30, 3 * 120 + 2 * 10);
    auto *page = new QWidget;
    auto *grid = new AdaptiveGridLayout(150, 170, 10, page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setRowSpacing(10);
    QList<PictureThumb *> thumbs;
    for (int i = 0; i < 500; ++i) {
        auto *thumb = new PictureThumb(picture(QStringLiteral("p%1").arg(i)), thumbnails.source(), page);
        thumb->setAspectRatio(4.0 / 3.0);
        grid->addWidget(thumb);
        thumbs.append(thumb);
    }
    area.setWidget(page);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QApplication::processEvents();

    // The rows in view and the two within reach below them: a few dozen, not 500.
    const auto asked = [&] {
        QSet<QString> ids;
        for (const auto &request : thumbnails.requests) ids.insert(request.pictureId);
        return ids;
    };
    QVERIFY2(asked().size() <= 5 * 6, qPrintable(QString::number(asked().size())));
    QVERIFY(asked().contains(QStringLiteral("p0")));
    QVERIFY(!asked().contains(QStringLiteral("p100")));
    for (auto &request : thumbnails.requests) request.answer(solid({40, 30}, Qt::red));
    QVERIFY(thumbs.first()->image());

    // At the end of the grid the first rows are far behind: their images are let go, and the last
    // ones are asked for.
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    QVERIFY(asked().contains(QStringLiteral("p499")));
    QVERIFY(!asked().contains(QStringLiteral("p250")));
    QVERIFY(!thumbs.first()->image());
    QVERIFY(!thumbs.first()->isHolding());
    int holding = 0;
    for (const PictureThumb *thumb : thumbs) holding += thumb->isHolding() ? 1 : 0;
    QVERIFY2(holding <= 5 * 6, qPrintable(QString::number(holding)));

    // Back at the top they are asked for again.
    const qsizetype before = thumbnails.requests.size();
    area.verticalScrollBar()->setValue(0);
    QVERIFY(thumbnails.requests.size() > before);
    QVERIFY(thumbs.first()->isHolding());
}

QTEST_MAIN(TestPictureThumb)
#include "tst_picture_thumb.moc"
