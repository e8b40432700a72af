/*
 * Makes silent players that record their calls, and lets a test find them again by base name.
 * Effects list themselves with the backend while they live, so it must outlive them, whereas
 * tracks are watched through guarded pointers and keep their place in the list after deletion.
 */
#include "fake_audio_backend.h"

#include <QFileInfo>

namespace morrowick {

FakeAudioEffect::FakeAudioEffect(FakeAudioBackend &backend, QString file) : m_backend(backend), m_file(std::move(file)) {
    m_backend.m_effects.append(this);
}

FakeAudioEffect::~FakeAudioEffect() { m_backend.m_effects.removeOne(this); }

void FakeAudioTrack::play() {
    // A failed track ignores play() and does not count it, as nothing here clears m_failed.
    if (m_failed) return;
    ++m_plays;
    m_playing = true;
}

QString FakeAudioTrack::id() const { return QFileInfo(m_file).completeBaseName(); }

void FakeAudioTrack::finish() {
    m_playing = false;
    emit finished();
}

void FakeAudioTrack::fail() {
    m_failed = true;
    m_playing = false;
    emit failed();
}

bool FakeAudioBackend::refused(const QString &file) const {
    const QFileInfo info(file);
    // The extension is dropped before the lookup, so "sounds/click.wav" is refused under "click".
    return !info.isFile() || m_refused.contains(info.completeBaseName());
}

std::unique_ptr<AudioEffect> FakeAudioBackend::makeEffect(const QString &file) {
    if (refused(file)) return nullptr;
    ++m_effectsMade;
    return std::make_unique<FakeAudioEffect>(*this, file);
}

std::unique_ptr<AudioTrack> FakeAudioBackend::makeTrack(const QString &file) {
    if (refused(file)) return nullptr;
    auto track = std::make_unique<FakeAudioTrack>(file);
    m_tracks.append(track.get());
    return track;
}

FakeAudioEffect *FakeAudioBackend::effect(const QString &name) const {
    for (FakeAudioEffect *effect : m_effects)
        if (QFileInfo(effect->file()).completeBaseName() == name) return effect;
    return nullptr;
}

} // namespace morrowick
