/*
 * Runs the Qt audio backend on real files: the installed sounds, short waves built by toneWav, and
 * damaged copies of them. Effects are accepted or refused as soon as makeEffect returns, while
 * music tracks are decoded in the event loop and report through the signals failed and finished.
 * The last test puts a whole SoundPlayer on top, with real timers and a data folder of its own. A
 * message handler counts the notes about a missing sound device over the entire run, and the count
 * is checked at the end.
 */
#include "presentation/qt_audio_backend.h"
#include "presentation/sound_player.h"

#include "platform/resources.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

using namespace morrowick;

namespace {

// A mono 16-bit wave file holding a soft tone; a format tag other than 1 (PCM) labels it as
// something it is not.
QByteArray toneWav(int milliseconds, quint16 formatTag = 1) {
    constexpr int rate = 22050;
    // 200 ms gives 22050 * 200 / 1000 = 4410 samples, which is 8820 bytes of data and a file of
    // 8864 with its 44-byte header.
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i) {
        // At 0.3 of full scale the peaks reach about 9830, far from the 16-bit limit of 32767.
        const double value = 0.3 * std::sin(2.0 * std::numbers::pi * 440.0 * i / rate);
        qToLittleEndian<qint16>(qint16(std::lround(value * 32767.0)), pcm.data() + 2 * i);
    }
    QByteArray wav;
    // Makes room first, then writes into the last four bytes. data() has to be asked for after
    // append, which may move the buffer.
    auto u32 = [&wav](quint32 v) { wav.append(4, '\0'); qToLittleEndian<quint32>(v, wav.data() + wav.size() - 4); };
    auto u16 = [&wav](quint16 v) { wav.append(2, '\0'); qToLittleEndian<quint16>(v, wav.data() + wav.size() - 2); };
    wav.append("RIFF");
    // The RIFF size leaves out its own first eight bytes: 44 - 8 = 36, plus the samples.
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(formatTag);
    u16(1); // mono
    u32(rate);
    // Bytes per second: one channel of two bytes a sample, so 44100. The next field is the bytes
    // of one sample frame.
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    return wav + pcm;
}

void write(const QString &path, const QByteArray &bytes) {
    // QFile does not create folders, and subfolders such as effects and music do not exist in a
    // new temporary directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs the event loop as the game does, without the test library's pauses between events (the
// decoder hands over one short buffer an event), until the condition holds or the time is up.
template <typename Condition> bool runUntil(Condition condition, int timeoutMs) {
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The timer is what ends the loop, so the wait is over within about one 5 ms step of the
        // time limit even if no other event arrives.
        if (condition() || clock.elapsed() > timeoutMs) loop.quit();
    });
    poll.start(5);
    // Skips the loop when the condition already holds. The last line asks once more, so a time-out
    // returns false unless the condition came true at the very end.
    if (!condition()) loop.exec();
    return condition();
}

// Waits for a track to be decoded, or to give up.
void expectLoaded(QtMusicTrack &track, const QString &what) {
    // The spy has to listen before prepare, or a failure reported at once would be missed and the
    // wait would run its full ten seconds.
    QSignalSpy failed(&track, &AudioTrack::failed);
    track.prepare();
    QVERIFY2(runUntil([&] { return track.isDecoded() || !failed.isEmpty(); }, 10000), qPrintable(what));
    QVERIFY2(failed.isEmpty(), qPrintable(what));
    QVERIFY2(track.durationMs() > 1000, qPrintable(what));
}

void expectReady(const QtSoundEffect &effect, const QString &what) {
    QVERIFY2(effect.sampleBytes() > 0, qPrintable(what));
    QVERIFY2(effect.format().isValid(), qPrintable(what));
}

// A message handler is a plain function that can capture nothing, so its count and the handler it
// passes messages on to are kept here.
int g_noDeviceNotes = 0;
QtMessageHandler g_previousHandler = nullptr;

void countNoDeviceNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Matches the wording of the message; if the backend's text changes, this has to change with
    // it.
    if (message.contains(QStringLiteral("No sound output device"))) ++g_noDeviceNotes;
    g_previousHandler(type, context, message);
}

} // namespace

class TestQtAudio : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installedSoundsLoad();
    void effectsAreMadeOnlyFromCompleteWaveFiles_data();
    void effectsAreMadeOnlyFromCompleteWaveFiles();
    void unplayableTracksFailWithoutEnding_data();
    void unplayableTracksFailWithoutEnding();
    void playingWithoutSoundDeviceEndsCleanly();
    void cleanupTestCase();

private:
    // Shared by the tests for their handmade files, and deleted with everything in it when the
    // test object goes.
    QTemporaryDir m_dir;
};

// Installed before the first backend is made, so that the one note cannot slip by uncounted.
void TestQtAudio::initTestCase() { g_previousHandler = qInstallMessageHandler(countNoDeviceNotes); }

void TestQtAudio::cleanupTestCase() {
    qInstallMessageHandler(g_previousHandler);
    // Every test here made a backend of its own; the missing device was told once.
    QCOMPARE(g_noDeviceNotes, QMediaDevices::audioOutputs().isEmpty() ? 1 : 0);
}

void TestQtAudio::installedSoundsLoad() {
    QtAudioBackend backend;
    for (SoundPlayer::Effect effect : SoundPlayer::allEffects) {
        const QString name = SoundPlayer::toRaw(effect);
        const QString file = SoundPlayer::effectFile(effect);
        QVERIFY2(!file.isEmpty(), qPrintable(name + QStringLiteral(" is not installed")));
        const std::unique_ptr<AudioEffect> player = backend.makeEffect(file);
        QVERIFY2(player, qPrintable(name + QStringLiteral(" is not a complete wave file")));
        // The cast relies on this backend making its effects as QtSoundEffect, which is what gives
        // access to the sample bytes and format.
        expectReady(static_cast<const QtSoundEffect &>(*player), name);
    }
    for (const SoundPlayer::Track &track : SoundPlayer::tracks()) {
        const QString file = SoundPlayer::trackFile(track.id);
        QVERIFY2(!file.isEmpty(), qPrintable(track.id + QStringLiteral(" is not installed")));
        QtMusicTrack player(file);
        expectLoaded(player, track.id);
    }
}

void TestQtAudio::effectsAreMadeOnlyFromCompleteWaveFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome");
    const QByteArray tone = toneWav(200);
    QTest::newRow("whole") << tone << "ready";
    // The first 36 bytes are the RIFF header and the format chunk, so the extra chunk lands just
    // before the data. Its length of 12 is given because the zero bytes would otherwise end the
    // text early.
    QTest::newRow("extra chunk before the data") << tone.left(36) + QByteArray("LIST\x04\0\0\0abcd", 12) + tone.mid(36)
                                              << "ready";
    QTest::newRow("an encoding it cannot play") << toneWav(200, 0x55) << "refused";
    QTest::newRow("empty") << QByteArray() << "refused";
    QTest::newRow("not a sound") << QByteArray("This is not a sound file at all.").repeated(64) << "refused";
    QTest::newRow("header cut short") << tone.left(30) << "refused";
    // The header announces 8820 bytes of samples, but only 2000 - 44 = 1956 follow.
    QTest::newRow("data cut short") << tone.left(2000) << "refused";
    QTest::newRow("no data") << tone.left(36) << "refused";
}

void TestQtAudio::effectsAreMadeOnlyFromCompleteWaveFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    const QString path = m_dir.filePath(QStringLiteral("effects/%1.wav").arg(QString::fromUtf8(QTest::currentDataTag())));
    write(path, bytes);
    QtAudioBackend backend;
    std::unique_ptr<AudioEffect> made = backend.makeEffect(path);
    QCOMPARE(made != nullptr, outcome != QStringLiteral("refused"));
    if (!made) return;
    expectReady(static_cast<const QtSoundEffect &>(*made), QString::fromUtf8(QTest::currentDataTag()));
    // Nothing is checked after this: starting the effect, with or without a sound device, just has
    // to come through.
    made->playFromStart();
}

void TestQtAudio::unplayableTracksFailWithoutEnding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a sound") << QByteArray("This is not a sound file at all.").repeated(64);
    QTest::newRow("header cut short") << toneWav(500).left(30);
}

void TestQtAudio::unplayableTracksFailWithoutEnding() {
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("music/%1.m4a").arg(QString::fromUtf8(QTest::currentDataTag())));
    write(path, bytes);
    QtMusicTrack track(path);
    QSignalSpy failed(&track, &AudioTrack::failed);
    QSignalSpy finished(&track, &AudioTrack::finished);
    // Played without prepare, so play itself has to start the loading that fails.
    track.play();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
    // Gives a second failure or a late finished signal time to turn up before the counts are
    // checked.
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!track.isPlaying());
}

void TestQtAudio::playingWithoutSoundDeviceEndsCleanly() {
    // Short handmade sounds in a data folder of the test's own; GStreamer finds the wave data by its
    // content whatever the name says, so they stand in for the music too.
    const QString root = m_dir.filePath(QStringLiteral("data"));
    for (SoundPlayer::Effect effect : SoundPlayer::allEffects)
        write(root + u'/' + SoundPlayer::toRaw(effect) + QStringLiteral(".wav"), toneWav(120));
    for (const SoundPlayer::Track &track : SoundPlayer::tracks())
        write(root + u'/' + track.id + QStringLiteral(".m4a"), toneWav(300));
    // Has to come before the first trackFile or effectFile call below, which would otherwise find
    // the installed sounds.
    Resources::overrideDataDir(root);
    // A guard, because a failed check returns from the test early and the override would then stay
    // in place.
    auto restore = qScopeGuard([] { Resources::overrideDataDir({}); });

    {
        // A track plays to its end, which is reported once.
        QtMusicTrack track(SoundPlayer::trackFile(SoundPlayer::tracks().first().id));
        QSignalSpy finished(&track, &AudioTrack::finished);
        QSignalSpy failed(&track, &AudioTrack::failed);
        track.setVolume(0.22);
        track.play();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(failed.count(), 0);
        QVERIFY(!track.isPlaying());
    }

    // Declared before the player, which is built on a reference to it.
    auto defaults = UserDefaults::inMemory();
    auto player = std::make_unique<SoundPlayer>(*defaults, std::make_unique<QtAudioBackend>(), Scheduler::system());
    player->play(SoundPlayer::Effect::click);
    // Played again right away, while the first 120 ms click may still be sounding.
    player->play(SoundPlayer::Effect::click);
    player->play(SoundPlayer::Effect::win);
    player->startMusic();
    QVERIFY(player->isMusicPlaying());
    // The playlist moves on as tracks end and the fade runs on the real timers.
    QTRY_VERIFY_WITH_TIMEOUT(player->index() >= 1, 10000);
    player->setMuted(true);
    // Longer than one 300 ms track, so the mute lasts beyond the point where a track could have
    // ended.
    QTest::qWait(400);
    player->setMuted(false);
    // Needs at least three tracks in the playlist.
    player->setMusicChoice(SoundPlayer::tracks().at(2).id);
    QTest::qWait(100);
    QVERIFY(player->hasMusic());
    // Gone while it plays: nothing is left running.
    player.reset();
    // Timers or queued events left behind by the player would come due here, while the test can
    // still fail on them.
    QTest::qWait(100);
}

QTEST_MAIN(TestQtAudio)
#include "tst_qt_audio.moc"
