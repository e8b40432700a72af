#pragma once

#include "presentation/audio_backend.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QPointer>
#include <QTimer>

#include <memory>

class QAudioDecoder;
class QAudioSink;
class QMediaDevices;

namespace morrowick {

// Effects from samples decoded once and kept in memory, each play through a sink of its own on the
// output that is the default at that moment: a play never waits for or cuts off another, and one
// after the sound server came back reaches it. (QSoundEffect on Qt 6.4 falls silent after a few
// plays.) A sink is let go a little after it has handed over its last sample.
class QtSoundEffect final : public AudioEffect {
public:
    // The effect of a complete PCM wave file (8, 16 or 32-bit integers, or 32-bit floats), or none.
    [[nodiscard]] static std::unique_ptr<QtSoundEffect> fromWaveFile(const QString &file);

    void setVolume(double volume) override { m_volume = volume; }
    void playFromStart() override;
    [[nodiscard]] bool hasFailed() const override { return false; }

    [[nodiscard]] const QAudioFormat &format() const { return m_format; }
    [[nodiscard]] qsizetype sampleBytes() const { return m_samples.size(); }
    // The plays still sounding.
    [[nodiscard]] int sounding() const;

    static constexpr int maxSounding = 8; // more at once are not heard apart anyway

private:
    QtSoundEffect(QAudioFormat format, QByteArray samples) : m_format(format), m_samples(std::move(samples)) {}

    QAudioFormat m_format;
    QByteArray m_samples;
    double m_volume = 1.0;
    QObject m_sinks; // the parent of every sink still sounding
};

class QtMusicTrack;

// The one stream the music plays through: it takes its samples from whichever track plays now, so
// when one track hands over to the next, no sample is missing in between. When the sound server goes
// away the stream is made again, on the default output, as soon as there is one.
class MusicOutput : public QObject {
    Q_OBJECT
public:
    MusicOutput();
    ~MusicOutput() override;

    static QAudioFormat format(); // 44.1 kHz stereo, 16-bit: what the tracks are decoded to

    void play(QtMusicTrack *track);
    void stop(QtMusicTrack *track);
    void volumeChanged(QtMusicTrack *track);
    [[nodiscard]] QtMusicTrack *current() const { return m_current; }
    // Whether a stream is open on a device now.
    [[nodiscard]] bool isOpen() const { return m_sink != nullptr; }

private:
    class Feed;
    void open();
    void watchDevices();
    void close();

    QPointer<QtMusicTrack> m_current;
    QAudioSink *m_sink = nullptr;
    Feed *m_feed = nullptr;
    QMediaDevices *m_devices = nullptr;
    QTimer m_retry; // while the stream is gone, tries again now and then
};

// One music track: its file decoded to samples in memory (about 10 MB a minute) when it is first
// prepared or played, and played through the music stream.
class QtMusicTrack final : public AudioTrack {
    Q_OBJECT
public:
    explicit QtMusicTrack(const QString &file, std::shared_ptr<MusicOutput> output = {}, QObject *parent = nullptr);
    ~QtMusicTrack() override;
    void setVolume(double volume) override;
    [[nodiscard]] double volume() const override { return m_volume; }
    void play() override;
    void stop() override;
    [[nodiscard]] bool isPlaying() const override;
    void prepare() override;
    void setLooping(bool looping) override { m_looping = looping; }

    [[nodiscard]] bool isDecoded() const { return m_decoded; }
    [[nodiscard]] qint64 durationMs() const;
    [[nodiscard]] qint64 positionMs() const;

    static constexpr int endingSoonMs = 15000;

private:
    friend class MusicOutput;
    // Called by the stream: up to size bytes from where the track stands, as many as there are.
    qint64 take(char *data, qint64 size);
    void fail();

    QString m_file;
    std::shared_ptr<MusicOutput> m_output;
    QAudioDecoder *m_decoder = nullptr;
    QByteArray m_samples;
    qint64 m_position = 0; // in bytes
    double m_volume = 1.0;
    bool m_decoded = false;
    bool m_failed = false;
    bool m_playing = false;
    bool m_looping = false;
    bool m_toldEndingSoon = false;
    bool m_ended = false;
};

// True when the file is a RIFF wave file whose chunks, up to and with its sample data, are all there.
[[nodiscard]] bool isCompleteWaveFile(const QString &file);

// The game's audio. With no sound device it still makes its players, which then play silently.
class QtAudioBackend final : public AudioBackend {
public:
    QtAudioBackend();
    [[nodiscard]] std::unique_ptr<AudioEffect> makeEffect(const QString &file) override;
    [[nodiscard]] std::unique_ptr<AudioTrack> makeTrack(const QString &file) override;

    // Says once in the log when there is no sound output at all.
    static void checkOutputs();

private:
    std::shared_ptr<MusicOutput> m_music;
};

} // namespace morrowick
