#pragma once

// Measures of a sound, and the reading of the WAV files they are taken of. Loudness as a listener
// hears it: K-weighted mean square over 400 ms blocks with the absolute and relative gates of the
// broadcast loudness measure, in LUFS. Short sounds are measured over one block of their own length.
// Shared by the sound generator and the tests of its output.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace sound {

// A RIFF WAVE file's sample rate and samples, one vector per channel; no samples when it is not
// 16-bit PCM.
struct Wav {
    int rate = 0;
    std::vector<std::vector<double>> samples;
};

inline Wav parseWav(const unsigned char *bytes, std::size_t size) {
    Wav wav;
    const auto u16 = [&](std::size_t i) { return static_cast<unsigned>(bytes[i] | bytes[i + 1] << 8); };
    const auto u32 = [&](std::size_t i) { return static_cast<std::size_t>(u16(i)) | static_cast<std::size_t>(u16(i + 2)) << 16; };
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return wav;
    unsigned channels = 0, bits = 0, format = 0;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::size_t length = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + length > size) break;
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            format = u16(body);
            channels = u16(body + 2);
            wav.rate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (std::memcmp(bytes + at, "data", 4) == 0 && format == 1 && bits == 16 && channels > 0) {
            const std::size_t frames = length / (2 * channels);
            wav.samples.assign(channels, std::vector<double>(frames));
            for (std::size_t i = 0; i < frames; ++i)
                for (unsigned c = 0; c < channels; ++c)
                    wav.samples[c][i] = static_cast<std::int16_t>(u16(body + 2 * (i * channels + c))) / 32768.0;
        }
        at = body + length + (length % 2);
    }
    return wav;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages (a high shelf and a high pass) designed for any sample rate.
inline std::vector<double> kWeighted(const std::vector<double> &samples, double rate) {
    const double pi = 3.14159265358979323846;
    double K = std::tan(pi * 1681.974450955533 / rate);
    const double Vh = std::pow(10.0, 3.999843853973347 / 20.0), Vb = std::pow(Vh, 0.4996667741545416), Q = 0.7071752369554196;
    double a0 = 1.0 + K / Q + K * K;
    Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0, 2.0 * (K * K - 1.0) / a0,
                 (1.0 - K / Q + K * K) / a0};
    K = std::tan(pi * 38.13547087602444 / rate);
    const double Q2 = 0.5003270373238773;
    a0 = 1.0 + K / Q2 + K * K;
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q2 + K * K) / a0};
    std::vector<double> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = highPass.run(shelf.run(samples[i]));
    return out;
}

// channels: one vector per channel, equal lengths.
inline double loudness(const std::vector<std::vector<double>> &channels, double rate) {
    std::vector<std::vector<double>> weighted;
    for (const auto &channel : channels) weighted.push_back(kWeighted(channel, rate));
    const std::size_t length = weighted.front().size();
    const std::size_t block = std::min(length, static_cast<std::size_t>(0.4 * rate));
    const std::size_t step = std::max<std::size_t>(1, block / 4);
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= length; start += step) {
        double sum = 0;
        for (const auto &channel : weighted)
            for (std::size_t i = start; i < start + block; ++i) sum += channel[i] * channel[i];
        powers.push_back(sum / static_cast<double>(block));
    }
    auto lufs = [](double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-12)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : powers)
            if (lufs(p) > gate) sum += p, ++count;
        return count ? sum / count : 1e-12;
    };
    const double relative = lufs(gatedMean(-70.0)) - 10.0;
    return lufs(gatedMean(std::max(-70.0, relative)));
}

// The mean of every sample: a sound centred on zero has none.
inline double dcOffset(const std::vector<std::vector<double>> &channels) {
    double sum = 0;
    std::size_t count = 0;
    for (const auto &channel : channels) {
        for (double s : channel) sum += s;
        count += channel.size();
    }
    return count ? sum / static_cast<double>(count) : 0.0;
}

// The share of a sound's energy below (or above) a frequency: through a second-order Butterworth low
// (or high) pass, against the whole.
inline double energyShare(const std::vector<std::vector<double>> &channels, double rate, double hz, bool above) {
    const double pi = 3.14159265358979323846;
    const double w = 2 * pi * hz / rate;
    const double alpha = std::sin(w) / (2 * 0.7071067811865476);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    const double b0 = (above ? (1 + c) : (1 - c)) / 2 / a0;
    const double b1 = (above ? -(1 + c) : (1 - c)) / a0;
    double filtered = 0, whole = 0;
    for (const auto &channel : channels) {
        Biquad pass{b0, b1, b0, -2 * c / a0, (1 - alpha) / a0};
        for (double s : channel) {
            const double y = pass.run(s);
            filtered += y * y;
            whole += s * s;
        }
    }
    return whole > 0 ? filtered / whole : 0.0;
}

// How a loop joins: the step from its last sample to its first, against the steps a listener hears
// inside it (the 99.9th percentile of sample-to-sample steps), the larger over the channels; below 1
// the seam is no step at all.
inline double seamStep(const std::vector<std::vector<double>> &channels) {
    double worst = 0;
    for (const auto &channel : channels) {
        if (channel.size() < 2) continue;
        std::vector<double> steps(channel.size() - 1);
        for (std::size_t i = 0; i + 1 < channel.size(); ++i) steps[i] = std::fabs(channel[i + 1] - channel[i]);
        const auto rank = static_cast<std::ptrdiff_t>(static_cast<double>(steps.size()) * 0.999);
        std::nth_element(steps.begin(), steps.begin() + rank, steps.end());
        const double typical = std::max(steps[static_cast<std::size_t>(rank)], 1e-9);
        worst = std::max(worst, std::fabs(channel.front() - channel.back()) / typical);
    }
    return worst;
}

// The change in level across a loop's seam: the RMS of its last window against its first, in dB.
inline double seamLevelChange(const std::vector<std::vector<double>> &channels, double rate, double seconds = 0.25) {
    const auto window = static_cast<std::size_t>(seconds * rate);
    double head = 0, tail = 0;
    for (const auto &channel : channels) {
        const std::size_t n = std::min(window, channel.size());
        for (std::size_t i = 0; i < n; ++i) {
            head += channel[i] * channel[i];
            tail += channel[channel.size() - 1 - i] * channel[channel.size() - 1 - i];
        }
    }
    return 10.0 * std::log10(std::max(tail, 1e-12) / std::max(head, 1e-12));
}

inline double peak(const std::vector<std::vector<double>> &channels) {
    double result = 0;
    for (const auto &channel : channels)
        for (double s : channel) result = std::max(result, std::fabs(s));
    return result;
}

} // namespace sound
