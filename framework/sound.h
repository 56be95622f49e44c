#pragma once
// A sound read from a WAV file. Play never blocks; without an audio device it stays silent.

#include <QByteArray>
#include <QPointer>
#include <memory>
#include <string>

class QAudioSink;
class QBuffer;

namespace fw {

class Sound {
public:
    explicit Sound(std::string path);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void Play();
    const std::string& Path() const { return m_path; }
    int PlayCount() const { return m_plays; }

private:
    std::string m_path;
    int m_plays = 0;
    // Both are children of the application object too, so a sound still held when Qt shuts down
    // cannot outlive it.
    QPointer<QAudioSink> m_sink;
    QPointer<QBuffer> m_buffer;
};

using SoundPtr = std::shared_ptr<Sound>;

// True when the bytes are a RIFF/WAVE file with PCM data.
bool IsPlayableWave(const std::string& path);

// Ends all playback and lets go of the audio system; the runtime calls it before Qt shuts down.
void ShutDownAudio();

}  // namespace fw
