#pragma once
// The bytes of small WAV files for the sound tests.

#include <cstdint>
#include <vector>

namespace fwtest {

// A mono 8000 Hz WAV of the given sample format (1: PCM), bits per sample and number of samples.
inline std::vector<uint8_t> Wave(uint16_t format = 1, uint16_t bits = 16, uint32_t samples = 64)
{
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(t[i]));
    };
    const uint32_t rate = 8000;
    const uint32_t dataBytes = samples * (bits / 8u);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(1);
    u32(rate);
    u32(rate * (bits / 8u));
    u16(static_cast<uint16_t>(bits / 8u));
    u16(bits);
    tag("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i)
        out.push_back(static_cast<uint8_t>(i * 37));
    return out;
}

// Where the samples begin in a file made by Wave().
inline constexpr size_t kWaveHeaderBytes = 44;

}  // namespace fwtest
