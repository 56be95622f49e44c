// The closing tune: a rising major arpeggio, each note a soft bell tone.

#include "resources/make_resources.h"
#include "resources/draw_kit.h"  // kPi

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace res {

QByteArray finaleWav()
{
    constexpr int rate = 22050;
    constexpr double length = 1.6;
    const int count = static_cast<int>(rate * length);
    struct Note {
        double start;
        double freq;
        double decay;
    };
    // C5, E5, G5, C6; the last one rings on.
    const std::array<Note, 4> notes = {{{0.0, 523.25, 0.30}, {0.16, 659.26, 0.30}, {0.32, 783.99, 0.30},
                                        {0.48, 1046.50, 0.55}}};
    std::vector<double> mix(static_cast<std::size_t>(count), 0.0);
    for (const Note& n : notes) {
        for (int i = 0; i < count; ++i) {
            const double t = i / static_cast<double>(rate) - n.start;
            if (t < 0.0) {
                continue;
            }
            // Short raised-cosine attack, then an exponential decay.
            const double attack = t < 0.012 ? 0.5 - 0.5 * std::cos(kPi * t / 0.012) : 1.0;
            const double env = attack * std::exp(-t / n.decay);
            const double w = 2.0 * kPi * n.freq * t;
            mix[static_cast<std::size_t>(i)] += env * (std::sin(w) + 0.25 * std::sin(2.0 * w) + 0.06 * std::sin(3.0 * w));
        }
    }
    // Fade the tail to silence so the sound ends without a click.
    const double fade = 0.2;
    for (int i = 0; i < count; ++i) {
        const double left = length - i / static_cast<double>(rate);
        if (left < fade) {
            mix[static_cast<std::size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * left / fade);
        }
    }
    double peak = 0.0;
    for (const double v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    const double gain = peak > 0.0 ? 0.55 * 32767.0 / peak : 0.0;

    QByteArray out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.append(static_cast<char>((v >> (8 * i)) & 0xFFu));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.append(static_cast<char>(v & 0xFFu));
        out.append(static_cast<char>((v >> 8) & 0xFFu));
    };
    const auto dataBytes = static_cast<std::uint32_t>(count) * 2u;
    out.append("RIFF");
    u32(36u + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    u32(16u);
    u16(1u);                               // PCM
    u16(1u);                               // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2u);
    u16(2u);                               // bytes per frame
    u16(16u);                              // bits per sample
    out.append("data");
    u32(dataBytes);
    for (const double v : mix) {
        const double s = v * gain;
        // Saturating, rounding conversion to a 16-bit sample.
        std::int16_t sample = 0;
        if (s >= 32767.0) {
            sample = 32767;
        } else if (s <= -32768.0) {
            sample = -32768;
        } else if (s == s) {
            sample = static_cast<std::int16_t>(s < 0.0 ? s - 0.5 : s + 0.5);
        }
        u16(static_cast<std::uint16_t>(sample));
    }
    return out;
}

}  // namespace res
