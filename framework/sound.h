#pragma once
// A sound read from a WAV file once and held for the run. Play never blocks; without an audio device
// it stays silent.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <string>

namespace fw {

struct SoundFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
};

// Larger files are refused: the program's sound is a few seconds long.
inline constexpr qint64 kMaxSoundFileBytes = 8 * 1024 * 1024;

class Sound {
public:
    Sound(std::string path, SoundFormat format, QByteArray samples);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Hands the held samples to the audio thread and returns; a Play while one plays starts it over.
    void Play();
    const std::string& Path() const { return m_path; }
    const SoundFormat& Format() const { return m_format; }
    const QByteArray& Samples() const { return m_samples; }
    int PlayCount() const { return m_plays; }

private:
    std::string m_path;
    SoundFormat m_format;
    QByteArray m_samples;
    int m_plays = 0;
};

using SoundPtr = std::shared_ptr<Sound>;

// The 8- or 16-bit PCM sound of a regular RIFF/WAVE file of at most kMaxSoundFileBytes, or nothing,
// with *why (if asked for) saying why in a few words.
SoundPtr ReadSound(const std::string& path, std::string* why = nullptr);

// Ends all playback and lets go of the audio system; the runtime calls it before Qt shuts down.
// An audio thread stuck in the audio system is left behind rather than holding up the exit.
void ShutDownAudio();

namespace detail {
// An audio thread that ShutDownAudio had to leave behind is still running.
bool AudioThreadLeftBehind();
}  // namespace detail

// For tests: sees, on the audio thread, every run of samples that the audio output takes; an empty
// function ends it, and once this returns the old one is no longer called.
void SetSoundOutputObserver(std::function<void(QByteArrayView)> observer);

}  // namespace fw
