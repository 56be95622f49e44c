/*
 * Tests how fw::FolderItem reads pictures and sounds from files in a temporary folder. Pictures
 * are decoded by their content, not their name. Reads refuse files that are not regular or that
 * are too large before opening them. Each failure is reported on one stderr line only once, and a
 * failed file is read again only when it has changed. Reads that could block or never end run in a
 * forked child through ReadInChild, and an inotify Watch counts whether a file was opened or read
 * at all. Further tests cover Qt messages from other threads while decoding, and finding a
 * bundle's Resources folder next to the executable's bin folder.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "framework/folderitem.h"
#include "framework/picture.h"
#include "framework/sound.h"
#include "tests/framework/support.h"
#include "tests/support/fresh_process.h"
#include "tests/framework/wave_file.h"

namespace {

// Each test gets its own QTemporaryDir, removed with the fixture. Path gives the absolute path of
// a name inside it, and the helpers read and write whole files there.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        // Writes the bytes as given, truncating any earlier file of that name; an empty vector
        // makes an empty file.
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<uint8_t> ReadBytes(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        // The extra parentheses keep this from parsing as a function declaration. A missing file
        // gives an empty vector.
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // A 6 x 4 picture: red left half, blue right half.
    static QImage Sample()
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        for (int y = 0; y < 4; ++y)
            for (int x = 3; x < 6; ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        return image;
    }

    fw::PicturePtr Open(const std::string& name) const { return fw::FolderItem(Path(name)).OpenAsPicture(); }

    QTemporaryDir dir;
};

TEST_F(FilesTest, PicturesLoadByContent)
{
    // a.png and b.jpeg match their names; c.jpg holds PNG data and d.png holds JPEG data;
    // noextension has no name hint at all.
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("a.png")), "PNG"));
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("b.jpeg")), "JPEG", 100));
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("c.jpg")), "PNG"));
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("d.png")), "JPEG", 100));
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("noextension")), "PNG"));
    for (const char* name : {"a.png", "b.jpeg", "c.jpg", "d.png", "noextension"}) {
        SCOPED_TRACE(name);
        const fw::PicturePtr picture = Open(name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 6);
        EXPECT_EQ(picture->Height(), 4);
        const QRgb left = picture->Image().pixel(0, 0);
        const QRgb right = picture->Image().pixel(5, 3);
        // JPEG is lossy, so these checks only ask for a clearly red and a clearly blue corner,
        // which both formats meet.
        EXPECT_GT(qRed(left), 200);
        EXPECT_GT(qBlue(right), 200);
    }
    // Only a PNG decoder gives the colours back exactly, whatever the name says.
    EXPECT_EQ(Open("c.jpg")->Image().pixel(5, 3), qRgb(0, 0, 255));
    EXPECT_EQ(Open("a.png")->Image().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(FilesTest, MissingOrCorruptPicturesGiveNothing)
{
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("good.png")), "PNG"));
    const std::vector<uint8_t> png = ReadBytes("good.png");
    // The first 8 bytes of a PNG are its signature alone, so header.png starts right but holds
    // nothing after it.
    std::vector<uint8_t> pngHeaderOnly(png.begin(), png.begin() + 8);
    std::vector<uint8_t> pngJunk = pngHeaderOnly;
    pngJunk.insert(pngJunk.end(), 64, 0xAB);
    WriteBytes("empty.png", {});
    WriteBytes("text.png", {'h', 'e', 'l', 'l', 'o'});
    WriteBytes("header.png", pngHeaderOnly);
    WriteBytes("junk.png", pngJunk);
    // Starts like a JPEG file but ends after a few bytes.
    WriteBytes("junk.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x02, 0x03});
    // A folder with a picture's name must give nullptr as well, not an error.
    QDir(dir.path()).mkdir("folder.png");
    for (const char* name : {"missing.png", "empty.png", "text.png", "header.png", "junk.png", "junk.jpg", "folder.png"})
        EXPECT_EQ(Open(name), nullptr) << name;
}

using fwtest::Wave;

TEST_F(FilesTest, WaveSoundLoadsAndCorruptOnesGiveNothing)
{
    WriteBytes("ok.wav", Wave());
    // Wave's first two arguments are the format code and bits per sample, so ok8.wav is 8-bit PCM
    // next to the default.
    WriteBytes("ok8.wav", Wave(1, 8));
    const fw::SoundPtr sound = fw::FolderItem(Path("ok.wav")).OpenAsSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Path(), Path("ok.wav"));
    EXPECT_NE(fw::FolderItem(Path("ok8.wav")).OpenAsSound(), nullptr);

    const std::vector<uint8_t> full = Wave();
    const std::vector<uint8_t> truncated(full.begin(), full.end() - 10);
    std::vector<uint8_t> noData = Wave(1, 16, 0);
    std::vector<uint8_t> notWave = Wave();
    // Offset 8 of a RIFF WAV file holds the form type, so changing its first letter makes the file
    // not a WAVE form.
    notWave[8] = 'A';
    std::vector<uint8_t> hugeChunk = Wave();
    // In the canonical WAV header, bytes 16 to 19 give the fmt chunk's length, so this claims a
    // chunk of 0xFFFFFFFF bytes.
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    WriteBytes("empty.wav", {});
    WriteBytes("truncated.wav", truncated);
    WriteBytes("nodata.wav", noData);
    // Format code 3 is IEEE float in the WAV standard, which this loader refuses like the corrupt
    // files.
    WriteBytes("float.wav", Wave(3, 32));
    WriteBytes("notwave.wav", notWave);
    WriteBytes("hugechunk.wav", hugeChunk);
    // Keeps only the first 12 bytes, the RIFF header without any chunk.
    WriteBytes("header.wav", std::vector<uint8_t>(full.begin(), full.begin() + 12));
    // Each says why in one line of the program's own.
    const std::string program = QCoreApplication::applicationName().toStdString();
    for (const char* name :
         {"missing.wav", "empty.wav", "truncated.wav", "nodata.wav", "float.wav", "notwave.wav", "hugechunk.wav", "header.wav"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(fw::FolderItem(Path(name)).OpenAsSound(), nullptr) << name;
        // Only the missing file gets a reason of its own; all other refusals share one message.
        const std::string why = std::string(name) == "missing.wav" ? "no such file" : "not a WAV sound";
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  program + ": cannot use the tune \"" + Path(name) + "\": " + why + "\n");
    }
}

TEST_F(FilesTest, PlayReturnsAtOnceWithoutAnAudioDevice)
{
    // 8000 frames of 16-bit mono, so Play has real samples to hand over.
    WriteBytes("ok.wav", Wave(1, 16, 8000));
    const fw::SoundPtr sound = fw::FolderItem(Path("ok.wav")).OpenAsSound();
    ASSERT_NE(sound, nullptr);
    for (int i = 1; i <= 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sound->Play();
        const auto took = std::chrono::steady_clock::now() - start;
        // Each Play must return within 100 ms, and PlayCount still counts it, so a missing audio
        // device neither blocks nor loses the call.
        EXPECT_LT(took, std::chrono::milliseconds(100)) << "play " << i;
        EXPECT_EQ(sound->PlayCount(), i);
    }
}

TEST_F(FilesTest, TheSoundKeepsWhatWasReadWhenItsFileGoesOrChanges)
{
    const std::vector<uint8_t> bytes = Wave(1, 16, 300);
    WriteBytes("held.wav", bytes);
    fw::SoundPtr sound = fw::FolderItem(Path("held.wav")).OpenAsSound();
    ASSERT_NE(sound, nullptr);
    // 300 frames of 16-bit mono are 600 bytes, taken right after the header.
    const QByteArray samples(reinterpret_cast<const char*>(bytes.data()) + fwtest::kWaveHeaderBytes, 600);

    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("held.wav"))));
    sound->Play();
    // The file is gone during the first Play and replaced by a different, 8-bit one before the
    // second. The sound must use neither and play what it read at open.
    WriteBytes("held.wav", Wave(1, 8, 10));
    sound->Play();
    EXPECT_EQ(sound->PlayCount(), 2);
    EXPECT_EQ(sound->Format().sampleRate, 8000);
    EXPECT_EQ(sound->Format().channels, 1);
    EXPECT_EQ(sound->Format().bitsPerSample, 16);
    EXPECT_EQ(sound->Samples(), samples);

    // The audio thread holds the samples it plays: the sound may go while it plays.
    sound.reset();
    runEvents(20);
    fw::ShutDownAudio();

    // A fresh open does read the new file: 10 frames of 8-bit mono are 10 bytes.
    const fw::SoundPtr eightBit = fw::FolderItem(Path("held.wav")).OpenAsSound();
    ASSERT_NE(eightBit, nullptr);
    EXPECT_EQ(eightBit->Format().bitsPerSample, 8);
    EXPECT_EQ(eightBit->Samples().size(), 10);
}

// What a read gave in a child process that is killed after a second, so that a read which blocks or
// never ends fails the test instead of holding it up; one that raises gives no answer either.
struct ReadOutcome {
    // Stays false when the child died, threw or did not write within the second.
    bool answered = false;
    bool gave = false;  // a sound or a picture
    double ms = 0;
};

// The pipe carries one ReadOutcome from child to parent. Any failure of pipe, fork, poll or a
// short read leaves the parent's outcome all default, which counts as no answer.
ReadOutcome ReadInChild(const std::function<bool()>& read)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const auto start = std::chrono::steady_clock::now();
        ReadOutcome outcome;
        try {
            // A throwing read ends the child with _exit(1) before it writes, so the parent reads
            // end of file and gives no answer.
            outcome.gave = read();
        } catch (...) {
            ::_exit(1);
        }
        outcome.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        outcome.answered = true;
        // _exit skips the exit handlers and destructors that the child shares with the test
        // process.
        [[maybe_unused]] const ssize_t written = ::write(fds[1], &outcome, sizeof outcome);
        ::_exit(0);
    }
    ::close(fds[1]);
    ReadOutcome outcome;
    pollfd wait{fds[0], POLLIN, 0};
    // Waits at most 1000 ms. When poll times out, outcome is still default. When the child exits
    // without writing, read gives 0 bytes and the outcome is reset.
    if (pid > 0 && ::poll(&wait, 1, 1000) == 1 && ::read(fds[0], &outcome, sizeof outcome) != sizeof outcome)
        outcome = {};
    ::close(fds[0]);
    // The child is killed whether it answered or not and then reaped, so a blocked read leaves
    // neither a running process nor a zombie.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return outcome;
}

// A file, and whether reading it gives a sound or a picture.
struct OddFile {
    std::string path;
    bool gives;
};

// Each file read in a child: the read ends within the second, gives what the case says, and a
// refusal comes at once.
void ExpectEachReadInChild(const std::vector<OddFile>& cases, const std::function<bool(const std::string&)>& read)
{
    for (const OddFile& c : cases) {
        SCOPED_TRACE(c.path);
        const ReadOutcome outcome = ReadInChild([&] { return read(c.path); });
        EXPECT_TRUE(outcome.answered) << "the read did not end within a second";
        if (!outcome.answered)
            continue;
        EXPECT_EQ(outcome.gave, c.gives);
        if (!c.gives) {
            // A refusal must take less than 100 ms, which a read that first opened or scanned the
            // file would not meet.
            EXPECT_LT(outcome.ms, 100.0);
        }
    }
}

// A WAV header whose data chunk fills a file of the given size; the rest stays a hole in the file.
void WriteSparseWave(const std::string& path, uint32_t size)
{
    std::vector<uint8_t> head = Wave(1, 16, 0);
    // Writes v little-endian, as RIFF stores its numbers.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            head[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    // The RIFF size at offset 4 counts everything after the first 8 bytes. The field at 40 gets
    // the bytes after Wave's header, so both agree with a file of exactly size bytes.
    put32(4, size - 8);
    put32(40, size - static_cast<uint32_t>(fwtest::kWaveHeaderBytes));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(head.data()),
                                                 static_cast<std::streamsize>(head.size()));
    // truncate extends the file to size, leaving a hole that reads as zeros and takes no disk
    // space, so 400 MB test files cost nothing.
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

TEST_F(FilesTest, SoundsAreReadOnlyFromRegularFilesOfSaneSizeAndOthersGiveNothingAtOnce)
{
    // kMaxSoundFileBytes is the largest size accepted: at-the-bound.wav must load and one byte
    // more must be refused.
    const auto bound = static_cast<uint32_t>(fw::kMaxSoundFileBytes);
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    // The symlink leads to /dev/zero, which never ends, so it must be refused from what it points
    // to and not from its name.
    ASSERT_EQ(::symlink("/dev/zero", Path("zeros").c_str()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    WriteSparseWave(Path("at-the-bound.wav"), bound);
    WriteSparseWave(Path("over-the-bound.wav"), bound + 1);
    WriteSparseWave(Path("400MB.wav"), 400u * 1000 * 1000);

    const std::vector<OddFile> cases = {
        {Path("fifo"), false},
        {Path("zeros"), false},
        {"/dev/zero", false},
        {Path("folder"), false},
        {Path("over-the-bound.wav"), false},
        {Path("400MB.wav"), false},
        {Path("at-the-bound.wav"), true},
    };
    // Each read runs in a child, so a fifo that blocks or /dev/zero that never ends fails the case
    // instead of hanging the test.
    ExpectEachReadInChild(cases, [](const std::string& path) { return fw::FolderItem(path).OpenAsSound() != nullptr; });
}

// The start of a JPEG file: the start-of-image marker and a JFIF header.
const std::vector<uint8_t> kJpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01,
                                         0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};

// Odd files in place of a picture, and the pictures they share a folder with.
class OddPictures : public FilesTest {
protected:
    // good.png is the 6 x 4 sample, and good.jpg a 64 x 48 gradient whose halves still hold whole
    // rows. Their bytes stay in png and jpeg for the tests to cut or damage.
    void SetUp() override
    {
        FilesTest::SetUp();
        ASSERT_TRUE(Sample().save(QString::fromStdString(Path("good.png")), "PNG"));
        png = ReadBytes("good.png");
        // Large enough that half of it still holds whole rows for the decoder to show.
        QImage photo(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
        ASSERT_TRUE(photo.save(QString::fromStdString(Path("good.jpg")), "JPEG", 90));
        jpeg = ReadBytes("good.jpg");
    }

    // The bytes, then a hole up to the given size.
    void WriteSparse(const std::string& name, const std::vector<uint8_t>& start, off_t size) const
    {
        WriteBytes(name, start);
        ASSERT_EQ(::truncate(Path(name).c_str(), size), 0);
    }

    // The first half of the bytes.
    static std::vector<uint8_t> Half(const std::vector<uint8_t>& bytes)
    {
        // For a 100-byte input this keeps bytes 0 to 49.
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    }

    // Noise over a stretch in the middle; the end stays as it was.
    static std::vector<uint8_t> Noisy(std::vector<uint8_t> bytes)
    {
        // Overwrites the 64 bytes from the middle on with a pattern from i * 37, keeping both
        // ends. The file then has its right start and end but a damaged body.
        for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
            bytes[i] = static_cast<uint8_t>(i * 37);
        return bytes;
    }

    std::vector<uint8_t> png;
    std::vector<uint8_t> jpeg;
};

TEST_F(OddPictures, PicturesAreReadOnlyFromRegularFilesOfSaneSizeAndOthersGiveNothingAtOnce)
{
    const off_t bound = fw::kMaxPictureFileBytes;
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", Path("zeros").c_str()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A whole picture with a hole after it: the decoders stop at the picture's end.
    WriteSparse("at-the-bound.png", png, bound);
    WriteSparse("over-the-bound.png", png, bound + 1);
    // The header of a picture, then a hole that a decoder would read or scan for its next marker.
    WriteSparse("1GB.png", std::vector<uint8_t>(png.begin(), png.begin() + 33), off_t(1) << 30);
    WriteSparse("1GB.jpg", kJpegStart, off_t(1) << 30);
    WriteBytes("cut-short.png", std::vector<uint8_t>(png.begin(), png.end() - 20));
    WriteBytes("cut-short.jpg", Half(jpeg));
    WriteBytes("text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    // A BMP under a .png name must be refused, because only PNG and JPEG content are accepted.
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("bitmap.png")), "BMP"));
    // Once in this process, so that the children find the decoders loaded.
    ASSERT_NE(Open("good.png"), nullptr);
    ASSERT_NE(Open("good.jpg"), nullptr);

    const std::vector<OddFile> cases = {
        {Path("fifo"), false},         {Path("zeros"), false},     {"/dev/zero", false},
        {Path("folder"), false},       {Path("1GB.png"), false},   {Path("1GB.jpg"), false},
        {Path("over-the-bound.png"), false}, {Path("cut-short.png"), false}, {Path("cut-short.jpg"), false},
        {Path("text.png"), false},     {Path("bitmap.png"), false}, {Path("at-the-bound.png"), true},
        {Path("good.jpg"), true},
    };
    ExpectEachReadInChild(cases, [](const std::string& path) { return fw::FolderItem(path).OpenAsPicture() != nullptr; });
}

// Opening or reading the watched files leaves an inotify event.
class Watch {
public:
    // Non-blocking, so Events can drain the queue and stop when nothing is left instead of
    // waiting.
    Watch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~Watch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool Ok() const { return m_fd >= 0; }
    // Reports an open or a read of the path. Writes to the file also open it, which the tests
    // drain with an Events call.
    bool Add(const std::string& path) { return ::inotify_add_watch(m_fd, path.c_str(), IN_OPEN | IN_ACCESS) >= 0; }
    // How many events came since the last call.
    int Events()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        // read fails with EAGAIN once the queue is empty, which ends the loop. Each event takes
        // its fixed header plus len bytes of name, so p steps from one event to the next.
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + got; p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++count;
        }
        return count;
    }

private:
    int m_fd;
};

TEST_F(OddPictures, ARefusedPictureIsNotOpenedWhenTriedAgain)
{
    WriteSparse("over-the-bound.png", png, fw::kMaxPictureFileBytes + 1);
    WriteSparse("1GB.jpg", kJpegStart, off_t(1) << 30);
    Watch watch;
    if (!watch.Ok())
        GTEST_SKIP() << "no inotify here";
    for (const char* name : {"over-the-bound.png", "1GB.jpg"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(watch.Add(Path(name)));
        const auto start = std::chrono::steady_clock::now();
        // 1000 tries, with the events checked after the first: even the first refusal must not
        // open the file. The size alone decides.
        for (int i = 0; i < 1000; ++i) {
            const fw::PicturePtr picture = Open(name);
            if (i == 0) {
                ASSERT_EQ(watch.Events(), 0) << "the file was opened or read";
            }
            ASSERT_EQ(picture, nullptr);
        }
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(watch.Events(), 0) << "the file was opened or read";
        // 1000 refusals in under 500 ms leaves well under a millisecond each.
        EXPECT_LT(took, std::chrono::milliseconds(500)) << "1000 tries";
        // The watch sees a read when there is one.
        std::ifstream(Path(name), std::ios::binary).get();
        EXPECT_GT(watch.Events(), 0);
    }
}

TEST_F(OddPictures, APictureThatFailedIsReadAgainOnlyOnceTheFileHasChanged)
{
    Watch watch;
    if (!watch.Ok())
        GTEST_SKIP() << "no inotify here";
    for (const auto& [name, whole] : {std::pair{"cut-short.png", png}, std::pair{"cut-short.jpg", jpeg}}) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> half = Half(whole);
        WriteBytes(name, half);
        ASSERT_TRUE(watch.Add(Path(name)));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Open(name), nullptr);
        EXPECT_GT(watch.Events(), 0) << "the first try did not read the file";
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(Open(name), nullptr);
        // A hundred more tries of the unchanged file must give nullptr from the failure kept
        // earlier, without touching the file.
        EXPECT_EQ(watch.Events(), 0) << "the unchanged file was read again";

        // Damaged otherwise, at the same size: read again, and failing again.
        std::vector<uint8_t> other = half;
        // Flipping the last byte changes the content but not the size, so the change must be
        // noticed by more than the size.
        other[other.size() - 1] ^= 0xFF;
        WriteBytes(name, other);
        // Drains the events from writing the file, so the next count shows only the read.
        watch.Events();
        EXPECT_EQ(Open(name), nullptr);
        EXPECT_GT(watch.Events(), 0) << "the changed file was not read";

        // Put right in place: the next try loads it.
        WriteBytes(name, whole);
        const fw::PicturePtr picture = Open(name);
        testing::internal::GetCapturedStderr();
        ASSERT_NE(picture, nullptr);
        // Compared with Qt's own decode of the repaired file, so a loaded picture has the file's
        // full size.
        EXPECT_EQ(picture->Image().size(), QImage(QString::fromStdString(Path(name))).size());
    }
}

// The bytes of address space the process holds now.
rlim_t AddressSpaceInUse()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    // The first field of /proc/self/statm is the process's total size in pages, so the product is
    // bytes; 1000 pages of 4096 bytes would give 4096000.
    return pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

TEST_F(OddPictures, AFailureThatDoesNotComeFromTheFileIsTriedAgainAtOnce)
{
    // One row of a million 16-bit RGBA pixels: looking into it takes a row of 8 MB at once.
    QImage wide(1000000, 1, QImage::Format_RGBA64);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(QString::fromStdString(Path("wide.png")), "PNG"));
    const struct {
        const char* file;
        int resource;
        std::function<rlim_t()> limit;
        const char* why;
    } cases[] = {
        {"good.png", RLIMIT_NOFILE, [] { return rlim_t(0); }, "Too many open files"},
        {"wide.png", RLIMIT_AS,
         [] {
             // Large blocks from fresh mappings, not from what earlier tests left free in the heap.
             ::mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
             return AddressSpaceInUse() + 4 * 1024 * 1024;
         },
         "not enough memory to look into it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
#if defined(__SANITIZE_ADDRESS__)
        if (c.resource == RLIMIT_AS)
            continue;  // the address sanitizer holds far more address space than it uses
#endif
        // The first try runs short of the resource, the second finds the limit as it was; in a process
        // of its own, whose heap holds nothing that earlier tests left free.
        inFreshProcess([&] {
            rlimit limit{};
            ASSERT_EQ(::getrlimit(c.resource, &limit), 0);
            rlimit lowered = limit;
            lowered.rlim_cur = c.limit();
            testing::internal::CaptureStderr();
            // stderr is captured before the limit drops, so the failure's line is caught.
            ASSERT_EQ(::setrlimit(c.resource, &lowered), 0);
            const fw::PicturePtr first = Open(c.file);
            // The limit goes back before any expectation runs, so a failed check cannot leave the
            // child short of the resource.
            ASSERT_EQ(::setrlimit(c.resource, &limit), 0);
            EXPECT_EQ(first, nullptr);
            EXPECT_NE(testing::internal::GetCapturedStderr().find(c.why), std::string::npos);
            // The second open, with the limit restored, must load, so a failure caused by the
            // process and not the file is not kept.
            EXPECT_NE(Open(c.file), nullptr) << "the picture did not load once the resource was there again";
        });
    }

    // A picture that the decoder cannot make anything of is read again at each try.
    WriteBytes("header.jpg", kJpegStart);
    Watch watch;
    if (!watch.Ok())
        GTEST_SKIP() << "no inotify here";
    ASSERT_TRUE(watch.Add(Path("header.jpg")));
    testing::internal::CaptureStderr();
    // Unlike the cut-short files, header.jpg is read on each of the three tries.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Open("header.jpg"), nullptr);
        EXPECT_GT(watch.Events(), 0) << "try " << i << " did not read the file";
    }
    testing::internal::GetCapturedStderr();
}

// The lines the program writes on stderr, one string each.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    // Splits on each '\n', giving no empty last entry after a final newline: "a\n\nb\n" gives "a",
    // "", "b".
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST_F(OddPictures, APictureThatFailsSaysSoOnceHoweverOftenItIsTriedAndTheDecodersSayNothing)
{
    WriteBytes("cut-short.png", Half(png));
    std::vector<uint8_t> noisy = png;
    // Overwrites from byte 40 to 12 bytes before the end. The signature, the header chunk and the
    // last 12 bytes, an empty PNG end chunk, stay as they were.
    for (size_t i = 40; i < noisy.size() - 12; ++i)
        noisy[i] = static_cast<uint8_t>(i * 37);
    WriteBytes("noisy.png", noisy);
    // The JPEG decoder shows these with grey where it could not read, and only warns.
    WriteBytes("cut-short.jpg", Half(jpeg));
    WriteBytes("noisy.jpg", Noisy(jpeg));
    WriteBytes("header.jpg", kJpegStart);
    WriteBytes("text.jpg", {'t', 'e', 'x', 't'});
    WriteSparse("over-the-bound.jpg", kJpegStart, fw::kMaxPictureFileBytes + 1);
    QDir(dir.path()).mkdir("folder.png");
    const std::string program = QCoreApplication::applicationName().toStdString();
    ASSERT_FALSE(program.empty());

    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"cut-short.png", "cut short"},
        {"noisy.png", "damaged"},
        {"cut-short.jpg", "cut short"},
        {"noisy.jpg", "damaged"},
        {"header.jpg", "cannot be decoded"},
        {"text.jpg", "not a PNG or JPEG picture"},
        {"over-the-bound.jpg", "larger than 16 MiB"},
        {"folder.png", "not a regular file"},
        {"missing.png", "no such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        // A hundred tries per file must still give exactly one line, so each failure is said once
        // per file and not once per try.
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(Open(c.name), nullptr);
        const std::vector<std::string> lines = Lines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        // The line has the application name, the path in quotes and the reason; nothing the
        // decoders say may appear.
        EXPECT_EQ(lines[0], program + ": cannot read the picture \"" + Path(c.name) + "\": " + c.why);
    }
    // A picture that loads says nothing.
    for (const char* name : {"good.png", "good.jpg"}) {
        testing::internal::CaptureStderr();
        // Files that load must leave stderr empty.
        EXPECT_NE(Open(name), nullptr) << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    }
}

// A PNG chunk with its checksum.
std::vector<uint8_t> PngChunk(const char* type, const std::vector<uint8_t>& body)
{
    // The checksum covers the type and the body but not the length, as a PNG chunk's does.
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t byte : typed) {
        crc ^= byte;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    const uint32_t length = static_cast<uint32_t>(body.size());
    // The length and the checksum go big-endian: a 3-byte body gives the length bytes 0, 0, 0, 3.
    std::vector<uint8_t> chunk = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
    chunk.insert(chunk.end(), typed.begin(), typed.end());
    chunk.insert(chunk.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    return chunk;
}

TEST_F(OddPictures, OddPngsThatTheDecoderTakesLoadQuietly)
{
    constexpr size_t kSignature = 8;
    // 33 is just past the header chunk: 8 signature bytes plus 4 length, 4 type, 13 data and 4
    // checksum bytes.
    constexpr size_t kAfterHeader = kSignature + 25;
    // The lowercase first letter makes the chunk ancillary, which a PNG decoder may skip.
    const std::vector<uint8_t> privateChunk = PngChunk("prVt", {1, 2, 3});
    std::vector<uint8_t> badChecksum = privateChunk;
    badChecksum.back() ^= 0xFF;
    auto inserted = [&](size_t at, const std::vector<uint8_t>& chunk) {
        std::vector<uint8_t> bytes = png;
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"private chunk before the header", inserted(kSignature, privateChunk)},
        {"private chunk with a wrong checksum", inserted(kAfterHeader, badChecksum)},
        {"end checksum 1 byte short", std::vector<uint8_t>(png.begin(), png.end() - 1)},
        {"end checksum 4 bytes short", std::vector<uint8_t>(png.begin(), png.end() - 4)},
        {"bytes after the end", inserted(png.size(), {0, 1, 2, 3, 4, 5})},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "odd-" + std::to_string(++n) + ".png";
        WriteBytes(name, c.bytes);
        const QImage decoded = QImage::fromData(QByteArray(reinterpret_cast<const char*>(c.bytes.data()),
                                                           static_cast<qsizetype>(c.bytes.size())),
                                                "PNG");
        // Qt itself must decode each case, so the framework may not refuse what the decoder
        // accepts.
        EXPECT_FALSE(decoded.isNull()) << "the decoder refuses this one";
        testing::internal::CaptureStderr();
        const fw::PicturePtr picture = Open(name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(picture, nullptr);
        if (!picture)
            continue;
        // The exact colours show the full picture was decoded, not a partial one.
        EXPECT_EQ(picture->Image().pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(picture->Image().pixel(5, 3), qRgb(0, 0, 255));
    }
}

std::mutex g_heardMutex;
std::vector<std::pair<std::thread::id, std::string>> g_heard;

void hear(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Locks because both the reading thread and the other thread may call this at once.
    const std::lock_guard lock(g_heardMutex);
    g_heard.emplace_back(std::this_thread::get_id(), text.toStdString());
}

TEST_F(OddPictures, QtMessagesOfOtherThreadsGoOnWhileAPictureIsDecoded)
{
    // The decoder complains about this one on the thread that reads it; it changes before each try,
    // so each try decodes it.
    int tries = 0;
    auto decode = [&] {
        std::vector<uint8_t> bytes = Half(jpeg);
        // Appends one more zero byte on each try, so the file differs every time and the kept
        // failure never stops the decode.
        bytes.resize(bytes.size() + static_cast<size_t>(++tries), 0);
        WriteBytes("cut-short.jpg", bytes);
        Open("cut-short.jpg");
    };
    testing::internal::CaptureStderr();
    // One decode before the handler goes in, so anything said while loading the decoder stays out
    // of g_heard.
    decode();
    g_heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(hear);

    constexpr int kMessages = 2000;
    std::atomic<bool> reading{false};
    std::atomic<int> heardWhileReading{0};
    std::thread other([&] {
        for (int i = 0; i < kMessages; ++i) {
            // A message counts as heard while reading only if reading was true both before and
            // after it was sent.
            const bool during = reading.load();
            qWarning("message %d from the other thread", i);
            if (during && reading.load())
                ++heardWhileReading;
            // Yielding now and then lets the reading thread run between messages.
            if (i % 64 == 0)
                std::this_thread::yield();
        }
    });
    const std::thread::id self = std::this_thread::get_id();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            const std::lock_guard lock(g_heardMutex);
            // Stops once all 2000 messages are in, or after 10 seconds.
            if (g_heard.size() >= kMessages)
                break;
        }
        reading = true;
        decode();
        reading = false;
    }
    other.join();
    testing::internal::GetCapturedStderr();

    // The handler in place is the one installed before, and nothing else was left installed.
    EXPECT_EQ(qInstallMessageHandler(before), &hear);
    EXPECT_GT(heardWhileReading.load(), 0) << "no message came while a picture was read";
    int fromOther = 0;
    for (const auto& [thread, text] : g_heard) {
        EXPECT_NE(thread, self) << "the decoder's message got through: " << text;
        // Counts the other thread's messages only in order: a lost or repeated message stops the
        // count short of kMessages.
        if (thread != self && text == "message " + std::to_string(fromOther) + " from the other thread")
            ++fromOther;
    }
    EXPECT_EQ(fromOther, kMessages) << "the other thread's messages, each once and in order";
}

// Points the executable at <tmp>/Bundle/bin/velmora for the test's length.
class BundleTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath("Bundle/bin"));
        // The Resources folder is looked for next to the bin folder, here as
        // <tmp>/Bundle/Resources.
        fw::SetExecutablePathForTesting(Path("Bundle/bin/velmora"));
    }
    // An empty path undoes the override, so later tests see the real executable.
    void TearDown() override { fw::SetExecutablePathForTesting(""); }
};

TEST_F(BundleTest, ResourcesFolderIsFoundWhenPresent)
{
    EXPECT_EQ(fw::ApplicationBundleResources(), nullptr);

    WriteBytes("Bundle/Resources", {'x'});
    // A plain file named Resources must give nullptr, not an item.
    EXPECT_EQ(fw::ApplicationBundleResources(), nullptr) << "a file is no folder";
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("Bundle/Resources"))));

    ASSERT_TRUE(QDir(dir.path()).mkpath("Bundle/Resources"));
    ASSERT_TRUE(Sample().save(QString::fromStdString(Path("Bundle/Resources/pic.png")), "PNG"));
    const fw::FolderItemPtr resources = fw::ApplicationBundleResources();
    ASSERT_NE(resources, nullptr);
    EXPECT_TRUE(resources->Directory());
    // Compared by canonical path, so a symlink in the temporary folder's path cannot make equal
    // folders differ.
    EXPECT_EQ(QDir(QString::fromStdString(resources->Path())).canonicalPath(),
              QDir(QString::fromStdString(Path("Bundle/Resources"))).canonicalPath());
    const fw::FolderItemPtr picture = resources->Child("pic.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(picture->OpenAsPicture(), nullptr);
    // Child gives an item even for a missing name; only opening it gives nullptr.
    EXPECT_EQ(resources->Child("missing.png")->OpenAsPicture(), nullptr);
}

TEST_F(FilesTest, AResourcesFolderThatCannotBeUsedIsSaidOnce)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("Missing/bin"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("File/bin"));
    WriteBytes("File/Resources", {'x'});
    const std::string program = QCoreApplication::applicationName().toStdString();
    for (const auto& [bundle, why] : {std::pair{"Missing", "no such folder"}, std::pair{"File", "not a folder"}}) {
        SCOPED_TRACE(bundle);
        fw::SetExecutablePathForTesting(Path(std::string(bundle) + "/bin/velmora"));
        testing::internal::CaptureStderr();
        // Looked up afresh each time, and said the first time only.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fw::ApplicationBundleResources(), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        // Three lookups give exactly one line, and each of the two bundles gets its own line.
        EXPECT_EQ(err, program + ": cannot use the Resources folder \"" + Path(std::string(bundle) + "/Resources") +
                           "\": " + why + "\n");
    }
    fw::SetExecutablePathForTesting("");
}

TEST(ExecutableTest, OverrideIsUndoneByAnEmptyPath)
{
    fw::SetExecutablePathForTesting("/nowhere/Bundle/bin/velmora");
    EXPECT_EQ(fw::ExecutableFile()->Path(), "/nowhere/Bundle/bin/velmora");
    fw::SetExecutablePathForTesting("");
    // After the empty path, ExecutableFile points at the real executable again, which exists.
    EXPECT_NE(fw::ExecutableFile()->Path(), "/nowhere/Bundle/bin/velmora");
    EXPECT_TRUE(fw::ExecutableFile()->Exists());
}

}  // namespace
