// The sound against a real audio system: one that never answers, and a sound server of our own
// whose output goes nowhere.

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "framework/sound.h"
#include "tests/framework/wave_file.h"
#include "tests/support/fresh_process.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

fw::SoundPtr WriteAndRead(const QTemporaryDir& dir, uint32_t samples)
{
    const std::string path = dir.filePath("sound.wav").toStdString();
    WriteFile(path, fwtest::Wave(1, 16, samples));
    return fw::ReadSound(path);
}

// A unix socket that takes connections into its queue and never answers them.
class SilentListener {
public:
    explicit SilentListener(const std::string& path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_fd < 0 || path.size() >= sizeof address.sun_path)
            return;
        path.copy(address.sun_path, path.size());
        m_listening = ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_fd, 16) == 0;
    }
    ~SilentListener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Listening() const { return m_listening; }
    // True when a connection waits within ms milliseconds.
    bool Called(int ms) const
    {
        pollfd wait{m_fd, POLLIN, 0};
        return ::poll(&wait, 1, ms) == 1;
    }

private:
    int m_fd = -1;
    bool m_listening = false;
};

TEST(AudioSystem, AServerThatNeverAnswersHoldsUpNeitherPlayNorShutDown)
{
    inFreshProcess([] {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string socketPath = dir.filePath("server").toStdString();
        SilentListener server(socketPath);
        ASSERT_TRUE(server.Listening());
        // Read by the audio system when it first starts, which is at the first Play.
        ::setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
        const fw::SoundPtr sound = WriteAndRead(dir, 800);
        ASSERT_NE(sound, nullptr);

        auto start = Clock::now();
        sound->Play();
        EXPECT_LT(MsSince(start), 100.0) << "first play";
        // This Qt build talks to the server when the pulse client is its audio system; otherwise the
        // call never comes and the times below hold all the more.
        const bool called = server.Called(2000);
        start = Clock::now();
        sound->Play();
        EXPECT_LT(MsSince(start), 100.0) << "second play";
        start = Clock::now();
        fw::ShutDownAudio();
        EXPECT_LT(MsSince(start), 2000.0) << "shut-down";
        start = Clock::now();
        fw::ShutDownAudio();
        EXPECT_LT(MsSince(start), 100.0) << "shut-down again";
        EXPECT_EQ(sound->PlayCount(), 2);
        std::fprintf(stderr, "the audio system %s the silent server\n", called ? "called" : "did not call");

        // The process still ends, and soon, whatever the audio thread waits for; an exit that hangs
        // ends in SIGALRM, which fails the test.
        if (!::testing::Test::HasFailure()) {
            ::alarm(5);
            std::exit(0);
        }
    });
}

// A sound server on a socket of the test's own, with one output that discards what it plays; not
// running when the machine has no sound server program.
class NullSoundServer {
public:
    explicit NullSoundServer(const QString& dir) : m_socket(dir + "/native")
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir);
        env.insert("XDG_RUNTIME_DIR", dir);
        m_server.setProcessEnvironment(env);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start("pulseaudio", {"-n", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1",
                                      "--load=module-null-sink",
                                      "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_socket});
        if (!m_server.waitForStarted(5000))
            return;
        const auto start = Clock::now();
        while (MsSince(start) < 10000 && m_server.state() == QProcess::Running) {
            if (Query({"info"}).has_value()) {
                m_running = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~NullSoundServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
    bool Running() const { return m_running; }
    std::string Address() const { return "unix:" + m_socket.toStdString(); }

    // The streams that play on the server now, or -1 when it cannot be asked.
    int Streams() const
    {
        const std::optional<QString> list = Query({"list", "short", "sink-inputs"});
        return list ? static_cast<int>(list->split('\n', Qt::SkipEmptyParts).size()) : -1;
    }

private:
    std::optional<QString> Query(const QStringList& arguments) const
    {
        QProcess control;
        control.start("pactl", QStringList{"-s", QString::fromStdString(Address())} + arguments);
        if (!control.waitForFinished(5000) || control.exitStatus() != QProcess::NormalExit || control.exitCode() != 0)
            return std::nullopt;
        return QString::fromLocal8Bit(control.readAllStandardOutput());
    }

    QString m_socket;
    QProcess m_server;
    bool m_running = false;
};

// Waits up to ms milliseconds for the server to have the given number of streams; gives the time
// it took, or -1.
double WaitForStreams(const NullSoundServer& server, int count, int ms)
{
    const auto start = Clock::now();
    while (MsSince(start) < ms) {
        if (server.Streams() == count)
            return MsSince(start);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// Runs the body in a fresh process whose sound server is a private one with a null output; skips
// on a machine without the sound server's programs.
void OnAPrivateSoundServer(const std::function<void(QTemporaryDir&, NullSoundServer&)>& body)
{
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("pactl").isEmpty())
        GTEST_SKIP() << "no sound server program on this machine";
    inFreshProcess([&] {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        NullSoundServer server(dir.path());
        ASSERT_TRUE(server.Running()) << "the sound server did not start";
        ::setenv("PULSE_SERVER", server.Address().c_str(), 1);
        body(dir, server);
    });
}

TEST(AudioSystem, PlayOpensTheOutputAndLetsItGoWhenTheSoundEnds)
{
    OnAPrivateSoundServer([](QTemporaryDir& dir, NullSoundServer& server) {
        const fw::SoundPtr sound = WriteAndRead(dir, 4000);  // half a second
        ASSERT_NE(sound, nullptr);

        auto start = Clock::now();
        sound->Play();
        EXPECT_LT(MsSince(start), 100.0);
        ASSERT_GE(WaitForStreams(server, 1, 5000), 0) << "the sound did not start playing";
        EXPECT_GE(WaitForStreams(server, 0, 5000), 0) << "the output stayed open after the sound ended";
        EXPECT_GE(MsSince(start), 500.0) << "the output closed before the sound's end";

        // A play while one plays starts it over on one output.
        sound->Play();
        ASSERT_GE(WaitForStreams(server, 1, 5000), 0);
        start = Clock::now();
        sound->Play();
        EXPECT_LT(MsSince(start), 100.0);
        int most = 0;
        while (MsSince(start) < 300)
            most = std::max(most, server.Streams());
        EXPECT_EQ(most, 1);
        EXPECT_GE(WaitForStreams(server, 0, 5000), 0);

        // A sound let go while it plays plays on to its end.
        fw::SoundPtr released = WriteAndRead(dir, 4000);
        ASSERT_NE(released, nullptr);
        released->Play();
        released.reset();
        EXPECT_GE(WaitForStreams(server, 1, 5000), 0);
        EXPECT_GE(WaitForStreams(server, 0, 5000), 0);

        // Shut-down closes an output that still plays.
        sound->Play();
        ASSERT_GE(WaitForStreams(server, 1, 5000), 0);
        start = Clock::now();
        fw::ShutDownAudio();
        EXPECT_LT(MsSince(start), 2000.0);
        EXPECT_EQ(server.Streams(), 0);
    });
}

::testing::AssertionResult SameBytes(const QByteArray& heard, const QByteArray& tune)
{
    if (heard == tune)
        return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < heard.size() && at < tune.size() && heard[at] == tune[at])
        ++at;
    return ::testing::AssertionFailure() << "the output took " << heard.size() << " bytes, the tune has "
                                         << tune.size() << "; they part at byte " << at;
}

// What the audio output takes from the sound, as the audio thread hands it over.
class OutputListener {
public:
    OutputListener()
    {
        fw::SetSoundOutputObserver([this](QByteArrayView bytes) {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_heard.append(bytes);
        });
    }
    ~OutputListener() { fw::SetSoundOutputObserver({}); }

    // What the output took while one Play ran from its start to its close; the sound is let go
    // right after the Play when asked.
    QByteArray Play(fw::SoundPtr& sound, const NullSoundServer& server, bool letGo = false)
    {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_heard.clear();
        }
        sound->Play();
        if (letGo)
            sound.reset();
        if (WaitForStreams(server, 1, 5000) >= 0)
            WaitForStreams(server, 0, 5000);
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_heard;
    }

private:
    std::mutex m_lock;
    QByteArray m_heard;
};

TEST(AudioSystem, TheSoundIsReadOnceAndHeldWithoutItsFile)
{
    OnAPrivateSoundServer([](QTemporaryDir& dir, NullSoundServer& server) {
        OutputListener output;

        const std::string path = dir.filePath("sound.wav").toStdString();
        const std::vector<uint8_t> first = fwtest::Wave(1, 16, 2000);  // a quarter of a second
        WriteFile(path, first);
        fw::SoundPtr sound = fw::ReadSound(path);
        ASSERT_NE(sound, nullptr);
        const QByteArray tune(reinterpret_cast<const char*>(first.data()) + fwtest::kWaveHeaderBytes,
                              static_cast<qsizetype>(first.size() - fwtest::kWaveHeaderBytes));

        // Another valid tune in the file's place: other samples, another format, another length.
        std::vector<uint8_t> second = fwtest::Wave(1, 8, 3000);
        for (size_t i = fwtest::kWaveHeaderBytes; i < second.size(); ++i)
            second[i] = static_cast<uint8_t>(~second[i]);

        const struct {
            const char* file;
            bool present;
        } cases[] = {{"gone", false}, {"replaced by another tune", true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            std::remove(path.c_str());
            if (c.present)
                WriteFile(path, second);
            EXPECT_TRUE(SameBytes(output.Play(sound, server), tune));
        }
        EXPECT_EQ(sound->PlayCount(), 2);

        // The audio thread holds the samples it plays: the sound may go while it plays.
        EXPECT_TRUE(SameBytes(output.Play(sound, server, true), tune));
        fw::ShutDownAudio();
    });
}

}  // namespace
