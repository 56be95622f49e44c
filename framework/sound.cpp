#include "framework/sound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <cstdint>
#include <fstream>
#include <vector>

namespace fw {

namespace {

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Wave {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<unsigned char> samples;
};

// Reads a RIFF/WAVE file with 8- or 16-bit PCM data; false when it is anything else.
bool readWave(const std::string& path, Wave& wave)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || std::string(data.begin(), data.begin() + 4) != "RIFF" ||
        std::string(data.begin() + 8, data.begin() + 12) != "WAVE")
        return false;
    bool pcm = false;
    bool hasData = false;
    size_t pos = 12;
    while (pos + 8 <= data.size()) {
        const std::string id(data.begin() + pos, data.begin() + pos + 4);
        const uint32_t size = le32(&data[pos + 4]);
        const size_t body = pos + 8;
        if (size > data.size() - body)
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const uint16_t format = le16(&data[body]);
            wave.channels = le16(&data[body + 2]);
            wave.rate = static_cast<int>(le32(&data[body + 4]));
            wave.bits = le16(&data[body + 14]);
            pcm = format == 1 && wave.channels >= 1 && wave.channels <= 8 && wave.rate > 0 &&
                  (wave.bits == 8 || wave.bits == 16);
        } else if (id == "data") {
            hasData = size > 0;
            wave.samples.assign(data.begin() + static_cast<long>(body), data.begin() + static_cast<long>(body + size));
        }
        pos = body + size + (size & 1u);
    }
    return pcm && hasData;
}

}  // namespace

Sound::Sound(std::string path) : m_path(std::move(path)) {}

Sound::~Sound()
{
    delete m_sink.data();
    delete m_buffer.data();
}

void Sound::Play()
{
    ++m_plays;
    // No audio device, no sound; and nothing here waits for one.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    Wave wave;
    if (device.isNull() || !readWave(m_path, wave))
        return;
    QAudioFormat format;
    format.setSampleRate(wave.rate);
    format.setChannelCount(wave.channels);
    format.setSampleFormat(wave.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    delete m_sink.data();
    delete m_buffer.data();
    m_buffer = new QBuffer(QCoreApplication::instance());
    m_buffer->setData(reinterpret_cast<const char*>(wave.samples.data()), static_cast<qsizetype>(wave.samples.size()));
    m_buffer->open(QIODevice::ReadOnly);
    m_sink = new QAudioSink(device, format, QCoreApplication::instance());
    m_sink->start(m_buffer);  // pulls the samples as it plays
}

void ShutDownAudio() {}

bool IsPlayableWave(const std::string& path)
{
    Wave wave;
    return readWave(path, wave);
}

}  // namespace fw
