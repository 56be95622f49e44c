#include "framework/sound.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

#include "framework/application.h"
#include "framework/file_read.h"

namespace fw {

namespace {

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Wave {
    SoundFormat format;
    QByteArray samples;  // shared with the Sound that plays it, read-only on both sides
};

// A RIFF/WAVE file with 8- or 16-bit PCM data; nothing when it is anything else.
std::optional<Wave> parseWave(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t length = static_cast<size_t>(bytes.size());
    if (length < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Wave wave;
    bool pcm = false;
    size_t pos = 12;
    while (pos + 8 <= length) {
        const unsigned char* id = data + pos;
        const uint32_t size = le32(data + pos + 4);
        const size_t body = pos + 8;
        if (size > length - body)
            return std::nullopt;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (size < 16)
                return std::nullopt;
            const uint16_t format = le16(data + body);
            const uint16_t channels = le16(data + body + 2);
            const uint32_t rate = le32(data + body + 4);
            const uint16_t bits = le16(data + body + 14);
            pcm = format == 1 && channels >= 1 && channels <= 8 && rate > 0 && rate <= INT32_MAX &&
                  (bits == 8 || bits == 16);
            wave.format = SoundFormat{static_cast<int>(rate), channels, bits};
        } else if (std::memcmp(id, "data", 4) == 0) {
            wave.samples = bytes.mid(static_cast<qsizetype>(body), static_cast<qsizetype>(size));
        }
        pos = body + size + (size & 1u);
    }
    if (!pcm)
        return std::nullopt;
    // Whole frames only; a sound needs at least one.
    const qsizetype frame = static_cast<qsizetype>(wave.format.channels) * (wave.format.bitsPerSample / 8);
    wave.samples.truncate(wave.samples.size() / frame * frame);
    if (wave.samples.isEmpty())
        return std::nullopt;
    return wave;
}

std::mutex g_observerLock;
std::function<void(QByteArrayView)> g_observer;

// The samples of one play, as the audio output pulls them.
class SampleSource : public QBuffer {
public:
    using QBuffer::QBuffer;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 got = QBuffer::readData(data, maxSize);
        if (got > 0) {
            const std::lock_guard<std::mutex> lock(g_observerLock);
            if (g_observer)
                g_observer(QByteArrayView(data, got));
        }
        return got;
    }
};

// Lives on the audio thread: looks up the device and owns the one sink that plays, with its buffer.
class Player : public QObject {
public:
    void play(const Wave& wave)
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;
        QAudioFormat format;
        format.setSampleRate(wave.format.sampleRate);
        format.setChannelCount(wave.format.channels);
        format.setSampleFormat(wave.format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        auto* sink = new QAudioSink(device, format, this);
        auto* buffer = new SampleSource(sink);
        buffer->setData(wave.samples);
        buffer->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        m_sink = sink;
        // Tells the signals and timers of this sink from those of one closed since.
        const quint64 current = ++m_started;
        const qint64 lengthMs = format.durationForBytes(static_cast<qint32>(wave.samples.size())) / 1000;
        QElapsedTimer clock;
        clock.start();
        // Queued, so that the sink is never closed inside its own signal.
        connect(
            sink, &QAudioSink::stateChanged, this,
            [this, current, format, lengthMs, clock](QAudio::State state) {
                if (current != m_started)
                    return;
                if (state == QAudio::StoppedState) {
                    stop();
                } else if (state == QAudio::IdleState) {
                    // Idle once the sink has handed over its last samples; the audio system still
                    // plays what it holds, so the output closes after the sound's length and that.
                    const qint64 heldMs = std::min<qint64>(
                        format.durationForBytes(static_cast<qint32>(m_sink->bufferSize())) / 1000, 2000);
                    const qint64 waitMs = std::min<qint64>(
                        std::max<qint64>(0, lengthMs - clock.elapsed()) + heldMs + kTailMs,
                        std::numeric_limits<int>::max());
                    QTimer::singleShot(static_cast<int>(waitMs), this, [this, current] {
                        if (current == m_started)
                            stop();
                    });
                }
            },
            Qt::QueuedConnection);
        sink->start(buffer);  // pulls the samples as it plays
    }

    // Closes the audio output, if one is open.
    void stop()
    {
        ++m_started;
        if (QAudioSink* sink = std::exchange(m_sink, nullptr)) {
            sink->disconnect(this);
            sink->stop();
            // Later: its destructor runs pending events, which must not happen inside our calls.
            sink->deleteLater();
        }
    }

private:
    static constexpr qint64 kTailMs = 100;
    QAudioSink* m_sink = nullptr;
    quint64 m_started = 0;
};

// Reached from the UI thread only. The thread is never deleted while it runs: one stuck in the audio
// system is left to the end of the process.
QThread* g_audioThread = nullptr;
Player* g_player = nullptr;
bool g_leftBehind = false;
constexpr int kShutDownWaitMs = 1000;

Player* audioPlayer()
{
    if (!QCoreApplication::instance())
        return nullptr;
    if (!g_audioThread) {
        g_audioThread = new QThread;
        g_audioThread->setObjectName(QStringLiteral("audio"));
        g_player = new Player;
        g_player->moveToThread(g_audioThread);
        g_audioThread->start();
    }
    return g_player;
}

}  // namespace

Sound::Sound(std::string path, SoundFormat format, QByteArray samples)
    : m_path(std::move(path)), m_format(format), m_samples(std::move(samples))
{
}

void Sound::Play()
{
    ++m_plays;
    // The device lookup and the sink run on the audio thread: an audio system that does not answer
    // holds up that thread, never this one.
    Player* player = audioPlayer();
    if (!player)
        return;
    const Wave wave{m_format, m_samples};
    QMetaObject::invokeMethod(player, [player, wave] { player->play(wave); }, Qt::QueuedConnection);
}

SoundPtr ReadSound(const std::string& path, std::string* why)
{
    const std::optional<QByteArray> bytes = ReadSmallRegularFile(path, kMaxSoundFileBytes, why);
    if (!bytes)
        return nullptr;
    std::optional<Wave> wave = parseWave(*bytes);
    if (!wave) {
        if (why)
            *why = "not a WAV sound";
        return nullptr;
    }
    return std::make_shared<Sound>(path, wave->format, std::move(wave->samples));
}

void ShutDownAudio()
{
    if (!g_audioThread)
        return;
    if (!g_leftBehind) {
        Player* player = g_player;
        QMetaObject::invokeMethod(
            player,
            [player] {
                player->stop();
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
    }
    if (!g_audioThread->wait(QDeadlineTimer(g_leftBehind ? 0 : kShutDownWaitMs))) {
        // The multimedia library's exit code waits for the lock that the stuck thread holds: the
        // process ends before that code runs.
        if (!g_leftBehind)
            detail::EndAtOnceOnExit();
        g_leftBehind = true;
        return;
    }
    delete g_player;
    delete g_audioThread;
    g_player = nullptr;
    g_audioThread = nullptr;
    g_leftBehind = false;
}

bool detail::AudioThreadLeftBehind() { return g_leftBehind && g_audioThread && !g_audioThread->isFinished(); }

void SetSoundOutputObserver(std::function<void(QByteArrayView)> observer)
{
    const std::lock_guard<std::mutex> lock(g_observerLock);
    g_observer = std::move(observer);
}

}  // namespace fw
