// The rank views as painted: medals and ribbons from their cache, the rank card, the awards shelf and
// the promotion and summary cards. With MORROWICK_SCREENSHOTS set to a folder, each view is also saved
// there as a PNG to look at.
#include "texts/app_language.h"
#include "presentation/awards_shelf.h"
#include "presentation/medal_view.h"
#include "presentation/palette.h"
#include "presentation/confetti_view.h"
#include "presentation/promotion_card.h"
#include "presentation/rank_card.h"
#include "presentation/rank_summary_card.h"
#include "presentation/rank_texts.h"
#include "ui/rounded_card.h"
#include "progress/progress_json.h"
#include "progress/progress_store.h"

#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/symbols.h"

#include "rank_test_tables.h"
#include "screenshots.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include "pixel_probe.h"

#include <memory>
#include <tuple>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// A progress store over an in-memory settings store, holding this rank state.
struct Progress {
    // The state is written as JSON before the store is created, so the store finds it whenever it
    // first reads. It passes through the real encoding, and a field lost there would be missing in
    // the tests too.
    explicit Progress(const RankSystem::State &state = {}) : defaults(UserDefaults::inMemory()) {
        defaults->setData(ProgressKeys::rank, QJsonDocument(*encodeRankState(state)).toJson());
        store = std::make_unique<ProgressStore>(*defaults);
    }
    // Order matters here: members are destroyed in reverse, so the store, which was given a
    // reference to these settings, goes first.
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ProgressStore> store;
};

// A state with points also needs a finish behind it, so the count is 1 as soon as points are above
// 0 and 0 otherwise.
RankSystem::State rankState(qint64 points, qint64 largest, const QStringList &awards) {
    RankSystem::State s;
    s.points = points;
    s.largest = largest;
    s.finishes = points > 0 ? 1 : 0;
    for (const QString &id : awards) s.awards.append({id, std::nullopt});
    return s;
}

// The key is made from the piece count, so finishes of different sizes count as different puzzles
// and two of the same size share a key, as in "pic|150".
RankSystem::Finish finishOf(qint64 pieces) {
    RankSystem::Finish f;
    f.key = QStringLiteral("pic|%1").arg(pieces);
    f.pieces = pieces;
    return f;
}

RankSystem::Standing at(int rank, int tier) {
    RankSystem::Standing s;
    s.rank = rank;
    s.tier = tier;
    return s;
}

// Awards in the order given, with the second field left empty; the outcomes below are put together
// from these.
QList<RankSystem::AwardRecord> records(const QStringList &ids) {
    QList<RankSystem::AwardRecord> out;
    for (const QString &id : ids) out.append({id, std::nullopt});
    return out;
}

// Allows 2 levels between neighbouring channels, since colours drawn at partial opacity come back
// slightly rounded. Alpha is not looked at, so a fully transparent black pixel counts as grey too.
bool isGrey(const QColor &c) { return std::abs(c.red() - c.green()) <= 2 && std::abs(c.green() - c.blue()) <= 2; }

} // namespace

// Most tests build a Progress, put a view on its store and read back what the view shows or how it
// reacts to clicks. The Progress is declared before the view so that it outlives it.
class TestRankWidgets : public QObject {
    Q_OBJECT
private slots:
    // Fonts come first because ribbon widths and wrapped texts are measured with them. The locale
    // is fixed so that the expected English numbers do not depend on the machine.
    void initTestCase() {
        Fonts::load();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The rim does not grow in proportion to the medal: from 20 to 100 the size is five times as
    // large, but 1.5 × 5 would be 7.5 and the rim is 5.5.
    void rimWidth() {
        QCOMPARE(medalRimWidth(20), 1.5);
        QCOMPARE(medalRimWidth(100), 5.5);
    }

    void lockedMedal() {
        const int size = 100;
        const int m = medalShadowMargin();
        // Scale 1 makes image pixels equal to points, so the positions below can be worked out
        // directly. The image is larger than the medal by the shadow margin on each side, so the
        // disc starts at (m, m).
        const QImage open = medalImage(QStringLiteral("medal.fill"), MedalPalette::gold(), size, false, 1);
        const QImage locked = medalImage(QStringLiteral("medal.fill"), MedalPalette::gold(), size, true, 1);
        QCOMPARE(open.size(), QSize(size + 2 * m, size + 2 * m));
        QCOMPARE(locked.size(), open.size());

        // Inside the disc, clear of the emblem and the badge: full colour, or grey at 35 %.
        const QPointF body(m + 50, m + 12);
        const QColor o = pixelAt(open, body);
        const QColor l = pixelAt(locked, body);
        QCOMPARE(o.alpha(), 255);
        // Gold makes the difference clear: a coloured pixel when open, a grey one when locked.
        QVERIFY(!isGrey(o));
        QVERIFY(isGrey(l));
        // 35 % of 255 is 89.25, so about 89 is expected, with 2 levels left for rounding.
        QVERIFY(std::abs(l.alpha() - 89) <= 2);

        // The shadow falls below the disc only when the medal is open.
        const QPointF below(m + 50, m + size + 2);
        // The probe lies 2 points under the lower edge of the disc, inside the margin. Open, the
        // shadow must leave some alpha there; locked, the pixel must be fully empty.
        QVERIFY(pixelAt(open, below).alpha() > 10);
        QCOMPARE(pixelAt(locked, below).alpha(), 0);

        // The lock badge is drawn over the faded medal at its own opacity, in brown.
        const QImage badge =
            Symbols::image(QStringLiteral("lock.fill"), 0.28 * size, QFont::Bold, Qt::black, 1);
        // Searches the lock symbol, drawn on its own, for a fully opaque pixel, because a
        // half-covered edge pixel would mix with the medal underneath. The null point (0, 0) means
        // none found yet.
        QPoint solid;
        // The break leaves just the inner loop; the test on solid in this condition then ends the
        // outer one.
        for (int y = 0; y < badge.height() && solid.isNull(); ++y)
            for (int x = 0; x < badge.width(); ++x)
                if (badge.pixelColor(x, y).alpha() == 255) {
                    solid = QPoint(x, y);
                    break;
                }
        QVERIFY(!solid.isNull());
        // Carries that pixel over to the medal. The badge is centred, so its corner is the medal's
        // centre less half its size: a badge of 20 by 24 would start at (m + 40, m + 38). The last
        // half point aims at the middle of the pixel.
        const QPointF at = QPointF(m + size / 2.0, m + size / 2.0) - QPointF(badge.width() / 2.0, badge.height() / 2.0) +
                           QPointF(solid) + QPointF(0.5, 0.5);
        const QColor b = pixelAt(locked, at);
        // The faded medal alone would give about 89. An alpha above 180 shows that the badge is
        // not faded along with it.
        QVERIFY2(b.alpha() > 180, qPrintable(QString::number(b.alpha())));
        QVERIFY(!isGrey(b));
        // Brown has more red than blue; together with not being grey this tells it from the medal
        // around it.
        QVERIFY(b.red() > b.blue());
    }

    void medalsFromTheCache() {
        // Symbol, palette, size, lock state and scale are the same in both calls, so the second
        // should be served from the cache.
        const QImage a = medalImage(QStringLiteral("key.fill"), MedalPalette::ruby(), 42, false, 2);
        const QImage b = medalImage(QStringLiteral("key.fill"), MedalPalette::ruby(), 42, false, 2);
        // constBits returns the buffer without detaching the image, so equal addresses mean shared
        // pixels. Both images are still alive, so a second drawing could not have landed at the
        // same address.
        QCOMPARE(a.constBits(), b.constBits()); // the same pixels, not drawn again
        QCOMPARE(a.devicePixelRatio(), 2.0);
        // The lock state must take part in the cache lookup, or a locked medal would come out in
        // full colour.
        QVERIFY(medalImage(QStringLiteral("key.fill"), MedalPalette::ruby(), 42, true, 2).constBits() != a.constBits());
    }

    void ribbons() {
        // Tier 0 is its padding alone; the numerals widen it.
        QCOMPARE(ribbonSize(0).width(), 16);
        // The width of a numeral depends on the font, so the order of the widths is checked and
        // not their exact values.
        QVERIFY(ribbonSize(2).width() > 16);
        QVERIFY(ribbonSize(3).width() > ribbonSize(2).width());
        const QImage open = ribbonImage(3, 2, false, 1);
        const QImage locked = ribbonImage(3, 2, true, 1);
        // Close to the left end and a little above the middle, to stay on the ribbon's own colour
        // and off the numeral.
        const QPointF edge(3, open.height() / 2.0 - 3);
        // Rank 8 stands in for the colour check because rank 3 has the silver palette, which could
        // pass for grey even when open.
        QVERIFY(!isGrey(pixelAt(ribbonImage(8, 2, false, 1), edge)));
        QVERIFY(isGrey(pixelAt(locked, edge)));
        // Alpha under 100 means faded; the same spot on the open ribbon is fully opaque.
        QVERIFY(pixelAt(locked, edge).alpha() < 100);
        QCOMPARE(pixelAt(open, edge).alpha(), 255);
    }

    // Checks nothing by itself, so it is skipped unless pictures are wanted. The views are
    // children of the sheet and are deleted with it.
    void medalShowcase() {
        // Every palette, open and locked, for a look.
        if (!screenshotsAsked()) QSKIP("a picture to look at: set MORROWICK_SCREENSHOTS to a folder");
        QWidget sheet;
        sheet.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Palette::cream());
        sheet.setPalette(pal);
        const QList<std::pair<QString, const MedalPalette *>> medals = {
            {QStringLiteral("door.left.hand.open"), &MedalPalette::bronze()},
            {QStringLiteral("chair.lounge.fill"), &MedalPalette::silver()},
            {QStringLiteral("paintpalette.fill"), &MedalPalette::gold()},
            {QStringLiteral("medal.fill"), &MedalPalette::ruby()},
            {QStringLiteral("light.max"), &MedalPalette::amber()},
            {QStringLiteral("flame.fill"), &MedalPalette::teal()}};
        int x = 0;
        // One column of 100 points per palette: the open medal at the top, the locked one at 100,
        // a small one at 200 and four ribbons at 250.
        for (const auto &[symbol, palette] : medals) {
            for (int locked = 0; locked < 2; ++locked) {
                auto *view = new MedalView(symbol, *palette, 72, locked == 1, &sheet);
                view->move(x, locked * 100);
                view->resize(view->sizeHint());
            }
            auto *small = new MedalView(symbol, *palette, 20, false, &sheet);
            small->move(x + 30, 200);
            small->resize(small->sizeHint());
            for (int t = 0; t < 4; ++t) {
                // The column gives the rank: 0, 2, 4, 6, 8 and 10, the last being past the end of
                // the rank table. Tiers run from 0 to 3 at 24 points apart, and tier 3 is the one
                // shown locked.
                auto *ribbon = new TierRibbon(int(x / 100) * 2, t, t == 3, &sheet);
                ribbon->move(x + t * 24, 250);
                ribbon->resize(ribbon->sizeHint());
            }
            x += 100;
        }
        // After six columns x is 600, which is the width of the sheet.
        sheet.resize(x, 280);
        saveShot(sheet, QStringLiteral("medals"));
    }

    // One row for each kind of next-step text. The row names also become part of the screenshot
    // names.
    void rankCard_data() {
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("largest");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<QString>("next");
        QTest::newRow("points") << qint64(250) << qint64(24) << true << QStringLiteral("250 / 300 to Edge Finder");
        // Enough points for rank 4 at 1,500, but the largest puzzle has 48 pieces and 96 are
        // needed, so the card shows the gate.
        QTest::newRow("gate") << qint64(1600) << qint64(48) << true
                              << QStringLiteral("Finish one 96-piece puzzle on your own to become Frame Builder.");
        QTest::newRow("top") << qint64(52000) << qint64(1000) << false
                             << QStringLiteral("The highest rank. Thank you for playing!");
    }
    void rankCard() {
        QFETCH(qint64, points);
        QFETCH(qint64, largest);
        QFETCH(bool, bar);
        QFETCH(QString, next);
        // Made before the card, which works on a reference to its store, and so destroyed after
        // it.
        Progress progress(rankState(points, largest, {}));
        int taps = 0;
        RankCard card(*progress.store);
        connect(&card, &QAbstractButton::clicked, this, [&] { ++taps; });
        card.resize(340, card.sizeHint().height());
        card.show();
        QCOMPARE(card.showsProgress(), bar);
        QCOMPARE(card.nextStepShown(), next);
        // Screen readers announce the whole card as one button, and its name must be the title
        // that is shown.
        QCOMPARE(card.accessibleName(), card.titleText());
        saveShot(card, QStringLiteral("rank_card_") + QString::fromLatin1(QTest::currentDataTag()));

        // Anywhere on the card, the medal and the texts included, is the one button.
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(30, card.height() / 2));
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(card.width() / 2, card.height() / 2));
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(card.width() - 20, card.height() / 2));
        // One click near the left edge, one in the middle and one near the right edge, each
        // counted exactly once.
        QCOMPARE(taps, 3);
    }

    // The card is never shown here: it must follow a change in the store even while hidden.
    void rankCardFollowsTheStore() {
        Progress progress;
        RankCard card(*progress.store);
        QCOMPARE(card.titleText(), QStringLiteral("Tarrow Guest I"));
        progress.store->recordFinish(finishOf(150));
        // The expected tier is worked out from the points the store really holds, so the test does
        // not repeat how a finish is turned into points. The rank is fixed at 1.
        QCOMPARE(card.titleText(), rankTitle(1, RankSystem::standing(progress.store->rank().points, 150).tier));
    }

    // The first finish brings both rank.0 and the award for the first puzzle, which is the first
    // tile, so one call must light a medal and a tile.
    void shelfFollowsTheStore() {
        Progress progress;
        AwardsShelf shelf(*progress.store);
        QVERIFY(!shelf.model().ranks[0].reached);
        progress.store->recordFinish(finishOf(12));
        QVERIFY(shelf.model().ranks[0].reached);
        QVERIFY(shelf.model().little[0].held);
    }

    void shelfShot() {
        if (!screenshotsAsked()) QSKIP("a picture to look at: set MORROWICK_SCREENSHOTS to a folder");
        // A mixed shelf: ranks 0 to 3 reached, some ribbons missing, and tier.5.2 held without its
        // rank, so held and locked pieces can be seen side by side.
        Progress progress(rankState(1600, 48,
                                    {QStringLiteral("rank.0"), QStringLiteral("tier.0.2"), QStringLiteral("tier.0.3"),
                                     QStringLiteral("rank.1"), QStringLiteral("tier.1.2"), QStringLiteral("tier.1.3"),
                                     QStringLiteral("rank.2"), QStringLiteral("tier.2.2"), QStringLiteral("tier.2.3"),
                                     QStringLiteral("rank.3"), QStringLiteral("tier.3.2"), QStringLiteral("tier.5.2"),
                                     QStringLiteral("little.firstPuzzle"), QStringLiteral("little.turned"),
                                     QStringLiteral("little.week")}));
        QWidget page;
        page.setAutoFillBackground(true);
        QPalette pal;
        pal.setColor(QPalette::Window, Palette::woodLight());
        page.setPalette(pal);
        auto *shelf = new AwardsShelf(*progress.store, {}, &page);
        const int width = 560;
        // heightForWidth returns -1 when a widget's height does not depend on its width; the size
        // hint is used then.
        shelf->resize(width, shelf->heightForWidth(width) > 0 ? shelf->heightForWidth(width) : shelf->sizeHint().height());
        // 40 more in each direction leaves a border of 20 around the shelf, which is moved to (20,
        // 20).
        page.resize(shelf->size() + QSize(40, 40));
        shelf->move(20, 20);
        page.show();
        saveShot(page, QStringLiteral("awards_shelf"));
    }

    // The awards shelf in every language, at the widths of the collection in a 980 and a 1024 point
    // window, to look at: no title may break inside a word, no description be cut.
    void shelfInEveryLanguage() {
        if (!screenshotsAsked()) QSKIP("pictures to look at: set MORROWICK_SCREENSHOTS to a folder");
        Progress progress(rankState(1600, 48, {QStringLiteral("rank.0"), QStringLiteral("little.firstPuzzle"),
                                               QStringLiteral("little.turned"), QStringLiteral("little.week")}));
        // Selecting a language changes the shared language store and so affects the whole process.
        // The skip above returns before anything is changed, so it leaves nothing to restore.
        for (AppLanguage language : allAppLanguages()) {
            // The system entry is no language of its own but follows the machine, so its picture
            // would differ from one machine to the next.
            if (language == AppLanguage::system) continue;
            AppLanguageStore::shared().setSelected(language);
            for (const int window : {980, 1024}) {
                QWidget page;
                page.setAutoFillBackground(true);
                QPalette pal;
                pal.setColor(QPalette::Window, Palette::woodLight());
                page.setPalette(pal);
                auto *shelf = new AwardsShelf(*progress.store, {}, &page);
                // The shelf is 40 narrower than the window, so 940 and 984. The page adds the 40
                // back as its border.
                const int width = window - 40;
                shelf->resize(width, shelf->heightForWidth(width) > 0 ? shelf->heightForWidth(width) : shelf->sizeHint().height());
                page.resize(shelf->size() + QSize(40, 40));
                shelf->move(20, 20);
                page.show();
                // Language and window width are both in the name, or the pictures of one round
                // would overwrite those of the last.
                saveShot(page, QStringLiteral("awards_%1_%2").arg(toRaw(language)).arg(window));
            }
        }
        // Back to English, because later tests in this class compare English texts.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }

    // The rank card and a promotion card in every language, to look at: the longest texts of each
    // (the gate sentence, a rank's name with its tier) must fit their card.
    void cardsInEveryLanguage() {
        if (!screenshotsAsked()) QSKIP("pictures to look at: set MORROWICK_SCREENSHOTS to a folder");
        for (AppLanguage language : allAppLanguages()) {
            if (language == AppLanguage::system) continue;
            AppLanguageStore::shared().setSelected(language);
            const QString suffix = toRaw(language);
            // Two states per language: a plain count of points, and the long sentence about the
            // gate, which wraps onto more lines.
            for (const auto &[name, points, largest] : {std::tuple{"points", 250, 24}, std::tuple{"gate", 1600, 48}}) {
                Progress progress(rankState(points, largest, {}));
                RankCard card(*progress.store);
                // As the home column lays it out: its height follows the wrapped text.
                card.resize(340, card.heightForWidth(340));
                card.show();
                saveShot(card, QStringLiteral("rank_card_%1_%2").arg(QLatin1String(name), suffix));
            }
            // A rise from 0/III to 1/I with a little award, so that headline, title, sentence and
            // a row all appear in one picture.
            PromotionCard card(RankSystem::Outcome{120, at(0, 3), at(1, 1),
                                                   records({QStringLiteral("rank.1"), QStringLiteral("little.week")})});
            card.resize(980, 760);
            card.show();
            saveShot(card, QStringLiteral("promotion_") + suffix);
        }
        // The selection is shared by the whole process, so it is put back here as well.
        AppLanguageStore::shared().setSelected(AppLanguage::en);
    }

    // Three outcomes with a rise, which bring confetti, and two with the same standing before and
    // after, which do not. The row names use underscores because they end up in file names.
    void promotionCard_data() {
        QTest::addColumn<RankSystem::Outcome>("outcome");
        QTest::addColumn<bool>("confetti");
        QTest::newRow("first_finish") << RankSystem::Outcome{12, at(0, 1), at(0, 2),
                                                             records({QStringLiteral("tier.0.2"), QStringLiteral("rank.0"),
                                                                      QStringLiteral("little.firstPuzzle")})}
                                      << true;
        QTest::newRow("top_rank") << RankSystem::Outcome{900, at(8, 3), at(9, 0),
                                                         records({QStringLiteral("rank.9"), QStringLiteral("little.epic")})}
                                  << true;
        QTest::newRow("new_rank") << RankSystem::Outcome{120, at(0, 3), at(1, 1), records({QStringLiteral("rank.1")})}
                                  << true;
        QTest::newRow("awards_only") << RankSystem::Outcome{40, at(3, 2), at(3, 2),
                                                            records({QStringLiteral("little.turned"),
                                                                     QStringLiteral("little.table")})}
                                     << false;
        // The model has neither header nor rows for this outcome, yet the card must still open and
        // be closed with its button.
        QTest::newRow("nothing_to_say") << RankSystem::Outcome{5, at(2, 2), at(2, 2), records({QStringLiteral("tier.2.2")})}
                                        << false;
    }
    void promotionCard() {
        QFETCH(RankSystem::Outcome, outcome);
        QFETCH(bool, confetti);
        int done = 0;
        PromotionCard card(outcome);
        connect(&card, &PromotionCard::done, this, [&] { ++done; });
        card.resize(980, 760);
        card.show();
        // The confetti view is created just when it is needed; otherwise the accessor returns
        // null.
        QCOMPARE(card.confetti() != nullptr, confetti);
        // The confetti lies over the card, so it must let mouse events through or the button
        // underneath could not be clicked.
        if (confetti) QVERIFY(card.confetti()->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The limit of 360 is for the visible card. Its widget is larger by the outset of the card
        // style on the left and right, so both are added.
        QVERIFY(card.card()->width() <= 360 + cardOutset(card.card()->cardStyle()).left() +
                                           cardOutset(card.card()->cardStyle()).right());
        saveShot(card, QStringLiteral("promotion_") + QString::fromLatin1(QTest::currentDataTag()));

        // The backdrop (under the confetti, when there is some) and the card itself do nothing.
        QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(20, 20));
        // Aims at the middle of the card near its top edge, away from the button.
        QTest::mouseClick(card.card(), Qt::LeftButton, {}, QPoint(card.card()->width() / 2, 40));
        QCOMPARE(done, 0);
        QTest::mouseClick(card.lovelyButton(), Qt::LeftButton);
        QCOMPARE(done, 1);
    }

    // As a child of a window the card has to fill it, keep filling it when it is resized, and take
    // the keyboard. The window owns the card and deletes it.
    void promotionCardCoversItsWindow() {
        QWidget window;
        window.resize(800, 600);
        int done = 0;
        auto *card = new PromotionCard({5, at(2, 2), at(2, 3), records({QStringLiteral("tier.2.3")})}, &window);
        connect(card, &PromotionCard::done, this, [&] { ++done; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(card->geometry(), window.rect());
        // The window is resized after the card was placed, so the card has to follow by itself; no
        // layout does it here.
        window.resize(1000, 700);
        QCOMPARE(card->geometry(), window.rect());
        // focusWidget() reports a widget of the active window, so the window must be active before
        // the focus can be checked.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), card->lovelyButton());
        // Sent to the window and not to the button, so the key takes the normal way through the
        // focus. Space presses a focused button, which must end in exactly one done signal.
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(done, 1);
    }

    // At a width of 300 there is no room for the full 360. The visible card must keep 24 clear on
    // both sides, which leaves 252; its outset may reach into that margin, so it is allowed for on
    // each side.
    void promotionCardNarrowWindow() {
        PromotionCard card({120, at(0, 3), at(1, 1), records({QStringLiteral("rank.1")})});
        card.resize(300, 700);
        card.show();
        QVERIFY(card.card()->geometry().left() >= 24 - cardOutset(card.card()->cardStyle()).left());
        QVERIFY(card.card()->geometry().right() <= 300 - 24 + cardOutset(card.card()->cardStyle()).right());
    }

    void rankSummary() {
        RankSystem::State state = rankState(740, 150, {QStringLiteral("rank.0"), QStringLiteral("rank.3")});
        // Marks the state as having a summary still to be shown. The check after loading makes
        // sure the mark survived encoding and decoding, without which the later check for its
        // absence would prove nothing.
        state.backfillSummary = true;
        Progress progress(state);
        QVERIFY(progress.store->rank().backfillSummary.has_value());
        int dismissed = 0;
        RankSummaryCard card(*progress.store);
        // The callback tells the owner to close the card. Clearing the mark in the store is
        // separate, and both must follow from the one click.
        card.setDismiss([&] { ++dismissed; });
        card.resize(420, 460);
        card.show();
        QCOMPARE(card.model().sentence, QStringLiteral("Your finished puzzles have earned you 740 points."));
        QCOMPARE(card.model().rank, 3);
        saveShot(card, QStringLiteral("rank_summary"));

        QTest::mouseClick(card.lovelyButton(), Qt::LeftButton);
        QCOMPARE(dismissed, 1);
        QVERIFY(!progress.store->rank().backfillSummary.has_value());
        // Reads the saved settings directly, past the store, to see that the change was written
        // and not just made in memory. Missing data becomes an empty array, which does not parse
        // to an object and so fails the next check.
        const auto stored = QJsonDocument::fromJson(progress.defaults->data(ProgressKeys::rank).value_or(QByteArray()));
        QVERIFY(stored.isObject());
        // The key itself must be gone, not merely set to another value.
        QVERIFY(!stored.object().contains(QStringLiteral("backfillSummary")));
    }

    void followsTheLanguage() {
        // Cards already on screen take a new language at once, numbers grouped the new way.
        Progress progress(rankState(12500, 400, {QStringLiteral("rank.0")}));
        // 12500 points are past the 12,000 of rank 7, and 400 pieces satisfy the 300-piece gate of
        // rank 6. The next goal is therefore rank 8 at 25,000.
        RankCard card(*progress.store);
        AwardsShelf shelf(*progress.store);
        PromotionCard promotion({120, at(0, 3), at(1, 1), records({QStringLiteral("rank.1")})}, {});
        QCOMPARE(card.nextStepShown(), QStringLiteral("12,500 / 25,000 to Master"));

        QString next;
        QString ranksHeading;
        QString lovely;
        QString headline;
        {
            // The views were built in English and are still alive when the tables change, so they
            // have to rebuild their texts themselves. The German tables last until the end of the
            // block; the strings outside keep what was read.
            const ShippedTables german("de", QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(german.loaded());
            // Qt may deliver a language change to widgets as a posted event, which arrives when
            // events are processed. Reading the texts before this could still give the English
            // ones.
            QCoreApplication::processEvents();
            next = card.nextStepShown();
            // Found by its object name, so renaming the heading in the shelf breaks this lookup.
            ranksHeading = shelf.findChild<LinesLabel *>(QStringLiteral("ranksHeading"))->text();
            lovely = promotion.lovelyButton()->text();
            // The headline is kept in the card's model, so the model must be made anew as well as
            // the labels.
            headline = promotion.model().headline;
        }
        // The card regroups its numbers too: "12,500" becomes "12.500", so translating the words
        // alone would not be enough.
        QCOMPARE(next, QStringLiteral("12.500 / 25.000 bis Meister"));
        QCOMPARE(ranksHeading, QStringLiteral("Ränge"));
        QCOMPARE(lovely, QStringLiteral("Wunderbar"));
        QCOMPARE(headline, QStringLiteral("Neuer Rang!"));
    }
};

// Creates a full QApplication, which the widgets, focus and window handling in these tests need.
QTEST_MAIN(TestRankWidgets)
#include "tst_rank_widgets.moc"
