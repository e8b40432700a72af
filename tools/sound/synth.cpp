// Synthesises the game's sound effects and music:
//   morrowick_synth effect <click|match|error|hint|win|restart> <file.wav>
//   morrowick_synth music <track id> <file.wav>
//   morrowick_synth measure <file.wav>...   (loudness, peak, offset, spectrum and loop seam)
// Effects are mono, normalised to one loudness; music is stereo and loops seamlessly: each track is
// played twice through its reverb and the second pass kept, so the tails of the end sound over the
// start. Every run gives the same bytes.

#include "loudness.h"

#include <algorithm>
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
    // Centred, or the string would ring about an offset it never loses.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= static_cast<double>(period);
    for (double &v : line) v -= mean;
    Buffer out(at(seconds));
    std::size_t index = 0;
    double last = 0, allpassIn = 0, allpassOut = 0;
    const double damping = 0.4985 + 0.0014 * brightness;
    // The body's softening of the string: less for a bright one.
    const double smoothing = std::clamp(0.7 - 0.45 * brightness, 0.2, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double v = line[index];
        const std::size_t nextIndex = (index + 1) % period;
        const double filtered = damping * (v + line[nextIndex]);
        const double tuned = coefficient * filtered + allpassIn - coefficient * allpassOut;
        allpassIn = filtered;
        allpassOut = tuned;
        line[index] = tuned;
        index = nextIndex;
        last = smoothing * last + (1 - smoothing) * v;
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
                out[i] += swell * (std::sin(2 * pi * hz * t) + 0.15 * std::sin(4 * pi * hz * t) + 0.06 * std::sin(6 * pi * hz * t)) /
                          (3.0 * static_cast<double>(notes.size()));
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

// A first-order high pass: keeps a sound centred on zero and takes out what is below hearing.
void highPass(Buffer &samples, double hz) {
    double previousIn = 0, previousOut = 0;
    const double k = 1.0 - 2 * pi * hz / rate;
    for (double &v : samples) {
        const double out = v - previousIn + k * previousOut;
        previousIn = v;
        previousOut = out;
        v = out;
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
    // Centred on zero, then faded in over 2 ms and out over the last 10 ms, so that nothing clicks
    // at either end.
    highPass(out, 30.0);
    double mean = 0;
    for (double v : out) mean += v;
    mean /= static_cast<double>(std::max<std::size_t>(out.size(), 1));
    for (double &v : out) v -= mean;
    const std::size_t fadeIn = std::min(out.size(), at(0.002));
    for (std::size_t i = 0; i < fadeIn; ++i) out[i] *= static_cast<double>(i) / static_cast<double>(fadeIn);
    const std::size_t fade = std::min(out.size(), at(0.01));
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    return out;
}

// Music -------------------------------------------------------------------------------------------
//
// Each track has its own key, mode, tempo, metre and instruments, and a form of sections: an opening,
// a verse (A), a contrast (B) in another part of the mode with another lead, the verse returning (A')
// with a second voice, and a close that leads back into the opening, so that the loop is one more
// turn of the form. A section's melody grows from a motif of its own: stated, answered, varied.

enum class Lead { pluck, flute, bells, mallet };

struct Section {
    int bars;
    std::vector<int> progression; // chord roots as degrees of the mode, one per bar, repeated
    Lead lead;                    // the melody's voice
    double density;               // melody notes per beat, on average; 0 for no melody
    int register_;                // melody octave above the key's root
    bool arpeggio;                // a plucked broken chord under the melody
    bool shaker;                  // soft brushed off-beats
    bool counter;                 // a second voice a third or sixth above the melody
    double level;                 // the section's loudness against the others
};

struct Track {
    const char *id;
    double bpm;
    int beatsPerBar;
    int root;               // MIDI note of the key
    std::vector<int> mode;  // seven steps above the root
    std::vector<Section> form;
    double wet;
    double brightness;      // how bright the plucked voices ring
    bool blocks;            // wooden knocks on the beat
};

// Dorian, major, Lydian and natural minor: four colours.
const std::vector<int> dorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> major{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> lydian{0, 2, 4, 6, 7, 9, 11};
const std::vector<int> aeolian{0, 2, 3, 5, 7, 8, 10};

const Track tracks[] = {
    // A slow dawn in D Dorian: a flute over plucked strings, mist-like pads.
    {"bgm_east_04_misty_peak_at_dawn", 64, 4, 62, dorian,
     {{4, {0, 3}, Lead::bells, 0.0, 1, false, false, false, 0.7},
      {16, {0, 6, 3, 4}, Lead::pluck, 0.9, 0, true, true, false, 0.9},
      {12, {3, 4, 1, 6}, Lead::flute, 0.5, 1, true, true, false, 1.0},
      {16, {0, 6, 3, 4}, Lead::pluck, 1.1, 1, true, true, true, 1.0},
      {4, {3, 0}, Lead::flute, 0.35, 1, false, false, false, 0.75}},
     1.1, 0.8, false},
    // Warm evening in A major: mallets and bells, a walking bass, a minor bridge.
    {"bgm_east_06_lantern_hours", 82, 4, 69, major,
     {{4, {0, 4}, Lead::bells, 0.0, 1, true, false, false, 0.7},
      {16, {0, 5, 3, 4}, Lead::mallet, 1.2, 0, true, true, false, 0.95},
      {16, {5, 3, 1, 4}, Lead::pluck, 1.0, 0, true, true, true, 1.0},
      {16, {0, 5, 3, 4}, Lead::mallet, 1.4, 0, true, true, true, 1.0},
      {8, {3, 4, 0, 0}, Lead::flute, 0.5, 0, true, true, false, 0.8},
      {4, {3, 4}, Lead::bells, 0.0, 1, true, false, false, 0.7}},
     0.9, 0.9, false},
    // A waltz in F Lydian: music-box bells and a flute drifting over it.
    {"bgm_east_07_floating_lanterns", 96, 3, 65, lydian,
     {{4, {0, 1}, Lead::bells, 0.0, 1, true, false, false, 0.7},
      {32, {0, 1, 4, 0, 5, 1, 3, 4}, Lead::bells, 0.9, 1, true, false, false, 0.9},
      {24, {5, 3, 1, 4, 5, 2}, Lead::flute, 0.45, 1, true, true, false, 1.0},
      {32, {0, 1, 4, 0, 5, 1, 3, 4}, Lead::bells, 1.0, 1, true, true, true, 1.0},
      {8, {1, 1, 0, 0}, Lead::flute, 0.3, 1, true, false, false, 0.75}},
     1.2, 0.85, false},
    // Moss and stone in E minor: knocks of wood, a bright pluck and a shaker keep it light.
    {"bgm_east_08_moss_stone", 76, 4, 64, aeolian,
     {{4, {0, 5}, Lead::bells, 0.0, 1, true, true, false, 0.75},
      {16, {0, 5, 2, 6}, Lead::pluck, 1.3, 0, true, true, false, 0.95},
      {16, {3, 0, 5, 4}, Lead::mallet, 1.0, 1, false, true, true, 1.0},
      {16, {0, 5, 2, 6}, Lead::pluck, 1.5, 0, true, true, true, 1.0},
      {4, {3, 4}, Lead::bells, 0.6, 1, true, true, false, 0.85},
      {4, {5, 6}, Lead::flute, 0.4, 1, true, false, false, 0.8}},
     0.85, 1.0, true},
};

// A marimba-like mallet: a sine with its fourth partial, struck and fading.
Buffer mallet(double hz, double seconds) {
    Buffer out(at(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = (std::sin(2 * pi * hz * t) * std::exp(-t / 0.55) + 0.35 * std::sin(2 * pi * hz * 3.93 * t) * std::exp(-t / 0.12) +
                  0.12 * std::sin(2 * pi * hz * 9.2 * t) * std::exp(-t / 0.03)) *
                 std::min(1.0, t / 0.002);
    }
    return out;
}

// A brushed shaker: high-passed noise in a short swell.
Buffer shaker(Rng &rng) {
    Buffer out(at(0.12));
    double previous = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double noise = rng.range(-1, 1);
        const double high = noise - previous;
        previous = noise;
        out[i] = high * std::min(1.0, t / 0.015) * std::exp(-t / 0.035);
    }
    return out;
}

std::vector<Buffer> music(const Track &track) {
    Rng rng(std::hash<std::string>{}(track.id));
    const double beat = 60.0 / track.bpm;
    const double bar = track.beatsPerBar * beat;
    int totalBars = 0;
    for (const Section &section : track.form) totalBars += section.bars;
    const double length = bar * totalBars;
    Buffer dryL(at(length), 0.0), dryR(at(length), 0.0);
    // Notes may ring past the end: they wrap round to the start, which the loop plays next.
    auto place = [&](const Buffer &voice, double when, double gain, double panning) {
        const std::size_t start = at(when) % dryL.size();
        mixInto(dryL, start, voice, gain * std::sqrt(1 - panning), true);
        mixInto(dryR, start, voice, gain * std::sqrt(panning), true);
    };
    const auto noteOf = [&](int degree) {
        const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return track.root + 12 * octave + track.mode[static_cast<std::size_t>(degree - octave * 7)];
    };
    const auto chordTones = [&](int rootDegree) { return std::vector<int>{rootDegree, rootDegree + 2, rootDegree + 4}; };
    const auto nearestChordTone = [&](int degree, int rootDegree) {
        for (int d = 0; d <= 3; ++d) {
            for (int candidate : {degree - d, degree + d}) {
                const int relative = ((candidate - rootDegree) % 7 + 7) % 7;
                if (relative == 0 || relative == 2 || relative == 4) return candidate;
            }
        }
        return degree;
    };
    const auto playLead = [&](Lead lead, int note, double when, double seconds, double gain) {
        const double pan = rng.range(0.35, 0.65);
        switch (lead) {
        case Lead::pluck: place(pluck(midiHz(note), std::max(2.0, seconds + 1.5), track.brightness, rng), when, 0.55 * gain, pan); break;
        case Lead::flute: place(flute(midiHz(note), seconds + 0.4, rng), when, 0.24 * gain, pan); break;
        case Lead::bells: place(bell(midiHz(note), 2.4, 0.9), when, 0.16 * gain, pan); break;
        case Lead::mallet: place(mallet(midiHz(note), 1.6), when, 0.42 * gain, pan); break;
        }
    };

    double sectionStart = 0;
    for (const Section &section : track.form) {
        const auto chordAt = [&](int b) { return section.progression[static_cast<std::size_t>(b) % section.progression.size()]; };
        // Harmony: a pad that holds each chord, a bass that moves on the strong beats.
        for (int b = 0; b < section.bars; ++b) {
            const double when = sectionStart + b * bar;
            const int chord = chordAt(b);
            std::vector<double> notes;
            for (int degree : chordTones(chord)) notes.push_back(noteOf(degree));
            place(pad(notes, bar + 1.5), when, 0.36 * section.level, 0.5);
            const int bassNote = noteOf(chord) - 24;
            place(softBass(midiHz(bassNote), bar * 0.55), when, 0.3 * section.level, 0.5);
            if (track.beatsPerBar == 4) place(softBass(midiHz(noteOf(chord + 4) - 24), bar * 0.4), when + 2 * beat, 0.2 * section.level, 0.5);
            if (section.arpeggio) {
                // A broken chord in eighths (quarters in a waltz), rising then falling.
                const std::vector<int> tones = chordTones(chord);
                const int steps = track.beatsPerBar == 3 ? 3 : 8;
                const double step = bar / steps;
                for (int k = 0; k < steps; ++k) {
                    const int index = k < 4 ? k : 6 - k;
                    const int degree = tones[static_cast<std::size_t>(std::clamp(index, 0, 2))] + (index >= 3 ? 7 : 0);
                    place(pluck(midiHz(noteOf(degree + 7)), 1.4, track.brightness, rng), when + k * step, 0.18 * section.level,
                          k % 2 ? 0.3 : 0.7);
                }
            }
            if (section.shaker) {
                for (int k = 0; k < track.beatsPerBar * 2; ++k)
                    if (k % 2 == 1 || rng.chance(0.25)) place(shaker(rng), when + k * beat * 0.5, (k % 2 ? 0.16 : 0.09) * section.level, rng.range(0.25, 0.75));
            }
            if (track.blocks)
                for (int k = 0; k < track.beatsPerBar; ++k)
                    if (k == 0 || rng.chance(0.3)) place(woodBlock(k == 0 ? 560 : 840, rng), when + k * beat, 0.16 * section.level, rng.range(0.3, 0.7));
        }
        // Sparkles: a few high bell notes on chord tones, where the melody leaves room.
        for (int k = 0; k < section.bars; ++k) {
            const int b = rng.below(section.bars);
            place(bell(midiHz(noteOf(chordTones(chordAt(b))[static_cast<std::size_t>(rng.below(3))] + 14)), 2.5, 0.7),
                  sectionStart + b * bar + rng.below(track.beatsPerBar) * beat, 0.1 * section.level, rng.range(0.1, 0.9));
        }
        if (section.density > 0) {
            // The motif: two bars of rhythm and steps, drawn once for the section.
            struct Step {
                double onset, duration;
                int move;
            };
            std::vector<Step> motif;
            const double span = 2 * bar;
            double t = rng.chance(0.5) ? 0 : beat * 0.5;
            while (t < span - beat * 0.5) {
                const double lengths[] = {0.5, 1, 1, 1.5, 2};
                double duration = beat * lengths[rng.below(section.density > 1 ? 3 : 5)] / std::max(0.5, section.density);
                duration = std::min(duration, span - t);
                motif.push_back({t, duration, rng.below(5) - 2});
                t += duration;
            }
            int degree = 7 * section.register_ + 2;
            for (int phrase = 0; phrase * 4 < section.bars; ++phrase) {
                // Statement, answer: the answer turns the motif's steps round and ends on the chord.
                for (int half = 0; half < 2 && phrase * 4 + half * 2 < section.bars; ++half) {
                    const double start = sectionStart + (phrase * 4 + half * 2) * bar;
                    const bool answer = half == 1;
                    const bool varied = phrase % 2 == 1;
                    for (std::size_t k = 0; k < motif.size(); ++k) {
                        const Step &step = motif[k];
                        int move = answer ? -step.move : step.move;
                        if (varied && rng.chance(0.3)) move += rng.below(3) - 1;
                        degree = std::clamp(degree + move, 7 * section.register_ - 1, 7 * section.register_ + 9);
                        const int barIndex = phrase * 4 + half * 2 + static_cast<int>(step.onset / bar);
                        const bool strong = std::fmod(step.onset, beat) < 1e-6;
                        if (strong || k + 1 == motif.size()) degree = nearestChordTone(degree, chordAt(barIndex));
                        const bool last = k + 1 == motif.size();
                        // A phrase breathes: its answer's last note is held, the next rests a little.
                        const double duration = last && answer ? step.duration + beat : step.duration;
                        const double accent = strong ? 1.0 : 0.8;
                        playLead(section.lead, noteOf(degree), start + step.onset, duration, section.level * accent);
                        if (section.counter && (strong || rng.chance(0.4))) {
                            const int above = nearestChordTone(degree + 2, chordAt(barIndex));
                            place(flute(midiHz(noteOf(above) + (section.lead == Lead::flute ? 0 : 12)), duration + 0.3, rng),
                                  start + step.onset, 0.1 * section.level, rng.range(0.2, 0.8));
                        }
                    }
                }
            }
        }
        sectionStart += section.bars * bar;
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
    highPass(wetL, 20.0);
    highPass(wetR, 20.0);
    std::vector<Buffer> out(2);
    out[0].assign(wetL.begin() + static_cast<long>(dryL.size()), wetL.end());
    out[1].assign(wetR.begin() + static_cast<long>(dryR.size()), wetR.end());
    return out;
}

// A WAV file as sound::parseWav reads it; no samples when it cannot be read.
sound::Wav readWav(const char *path) {
    FILE *file = std::fopen(path, "rb");
    if (!file) return {};
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    return sound::parseWav(bytes.data(), bytes.size());
}

// One line of figures per file: what the closing checks of a sound look at.
int measure(int count, char *paths[]) {
    std::printf("%-34s %7s %7s %8s %9s %7s %7s %6s %7s\n", "file", "seconds", "LUFS", "peak dB", "DC", "<450Hz", ">2kHz",
                "seam", "seam dB");
    for (int i = 0; i < count; ++i) {
        const sound::Wav wav = readWav(paths[i]);
        const std::vector<Buffer> &channels = wav.samples;
        const double fileRate = wav.rate;
        if (channels.empty() || wav.rate <= 0) {
            std::fprintf(stderr, "%s is not 16-bit PCM\n", paths[i]);
            return 1;
        }
        std::string name = paths[i];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%-34s %7.1f %7.1f %8.1f %9.6f %6.1f%% %6.1f%% %6.2f %7.1f\n", name.c_str(),
                    static_cast<double>(channels[0].size()) / fileRate, sound::loudness(channels, fileRate),
                    20 * std::log10(std::max(sound::peak(channels), 1e-9)), sound::dcOffset(channels),
                    100 * sound::energyShare(channels, fileRate, 450, false), 100 * sound::energyShare(channels, fileRate, 2000, true),
                    sound::seamStep(channels), sound::seamLevelChange(channels, fileRate));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc >= 3 && std::string(argv[1]) == "measure") return measure(argc - 2, argv + 2);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s effect|music <name> <file.wav>\n       %s measure <file.wav>...\n", argv[0], argv[0]);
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
