#pragma once

#include "presentation/audio_backend.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>

namespace morrowick {

// Effects through QSoundEffect: the samples are decoded once and stay in memory, so a replay starts at once.
class QtSoundEffect final : public AudioEffect {
public:
    explicit QtSoundEffect(const QString &file);
    void setVolume(double volume) override;
    void playFromStart() override;
    [[nodiscard]] bool hasFailed() const override;

    [[nodiscard]] const QSoundEffect &effect() const { return m_effect; }

private:
    QSoundEffect m_effect;
};

// Music through QMediaPlayer, which streams the file.
class QtMusicTrack final : public AudioTrack {
    Q_OBJECT
public:
    explicit QtMusicTrack(const QString &file, QObject *parent = nullptr);
    void setVolume(double volume) override;
    [[nodiscard]] double volume() const override;
    void play() override;
    void stop() override;
    [[nodiscard]] bool isPlaying() const override;

    [[nodiscard]] const QMediaPlayer &player() const { return m_player; }

private:
    void fail();

    QAudioOutput m_output;
    QMediaPlayer m_player;
    bool m_failed = false;
};

// True when the file is a RIFF wave file whose chunks, up to and with its sample data, are all there.
// Qt 6.4 keeps loading a wave file that ends early for ever, and then hangs the next time any effect is
// destroyed, so such a file never reaches QSoundEffect.
[[nodiscard]] bool isCompleteWaveFile(const QString &file);

// The game's audio. With no sound device it still makes its players, which then play silently.
class QtAudioBackend final : public AudioBackend {
public:
    QtAudioBackend();
    [[nodiscard]] std::unique_ptr<AudioEffect> makeEffect(const QString &file) override;
    [[nodiscard]] std::unique_ptr<AudioTrack> makeTrack(const QString &file) override;
};

} // namespace morrowick
