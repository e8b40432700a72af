#include "presentation/sound_player.h"
#include "presentation/presentation_keys.h"
#include "platform/shared_instance.h"

#include "presentation/qt_audio_backend.h"

#include "platform/resources.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>

namespace morrowick {

namespace {

void systemShuffle(QStringList &list) { std::shuffle(list.begin(), list.end(), *QRandomGenerator::global()); }

std::size_t slot(SoundPlayer::Effect effect) { return std::size_t(effect); }

// An old track may be the one whose signal is being handled, so it goes only once that is over.
void release(std::unique_ptr<AudioTrack> track) {
    if (track) track.release()->deleteLater();
}

} // namespace

QString SoundPlayer::toRaw(Effect effect) {
    switch (effect) {
    case Effect::click: return QStringLiteral("click");
    case Effect::match: return QStringLiteral("match");
    case Effect::error: return QStringLiteral("error");
    case Effect::hint: return QStringLiteral("hint");
    case Effect::win: return QStringLiteral("win");
    case Effect::restart: return QStringLiteral("restart");
    }
    return {};
}

std::optional<SoundPlayer::Effect> SoundPlayer::fromRaw(const QString &raw) {
    for (Effect effect : allEffects)
        if (toRaw(effect) == raw) return effect;
    return std::nullopt;
}

const QList<SoundPlayer::Track> &SoundPlayer::tracks() {
    // The titles are English texts; the settings view shows them through localized().
    static const QList<Track> table{
        {QStringLiteral("bgm_east_04_misty_peak_at_dawn"), QString::fromUtf8(QT_TRANSLATE_NOOP("Morrowick", "Misty Peak at Dawn"))},
        {QStringLiteral("bgm_east_06_lantern_hours"), QString::fromUtf8(QT_TRANSLATE_NOOP("Morrowick", "Lantern Hours"))},
        {QStringLiteral("bgm_east_07_floating_lanterns"), QString::fromUtf8(QT_TRANSLATE_NOOP("Morrowick", "Floating Lanterns"))},
        {QStringLiteral("bgm_east_08_moss_stone"), QString::fromUtf8(QT_TRANSLATE_NOOP("Morrowick", "Moss Stone"))},
    };
    return table;
}

SoundPlayer::SoundPlayer(UserDefaults &defaults, std::unique_ptr<AudioBackend> backend, Scheduler &scheduler,
                         Shuffle shuffle, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_backend(std::move(backend)), m_scheduler(scheduler),
      m_shuffle(shuffle ? std::move(shuffle) : Shuffle(systemShuffle)) {
    // Any stored text counts as the choice, even one that names no track: it plays as shuffle and
    // stays stored until the player chooses.
    m_musicChoice = m_defaults.value(PresentationKeys::music);
    m_muted = m_defaults.value(PresentationKeys::muted);
    // Loaded now so that the first click is heard at once; one that is missing is tried again when asked for.
    for (Effect effect : allEffects) m_effects[slot(effect)] = makeEffect(effect);
}

SoundPlayer::~SoundPlayer() {
    cancelFade();
    m_upcoming.reset();
    m_music.reset();
}

SoundPlayer &SoundPlayer::shared() {
    return SharedInstance<SoundPlayer>::get("SoundPlayer", [] {
        return new SoundPlayer(UserDefaults::shared(), std::make_unique<QtAudioBackend>(), Scheduler::system());
    });
}

QString SoundPlayer::effectFile(Effect effect) { return Resources::path({}, toRaw(effect), QStringLiteral("wav")); }

QString SoundPlayer::trackFile(const QString &id) { return Resources::path({}, id, QStringLiteral("m4a")); }

std::unique_ptr<AudioEffect> SoundPlayer::makeEffect(Effect effect) {
    const QString file = effectFile(effect);
    if (file.isEmpty()) return nullptr;
    std::unique_ptr<AudioEffect> player = m_backend->makeEffect(file);
    if (player) player->setVolume(effect == Effect::win ? winVolume : effectVolume);
    return player;
}

void SoundPlayer::play(Effect effect) {
    if (m_muted) return;
    std::unique_ptr<AudioEffect> &player = m_effects[slot(effect)];
    if (player && player->hasFailed()) player.reset();
    if (!player) player = makeEffect(effect);
    if (player) player->playFromStart();
}

bool SoundPlayer::isMusicPlaying() const { return m_music && m_music->isPlaying(); }

void SoundPlayer::startMusic() {
    if (isMusicPlaying()) return;
    if (m_musicChoice == offChoice) return;
    const bool oneTrack = std::any_of(tracks().begin(), tracks().end(),
                                      [this](const Track &track) { return track.id == m_musicChoice; });
    if (oneTrack) {
        m_playlist = {m_musicChoice};
    } else {
        m_playlist.clear();
        for (const Track &track : tracks()) m_playlist.append(track.id);
        m_shuffle(m_playlist);
    }
    m_index = 0;
    playCurrentTrack();
}

void SoundPlayer::playCurrentTrack(std::unique_ptr<AudioTrack> prepared) {
    m_upcoming.reset();
    if (m_index < 0 || m_index >= m_playlist.size()) return;
    std::unique_ptr<AudioTrack> track = std::move(prepared);
    if (!track) {
        const QString file = trackFile(m_playlist.at(m_index));
        if (file.isEmpty()) return;
        track = m_backend->makeTrack(file);
    }
    if (!track) return;
    AudioTrack *raw = track.get();
    connect(raw, &AudioTrack::finished, this, [this, raw] {
        if (raw == m_music.get()) nextTrack();
    });
    // A track that cannot be played counts as one that could not be opened: the music stops there
    // rather than skipping through the playlist, and the next start or resume tries again.
    connect(raw, &AudioTrack::failed, this, [this, raw] {
        if (raw == m_music.get()) dropMusic(false);
    });
    // The next one is made ready before this one ends, so that it follows without a gap.
    connect(raw, &AudioTrack::endingSoon, this, [this, raw] {
        if (raw == m_music.get()) prepareUpcoming();
    });
    // One track alone plays on and on, from its end straight into its start.
    raw->setLooping(m_playlist.size() == 1);
    raw->setVolume(m_muted ? 0.0 : musicVolume);
    // The track before has ended or was stopped, so it goes without being stopped.
    cancelFade();
    release(std::exchange(m_music, std::move(track)));
    raw->play();
}

SoundPlayer::Upcoming SoundPlayer::upcoming() {
    Upcoming next{m_playlist, m_index + 1, nullptr};
    if (next.index >= next.playlist.size()) {
        // The track that just ended may come first again.
        if (next.playlist.size() > 1) m_shuffle(next.playlist);
        next.index = 0;
    }
    return next;
}

void SoundPlayer::prepareUpcoming() {
    if (m_upcoming || m_playlist.size() < 2) return;
    m_upcoming = upcoming();
    const QString file = trackFile(m_upcoming->playlist.value(m_upcoming->index));
    if (!file.isEmpty()) m_upcoming->track = m_backend->makeTrack(file);
    if (m_upcoming->track) m_upcoming->track->prepare();
}

void SoundPlayer::nextTrack() {
    Upcoming next = m_upcoming ? std::move(*m_upcoming) : upcoming();
    m_upcoming.reset();
    m_playlist = std::move(next.playlist);
    m_index = next.index;
    playCurrentTrack(std::move(next.track));
}

void SoundPlayer::resumeMusic() {
    if (m_musicChoice == offChoice) return;
    if (m_music) {
        if (!m_music->isPlaying()) m_music->play();
        return;
    }
    startMusic();
}

void SoundPlayer::dropMusic(bool stop) {
    cancelFade();
    if (m_upcoming) release(std::move(m_upcoming->track));
    m_upcoming.reset();
    if (stop && m_music) m_music->stop();
    release(std::move(m_music));
}

void SoundPlayer::setMusicChoice(const QString &choice) {
    if (choice == m_musicChoice) return;
    m_musicChoice = choice;
    m_defaults.set(PresentationKeys::music, choice);
    dropMusic(true);
    startMusic();
    emit musicChoiceChanged(choice);
}

void SoundPlayer::setMuted(bool muted) {
    const bool changed = muted != m_muted;
    m_muted = muted;
    m_defaults.set(PresentationKeys::muted, muted);
    if (m_music) fadeMusic(muted ? 0.0 : musicVolume);
    if (changed) emit mutedChanged(muted);
}

void SoundPlayer::fadeMusic(double target) {
    cancelFade();
    const double from = m_music->volume();
    auto step = std::make_shared<int>(0);
    m_fade = m_scheduler.every(fadeStepMs, this, [this, from, target, step] {
        const double t = std::min(1.0, double(++*step * fadeStepMs) / double(fadeMs));
        if (m_music) m_music->setVolume(from + (target - from) * t);
        if (t >= 1.0) cancelFade();
    });
}

void SoundPlayer::cancelFade() {
    if (m_fade) m_scheduler.cancel(*m_fade);
    m_fade.reset();
}

} // namespace morrowick
