// The game's sound as a player hears it: a sound server of the test's own (a user-mode PulseAudio
// with a null sink, where PulseAudio is installed) takes what the game's own audio backend plays,
// and the sink's monitor is recorded and measured. Skipped where there is no PulseAudio.

#include "presentation/presentation_keys.h"
#include "presentation/qt_audio_backend.h"
#include "presentation/sound_player.h"

#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/user_defaults.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QScopeGuard>
#include <QtEndian>

#include <cmath>
#include <numbers>

using namespace morrowick;

namespace {

constexpr int kRate = 44100; // the monitor is recorded as 16-bit stereo at this rate

QTemporaryDir *g_server = nullptr;

QString serverFolder() { return g_server ? g_server->path() : QString(); }

QProcessEnvironment serverEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), serverFolder() + QStringLiteral("/run"));
    env.insert(QStringLiteral("HOME"), serverFolder());
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + serverFolder() + QStringLiteral("/run/native"));
    return env;
}

bool runQuietly(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(serverEnvironment());
    process.start(program, arguments);
    return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Starts the server with one null sink as its default, and waits for it to answer.
bool startServer() {
    QDir().mkpath(serverFolder() + QStringLiteral("/run"));
    QFile::setPermissions(serverFolder() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = serverFolder() + QStringLiteral("/run/native");
    if (!runQuietly(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=20"),
                     QStringLiteral("--log-target=file:") + serverFolder() + QStringLiteral("/server.log"),
                     QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=heard"), QStringLiteral("-L"),
                     QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket}))
        return false;
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (runQuietly(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("heard")})) return true;
        QThread::msleep(100);
    }
    return false;
}

void stopServer() { runQuietly(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")}); }

// Runs the event loop as the game does (the test library's waits pause between events) for ms.
void play(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// What the sink's monitor heard, from start() to stop().
class Recording {
public:
    void start() {
        m_process.setProcessEnvironment(serverEnvironment());
        m_process.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("heard.monitor"),
                                                   QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                                   QStringLiteral("--channels=2"), QStringLiteral("--latency-msec=10")});
        QVERIFY(m_process.waitForStarted(5000));
        // The monitor's stream takes a while to start: the recording begins with its first bytes.
        QElapsedTimer waited;
        waited.start();
        while (m_process.bytesAvailable() == 0 && waited.elapsed() < 8000) play(20);
        QVERIFY2(m_process.bytesAvailable() > 0, "the monitor gave nothing");
        play(100);
    }
    // The left channel's samples, scaled to [-1, 1].
    QList<double> stop() {
        play(300);
        m_process.terminate();
        m_process.waitForFinished(5000);
        const QByteArray bytes = m_process.readAllStandardOutput();
        // MORROWICK_RECORDINGS names a folder where each recording is kept, to be listened to.
        if (const QString folder = qEnvironmentVariable("MORROWICK_RECORDINGS"); !folder.isEmpty()) {
            QFile kept(folder + u'/' + QString::fromUtf8(QTest::currentTestFunction()) + QStringLiteral(".raw"));
            if (kept.open(QIODevice::WriteOnly | QIODevice::Append)) kept.write(bytes);
        }
        QList<double> samples;
        for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4) samples.append(qFromLittleEndian<qint16>(bytes.constData() + at) / 32768.0);
        return samples;
    }

private:
    QProcess m_process;
};

// Where sounds start: a 10 ms window whose peak passes high after one that fell under low.
QList<double> onsets(const QList<double> &samples, double high, double low) {
    QList<double> starts;
    const int window = kRate / 100;
    bool armed = true;
    for (qsizetype at = 0; at + window <= samples.size(); at += window) {
        double peak = 0;
        for (qsizetype i = at; i < at + window; ++i) peak = std::max(peak, std::abs(samples[i]));
        if (armed && peak > high) {
            starts.append(double(at) / kRate);
            armed = false;
        } else if (peak < low) {
            armed = true;
        }
    }
    return starts;
}

// The level of each 50 ms, in dB of full scale.
QList<double> levels(const QList<double> &samples) {
    QList<double> out;
    const int window = kRate / 20;
    for (qsizetype at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (qsizetype i = at; i < at + window; ++i) sum += samples[i] * samples[i];
        out.append(10.0 * std::log10(std::max(sum / window, 1e-12)));
    }
    return out;
}

// A steady tone as a wave file, mono 16-bit, standing in for a music track (the decoder takes a
// wave file whatever its name says).
QByteArray toneWav(int milliseconds, double amplitude, double hertz) {
    const int samples = kRate * milliseconds / 1000;
    QByteArray pcm(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(std::lround(amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hertz * i / kRate))),
                                pcm.data() + 2 * i);
    QByteArray wav("RIFF");
    const auto u32 = [&wav](quint32 v) { wav.append(4, '\0'); qToLittleEndian<quint32>(v, wav.data() + wav.size() - 4); };
    const auto u16 = [&wav](quint16 v) { wav.append(2, '\0'); qToLittleEndian<quint16>(v, wav.data() + wav.size() - 2); };
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    return wav + pcm;
}

} // namespace

class SoundHeardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPlayOfAnEffectIsHeard();
    void aLoopingTrackHasNoGapAtItsSeam();
    void unmutingComesBackAtOnce();
    void soundComesBackWithTheServer();
    void cleanupTestCase();

private:
    [[nodiscard]] QString toneTrack(int milliseconds, double amplitude);
    QTemporaryDir m_files;
};

void SoundHeardTest::initTestCase() {
    if (!property("server").toBool()) QSKIP("no PulseAudio here (scripts/setup installs it)");
}

void SoundHeardTest::cleanupTestCase() {}

QString SoundHeardTest::toneTrack(int milliseconds, double amplitude) {
    const QString path = m_files.filePath(QStringLiteral("tone-%1.m4a").arg(milliseconds));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(toneWav(milliseconds, amplitude, 440.0));
    return path;
}

void SoundHeardTest::everyPlayOfAnEffectIsHeard() {
    QtAudioBackend backend;
    const QString click = SoundPlayer::effectFile(SoundPlayer::Effect::click);
    QVERIFY2(!click.isEmpty(), "the click is not installed");
    const std::unique_ptr<AudioEffect> effect = backend.makeEffect(click);
    QVERIFY(effect);
    effect->setVolume(SoundPlayer::effectVolume);
    Recording recording;
    recording.start();
    constexpr int plays = 50;
    for (int i = 0; i < plays; ++i) {
        effect->playFromStart();
        play(250);
    }
    const QList<double> heard = onsets(recording.stop(), 0.1, 0.02);
    qInfo("%lld of %d plays of the click reached the output", qlonglong(heard.size()), plays);
    QCOMPARE(heard.size(), plays);
}

void SoundHeardTest::aLoopingTrackHasNoGapAtItsSeam() {
    auto output = std::make_shared<MusicOutput>();
    QtMusicTrack track(toneTrack(400, 0.3), output);
    track.setLooping(true);
    track.setVolume(1.0);
    // Decoded first: a track that comes round while its decoder is still behind is silent until it
    // catches up, which on a slow machine (the sanitizer run) showed as a gap at the first seam of so
    // short a track. The seam itself is what is heard here.
    track.prepare();
    QTRY_VERIFY_WITH_TIMEOUT(track.isDecoded(), 10000);
    Recording recording;
    recording.start();
    track.play();
    play(2500);
    track.stop();
    const QList<double> heard = recording.stop();
    // The longest stretch of near silence after the sound began: a sine crosses zero in a sample
    // or two; a gap between two plays of the track would be a run of milliseconds.
    qsizetype begun = 0;
    while (begun < heard.size() && std::abs(heard[begun]) < 0.1) ++begun;
    qsizetype ended = heard.size();
    while (ended > begun && std::abs(heard[ended - 1]) < 0.1) --ended;
    QVERIFY2(ended - begun > kRate, "the track was not heard for a second");
    qsizetype longest = 0;
    for (qsizetype i = begun, run = 0; i < ended; ++i) {
        run = std::abs(heard[i]) < 0.003 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    qInfo("%.1f s of a 0.4 s track looping: its longest silence is %.2f ms", double(ended - begun) / kRate,
          1000.0 * double(longest) / kRate);
    // Gapless: a track that started over as a new player left 160 ms and more; a busy machine may
    // still delay a buffer by a few milliseconds.
    QVERIFY(longest * 1000 < 30 * kRate);
}

void SoundHeardTest::unmutingComesBackAtOnce() {
    const QString root = m_files.filePath(QStringLiteral("data"));
    QDir().mkpath(root);
    for (const SoundPlayer::Track &track : SoundPlayer::tracks()) QFile::copy(toneTrack(20000, 0.5), root + u'/' + track.id + QStringLiteral(".m4a"));
    Resources::overrideDataDir(root);
    auto restore = qScopeGuard([] { Resources::overrideDataDir({}); });
    auto defaults = UserDefaults::inMemory();
    defaults->set(PresentationKeys::music, SoundPlayer::tracks().first().id);
    SoundPlayer player(*defaults, std::make_unique<QtAudioBackend>(), Scheduler::system());
    Recording recording;
    recording.start();
    player.startMusic();
    play(1500);
    player.setMuted(true);
    play(1200);
    player.setMuted(false);
    play(1500);
    const QList<double> level = levels(recording.stop());
    // The fades are found in the recording itself: the music's level, where it falls away under
    // the mute, and where it rises again.
    qsizetype start = 0;
    while (start < level.size() && level[start] < -40) ++start;
    QVERIFY2(start + 10 < level.size(), "the music was not heard");
    const double before = level[start + 6];
    qsizetype muted = start;
    while (muted < level.size() && level[muted] > before - 40) ++muted;
    qsizetype rising = muted;
    while (rising < level.size() && level[rising] < before - 40) ++rising;
    QVERIFY2(rising + 20 < level.size(), "the music did not come back");
    QStringList steps;
    for (qsizetype i = rising; i < rising + 12; ++i) steps << QString::number(level[i] - before, 'f', 1);
    qInfo("music at %.1f dB, muted for %.2f s, then every 50 ms from the first sound: %s", before,
          double(rising - muted) * 0.05, qPrintable(steps.join(u' ')));
    QVERIFY(before > -30);
    QVERIFY(rising - muted >= 15); // the 1.2 s of quiet, less the fade
    // Back within 3 dB once the 0.3 s fade has run (with a window to spare), and it stays there; a
    // busy machine may drop a buffer now and then, never the second and more a stuck player lost.
    int off = 0;
    for (qsizetype i = rising + 8; i < level.size() - 2; ++i) off += std::abs(level[i] - before) < 3.0 ? 0 : 1;
    QVERIFY2(off <= 2, qPrintable(QString::number(off)));
}

void SoundHeardTest::soundComesBackWithTheServer() {
    QtAudioBackend backend;
    const std::unique_ptr<AudioEffect> effect = backend.makeEffect(SoundPlayer::effectFile(SoundPlayer::Effect::click));
    QVERIFY(effect);
    const std::unique_ptr<AudioTrack> music = backend.makeTrack(toneTrack(20000, 0.3));
    music->setLooping(true);
    music->setVolume(1.0);
    music->play();
    play(1000);
    // The server goes away in the middle of the game, and comes back.
    stopServer();
    play(1500);
    effect->playFromStart();
    QVERIFY(startServer());
    QElapsedTimer back;
    back.start();
    Recording recording;
    recording.start();
    const double recordedAfter = double(back.elapsed()) / 1000.0;
    play(5000);
    for (int i = 0; i < 5; ++i) {
        effect->playFromStart();
        play(400);
    }
    const QList<double> heard = recording.stop();
    const QList<double> level = levels(heard);
    qsizetype musicBack = 0;
    while (musicBack < level.size() && level[musicBack] < -30) ++musicBack;
    qInfo("the monitor was recorded from %.2f s after the server came back; the music was heard %.2f s into it",
          recordedAfter, double(musicBack) * 0.05);
    QVERIFY2(musicBack * 50 < 5000, "the music did not come back");
    music->stop();
    // With the music stopped, the clicks alone.
    Recording clicks;
    clicks.start();
    for (int i = 0; i < 5; ++i) {
        effect->playFromStart();
        play(300);
    }
    const qsizetype clicksHeard = onsets(clicks.stop(), 0.1, 0.02).size();
    qInfo("%lld of 5 clicks heard after the server came back", qlonglong(clicksHeard));
    QCOMPARE(clicksHeard, 5);
}

int main(int argc, char *argv[]) {
    // The server, and the process pointed at it, before the audio is first used.
    QTemporaryDir server;
    g_server = &server;
    const bool haveServer = !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
                            !QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty() && startServer();
    if (haveServer) {
        const QProcessEnvironment env = serverEnvironment();
        for (const char *name : {"XDG_RUNTIME_DIR", "PULSE_SERVER"})
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
    }
    QApplication app(argc, argv);
    SoundHeardTest test;
    test.setProperty("server", haveServer);
    QTEST_SET_MAIN_SOURCE_PATH
    const int failed = QTest::qExec(&test, argc, argv);
    if (haveServer) stopServer();
    return failed;
}

#include "tst_sound_heard.moc"
