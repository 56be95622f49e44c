#include "framework/sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <cstdint>
#include <fstream>
#include <vector>

namespace fw {

Sound::Sound(std::string path) : m_path(std::move(path)) {}

Sound::~Sound() { delete m_effect; }

void Sound::Play()
{
    ++m_plays;
    if (!m_effect) {
        m_effect = new QSoundEffect();
        m_effect->setSource(QUrl::fromLocalFile(QString::fromStdString(m_path)));
    }
    m_effect->play();  // asynchronous: it starts once the data is loaded
}

namespace {

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool IsPlayableWave(const std::string& path)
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
            const uint16_t channels = le16(&data[body + 2]);
            const uint16_t bits = le16(&data[body + 14]);
            pcm = format == 1 && channels >= 1 && (bits == 8 || bits == 16);
        } else if (id == "data") {
            hasData = size > 0;
        }
        pos = body + size + (size & 1u);
    }
    return pcm && hasData;
}

}  // namespace fw
