/*
 * Drives SoundPlayer through a fake audio backend, an in-memory settings store and a hand-advanced
 * scheduler, so playlist order, fades and failures are checked without sound or real waiting. Each
 * test first builds a SoundFiles, then a Rig, whose constructor makes the player. That order
 * matters: the player looks for its effect files while it is being made, and on the way out it
 * must be gone before the data folder is given back. The tests then call the player, or push the
 * fake tracks through finish, nearEnd and fail, and compare what was made, played and stored.
 */
#include "fakes.h"
#include "presentation/presentation_keys.h"

#include "fake_audio_backend.h"
#include "presentation/sound_player.h"

#include "platform/resources.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// The ids in the table's own order, before any shuffle. Expected playlists are worked out from
// this list with rotated().
QStringList trackIds() {
    QStringList ids;
    for (const SoundPlayer::Track &track : SoundPlayer::tracks()) ids.append(track.id);
    return ids;
}

// A data folder holding every sound file the player names (the fake never reads them).
class SoundFiles {
public:
    // The files are empty; that they exist is enough, because the fake backend stands between them
    // and any decoder. The override comes last, once the folder is complete.
    SoundFiles() {
        for (SoundPlayer::Effect effect : SoundPlayer::allEffects) addEffect(SoundPlayer::toRaw(effect));
        for (const QString &id : trackIds()) addTrack(id);
        Resources::overrideDataDir(m_dir.path());
    }
    // The override is static state that outlives this object. The destructor's body runs before
    // m_dir is destroyed, so the override is lifted before its folder is deleted.
    ~SoundFiles() { Resources::overrideDataDir({}); }
    // A copy's destructor would lift the override while the original was still in use.
    SoundFiles(const SoundFiles &) = delete;
    SoundFiles &operator=(const SoundFiles &) = delete;

    void addEffect(const QString &name) { touch(name + QStringLiteral(".wav")); }
    void addTrack(const QString &id) { touch(id + QStringLiteral(".m4a")); }
    // QVERIFY by default only returns from the function it stands in, so a failed removal here
    // marks the test as failed but the calling test runs on.
    void removeEffect(const QString &name) { QVERIFY(QFile::remove(m_dir.filePath(name + QStringLiteral(".wav")))); }
    void removeTrack(const QString &id) { QVERIFY(QFile::remove(m_dir.filePath(id + QStringLiteral(".m4a")))); }

private:
    // Opening for writing is what creates the file, and QFile closes it at the end of the scope.
    void touch(const QString &name) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_dir;
};

// One player over the fake audio, with its settings store and timers at hand. Its shuffle rotates
// the list by one place, so every new order is known and differs from the one before.
struct Rig {
    // Seeds the store before the player exists, so the player reads the values as if left from an
    // earlier run. Booleans keep their type; anything else is stored as text.
    explicit Rig(const QMap<QString, QVariant> &stored = {}) : defaults(UserDefaults::inMemory()) {
        for (auto it = stored.begin(); it != stored.end(); ++it) {
            if (it.value().typeId() == QMetaType::Bool)
                defaults->setBool(it.key(), it.value().toBool());
            else
                defaults->setText(it.key(), it.value().toString());
        }
        // Attached after the seeding and before the player is made: the count leaves out the
        // seeded values but would catch a write made by the player's constructor.
        writes = std::make_unique<QSignalSpy>(defaults.get(), &UserDefaults::changed);
        auto fake = std::make_unique<FakeAudioBackend>();
        // The player takes ownership of the backend, so this plain pointer is taken before the
        // move and is good only while the player lives.
        audio = fake.get();
        // The shuffle captures this Rig by pointer, so a Rig has to stay where it was built.
        player = std::make_unique<SoundPlayer>(*defaults, std::move(fake), scheduler, [this](QStringList &list) {
            ++shuffles;
            if (!list.isEmpty()) list.append(list.takeFirst());
        });
    }

    // The track made last, which is not always the one being heard: after nearEnd() on a shuffled
    // track it is the next one, prepared and waiting.
    [[nodiscard]] FakeAudioTrack *track() const { return audio->lastTrack(); }
    // Counts tracks since the start, including ones already released, so it only grows. A track
    // the backend refuses is not counted.
    [[nodiscard]] int tracksMade() const { return int(audio->tracks().size()); }

    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<QSignalSpy> writes;
    FakeScheduler scheduler;
    FakeAudioBackend *audio = nullptr;
    // Declared after the store and the scheduler it was given, and so destroyed before them.
    std::unique_ptr<SoundPlayer> player;
    int shuffles = 0;
};

// Does to a copy what the Rig's shuffle does to the playlist: a b c d turned once is b c d a. The
// list must not be empty when times is above zero, since takeFirst() needs an element.
QStringList rotated(QStringList list, int times) {
    for (int i = 0; i < times; ++i) list.append(list.takeFirst());
    return list;
}

} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void makingThePlayerLoadsEffectsAndPlaysNothing();
    // A slot ending in _data is not a test itself: Qt Test calls it for its rows, then runs the
    // slot of the same name once for each row.
    void storedChoiceDecidesThePlaylist_data();
    void storedChoiceDecidesThePlaylist();
    void singleChosenTrackRepeats();
    void shuffleReshufflesAtTheEndOfTheList_data();
    void shuffleReshufflesAtTheEndOfTheList();
    void changingTheChoiceRestartsTheMusic();
    void unchangedChoiceWritesAndRestartsNothing();
    void mutingSilencesEffectsAndFadesTheMusic();
    void effectsRestartAndOverlap();
    void missingEffectIsTriedAgainOnTheNextRequest();
    void unplayableTrackStopsTheMusicWithoutSkipping();
    void missingNextTrackLeavesTheOldOneToResume();
    void startAndResumeLeavePlayingMusicAlone();
};

void TestSoundPlayer::makingThePlayerLoadsEffectsAndPlaysNothing() {
    SoundFiles files;
    Rig rig;
    QCOMPARE(rig.player->musicChoice(), SoundPlayer::shuffleChoice);
    QVERIFY(!rig.player->isMuted());
    // One player for each effect, all loaded up front, so a first click need not wait for loading.
    QCOMPARE(rig.audio->effectsMade(), 6);
    for (SoundPlayer::Effect effect : SoundPlayer::allEffects) {
        FakeAudioEffect *loaded = rig.audio->effect(SoundPlayer::toRaw(effect));
        QVERIFY(loaded);
        QCOMPARE(loaded->plays(), 0);
        QCOMPARE(loaded->volume(), effect == SoundPlayer::Effect::win ? 0.9 : 0.7);
    }
    QCOMPARE(rig.tracksMade(), 0);
    QCOMPARE(rig.writes->count(), 0);

    rig.player->startMusic();
    QVERIFY(rig.track());
    QVERIFY(rig.track()->isPlaying());
    QCOMPARE(rig.track()->volume(), 0.22);
    QCOMPARE(rig.track()->id(), rig.player->playlist().first());
    // With nothing stored the player falls back to shuffle, but starting the music does not write
    // that default down.
    QCOMPARE(rig.writes->count(), 0);
}

void TestSoundPlayer::storedChoiceDecidesThePlaylist_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("playlist");
    QTest::addColumn<int>("shuffles");
    // The last column tells how often the list is shuffled: a single track and off never ask for
    // it, while an id that names no track is treated like shuffle.
    QTest::newRow("one track") << "bgm_east_06_lantern_hours" << QStringList{QStringLiteral("bgm_east_06_lantern_hours")} << 0;
    QTest::newRow("shuffle") << "shuffle" << rotated(trackIds(), 1) << 1;
    QTest::newRow("unknown plays as shuffle") << "bgm_gone" << rotated(trackIds(), 1) << 1;
    QTest::newRow("off") << "off" << QStringList{} << 0;
}

void TestSoundPlayer::storedChoiceDecidesThePlaylist() {
    QFETCH(QString, stored);
    QFETCH(QStringList, playlist);
    QFETCH(int, shuffles);
    SoundFiles files;
    Rig rig({{PresentationKeys::music.key, stored}});
    rig.player->startMusic();
    QCOMPARE(rig.player->musicChoice(), stored);
    QCOMPARE(rig.player->playlist(), playlist);
    QCOMPARE(rig.shuffles, shuffles);
    QCOMPARE(rig.player->isMusicPlaying(), !playlist.isEmpty());
    // With off, no track is ever made, so there is no id to read.
    if (!playlist.isEmpty()) QCOMPARE(rig.track()->id(), playlist.first());
    // Nothing is rewritten, not even a choice that names no track.
    QCOMPARE(rig.writes->count(), 0);
    QCOMPARE(rig.defaults->text(PresentationKeys::music.key), std::optional<QString>(stored));
}

// A looping track is not expected to end, but finish() forces it to. The player must then make the
// same track again at index 0, without a shuffle: round 1 leaves two tracks made, round 3 four.
void TestSoundPlayer::singleChosenTrackRepeats() {
    SoundFiles files;
    Rig rig({{PresentationKeys::music.key, QStringLiteral("bgm_east_08_moss_stone")}});
    rig.player->startMusic();
    for (int round = 1; round <= 3; ++round) {
        // A QPointer turns null when its object is deleted, which is how the release is seen
        // below.
        QPointer<FakeAudioTrack> ended = rig.track();
        ended->finish();
        QCOMPARE(rig.tracksMade(), round + 1);
        QVERIFY(rig.track() != ended);
        QCOMPARE(rig.track()->id(), QStringLiteral("bgm_east_08_moss_stone"));
        QVERIFY(rig.track()->isPlaying());
        // It goes from its end straight into its start by itself; nothing is made ready beside it.
        QVERIFY(rig.track()->isLooping());
        rig.track()->nearEnd();
        QCOMPARE(rig.tracksMade(), round + 1);
        QCOMPARE(rig.player->index(), 0);
        // Objects given to deleteLater() wait for an event loop this test never returns to, so
        // their deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ended); // the ended player is released
    }
    QCOMPARE(rig.shuffles, 0);
}

void TestSoundPlayer::shuffleReshufflesAtTheEndOfTheList_data() {
    QTest::addColumn<bool>("readiedEarly");
    QTest::newRow("each track made when the last ends") << false;
    // As the real tracks do: each says some seconds before its end that it is about to end.
    QTest::newRow("each track made ready before the last ends") << true;
}

// With tracks a b c d, the first shuffle gives b c d a. Five endings after the start make six
// plays: b c d a from the first order, then c d from the second, c d a b. That leaves two shuffles
// and index 1, whether or not each track was made ready early.
void TestSoundPlayer::shuffleReshufflesAtTheEndOfTheList() {
    QFETCH(bool, readiedEarly);
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    const QStringList first = rotated(trackIds(), 1);
    QStringList played{rig.track()->id()};
    for (int i = 0; i < 5; ++i) {
        QPointer<FakeAudioTrack> playing = rig.track();
        QVERIFY(!playing->isLooping());
        if (readiedEarly) {
            playing->nearEnd();
            // The second warning must not make a second track: in the first pass the count stays
            // at two.
            playing->nearEnd();
            // The next is made and loading, but waits for this one to end.
            QCOMPARE(rig.tracksMade(), i + 2);
            QVERIFY(rig.track()->isPrepared());
            QVERIFY(!rig.track()->isPlaying());
            QVERIFY(playing->isPlaying());
        }
        // When nothing was made ready this is still the playing track, so it is compared only in
        // the early case.
        QPointer<FakeAudioTrack> readied = rig.track();
        playing->finish();
        QCOMPARE(rig.tracksMade(), i + 2);
        // The track made ready is the one that takes over; it is not thrown away for a new one.
        if (readiedEarly) QCOMPARE(rig.track(), readied.data());
        QVERIFY(rig.track()->isPlaying());
        played.append(rig.track()->id());
    }
    // Four tracks in the first order, then the list is shuffled again and starts over.
    QCOMPARE(played.mid(0, 4), first);
    QCOMPARE(rig.shuffles, 2);
    QCOMPARE(rig.player->playlist(), rotated(first, 1));
    QCOMPARE(played.mid(4), rotated(first, 1).mid(0, 2));
    QCOMPARE(rig.player->index(), 1);

    // A track made ready goes when the music is chosen afresh.
    rig.track()->nearEnd();
    QPointer<FakeAudioTrack> readied = rig.track();
    rig.player->setMusicChoice(QStringLiteral("bgm_east_06_lantern_hours"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!readied);
    QCOMPARE(rig.track()->id(), QStringLiteral("bgm_east_06_lantern_hours"));
}

void TestSoundPlayer::changingTheChoiceRestartsTheMusic() {
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    QSignalSpy changed(rig.player.get(), &SoundPlayer::musicChoiceChanged);
    QPointer<FakeAudioTrack> shuffled = rig.track();

    rig.player->setMusicChoice(SoundPlayer::offChoice);
    QVERIFY(!shuffled->isPlaying());
    QVERIFY(!rig.player->hasMusic());
    QCOMPARE(rig.defaults->text(PresentationKeys::music.key), std::optional<QString>(SoundPlayer::offChoice));
    // While the choice is off, neither call may bring the music back.
    rig.player->resumeMusic();
    rig.player->startMusic();
    QVERIFY(!rig.player->hasMusic());

    rig.player->setMusicChoice(QStringLiteral("bgm_east_04_misty_peak_at_dawn"));
    QCOMPARE(rig.player->playlist(), QStringList{QStringLiteral("bgm_east_04_misty_peak_at_dawn")});
    QVERIFY(rig.track()->isPlaying());

    const int shufflesBefore = rig.shuffles;
    rig.player->setMusicChoice(SoundPlayer::shuffleChoice);
    // Choosing shuffle draws a new order at once, rather than going back to the one used before.
    QCOMPARE(rig.shuffles, shufflesBefore + 1);
    QCOMPARE(rig.player->playlist().size(), 4);
    QVERIFY(rig.track()->isPlaying());
    // Off, one track and shuffle make three changes. Starting and resuming in between announce and
    // store nothing.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(rig.writes->count(), 3);
}

void TestSoundPlayer::unchangedChoiceWritesAndRestartsNothing() {
    SoundFiles files;
    Rig rig({{PresentationKeys::music.key, QStringLiteral("bgm_east_07_floating_lanterns")}});
    rig.player->startMusic();
    rig.writes->clear();
    QSignalSpy changed(rig.player.get(), &SoundPlayer::musicChoiceChanged);
    FakeAudioTrack *playing = rig.track();

    rig.player->setMusicChoice(QStringLiteral("bgm_east_07_floating_lanterns"));
    QCOMPARE(rig.writes->count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(rig.tracksMade(), 1);
    QCOMPARE(rig.track(), playing);
    QVERIFY(playing->isPlaying());
    // One play in all: the track was neither replaced nor started over.
    QCOMPARE(playing->plays(), 1);
}

void TestSoundPlayer::mutingSilencesEffectsAndFadesTheMusic() {
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    FakeAudioTrack *music = rig.track();
    QSignalSpy mutedChanged(rig.player.get(), &SoundPlayer::mutedChanged);

    rig.player->setMuted(true);
    QCOMPARE(rig.defaults->boolValue(PresentationKeys::muted.key), std::optional<bool>(true));
    rig.player->play(SoundPlayer::Effect::click);
    rig.player->play(SoundPlayer::Effect::win);
    // Effects are silent from the moment of muting, before the music's fade has moved at all.
    QCOMPARE(rig.audio->effect(QStringLiteral("click"))->plays(), 0);
    QCOMPARE(rig.audio->effect(QStringLiteral("win"))->plays(), 0);
    rig.scheduler.advance(150);
    // Halfway through the 300 ms fade from 0.22 the level should be near 0.11; the wide bounds
    // leave room for the size of the fade's steps.
    QVERIFY(music->volume() > 0.05 && music->volume() < 0.17);
    rig.scheduler.advance(150);
    // The fade has to land on exactly zero, since Qt's fuzzy comparison of doubles accepts nothing
    // else against 0.0.
    QCOMPARE(music->volume(), 0.0);
    QVERIFY(music->isPlaying()); // silent, not stopped
    // No timer may go on ticking once the fade is done.
    QCOMPARE(rig.scheduler.pendingCount(), 0);

    // A track that starts while muted starts silent.
    music->finish();
    QCOMPARE(rig.track()->volume(), 0.0);
    music = rig.track();

    rig.player->setMuted(false);
    // One millisecond short of the fade's end the level must still be under 0.22, which pins the
    // length to 300 ms.
    rig.scheduler.advance(299);
    QVERIFY(music->volume() < 0.22);
    rig.scheduler.advance(1);
    QCOMPARE(music->volume(), 0.22);
    rig.player->play(SoundPlayer::Effect::click);
    QCOMPARE(rig.audio->effect(QStringLiteral("click"))->plays(), 1);

    // Setting the same value again still stores it.
    rig.writes->clear();
    rig.player->setMuted(false);
    QCOMPARE(rig.writes->count(), 1);
    // Still two, from the mute and the unmute: the repeated call writes to the store but announces
    // no change.
    QCOMPARE(mutedChanged.count(), 2);
    rig.scheduler.advance(300);
    QCOMPARE(music->volume(), 0.22);
}

void TestSoundPlayer::effectsRestartAndOverlap() {
    SoundFiles files;
    Rig rig;
    rig.player->play(SoundPlayer::Effect::click);
    rig.player->play(SoundPlayer::Effect::click);
    rig.player->play(SoundPlayer::Effect::match);
    QCOMPARE(rig.audio->effect(QStringLiteral("click"))->plays(), 2);
    QCOMPARE(rig.audio->effect(QStringLiteral("match"))->plays(), 1);
    // Still the six made when the player was built.
    QCOMPARE(rig.audio->effectsMade(), 6); // replays reuse the loaded players
}

void TestSoundPlayer::missingEffectIsTriedAgainOnTheNextRequest() {
    SoundFiles files;
    files.removeEffect(QStringLiteral("click"));
    Rig rig;
    // Hint was loaded when the player was made, so this refusal bears only on later attempts; the
    // count of five below comes from click's missing file alone.
    rig.audio->refuse(QStringLiteral("hint"));
    QVERIFY(!rig.audio->effect(QStringLiteral("click")));
    QCOMPARE(rig.audio->effectsMade(), 5);

    rig.player->play(SoundPlayer::Effect::click);
    // A request for an absent file passes quietly and leaves nothing behind that would block a
    // later try.
    QCOMPARE(rig.audio->effectsMade(), 5);
    files.addEffect(QStringLiteral("click"));
    rig.player->play(SoundPlayer::Effect::click);
    QCOMPARE(rig.audio->effect(QStringLiteral("click"))->plays(), 1);
    QCOMPARE(rig.audio->effect(QStringLiteral("click"))->volume(), 0.7);

    // A file that turned out not to be playable is dropped and tried afresh.
    FakeAudioEffect *broken = rig.audio->effect(QStringLiteral("error"));
    broken->setFailed();
    rig.audio->refuse(QStringLiteral("error"));
    rig.player->play(SoundPlayer::Effect::error);
    // The failed player was dropped and its replacement refused, so the effect has none until a
    // later request succeeds.
    QVERIFY(!rig.audio->effect(QStringLiteral("error")));
    rig.audio->accept(QStringLiteral("error"));
    rig.audio->accept(QStringLiteral("hint"));
    rig.player->play(SoundPlayer::Effect::error);
    rig.player->play(SoundPlayer::Effect::hint);
    QCOMPARE(rig.audio->effect(QStringLiteral("error"))->plays(), 1);
    QCOMPARE(rig.audio->effect(QStringLiteral("hint"))->plays(), 1);
}

// A failure is handled unlike an ending: the track is let go, no other is made and the index stays
// put, so a run of bad files cannot race through the playlist.
void TestSoundPlayer::unplayableTrackStopsTheMusicWithoutSkipping() {
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    rig.track()->fail();
    QCOMPARE(rig.tracksMade(), 1);
    QVERIFY(!rig.player->hasMusic());
    QCOMPARE(rig.player->index(), 0);

    // The next resume starts afresh.
    rig.player->resumeMusic();
    QCOMPARE(rig.tracksMade(), 2);
    QVERIFY(rig.track()->isPlaying());

    // A player that cannot be made at all: nothing plays and nothing advances.
    rig.player->setMusicChoice(QStringLiteral("bgm_east_06_lantern_hours"));
    const int made = rig.tracksMade();
    // The chosen track is already playing, so the refusal strikes when finish() makes the player
    // ask for the same track again.
    rig.audio->refuse(QStringLiteral("bgm_east_06_lantern_hours"));
    rig.track()->finish();
    QCOMPARE(rig.tracksMade(), made);
    QVERIFY(!rig.player->isMusicPlaying());
}

// The index moves on to the missing track even though none could be made for it, and the ended
// track is kept. A resume therefore replays the old track, and its next ending goes from index 1
// to 2.
void TestSoundPlayer::missingNextTrackLeavesTheOldOneToResume() {
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    FakeAudioTrack *ended = rig.track();
    files.removeTrack(rig.player->playlist().at(1));
    ended->finish();
    QCOMPARE(rig.tracksMade(), 1);
    QCOMPARE(rig.player->index(), 1);
    // hasMusic() and isMusicPlaying() differ here: a track is held, but it has run out.
    QVERIFY(rig.player->hasMusic());
    QVERIFY(!rig.player->isMusicPlaying());

    rig.player->resumeMusic();
    QCOMPARE(rig.track(), ended);
    QCOMPARE(ended->plays(), 2);
    QVERIFY(ended->isPlaying());
    // When it ends again the playlist moves on past the missing track.
    ended->finish();
    QCOMPARE(rig.player->index(), 2);
    QCOMPARE(rig.track()->id(), rig.player->playlist().at(2));
}

// Both calls must leave a playing track as it is: no new track, no second play and no new shuffle.
void TestSoundPlayer::startAndResumeLeavePlayingMusicAlone() {
    SoundFiles files;
    Rig rig;
    rig.player->startMusic();
    FakeAudioTrack *playing = rig.track();
    rig.player->startMusic();
    rig.player->resumeMusic();
    QCOMPARE(rig.tracksMade(), 1);
    QCOMPARE(playing->plays(), 1);
    QCOMPARE(rig.shuffles, 1);

    // A player the platform stopped plays on from where it stood.
    playing->stop();
    rig.player->resumeMusic();
    QCOMPARE(rig.track(), playing);
    // The same track is started a second time instead of a new one being made.
    QCOMPARE(playing->plays(), 2);
}

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"
