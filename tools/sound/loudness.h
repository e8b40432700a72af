#pragma once

// Loudness of a sound as a listener hears it: K-weighted mean square over 400 ms blocks with the
// absolute and relative gates of the broadcast loudness measure, in LUFS. Short sounds are measured
// over one block of their own length. Shared by the sound generator and the tests of its output.

#include <algorithm>
#include <cmath>
#include <vector>

namespace sound {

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

inline double peak(const std::vector<std::vector<double>> &channels) {
    double result = 0;
    for (const auto &channel : channels)
        for (double s : channel) result = std::max(result, std::fabs(s));
    return result;
}

} // namespace sound
