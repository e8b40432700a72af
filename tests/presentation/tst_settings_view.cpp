// The settings view in a sheet and as the settings window, with its language menu. With
// MORROWICK_SCREENSHOTS set to a folder, the view is also saved there in English and Japanese.
#include "fakes.h"
#include "presentation/presentation_keys.h"
#include "loopback_http_server.h"
#include "test_folders.h"
#include "screenshots.h"

#include "texts/app_language.h"
#include "pictures/feed_store.h"
#include "texts/localized.h"
#include "fake_audio_backend.h"
#include "presentation/language_picker.h"
#include "presentation/settings_controls.h"
#include "presentation/settings_view.h"
#include "presentation/sound_player.h"
#include "ui/fonts.h"
#include "ui/sheet_host.h"
#include "ui/spinner.h"
#include "ui/toggle_switch.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QTest>

#include <vector>

#include <memory>

using namespace morrowick;
using namespace morrowick::test;

namespace {


} // namespace

// Shows real settings views over the test folders' settings, a player with a fake audio backend
// and a feed store that asks a loopback server, then checks both what the view displays and what
// it stores. init() clears the settings and builds these parts anew for each test, services()
// hands them to a view, and cleanup() drops them again. The language store is shared by the whole
// process, so init() also sets English back after a test that switched it. Animations run on a
// frame clock that moves only in settle(), so a test decides when a fade or an entrance is over.
class TestSettingsView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void closeAndDoneOnlyInASheet_data();
    void closeAndDoneOnlyInASheet();
    void sectionsKeepTheirWidth_data();
    void sectionsKeepTheirWidth();
    void tableLook_data();
    void tableLook();
    void musicChoice_data();
    void musicChoice();
    void relaxSwitchFollowsTheSetting();
    void checkForNewPicturesForcesARefresh();
    void languageMenuShowsOwnNames();
    void oneSettingsWindow();
    void sectionsFadeAtTheScrollEdges();
    void screenshots();

private:
    // Dereferences m_sound and m_feed, so it may be called only between init() and cleanup();
    // outside that span both are null.
    [[nodiscard]] SettingsView::Services services() {
        return {m_folders->defaults(), *m_sound, *m_feed, AppLanguageStore::shared(), &m_frames};
    }
    // The view has no parent and belongs to the caller. Tests keep it in a local variable, so it
    // is gone before cleanup() resets the player and the store it was given. inSheet only picks
    // the sheet form here; no SheetHost is involved, and the default size is the window's in both
    // forms.
    [[nodiscard]] std::unique_ptr<SettingsView> makeView(bool inSheet, QSize size = SettingsView::windowSize) {
        auto view = std::make_unique<SettingsView>(services(), inSheet);
        view->resize(size);
        view->show();
        return view;
    }

    std::unique_ptr<TestFolders> m_folders; // for the whole run: the shared language store reads it
    // Lets the sheet's entrance and the look's fade finish: the views' frame clock moves on by two
    // seconds at once.
    void settle() {
        // The time has to move before the tick, or the driver would see no time pass. Events are
        // processed last, so that what the tick posted is done before the test looks. The time is
        // never set back between tests, so the clock only runs forward.
        m_frameTime += 2.0;
        m_frames.tick();
        QCoreApplication::processEvents();
    }

    // The fakes and the frame driver are declared before the server, player and store, so they
    // outlive the objects built with them.
    FakeClock m_clock;
    FakeScheduler m_scheduler;
    // Declared before m_frames, whose clock function reads it, so it already holds 0 when the
    // driver is constructed.
    double m_frameTime = 0;
    FrameDriver m_frames{[this] { return m_frameTime; }};
    std::unique_ptr<LoopbackHttpServer> m_server;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<FeedStore> m_feed;
};

// The folders must exist before the shared language store is first used, because that store reads
// its setting from them.
void TestSettingsView::initTestCase() {
    Fonts::load();
    m_folders = std::make_unique<TestFolders>();
    AppLanguageStore::shared().setSelected(AppLanguage::en);
}

void TestSettingsView::init() {
    // Removes what the previous test stored, so that rows expecting nothing stored really start
    // that way. Keys beginning with "app." and the AppleLanguages key are left in place.
    for (const QString &key : m_folders->defaults().allKeys())
        if (!key.startsWith(QLatin1String("app.")) && key != QLatin1String("AppleLanguages")) m_folders->defaults().remove(key);
    AppLanguageStore::shared().setSelected(AppLanguage::en);
    m_server = std::make_unique<LoopbackHttpServer>();
    // Built after the clearing above, so the player does not start with a music choice left by
    // another test. musicChoice() replaces it once more, after storing its own choice.
    m_sound = std::make_unique<SoundPlayer>(m_folders->defaults(), std::make_unique<FakeAudioBackend>(), m_scheduler);
    m_feed = std::make_unique<FeedStore>(m_folders->defaults(), m_folders->support(),
                                         m_server->url(QStringLiteral("/feed.json")), m_clock);
}

// Goes in the reverse order of init(): the feed store is dropped before the server that its
// address points to.
void TestSettingsView::cleanup() {
    m_feed.reset();
    m_sound.reset();
    m_server.reset();
}

// In the window row useDone is not used, because the test returns before it reaches the click.
void TestSettingsView::closeAndDoneOnlyInASheet_data() {
    QTest::addColumn<bool>("inSheet");
    QTest::addColumn<bool>("useDone");
    QTest::newRow("window") << false << false;
    QTest::newRow("sheet, close button") << true << false;
    QTest::newRow("sheet, Done") << true << true;
}

void TestSettingsView::closeAndDoneOnlyInASheet() {
    QFETCH(bool, inSheet);
    QFETCH(bool, useDone);
    if (!inSheet) {
        auto view = makeView(false);
        QVERIFY(!view->closeButton());
        QVERIFY(!view->doneButton());
        // The search goes through all descendants, so this is stricter than the two checks above:
        // a QPushButton anywhere in the window form, whatever its purpose, fails the test.
        QVERIFY(view->findChildren<QPushButton *>().isEmpty());
        return;
    }
    QWidget window;
    window.resize(980, 760);
    // The host is a child of the window on the stack and is deleted with it.
    auto *host = new SheetHost(&window, &m_frames);
    window.show();
    bool closed = false;
    auto *view = new SettingsView(services(), true);
    connect(host, &SheetHost::sheetClosed, this, [&closed] { closed = true; });
    host->present(view, SettingsView::sheetSize);
    QVERIFY(view->closeButton() && view->doneButton());
    QCOMPARE(view->closeButton()->accessibleName(), QStringLiteral("Close"));
    // The cast gives both branches of the conditional one pointer type, since the two accessors
    // need not return the same one.
    QTest::mouseClick(useDone ? static_cast<QWidget *>(view->doneButton()) : view->closeButton(), Qt::LeftButton);
    // Polls instead of checking at once, since the sheet may close some time after the click has
    // returned.
    QTRY_VERIFY(closed);
}

// A width of 520 leaves 20 pixels on each side of a 480 pixel section. At 1200 the sections stop
// growing at 520, which leaves 340 on each side.
void TestSettingsView::sectionsKeepTheirWidth_data() {
    QTest::addColumn<bool>("inSheet");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sectionWidth");
    QTest::newRow("window frame") << false << 520 << 480;
    QTest::newRow("sheet frame") << true << 520 << 480;
    QTest::newRow("wide window") << false << 1200 << 520;
}

void TestSettingsView::sectionsKeepTheirWidth() {
    QFETCH(bool, inSheet);
    QFETCH(int, width);
    QFETCH(int, sectionWidth);
    auto view = makeView(inSheet, QSize(width, 640));
    // Lets pending layout work run, since the geometry read below would otherwise be out of date.
    QCoreApplication::processEvents();
    const QList<QWidget *> sections = view->sections();
    QCOMPARE(sections.size(), 5);
    for (QWidget *section : sections) {
        // Sections sit inside the scroll area, so their own positions are relative to another
        // parent and have to be mapped to the view. For a section at x 20 and 480 wide,
        // center().x() is (20 + 499) / 2 = 259, the same as (520 - 1) / 2 for a 520 pixel
        // viewport. The tolerance of 1 allows for integer rounding.
        const QRect onView(section->mapTo(view.get(), QPoint(0, 0)), section->size());
        QCOMPARE(onView.width(), sectionWidth);
        // Centred in the view's width, whatever that is.
        QVERIFY(qAbs(onView.center().x() - (view->scrollArea()->viewport()->width() - 1) / 2) <= 1);
    }
}

// The selected column is an index into allTableLooks(), where 0 is oak, 1 maple, 2 linen and 4
// sky. Stored names are matched exactly, so "Maple" counts as unknown although "maple" is what a
// click on swatch 1 stores.
void TestSettingsView::tableLook_data() {
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<int>("selected");
    QTest::newRow("nothing stored shows oak") << QString() << 0;
    QTest::newRow("sky") << QStringLiteral("sky") << 4;
    QTest::newRow("unknown look shows oak") << QStringLiteral("walnut") << 0;
    QTest::newRow("letter case matters") << QStringLiteral("Maple") << 0;
}

void TestSettingsView::tableLook() {
    QFETCH(QString, stored);
    QFETCH(int, selected);
    // The key is left absent rather than set to an empty text, so the first row tests a missing
    // setting.
    if (!stored.isEmpty()) m_folders->defaults().setText(PresentationKeys::tableLook.key, stored);
    auto view = makeView(true);
    const QList<TableSwatch *> &swatches = view->swatches();
    QCOMPARE(swatches.size(), 5);
    for (int i = 0; i < swatches.size(); ++i) {
        // The swatches must keep the order of allTableLooks(); the indices in the data rows and in
        // the clicks below rest on it.
        QCOMPARE(swatches[i]->look(), allTableLooks()[static_cast<size_t>(i)]);
        QCOMPARE(swatches[i]->isSelected(), i == selected);
    }
    // Showing a look never rewrites what is stored.
    QCOMPARE(m_folders->defaults().text(PresentationKeys::tableLook.key).value_or(QString()), stored);

    // No data row starts on index 1, so this click always changes the look and a fade always
    // starts.
    QTest::mouseClick(swatches[1], Qt::LeftButton);
    QCOMPARE(m_folders->defaults().text(PresentationKeys::tableLook.key), QStringLiteral("maple"));
    QVERIFY(view->isFadingLook()); // the old table fades out over the new one
    settle();
    QVERIFY(!view->isFadingLook());
    QVERIFY(swatches[1]->isSelected());
    // The second condition is for a row that would start on maple, where the old and the new
    // swatch are the same one.
    QVERIFY(!swatches[static_cast<qsizetype>(selected)]->isSelected() || selected == 1);
    QCOMPARE(view->look(), TableLook::maple); // the view's own table follows

    // The look chosen elsewhere (the other settings view) shows here too.
    m_folders->defaults().setText(PresentationKeys::tableLook.key, QStringLiteral("linen"));
    // No events are processed after the store is written, so the view has to follow the change
    // within setText() itself.
    QVERIFY(swatches[2]->isSelected());
    QVERIFY(!swatches[1]->isSelected());
}

void TestSettingsView::musicChoice_data() {
    QTest::addColumn<QString>("stored"); // empty: nothing stored
    QTest::addColumn<int>("marked");     // -1: no row
    // Row 0 is shuffle, the tracks follow, and the last row is for no music. With 5 tracks there
    // would be 7 rows, and "off" would mark row 6.
    const int rows = static_cast<int>(SoundPlayer::tracks().size()) + 2;
    QTest::newRow("nothing stored is shuffle") << QString() << 0;
    QTest::newRow("off") << QStringLiteral("off") << rows - 1;
    // The track at index 1 is on row 2, because the shuffle row comes before the tracks.
    QTest::newRow("one track") << SoundPlayer::tracks().at(1).id << 2;
    // Unlike an unknown table look, which falls back to oak, an unknown music choice marks
    // nothing.
    QTest::newRow("unknown choice marks no row") << QStringLiteral("bgm_gone") << -1;
}

void TestSettingsView::musicChoice() {
    QFETCH(QString, stored);
    QFETCH(int, marked);
    if (!stored.isEmpty()) m_folders->defaults().setText(PresentationKeys::music.key, stored);
    // The player from init() was built before the choice was stored, so a new one is made that
    // starts with it. This has to come before makeView(), which passes the current player on to
    // the view.
    m_sound = std::make_unique<SoundPlayer>(m_folders->defaults(), std::make_unique<FakeAudioBackend>(), m_scheduler);
    auto view = makeView(false);
    const QList<MusicRow *> &rows = view->musicRows();
    QCOMPARE(rows.size(), SoundPlayer::tracks().size() + 2);
    QCOMPARE(rows.first()->shownTitle(), QStringLiteral("Shuffle all"));
    QCOMPARE(rows.last()->shownTitle(), QStringLiteral("No music"));
    QCOMPARE(rows[1]->shownTitle(), SoundPlayer::tracks().at(0).title);
    // With marked at -1 no index is equal to it, so the loop then requires every row to be
    // unmarked.
    for (int i = 0; i < rows.size(); ++i) QCOMPARE(rows[i]->isChosen(), i == marked);

    // The whole row takes the click, not only its mark.
    MusicRow *last = rows.last();
    // Five pixels from the right edge and halfway down, at the far end of the row.
    QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(last->width() - 5, last->height() / 2));
    QCOMPARE(m_sound->musicChoice(), SoundPlayer::offChoice);
    QCOMPARE(m_folders->defaults().text(PresentationKeys::music.key), SoundPlayer::offChoice);
    // Exactly one row may be marked now, whichever was before. In the "off" case the last row was
    // already chosen, and clicking it again must not clear it.
    for (int i = 0; i < rows.size(); ++i) QCOMPARE(rows[i]->isChosen(), rows[i] == last);
}

void TestSettingsView::relaxSwitchFollowsTheSetting() {
    const QString key = PresentationKeys::relax.key;
    auto view = makeView(false);
    QVERIFY(!view->relaxSwitch()->isChecked());
    QVERIFY(!m_folders->defaults().contains(key)); // showing writes nothing
    QTest::mouseClick(view->relaxSwitch(), Qt::LeftButton);
    QCOMPARE(m_folders->defaults().boolValue(key), true);
    // The store is changed directly, and the switch must follow without any event processing in
    // between.
    m_folders->defaults().setBool(key, false); // switched off in the other view
    QVERIFY(!view->relaxSwitch()->isChecked());

    m_folders->defaults().setBool(key, true);
    // The first view showed a change made while it was open; this one is built when the setting is
    // already on and has to read it at the start.
    auto second = makeView(true);
    QVERIFY(second->relaxSwitch()->isChecked());
}

void TestSettingsView::checkForNewPicturesForcesARefresh() {
    // The delay of 300 ms keeps the request open long enough to check the loading state. The 404
    // shows in addition that loading ends when the refresh fails. One reply is queued for each of
    // the two requests expected.
    HttpResponse slow = HttpResponse::withStatus(404);
    slow.delayMs = 300;
    m_server->routeSequence(QStringLiteral("/feed.json"), {slow, slow});
    auto view = makeView(false);
    RefreshButton *button = view->refreshButton();
    QVERIFY(!button->isLoading());
    QVERIFY(!button->spinner()->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->isLoading());
    QVERIFY(button->spinner()->isVisible());
    // The button stays enabled while loading, so the second click does reach the store. The
    // request count of 1 further down shows that it started nothing.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton); // ignored by the store while the first runs
    QTRY_VERIFY_WITH_TIMEOUT(!button->isLoading(), 10000);
    QVERIFY(!button->spinner()->isVisible());
    QCOMPARE(m_server->requestCount(QStringLiteral("/feed.json")), 1);

    // Forced: it goes out again at once, where an ordinary refresh would wait.
    QTest::mouseClick(button, Qt::LeftButton);
    // Nothing in this test moves m_clock, so this refresh follows the first without any wait on
    // that clock.
    QVERIFY(button->isLoading());
    QTRY_VERIFY_WITH_TIMEOUT(!button->isLoading(), 10000);
    QCOMPARE(m_server->requestCount(QStringLiteral("/feed.json")), 2);
}

void TestSettingsView::languageMenuShowsOwnNames() {
    auto view = makeView(false);
    LanguagePicker *picker = view->languagePicker();
    QCOMPARE(picker->accessibleName(), QStringLiteral("Language"));
    QCOMPARE(picker->shownText(), QStringLiteral("English"));
    // These are in menu order, after the entry for the system default. They are compared again
    // once the language has changed and must be the same.
    const QStringList ownNames{QStringLiteral("English"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                               QStringLiteral("日本語"),  QStringLiteral("Français"), QStringLiteral("Español"),
                               QStringLiteral("한국어"),  QStringLiteral("Deutsch")};
    // Makes a new menu on each call, so the texts are those for the language in use at that
    // moment. The menu is deleted on return and only its texts are kept.
    const auto itemTexts = [picker] {
        std::unique_ptr<QMenu> menu(picker->makeMenu());
        QStringList texts;
        for (QAction *item : menu->actions()) texts << item->text();
        return texts;
    };
    QCOMPARE(itemTexts(), QStringList{QStringLiteral("System default")} + ownNames);

    std::unique_ptr<QMenu> menu(picker->makeMenu());
    // Entry 0 is the system default and entries 1 to 3 are English and the two Chinese scripts, so
    // Japanese is at 4.
    QAction *japanese = menu->actions().at(4);
    japanese->trigger();
    QCOMPARE(AppLanguageStore::shared().selected(), AppLanguage::ja);
    // The store has changed by the time trigger() returns, but the shown texts are read only after
    // pending events have run.
    QCoreApplication::processEvents();
    QCOMPARE(picker->shownText(), QStringLiteral("日本語"));
    // The view's texts follow the language; the languages keep their own names.
    QCOMPARE(localized("Settings"), QStringLiteral("設定"));
    // This alone would also hold if localized() still returned English, so the next line requires
    // a text that differs from the English one.
    QCOMPARE(view->musicRows().first()->shownTitle(), localized("Shuffle all"));
    QVERIFY(view->musicRows().first()->shownTitle() != QStringLiteral("Shuffle all"));
    const QStringList japaneseItems = itemTexts();
    // The first entry is skipped because it is translated, unlike the language names after it.
    QCOMPARE(japaneseItems.mid(1), ownNames);
    QVERIFY(japaneseItems.first() != QStringLiteral("System default"));
    std::unique_ptr<QMenu> again(picker->makeMenu());
    QVERIFY(again->actions().at(4)->isChecked());
}

void TestSettingsView::oneSettingsWindow() {
    auto windows = std::make_unique<SettingsWindow>(services());
    // Constructing the holder makes no window; the first show() does.
    QVERIFY(!windows->existing());
    QWidget *first = windows->show();
    QVERIFY(first->isVisible());
    QCOMPARE(first->size(), SettingsView::windowSize);
    QCOMPARE(first->windowTitle(), QStringLiteral("Settings"));
    QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose)); // the main windows alone keep the game running
    auto *view = qobject_cast<SettingsView *>(first);
    QVERIFY(view && !view->inSheet());
    // Closing must only hide the window. The next show() has to return the same widget, so a
    // window deleted on close would leave first dangling.
    first->close();
    QWidget *second = windows->show();
    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    // The window goes with its holder.
    const QPointer<QWidget> shown(second);
    // The QPointer turns null when the widget is destroyed. No events run before the check, so the
    // holder has to delete the window directly and not leave it for later.
    windows.reset();
    QVERIFY(!shown);
}

void TestSettingsView::sectionsFadeAtTheScrollEdges() {
    // Short enough that the sections scroll.
    auto view = makeView(false, QSize(520, 360));
    QCoreApplication::processEvents();
    QScrollBar *bar = view->scrollArea()->verticalScrollBar();
    // Without anything to scroll, the three positions tested below would be one and the same.
    QVERIFY(bar->maximum() > 0);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->scrollArea()->viewport()->graphicsEffect());
    QVERIFY(effect);
    // The mask's alpha at the top and at the bottom edge: 0 where the sections fade out.
    const auto edges = [effect] {
        // The mask is fetched anew on each call, because it changes with the scroll position. The
        // first stop belongs to the top edge and the last to the bottom one, and an alpha of 255
        // means no fading there.
        const auto *gradient = static_cast<const QLinearGradient *>(effect->opacityMask().gradient());
        return std::pair(gradient->stops().constFirst().second.alpha(), gradient->stops().constLast().second.alpha());
    };
    QCOMPARE(edges(), std::pair(255, 0)); // at the top: only the bottom fades
    bar->setValue(bar->maximum() / 2);
    QCOMPARE(edges(), std::pair(0, 0));
    bar->setValue(bar->maximum());
    QCOMPARE(edges(), std::pair(0, 255)); // at the end: only the top fades
}

void TestSettingsView::screenshots() {
    // Every language when there are pictures to look at, so that each one's labels are seen to fit.
    std::vector<AppLanguage> languages{AppLanguage::en, AppLanguage::ja};
    if (screenshotsAsked()) {
        languages.clear();
        for (AppLanguage language : allAppLanguages()) {
            // The system default is left out, as it stands for one of the other languages and not
            // for one of its own.
            if (language != AppLanguage::system) languages.push_back(language);
        }
    }
    // Without the screenshot folder the loop still runs for English and Japanese, so its size,
    // scrolling and title checks belong to every run.
    for (AppLanguage language : languages) {
        AppLanguageStore::shared().setSelected(language);
        const QString suffix = toRaw(language);

        QWidget window;
        window.resize(980, 760);
        auto *host = new SheetHost(&window, &m_frames);
        window.show();
        auto *sheet = SettingsView::presentInSheet(*host, services());
        // Ends the sheet's entrance, so that both the size check and the picture see it at rest.
        settle();
        QCOMPARE(sheet->size(), SettingsView::sheetSize);
        saveShot(window, QStringLiteral("settings-sheet-") + suffix);

        std::unique_ptr<QWidget> settings(SettingsWindow::make(services()));
        settings->show();
        settle();
        saveShot(*settings, QStringLiteral("settings-window-") + suffix);
        auto *view = qobject_cast<SettingsView *>(settings.get());
        QVERIFY(view->scrollIndicator()->isVisible());
        // Scrolls through the indicator and not the scroll bar; the next line checks that the
        // scroll area's own bar reaches its end with it.
        view->scrollIndicator()->setValue(view->scrollIndicator()->maximum());
        QCOMPARE(view->scrollArea()->verticalScrollBar()->value(), view->scrollArea()->verticalScrollBar()->maximum());
        settle();
        saveShot(*settings, QStringLiteral("settings-window-end-") + suffix);
        QCOMPARE(settings->windowTitle(), localized("Settings"));
        QMenu *menu = view->languagePicker()->makeMenu();
        // popup() returns at once, where exec() would block until the menu was closed.
        menu->popup(QPoint(0, 0));
        settle();
        saveShot(*menu, QStringLiteral("language-menu-") + suffix);
        menu->close();
    }
    AppLanguageStore::shared().setSelected(AppLanguage::en);
}

QTEST_MAIN(TestSettingsView)
#include "tst_settings_view.moc"
