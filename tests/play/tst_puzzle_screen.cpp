/*
 * Drives the puzzle screen from outside, by clicks, placed pieces and window events, and checks
 * what the bar, the cards and the tray show against the state of the session behind them. A test
 * builds a PlayFixture first, then a screen over a session made from it, and waits for loading to
 * end before it touches the pieces. Game time is moved by hand through the fixture's scheduler, so
 * clock texts can be compared exactly. Downloads come from a local HTTP server whose replies,
 * chunks and failures the test lays down. The language store is shared by the whole run, so a test
 * that changes it sets English again at its end.
 */
#include "screen_fixture.h"

#include "loopback_http_server.h"
#include "texts/app_language.h"
#include "pictures/catalogue.h"
#include "texts/language_manager.h"
#include "play/load_cards.h"
#include "play/play_area.h"
#include "play/puzzle_screen.h"
#include "play/top_bar.h"
#include "play/tray_strip.h"
#include "presentation/wood_buttons.h"

#include <QAbstractButton>
#include <QPointer>
#include <QProcessEnvironment>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

using Phase = PuzzleSession::Phase;

} // namespace

// Qt Test runs the private slots in their order of declaration, initTestCase once before the
// others. A slot whose name ends in _data fills the table for the slot it is named after, which
// then runs once for each row.
class PuzzleScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void topBarFollowsTheState();
    void progressLineInRelaxMode();
    void loadingCardFollowsTheDownload();
    void failureCardTriesAgain();
    void cleanUpOnClose_data();
    void cleanUpOnClose();
    void hideIsNotAClose();
    void scrolledTrayPiecesFadeAtTheEnds();
    void theScreenInItsLanguage_data();
    void theScreenInItsLanguage();
};

// The tests below compare English labels and messages, so English is chosen here whatever the
// machine's own language is.
void PuzzleScreenTest::initTestCase() {
    // The language store lives on the game's own settings, made before any fixture stands in for them.
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    LanguageManager::ensureStarted();
}

void PuzzleScreenTest::topBarFollowsTheState() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-t")), 12);
    PuzzleTopBar *bar = s.screen->topBar();
    // Loading: the bot waits for a ready puzzle.
    QVERIFY(!bar->botButton()->isEnabled());
    QVERIFY(s.screen->loadingCard()->isVisible());
    QVERIFY(s.loaded());
    QVERIFY(!s.screen->loadingCard()->isVisible());
    QVERIFY(bar->botButton()->isEnabled());
    QVERIFY(bar->hintButton()->isEnabled());
    QCOMPARE(bar->titleText(), QStringLiteral("Photo"));

    // Mute: symbol and label together, and stored.
    QCOMPARE(bar->soundButton()->symbol(), QStringLiteral("speaker.wave.2.fill"));
    // Clicks are aimed at the centre of the button's disc, not at the widget's centre, which is
    // where mouseClick goes when given no point.
    QTest::mouseClick(bar->soundButton(), Qt::LeftButton, {}, bar->soundButton()->discRect().center().toPoint());
    QCOMPARE(bar->soundButton()->symbol(), QStringLiteral("speaker.slash.fill"));
    QCOMPARE(bar->soundButton()->accessibleName(), QStringLiteral("Sound off"));
    // Compared as an optional, so a setting that was never written fails just as one written false
    // does.
    QCOMPARE(f.folders.defaults().boolValue(QStringLiteral("audio.muted")), std::optional<bool>(true));

    // The full picture: the label tells what a click will do.
    QCOMPARE(bar->previewButton()->accessibleName(), QStringLiteral("Show the picture"));
    QTest::mouseClick(bar->previewButton(), Qt::LeftButton, {}, bar->previewButton()->discRect().center().toPoint());
    QVERIFY(s.screen->model().showPreview());
    QVERIFY(bar->previewButton()->isActive());
    QCOMPARE(bar->previewButton()->accessibleName(), QStringLiteral("Hide the picture"));

    // The bot button starts and stops the bot.
    QTest::mouseClick(bar->botButton(), Qt::LeftButton, {}, bar->botButton()->discRect().center().toPoint());
    QVERIFY(f.bot.isOn());
    QCOMPARE(bar->botButton()->accessibleName(), QStringLiteral("Stop the bot"));
    QTest::mouseClick(bar->botButton(), Qt::LeftButton, {}, bar->botButton()->discRect().center().toPoint());
    QVERIFY(!f.bot.isOn());

    // A hint plays its sound; a finished puzzle has none to give, though the button stays.
    const int hintSounds = f.plays(SoundPlayer::Effect::hint);
    // The click on the sound button left the sound muted; it is turned on before the hint whose
    // sound is counted.
    f.sound.setMuted(false);
    QTest::mouseClick(bar->hintButton(), Qt::LeftButton, {}, bar->hintButton()->discRect().center().toPoint());
    QCOMPARE(f.plays(SoundPlayer::Effect::hint), hintSounds + 1);
    QVERIFY(s.session->hintPiece());
    // The loop walks a copy of the tray, because placing pieces changes the tray itself and would
    // upset an iteration over it.
    for (const int piece : std::vector<int>(s.session->tray())) s.session->place(piece, PlacedBy::player);
    QVERIFY(s.session->isComplete());
    QVERIFY(!bar->hintButton()->isEnabled());
    QVERIFY(bar->hintButton()->isVisible());

    // Back leaves through the screen's close action.
    QTest::mouseClick(bar->backButton(), Qt::LeftButton, {}, bar->backButton()->discRect().center().toPoint());
    QCOMPARE(s.closed, 1);
}

void PuzzleScreenTest::progressLineInRelaxMode() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-r")), 12);
    QVERIFY(s.loaded());
    PuzzleTopBar *bar = s.screen->topBar();
    s.session->place(s.session->tray().front(), PlacedBy::player);
    // 65000 ms is 65 s, shown as 1:05. Time stands still after this, so the same 1:05 must come
    // back once relax mode is off: the mode hides the time and does not reset it.
    f.scheduler.advance(65000);
    QCOMPARE(bar->progressText(), QStringLiteral("1 / 12  ·  1:05"));
    s.screen->model().setRelax(true);
    QCOMPARE(bar->progressText(), QStringLiteral("1 / 12"));
    s.screen->model().setRelax(false);
    QCOMPARE(bar->progressText(), QStringLiteral("1 / 12  ·  1:05"));
}

void PuzzleScreenTest::loadingCardFollowsTheDownload() {
    PlayFixture f;
    LoopbackHttpServer server;
    // BMP keeps the picture large: at 24 bits a pixel, 900 x 600 takes 1,620,000 bytes, about 25
    // chunks of 65536. That leaves room for several progress steps, where a well compressed file
    // might arrive in one or two.
    HttpResponse response = HttpResponse::ok(paintedPicture(900, 600, "BMP"));
    response.chunkSize = 65536;
    response.chunkDelayMs = 15;
    server.route(QStringLiteral("/lake.jpg"), response);
    ShownScreen s(f, PlayFixture::feedPicture(QStringLiteral("lake"), server.url(QStringLiteral("/lake.jpg"))), 12);
    LoadingCard *card = s.screen->loadingCard();
    QList<double> fractions;
    bool spinnerAfterDownload = false;
    // Connected after the screen is built. Qt calls direct slots in the order they were connected,
    // so a handler the screen attached to this signal while being built has already run when the
    // card is read here.
    connect(s.session.get(), &PuzzleSession::downloadProgressChanged, this, [&] {
        if (s.session->downloadProgress()) {
            QVERIFY(card->showsDownload());
            fractions.append(card->bar()->fraction());
        } else {
            // No progress value means that no download is under way: the card must have dropped
            // its bar, or loading must be over already. Each such signal overwrites the flag, so
            // the last one decides.
            spinnerAfterDownload = !card->showsDownload() || s.session->phase() != Phase::loading;
        }
    });
    QVERIFY(s.loaded());
    QCOMPARE(s.session->phase(), Phase::ready);
    QVERIFY2(fractions.size() >= 3, qPrintable(QString::number(fractions.size())));
    QVERIFY(std::is_sorted(fractions.begin(), fractions.end()));
    QCOMPARE(fractions.last(), 1.0);
    QVERIFY(spinnerAfterDownload);
    QVERIFY(!card->isVisible());
}

void PuzzleScreenTest::failureCardTriesAgain() {
    PlayFixture f;
    LoopbackHttpServer server;
    // The first request gets the 503 and the second gets the picture, so only a second attempt can
    // succeed.
    server.routeSequence(QStringLiteral("/hill.jpg"),
                         {HttpResponse::withStatus(503), HttpResponse::ok(paintedPicture(300, 200, "PNG"))});
    ShownScreen s(f, PlayFixture::feedPicture(QStringLiteral("hill"), server.url(QStringLiteral("/hill.jpg"))), 12);
    // True here although the load failed: loaded() tells that loading has ended, not how, so the
    // phase is checked separately.
    QVERIFY(s.loaded());
    QCOMPARE(s.session->phase(), Phase::failed);
    FailureCard *card = s.screen->failureCard();
    QVERIFY(card->isVisible());
    QCOMPARE(card->reasonText(),
             QStringLiteral("The picture could not be downloaded. Check your connection and try again."));
    QVERIFY(!s.screen->topBar()->botButton()->isEnabled());

    QTest::mouseClick(card->retryButton(), Qt::LeftButton);
    // Checked straight after the click, before anything waits: the retry must put the session back
    // into loading at once, and the cards must have changed over by then.
    QCOMPARE(s.session->phase(), Phase::loading);
    QVERIFY(!card->isVisible());
    QVERIFY(s.screen->loadingCard()->isVisible());
    QVERIFY(s.loaded());
    QCOMPARE(s.session->phase(), Phase::ready);
    // Exactly two requests: the failed one and the one from the button, with no silent retry
    // between them.
    QCOMPARE(server.requestCount(QStringLiteral("/hill.jpg")), 2);
}

void PuzzleScreenTest::cleanUpOnClose_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("the screen is closed") << QStringLiteral("delete");
    QTest::newRow("the screen is replaced") << QStringLiteral("replace");
    QTest::newRow("its window closes") << QStringLiteral("window");
}

// However the screen goes away, its end must save a snapshot and stop the timer. The session is
// held by the test and outlives the screen, so both can be checked afterwards.
void PuzzleScreenTest::cleanUpOnClose() {
    QFETCH(QString, how);
    PlayFixture f;
    auto session = f.session(f.photo(QStringLiteral("photo-c")), 12);
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The QPointer turns null when the screen is destroyed, which is how the test sees that
    // closing the window really deleted it.
    QPointer<PuzzleScreen> screen = new PuzzleScreen(*session, f.viewServices(), window);
    window->resize(800, 700);
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return session->phase() == Phase::ready; }, 30000));
    session->place(session->tray().front(), PlacedBy::player);
    // Drops any snapshot stored so far, so that the one found at the end must have been written by
    // the close.
    f.store.clearSnapshot(session->key().picture, session->key().pieces);
    QVERIFY(session->isTimerRunning());

    if (how == u"delete") {
        delete screen.data();
    } else if (how == u"replace") {
        // The new screen is built on the same session while the old one still lives; the old one's
        // clean-up then has to work with a successor already in place.
        auto *next = new PuzzleScreen(*session, f.viewServices(), window);
        delete screen.data();
        next->show();
    } else {
        window->close();
        // With WA_DeleteOnClose, close() only posts the deletion. Delivering it here destroys the
        // window and its child screen before the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!screen);
    QVERIFY(f.store.snapshots().contains(session->key().storageKey()));
    QVERIFY(!session->isTimerRunning());
    // In the window case the window has deleted itself, and a second delete would be an error.
    if (how != u"window") delete window;
}

void PuzzleScreenTest::hideIsNotAClose() {
    PlayFixture f;
    ShownScreen s(f, f.photo(QStringLiteral("photo-h")), 12);
    QVERIFY(s.loaded());
    s.window->showMinimized();
    s.window->hide();
    QVERIFY(s.session->isTimerRunning());
    QVERIFY(!s.screen->model().isCleanedUp());
}

// A scrolled tray does not cut its pieces hard beside its buttons: toward a scrolled end they fade
// out.
void PuzzleScreenTest::scrolledTrayPiecesFadeAtTheEnds() {
    PlayFixture f;
    ShownScreen s(f, builtInPictures()[3], 150);
    QVERIFY(s.loaded());
    TrayStrip *strip = s.shown->findChild<TrayStrip *>();
    QVERIFY(strip);
    // How much of the pieces shows in a column of the strip, drawn without the wood behind it.
    const auto inkAt = [strip](int x) {
        // Starts transparent, and DrawChildren alone leaves out the strip's own background, so the
        // alpha summed down a column comes from the pieces.
        QImage image(strip->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        strip->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) ink += qAlpha(image.pixel(x, y));
        return ink;
    };
    // Scrolled so that the left end cuts through the middle of a piece's body (a slot holds the
    // body, PuzzleView::trayCell wide, and room for its tabs around it).
    const double slot = strip->slotSide();
    const double body = PuzzleView::trayCell;
    // Ten slots with their spacing lead to the eleventh slot, and slot / 2 - body / 2 to the left
    // edge of its body; the last 2 puts the strip's left end just inside that edge.
    strip->scrollTo(TrayStrip::sidePadding + 10 * (slot + TrayStrip::spacing) + slot / 2 - body / 2 + 2, false);
    QCoreApplication::processEvents();
    const int edge = inkAt(1);
    // Column 1 lies about 3 into the body and this one about 6 past its middle, so both cut the
    // same piece, one at the faded end and one clear of it.
    const int inside = inkAt(int(body / 2) + 4);
    QVERIFY(inside > 0);
    // The edge must show less than a quarter of the inner column: with 8000 inside, 1999 passes
    // and 2000 fails.
    QVERIFY2(edge * 4 < inside, qPrintable(QStringLiteral("%1 at the edge, %2 inside").arg(edge).arg(inside)));
}

void PuzzleScreenTest::theScreenInItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("backName");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Back to the gallery");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Zurück zur Galerie");
}

void PuzzleScreenTest::theScreenInItsLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, backName);
    PlayFixture f;
    AppLanguageStore::shared().setSelected(*appLanguageFromRaw(language));
    ShownScreen s(f, builtInPictures().first(), 48);
    QVERIFY(s.loaded());
    QCOMPARE(s.session->phase(), Phase::ready);
    // Takes indexes 0, 3, 6 up to 18 of a tray that shrinks by one each time. Before the last, 42
    // of the 48 pieces are left, so 18 is still in range.
    for (int i = 0; i < 7; ++i) s.session->place(s.session->tray()[static_cast<std::size_t>(i) * 3], PlacedBy::player);
    // 83000 ms is 83 s, the 1:23 expected in the progress line.
    f.scheduler.advance(83000);
    saveShot(*s.window.get(), QStringLiteral("play-48-") + language);
    // The screen speaks the language, and its progress line counts the pieces and the clock.
    QCOMPARE(s.screen->topBar()->backButton()->accessibleName(), backName);
    QCOMPARE(s.screen->topBar()->progressText(), QStringLiteral("7 / 48  ·  1:23"));
    AppLanguageStore::shared().setSelected(AppLanguage::en);
}

QTEST_MAIN(PuzzleScreenTest)
#include "tst_puzzle_screen.moc"
