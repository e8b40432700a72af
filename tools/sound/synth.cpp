// Synthesises the game's sound effects and music:
//   morrowick_synth effect <click|match|error|hint|win|restart> <file.wav>
//   morrowick_synth music <track id> <file.wav>
// Effects are mono, normalised to one loudness; music is stereo and loops seamlessly: each track is
// played twice through its reverb and the second pass kept, so the tails of the end sound over the
// start. Every run gives the same bytes.

#include "loudness.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double rate = 44100.0;
constexpr double pi = 3.14159265358979323846;
constexpr double effectLoudness = -17.0; // LUFS
constexpr double musicLoudness = -19.0;  // LUFS
constexpr double ceiling = 0.89;         // -1 dBFS

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    double next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * (1.0 / 9007199254740992.0);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
    int below(int n) { return static_cast<int>(next() * n); }
    bool chance(double p) { return next() < p; }

private:
    std::uint64_t m_state;
};

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

using Buffer = std::vector<double>;

std::size_t at(double seconds) { return static_cast<std::size_t>(seconds * rate); }

// Adds a voice into the buffer from start, wrapping round the end when wrap is set (for loops).
void mixInto(Buffer &out, std::size_t start, const Buffer &voice, double gain, bool wrap) {
    for (std::size_t i = 0; i < voice.size(); ++i) {
        std::size_t k = start + i;
        if (k >= out.size()) {
            if (!wrap) break;
            k %= out.size();
        }
        out[k] += voice[i] * gain;
    }
}

double envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Instruments -------------------------------------------------------------------------------------

// A plucked string: Karplus-Strong with a soft damping filter; bright attack, long warm decay. An
// all-pass in the loop supplies the fraction of a sample the delay line cannot, so plucks stay in
// tune with the pads.
Buffer pluck(double hz, double seconds, double brightness, Rng &rng) {
    const double delay = rate / hz - 0.5; // the averaging filter adds half a sample
    const auto period = static_cast<std::size_t>(std::floor(delay - 0.1));
    const double fraction = delay - static_cast<double>(period);
    const double coefficient = (1 - fraction) / (1 + fraction);
    std::vector<double> line(period);
    for (double &v : line) v = rng.range(-1, 1);
    // Soften the initial noise so the attack is a pluck, not a crack.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 1; i < period; ++i) line[i] = 0.5 * (line[i] + line[i - 1]);
    Buffer out(at(seconds));
    std::size_t index = 0;
    double last = 0, allpassIn = 0, allpassOut = 0;
    const double damping = 0.4985 + 0.0014 * brightness;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double v = line[index];
        const std::size_t nextIndex = (index + 1) % period;
        const double filtered = damping * (v + line[nextIndex]);
        const double tuned = coefficient * filtered + allpassIn - coefficient * allpassOut;
        allpassIn = filtered;
        allpassOut = tuned;
        line[index] = tuned;
        index = nextIndex;
        last = 0.7 * last + 0.3 * v;
        const double t = static_cast<double>(i) / rate;
        out[i] = last * std::min(1.0, t / 0.002) * (1.0 - std::max(0.0, (t - (seconds - 0.3)) / 0.3));
    }
    return out;
}

// A bell from two-operator FM: inharmonic partials that fade slowly.
Buffer bell(double hz, double seconds, double strike) {
    Buffer out(at(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double index = strike * std::exp(-t / 0.5);
        const double mod = std::sin(2 * pi * hz * 3.5 * t) * index;
        out[i] = std::sin(2 * pi * hz * t + mod) * envelope(t, 0.003, seconds * 0.3) + 0.3 * std::sin(2 * pi * hz * 2.76 * t) * envelope(t, 0.002, seconds * 0.12);
    }
    return out;
}

// A breathy flute: a few harmonics with vibrato and a little noise, swelling in and out.
Buffer flute(double hz, double seconds, Rng &rng) {
    Buffer out(at(seconds));
    double phase = 0, noise = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double vibrato = 1 + 0.004 * std::sin(2 * pi * 5.0 * t) * std::min(1.0, t / 0.8);
        phase += 2 * pi * hz * vibrato / rate;
        noise = 0.96 * noise + 0.04 * rng.range(-1, 1);
        const double swell = std::min(1.0, t / 0.25) * std::min(1.0, (seconds - t) / 0.6);
        out[i] = swell * (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase) + noise * 1.2);
    }
    return out;
}

// A soft pad: detuned sines through slow attack and release.
Buffer pad(const std::vector<double> &notes, double seconds) {
    Buffer out(at(seconds));
    const double detune[] = {-0.06, 0.0, 0.07};
    for (double note : notes) {
        for (double d : detune) {
            const double hz = midiHz(note + d);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const double t = static_cast<double>(i) / rate;
                const double swell = std::min(1.0, t / 1.6) * std::min(1.0, (seconds - t) / 1.8);
                out[i] += swell * (std::sin(2 * pi * hz * t) + 0.15 * std::sin(4 * pi * hz * t)) / (3.0 * static_cast<double>(notes.size()));
            }
        }
    }
    return out;
}

Buffer softBass(double hz, double seconds) {
    Buffer out(at(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = (std::sin(2 * pi * hz * t) + 0.2 * std::sin(4 * pi * hz * t)) * envelope(t, 0.05, seconds * 0.5) * std::min(1.0, (seconds - t) / 0.3);
    }
    return out;
}

Buffer woodBlock(double hz, Rng &rng) {
    Buffer out(at(0.25));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = (std::sin(2 * pi * hz * t) * 0.8 + rng.range(-1, 1) * 0.2 * std::exp(-t / 0.004)) * std::exp(-t / 0.04);
    }
    return out;
}

// A stereo room: parallel combs and series all-passes (the classic Schroeder design), added onto left
// and right. It runs once from silence; music() feeds it a track twice so that the loop carries its tail.
void reverb(const Buffer &dry, Buffer &left, Buffer &right, double wet, double size) {
    const int combs[] = {1557, 1617, 1491, 1422, 1277, 1356, 1188, 1116};
    const int allpasses[] = {225, 556, 441, 341};
    for (int side = 0; side < 2; ++side) {
        Buffer &out = side ? right : left;
        Buffer sum(dry.size(), 0.0);
        for (int c : combs) {
            const auto length = static_cast<std::size_t>((c + side * 23) * size);
            std::vector<double> line(length, 0.0);
            std::size_t index = 0;
            double store = 0;
            for (std::size_t i = 0; i < dry.size(); ++i) {
                const double y = line[index];
                store = y * 0.8 + store * 0.2;
                line[index] = dry[i] + store * 0.84;
                index = (index + 1) % length;
                sum[i] += y;
            }
        }
        for (int a : allpasses) {
            const auto length = static_cast<std::size_t>((a + side * 23) * size);
            std::vector<double> line(length, 0.0);
            std::size_t index = 0;
            for (double &s : sum) {
                const double buffered = line[index];
                const double y = -s + buffered;
                line[index] = s + buffered * 0.5;
                index = (index + 1) % length;
                s = y;
            }
        }
        for (std::size_t i = 0; i < dry.size(); ++i) out[i] += sum[i] * wet * 0.12;
    }
}

// Writing -----------------------------------------------------------------------------------------

void scaleTo(std::vector<Buffer> &channels, double targetLufs) {
    const double now = sound::loudness(channels, rate);
    double gain = std::pow(10.0, (targetLufs - now) / 20.0);
    const double top = sound::peak(channels) * gain;
    if (top > ceiling) gain *= ceiling / top;
    for (Buffer &c : channels)
        for (double &s : c) s *= gain;
}

bool writeWav(const char *path, const std::vector<Buffer> &channels) {
    FILE *file = std::fopen(path, "wb");
    if (!file) return false;
    const auto count = static_cast<std::uint32_t>(channels.front().size());
    const auto numChannels = static_cast<std::uint16_t>(channels.size());
    const std::uint32_t dataBytes = count * numChannels * 2;
    auto u32 = [&](std::uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, file);
    };
    auto u16 = [&](std::uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, file);
    };
    std::fwrite("RIFF", 1, 4, file);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file);
    u32(16);
    u16(1);
    u16(numChannels);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * numChannels * 2);
    u16(static_cast<std::uint16_t>(numChannels * 2));
    u16(16);
    std::fwrite("data", 1, 4, file);
    u32(dataBytes);
    Rng dither(12345);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (const Buffer &c : channels) {
            // Triangular dither keeps quiet tails smooth.
            const double d = (dither.next() - dither.next()) / 32768.0;
            const double v = std::max(-1.0, std::min(1.0, c[i] + d));
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))));
        }
    }
    return std::fclose(file) == 0;
}

// Effects -----------------------------------------------------------------------------------------

Buffer effect(const std::string &name) {
    Rng rng(std::hash<std::string>{}(name) ^ 0x5eedull);
    Buffer out;
    auto place = [&](const Buffer &voice, double startSeconds, double gain) {
        const std::size_t end = at(startSeconds) + voice.size();
        if (out.size() < end) out.resize(end, 0.0);
        mixInto(out, at(startSeconds), voice, gain, false);
    };
    if (name == "click") {
        // A light wooden tap.
        place(woodBlock(1250, rng), 0, 1.0);
        place(woodBlock(2600, rng), 0.0, 0.25);
        out.resize(at(0.12));
    } else if (name == "match") {
        // A piece settling in: a soft knock and a bright two-note chime.
        place(woodBlock(700, rng), 0, 0.8);
        place(bell(midiHz(88), 0.6, 1.2), 0.01, 0.35);
        place(bell(midiHz(95), 0.6, 1.0), 0.07, 0.3);
    } else if (name == "error") {
        // A gentle, low "not there": two muted plucks falling a fourth.
        place(pluck(midiHz(55), 0.35, 0.1, rng), 0, 1.0);
        place(pluck(midiHz(50), 0.45, 0.1, rng), 0.11, 1.0);
        place(woodBlock(220, rng), 0, 0.5);
    } else if (name == "hint") {
        // A rising sparkle.
        const int notes[] = {84, 88, 91, 96};
        for (int i = 0; i < 4; ++i) place(bell(midiHz(notes[i]), 0.7, 0.9), 0.07 * i, 0.3);
    } else if (name == "win") {
        // A cheerful arpeggio that opens into a shimmering chord.
        const int notes[] = {72, 76, 79, 84, 88};
        for (int i = 0; i < 5; ++i) {
            place(pluck(midiHz(notes[i]), 1.6, 0.8, rng), 0.1 * i, 0.9);
            place(bell(midiHz(notes[i] + 12), 1.5, 0.8), 0.1 * i, 0.15);
        }
        place(pad({60, 64, 67, 72}, 2.2), 0.35, 0.9);
        for (int i = 0; i < 8; ++i) place(bell(midiHz(96 + (i % 3) * 4), 0.6, 0.6), 0.6 + 0.12 * i, 0.08);
    } else if (name == "restart") {
        // A soft whoosh: noise swept up then down through a resonant filter, with a little glide.
        const std::size_t n = at(0.6);
        Buffer w(n);
        double low = 0, band = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double sweep = 300 + 2500 * std::sin(pi * t / 0.6);
            const double f = 2 * std::sin(pi * sweep / rate);
            const double x = rng.range(-1, 1);
            low += f * band;
            band += f * (x - low - 0.6 * band);
            w[i] = band * std::sin(pi * t / 0.6);
        }
        place(w, 0, 0.6);
        place(bell(midiHz(79), 0.5, 0.5), 0.3, 0.15);
    } else {
        return {};
    }
    // Fade the last 10 ms so nothing clicks at the end.
    const std::size_t fade = std::min(out.size(), at(0.01));
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return out;
}

// Music -------------------------------------------------------------------------------------------

struct Track {
    const char *id;
    double bpm;
    int bars;
    int root;                  // MIDI note of the key
    std::vector<int> scale;    // pentatonic steps above the root
    std::vector<std::vector<int>> chords; // scale-relative chord tones, one chord per bar in turn
    bool flute, bells, blocks;
    double density;            // melody notes per beat
    double wet;
};

const Track tracks[] = {
    {"bgm_east_04_misty_peak_at_dawn", 66, 24, 62, {0, 2, 4, 7, 9}, {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}, true, false, false, 0.7, 1.0},
    {"bgm_east_06_lantern_hours", 74, 28, 57, {0, 2, 4, 7, 9}, {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {2, 7, 9}}, false, true, false, 1.3, 0.8},
    {"bgm_east_07_floating_lanterns", 70, 26, 65, {0, 2, 4, 7, 9}, {{0, 7, 16}, {5, 9, 12}, {-3, 4, 12}, {7, 14, 16}}, true, true, false, 0.9, 1.1},
    {"bgm_east_08_moss_stone", 68, 24, 52, {0, 3, 5, 7, 10}, {{0, 7, 10}, {-4, 3, 8}, {5, 10, 12}, {-2, 5, 10}}, false, false, true, 1.1, 0.9},
};

std::vector<Buffer> music(const Track &track) {
    Rng rng(std::hash<std::string>{}(track.id));
    const double beat = 60.0 / track.bpm;
    const double bar = 4 * beat;
    const double length = bar * track.bars;
    Buffer dryL(at(length), 0.0), dryR(at(length), 0.0);
    auto place = [&](const Buffer &voice, double when, double gain, double panning) {
        const std::size_t start = at(when);
        mixInto(dryL, start, voice, gain * std::sqrt(1 - panning), true);
        mixInto(dryR, start, voice, gain * std::sqrt(panning), true);
    };
    auto noteOf = [&](int degree) {
        const int n = static_cast<int>(track.scale.size());
        const int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
        return track.root + 12 * octave + track.scale[static_cast<std::size_t>(degree - octave * n)];
    };
    // Harmony: a pad chord and a bass note every bar; the form is a few phrases of four bars.
    for (int b = 0; b < track.bars; ++b) {
        const auto &chord = track.chords[static_cast<std::size_t>(b % track.chords.size())];
        std::vector<double> notes;
        for (int tone : chord) notes.push_back(track.root + tone);
        place(pad(notes, bar + 1.5), b * bar, 0.5, 0.5);
        place(softBass(midiHz(track.root + chord[0] - 24), bar * 0.95), b * bar, 0.45, 0.5);
        if (track.blocks)
            for (int k = 0; k < 4; ++k)
                if (k == 0 || rng.chance(0.35)) place(woodBlock(k == 0 ? 520 : 780, rng), b * bar + k * beat, 0.18, rng.range(0.3, 0.7));
    }
    // Melody: a gentle random walk on the scale, phrased in four-bar arcs with rests between.
    int degree = 5;
    for (int phrase = 0; phrase < track.bars / 4; ++phrase) {
        const double phraseStart = phrase * 4 * bar;
        double t = phraseStart + (rng.chance(0.5) ? 0 : beat);
        const double phraseEnd = phraseStart + 3.5 * bar;
        const bool fluteLead = track.flute && phrase % 2 == 1;
        while (t < phraseEnd) {
            degree += rng.below(5) - 2;
            degree = std::max(2, std::min(11, degree));
            const int note = noteOf(degree);
            if (fluteLead) {
                const double len = beat * (rng.chance(0.5) ? 2 : 3);
                place(flute(midiHz(note + 12), len + 0.4, rng), t, 0.22, rng.range(0.4, 0.6));
                t += len;
            } else {
                place(pluck(midiHz(note), 3.5, 0.7, rng), t, 0.55, rng.range(0.3, 0.7));
                // Now and then an octave echo or a grace note, as a player would.
                if (rng.chance(0.2)) place(pluck(midiHz(note + 12), 2.5, 0.6, rng), t + beat * 0.5, 0.25, rng.range(0.2, 0.8));
                const double step = beat / track.density;
                t += step * (rng.chance(0.3) ? 2 : 1);
            }
        }
        if (track.bells)
            for (int k = 0; k < 3; ++k) place(bell(midiHz(noteOf(rng.below(5) + 10)), 3.0, 0.7), phraseStart + rng.range(0, 4) * bar, 0.06, rng.range(0.1, 0.9));
    }
    // Two passes through the room; the second, which hears the end of the first, is the loop.
    Buffer twiceL(dryL.size() * 2), twiceR(dryR.size() * 2);
    for (std::size_t i = 0; i < twiceL.size(); ++i) {
        twiceL[i] = dryL[i % dryL.size()];
        twiceR[i] = dryR[i % dryR.size()];
    }
    Buffer wetL = twiceL, wetR = twiceR;
    const Buffer mono = [&] {
        Buffer m(twiceL.size());
        for (std::size_t i = 0; i < m.size(); ++i) m[i] = 0.5 * (twiceL[i] + twiceR[i]);
        return m;
    }();
    reverb(mono, wetL, wetR, track.wet, 1.4);
    // A gentle high pass at 20 Hz keeps the mix centred on zero.
    for (Buffer *channel : {&wetL, &wetR}) {
        double previousIn = 0, previousOut = 0;
        const double k = 1.0 - 2 * pi * 20.0 / rate;
        for (double &v : *channel) {
            const double out = v - previousIn + k * previousOut;
            previousIn = v;
            previousOut = out;
            v = out;
        }
    }
    std::vector<Buffer> out(2);
    out[0].assign(wetL.begin() + static_cast<long>(dryL.size()), wetL.end());
    out[1].assign(wetR.begin() + static_cast<long>(dryR.size()), wetR.end());
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s effect|music <name> <file.wav>\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1], name = argv[2];
    std::vector<Buffer> channels;
    double target = effectLoudness;
    if (kind == "effect") {
        Buffer b = effect(name);
        if (b.empty()) {
            std::fprintf(stderr, "unknown effect %s\n", name.c_str());
            return 2;
        }
        channels.push_back(std::move(b));
    } else if (kind == "music") {
        for (const Track &track : tracks)
            if (name == track.id) channels = music(track);
        if (channels.empty()) {
            std::fprintf(stderr, "unknown track %s\n", name.c_str());
            return 2;
        }
        target = musicLoudness;
    } else {
        return 2;
    }
    scaleTo(channels, target);
    if (!writeWav(argv[3], channels)) {
        std::fprintf(stderr, "could not write %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: %.1f s, %.1f LUFS, peak %.1f dBFS\n", name.c_str(), static_cast<double>(channels[0].size()) / rate,
                sound::loudness(channels, rate), 20 * std::log10(sound::peak(channels)));
    return 0;
}
