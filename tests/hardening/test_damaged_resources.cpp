// The program with its Resources folder missing, empty or damaged: it starts, calculates and opens
// About and Credits all the same, and pictures put in place later appear on their next use.
//
// The pictures are kept once loaded and the sound is tried once per process, so every case builds
// its own bundle and runs in a process of its own.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/about_window.h"
#include "app/app.h"
#include "app/credit_window.h"
#include "app/pictures.h"
#include "app/startup.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"
#include "tests/support/fresh_process.h"
#include "tests/support/clicks.h"
#include "tests/support/event_loop.h"

namespace {

namespace fs = std::filesystem;

constexpr QRgb kClimb = qRgb(23, 26, 255);

const char* const kPictureFiles[] = {
    "Prop.png",        "Prop1.png",     "Prop2.png",      "Prop3.png",       "Tandem.png",    "singleseat.png",
    "SbyS.png",        "Streamlined.png", "OpenFrame.png", "PodBoom.png",     "Enstrom.jpg",   "A600Taloon.jpg",
    "RobinsonR22.jpg", "XRONlow.jpeg",  "hughes300.jpg",  "Safari.jpg",      "drone.png",     "MosquitoXE.jpg",
    "FW61.png",        "ohcoax3.jpg",   "ohtail3.jpg",    "CreditsHeli.jpg", "Coax2D.png",
};

// Every option button that shows a picture or loads a design.
const char* const kPictureButtons[] = {
    "ButtonDrag",        "ButtonPodBoom",   "ButtonStreamlined",   "ButtonOnePlace",      "ButtonTandem",
    "ButtonSbyS",        "ButtonCoaxial",   "ButtonTailRotor",     "RadioButtonR22",      "RadioButtonGyrodyne",
    "RadiobuttonCH77",   "RadioButtonFW61", "RadioButtonEnstrom",  "RadioButtonCicar",    "RadioButtonKamov",
    "RadioButtonMosqAir", "RadioButtonDrone", "RadioButtonHRSafari", "RadioButtonTaloon", "RadioButtonMoquito",
    "RadioButtonFW223",  "RadioButton300C", "RadioButtonR4",
};

using Bytes = std::vector<char>;

Bytes readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Bytes randomBytes(size_t n, uint32_t seed)
{
    std::mt19937 rng(seed);
    Bytes bytes(n);
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

void put32be(Bytes& b, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put32le(Bytes& b, uint32_t v)
{
    for (int shift = 0; shift <= 24; shift += 8)
        b.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put16le(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

uint32_t crc32(const char* data, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void pngChunk(Bytes& png, const char* type, const Bytes& body)
{
    put32be(png, static_cast<uint32_t>(body.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    png.insert(png.end(), typed.begin(), typed.end());
    put32be(png, crc32(typed.data(), typed.size()));
}

// A well-formed PNG header that claims 60000 x 60000 pixels, with a scrap of data behind it.
Bytes hugePng()
{
    Bytes png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    Bytes ihdr;
    put32be(ihdr, 60000);
    put32be(ihdr, 60000);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    pngChunk(png, "IHDR", ihdr);
    pngChunk(png, "IDAT", randomBytes(64, 3));
    pngChunk(png, "IEND", {});
    return png;
}

// A real JPEG whose frame header claims 65000 x 65000 pixels.
Bytes hugeJpeg(Bytes jpeg)
{
    for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
        const unsigned char marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = jpeg[i + 7] = static_cast<char>(0xFD);
            jpeg[i + 6] = jpeg[i + 8] = static_cast<char>(0xE8);
            break;
        }
    }
    return jpeg;
}

// A RIFF/WAVE file with a PCM format chunk of the given figures and some samples.
Bytes wave(uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits, uint32_t dataBytes)
{
    Bytes fmt;
    put16le(fmt, 1);
    put16le(fmt, channels);
    put32le(fmt, rate);
    put32le(fmt, rate * blockAlign);
    put16le(fmt, blockAlign);
    put16le(fmt, bits);
    Bytes w = {'R', 'I', 'F', 'F'};
    put32le(w, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + dataBytes));
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32le(w, static_cast<uint32_t>(fmt.size()));
    w.insert(w.end(), fmt.begin(), fmt.end());
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put32le(w, dataBytes);
    const Bytes samples = randomBytes(dataBytes, 9);
    w.insert(w.end(), samples.begin(), samples.end());
    return w;
}

class DamagedResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        m_bundle = fs::temp_directory_path() / ("velmora-damaged-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(m_bundle);
        fs::create_directories(m_bundle / "bin");
    }

    void TearDown() override
    {
        fw::ReleaseWindowLists();
        app::ReleasePermaSound();
        fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora");
        std::error_code ec;
        fs::remove_all(m_bundle, ec);
    }

    fs::path resources() const { return m_bundle / "Resources"; }
    void useBundle() { fw::SetExecutablePathForTesting((m_bundle / "bin" / "velmora").string()); }

    void copyRealPictures()
    {
        fs::create_directories(resources());
        for (const char* file : kPictureFiles)
            fs::copy_file(fs::path(VELMORA_RESOURCES_DIR) / file, resources() / file,
                          fs::copy_options::overwrite_existing);
    }

    void copyRealSound()
    {
        fs::create_directories(resources());
        fs::copy_file(fs::path(VELMORA_RESOURCES_DIR) / "finale", resources() / "finale",
                      fs::copy_options::overwrite_existing);
    }

    static void click(fw::Window& window, const std::string& name)
    {
        static_cast<QAbstractButton*>(window.ControlByName<fw::RectControl>(name).Widget())->click();
    }

    // Everything that touches a picture or the sound, as a user gets to it: the main window built and
    // painted, calculations, every picture button and example, About, Credits with its animation.
    void useEverything()
    {
        const int reported = fw::ReportedExceptionCount();
        // Started as the program starts: the classes, the file type, the application object with its
        // menu bar, the main window.
        app::initialize();
        ASSERT_NO_THROW(app::Startup());
        auto w = std::dynamic_pointer_cast<Window1>(fw::GetImplicitWindow(Window1::kClassName));
        ASSERT_NE(w, nullptr) << "no main window after start-up";
        EXPECT_EQ(w->ControlCount(), 146);
        EXPECT_FALSE(w->Widget()->grab().isNull());

        auto calculateAndSeeTheHoverBox = [&] {
            click(*w, "PushButtonCalculate");
            const QImage& chart = w->ControlByName<fw::Canvas>("Canvas1").Graphics().Layer();
            EXPECT_EQ(chart.pixel(0, 210), kClimb) << "the hover box";
            EXPECT_EQ(chart.pixel(239, 77), kClimb) << "the highest box";
            EXPECT_TRUE(w->ControlByName<fw::Canvas>("Canvas1").Visible());
        };
        calculateAndSeeTheHoverBox();

        for (const char* button : kPictureButtons)
            w->ControlByName<fw::RadioButton>(button).SetValue(true);
        EXPECT_FALSE(w->Widget()->grab().isNull());
        // Back to the start form for the second calculation: the generic design, the start's drag and area.
        w->ControlByName<fw::RadioButton>("ButtonCoaxial").SetValue(true);
        w->ControlByName<fw::RadioButton>("ButtonTailRotor").SetValue(true);
        w->ControlByName<fw::TextField>("TextFieldDrag").SetText("0.35");
        w->ControlByName<fw::TextField>("TextFieldFrontal").SetText("1.5");
        click(*w, "PushButtonClear");
        calculateAndSeeTheHoverBox();

        // About through the menu bar, as a user chooses it.
        w->handleMenuOpening();
        fw::MenuItemPtr item = app::App()->MenuBar()->Lookup("AppleAbout");
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->Enabled());
        item->Choose();
        auto about = std::dynamic_pointer_cast<AboutWindow>(fw::GetImplicitWindow(AboutWindow::kClassName));
        ASSERT_NE(about, nullptr) << "the About window did not open";
        EXPECT_TRUE(about->Widget()->isVisible());
        EXPECT_FALSE(about->Widget()->grab().isNull());
        click(*about, "PushButton1");
        EXPECT_TRUE(about->IsClosed());
        auto credits = std::dynamic_pointer_cast<CreditWindow>(fw::GetImplicitWindow(CreditWindow::kClassName));
        ASSERT_NE(credits, nullptr) << "the Credits window did not open";
        EXPECT_TRUE(credits->Widget()->isVisible());
        for (int i = 0; i < 20; ++i)
            credits->ControlByName<fw::Timer>("Timer1").Fire();
        // The real timer turns the propeller on; the sound, if any, loads meanwhile.
        const int32_t before = credits->n;
        runEventsUntil([&] { return credits->n != before; }, 3000);
        EXPECT_NE(credits->n, before) << "the propeller stopped";
        EXPECT_FALSE(credits->Widget()->grab().isNull());
        clickBackground(*credits, 20, 20);
        EXPECT_TRUE(credits->IsClosed());
        runEvents(20);

        EXPECT_EQ(fw::OpenWindows().size(), 1u);
        EXPECT_EQ(fw::ReportedExceptionCount(), reported) << "a handler reported an exception";
    }

    // Shut down as the program does: the sound, the windows, the file type, the menu bar.
    static void shutDown()
    {
        const int reported = fw::ReportedExceptionCount();
        EXPECT_NO_THROW(app::finalize());
        fw::RegisterAppObject(nullptr);
        EXPECT_TRUE(fw::OpenWindows().empty());
        EXPECT_EQ(fw::ReportedExceptionCount(), reported);
    }

    fs::path m_bundle;
};

TEST_F(DamagedResources, NoResourcesFolder)
{
    inFreshProcess([this] {
        useBundle();
        useEverything();
        EXPECT_EQ(app::Prop(), nullptr);
        EXPECT_EQ(app::finale(), nullptr);
        EXPECT_TRUE(app::LoadedPictureFiles().empty());
        shutDown();
    });
}

TEST_F(DamagedResources, ResourcesIsAFileNotAFolder)
{
    inFreshProcess([this] {
        writeFile(resources(), randomBytes(100, 1));
        useBundle();
        useEverything();
        EXPECT_EQ(app::CreditsHeli(), nullptr);
        EXPECT_EQ(app::finale(), nullptr);
        shutDown();
    });
}

TEST_F(DamagedResources, EmptyResourcesFolder)
{
    inFreshProcess([this] {
        fs::create_directories(resources());
        useBundle();
        useEverything();
        EXPECT_TRUE(app::LoadedPictureFiles().empty());
        EXPECT_EQ(app::finale(), nullptr);
        shutDown();
    });
}

// Each picture damaged in one of several ways: noise, cut short, empty, a header that claims an
// enormous image, a folder in its place. The sound is noise too.
TEST_F(DamagedResources, CorruptPicturesAndSound)
{
    inFreshProcess([this] {
        fs::create_directories(resources());
        uint32_t seed = 1;
        int i = 0;
        std::vector<std::string> cutShort;
        for (const char* file : kPictureFiles) {
            if (i % 6 == 1)
                cutShort.push_back(file);
            const Bytes real = readFile(fs::path(VELMORA_RESOURCES_DIR) / file);
            const bool jpeg = fs::path(file).extension() != ".png";
            const fs::path target = resources() / file;
            switch (i++ % 6) {
            case 0: writeFile(target, randomBytes(real.size(), seed++)); break;
            case 1: writeFile(target, Bytes(real.begin(), real.begin() + static_cast<long>(real.size() / 3))); break;
            case 2: writeFile(target, Bytes(real.begin(), real.begin() + 16)); break;
            case 3: writeFile(target, {}); break;
            case 4: writeFile(target, jpeg ? hugeJpeg(real) : hugePng()); break;
            case 5: fs::create_directories(target); break;
            }
        }
        writeFile(resources() / "finale", randomBytes(70000, 99));
        useBundle();
        useEverything();
        // What could not be read is no picture; a picture cut short may still show its top part.
        for (const std::string& loaded : app::LoadedPictureFiles())
            EXPECT_NE(std::find(cutShort.begin(), cutShort.end(), loaded), cutShort.end()) << loaded;
        for (const char* file : kPictureFiles) {
            if (std::find(cutShort.begin(), cutShort.end(), file) == cutShort.end()) {
                EXPECT_EQ(fw::FolderItem((resources() / file).string()).OpenAsPicture(), nullptr) << file;
            }
        }
        EXPECT_EQ(app::finale(), nullptr);
        shutDown();
    });
}

// Sounds that are damaged, or pass for a wave file while their figures make no sense.
struct SoundCase {
    const char* name;
    std::function<Bytes()> bytes;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class DamagedSound : public DamagedResources, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(DamagedSound, TheCreditsOpenAndTurnWithoutIt)
{
    inFreshProcess([this] {
        copyRealPictures();
        const Bytes bytes = GetParam().bytes();
        writeFile(resources() / "finale", bytes);
        useBundle();
        useEverything();
        shutDown();
    });
}

Bytes realSound() { return readFile(fs::path(VELMORA_RESOURCES_DIR) / "finale"); }

INSTANTIATE_TEST_SUITE_P(
    Sounds, DamagedSound,
    ::testing::Values(
        SoundCase{"Noise", [] { return randomBytes(70000, 5); }},
        SoundCase{"Empty", [] { return Bytes{}; }},
        SoundCase{"HeaderOnly", [] { const Bytes r = realSound(); return Bytes(r.begin(), r.begin() + 44); }},
        SoundCase{"CutShort", [] { const Bytes r = realSound(); return Bytes(r.begin(), r.begin() + 3000); }},
        SoundCase{"NoiseAfterTheHeader",
                  [] {
                      Bytes r = realSound();
                      const Bytes noise = randomBytes(r.size() - 44, 6);
                      std::copy(noise.begin(), noise.end(), r.begin() + 44);
                      return r;
                  }},
        SoundCase{"RateZero", [] { return wave(1, 0, 2, 16, 4000); }},
        SoundCase{"BlockAlignZero", [] { return wave(2, 22050, 0, 16, 4000); }},
        SoundCase{"ManyChannels", [] { return wave(65535, 22050, 65535, 16, 4000); }},
        SoundCase{"OneSample", [] { return wave(1, 22050, 2, 16, 1); }},
        SoundCase{"OddRate", [] { return wave(1, 0xFFFFFFFFu, 1, 8, 4000); }}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// Start with nothing, then put the files in place: each picture appears on its next use. The sound
// is tried once per run, so it stays silent.
TEST_F(DamagedResources, PicturesPutInPlaceLaterAppearOnTheirNextUse)
{
    inFreshProcess([this] {
        fs::create_directories(resources());
        useBundle();
        useEverything();
        auto w = app::Window1();
        EXPECT_EQ(w->ControlByName<fw::Canvas>("Canvas1").Backdrop(), nullptr);
        EXPECT_EQ(w->ControlByName<fw::Canvas>("CanvasFuselage").Backdrop(), nullptr);

        copyRealPictures();
        copyRealSound();

        // The fuselage and seating buttons.
        w->ControlByName<fw::RadioButton>("ButtonDrag").SetValue(true);
        ASSERT_NE(w->ControlByName<fw::Canvas>("CanvasFuselage").Backdrop(), nullptr);
        EXPECT_EQ(w->ControlByName<fw::Canvas>("CanvasFuselage").Backdrop()->Image(),
                  QImage(QString::fromStdString((resources() / "OpenFrame.png").string())));
        w->ControlByName<fw::RadioButton>("ButtonTandem").SetValue(true);
        EXPECT_NE(w->ControlByName<fw::Canvas>("CanvasGyro").Backdrop(), nullptr);

        // An example's picture on the chart.
        w->ControlByName<fw::RadioButton>("RadioButtonR22").SetValue(true);
        ASSERT_NE(w->ControlByName<fw::Canvas>("Canvas1").Backdrop(), nullptr);
        EXPECT_EQ(w->ControlByName<fw::Canvas>("Canvas1").Backdrop(), app::RobinsonR22());

        // About shows its backdrop, Credits its picture and the propeller's frames.
        w->AppleAbout_Action();
        auto about = std::dynamic_pointer_cast<AboutWindow>(fw::GetImplicitWindow(AboutWindow::kClassName));
        ASSERT_NE(about, nullptr);
        EXPECT_NE(about->Backdrop(), nullptr);
        click(*about, "PushButton1");
        auto credits = std::dynamic_pointer_cast<CreditWindow>(fw::GetImplicitWindow(CreditWindow::kClassName));
        ASSERT_NE(credits, nullptr);
        EXPECT_NE(credits->Backdrop(), nullptr);
        credits->n = 0;
        credits->Graphics().Clear();
        credits->ControlByName<fw::Timer>("Timer1").Fire();
        ASSERT_NE(app::Prop(), nullptr);
        const QImage frame = app::Prop()->Image().convertToFormat(QImage::Format_ARGB32);
        const QImage layer = credits->Graphics().Layer().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(layer.copy(115, 76, frame.width(), frame.height()), frame);
        EXPECT_EQ(app::finale(), nullptr);
        clickBackground(*credits, 20, 20);
        shutDown();
    });
}

}  // namespace
