// The pictures and the sound in the bundle's Resources folder.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The folder is fixed at build time by VELMORA_RESOURCES_DIR; every picture and the sound are read
// from it through pathOf, and the generator's output is compared against it.
const QString kResources = QStringLiteral(VELMORA_RESOURCES_DIR);

// Only Chart is picked out by picturesFor in these tests; the other kinds travel in the table so
// that every file gets the shared checks and appears in the generator's expected file list.
enum class Use { Chart, Fuselage, Seating, Credits, PropFrame };

// A width of 0 makes the size check in PictureFile skip the entry, which is how the propeller
// frames escape a fixed size.
struct Picture {
    const char* file;
    const char* format;  // as QImageReader names it
    int width;
    int height;
    Use use;
};

// The propeller frames are drawn at this point of the 190 x 270 Credits window, whose bottom
// 30 pixels are covered by a strip.
constexpr int kPropX = 115;
constexpr int kPropY = 76;
// 270 minus the 30-pixel strip, so a propeller frame must end above the strip, not just inside the
// window.
constexpr int kCreditsPictureHeight = 240;

// Drives three things: one PictureFile case per entry, the Chart cases, and the exact list of
// files the generator must write (these 23 plus "finale", so 24), so an entry added here is also
// expected from the generator.
const Picture kPictures[] = {
    {"ohtail3.jpg", "jpeg", 560, 300, Use::Chart},
    {"ohcoax3.jpg", "jpeg", 560, 300, Use::Chart},
    {"RobinsonR22.jpg", "jpeg", 560, 300, Use::Chart},
    {"XRONlow.jpeg", "jpeg", 560, 300, Use::Chart},
    {"Coax2D.png", "png", 560, 300, Use::Chart},
    {"FW61.png", "png", 560, 300, Use::Chart},
    {"Enstrom.jpg", "jpeg", 560, 300, Use::Chart},
    {"A600Taloon.jpg", "jpeg", 560, 300, Use::Chart},
    {"hughes300.jpg", "jpeg", 560, 300, Use::Chart},
    {"Safari.jpg", "jpeg", 560, 300, Use::Chart},
    {"drone.png", "png", 560, 300, Use::Chart},
    {"MosquitoXE.jpg", "jpeg", 560, 300, Use::Chart},
    {"OpenFrame.png", "png", 115, 71, Use::Fuselage},
    {"PodBoom.png", "png", 115, 71, Use::Fuselage},
    {"Streamlined.png", "png", 115, 71, Use::Fuselage},
    {"singleseat.png", "png", 117, 71, Use::Seating},
    {"SbyS.png", "png", 117, 71, Use::Seating},
    {"Tandem.png", "png", 117, 71, Use::Seating},
    {"CreditsHeli.jpg", "jpeg", 190, 270, Use::Credits},
    // Frame sizes are the generator's choice; 0 means "checked against the other frames".
    {"Prop.png", "png", 0, 0, Use::PropFrame},
    {"Prop1.png", "png", 0, 0, Use::PropFrame},
    {"Prop2.png", "png", 0, 0, Use::PropFrame},
    {"Prop3.png", "png", 0, 0, Use::PropFrame},
};

// GoogleTest finds this through argument-dependent lookup and prints a failing parameter as its
// file name instead of the struct's raw bytes.
void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.file;
}

// Same four names as the PropFrame entries; the first is the reference size in
// AreEqualInSizeAndFitTheCreditsPicture.
const char* const kPropFrames[] = {"Prop.png", "Prop1.png", "Prop2.png", "Prop3.png"};

QString pathOf(const QString& name)
{
    return kResources + QLatin1Char('/') + name;
}

// Decodes by content, whatever the extension says.
QImage decode(const QString& name, QByteArray* format = nullptr)
{
    QImageReader reader(pathOf(name));
    // Set before format() is asked, so the reported format comes from the file's bytes; a JPEG
    // saved as .png would report "jpeg" and fail the format check.
    reader.setDecideFormatFromContent(true);
    if (format != nullptr) {
        *format = reader.format();
    }
    // A missing or undecodable file yields a null QImage, which every caller asserts against
    // before reading pixels.
    return reader.read();
}

struct Spread {
    int lightness1;   // the darkest 1 % of pixels are at least this light
    // 99 % of pixels are at most this light.
    int lightness99;
    int chroma99;     // max - min channel, at the 99th percentile
};

// Gathers HSL lightness and chroma (max minus min channel), each 0 to 255, for every pixel of the
// area; QRect's right() and bottom() are inclusive, so QRect(0, 0, 540, 299) covers x 0..539 and y
// 0..298.
Spread measure(const QImage& img, const QRect& area)
{
    std::vector<int> light;
    std::vector<int> chroma;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            light.push_back(c.lightness());
            chroma.push_back(std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
        }
    }
    std::sort(light.begin(), light.end());
    std::sort(chroma.begin(), chroma.end());
    // The index is truncated: for a 560 x 300 picture (168000 pixels), the 1 % point is v[int(0.01
    // * 167999)] = v[1679].
    auto at = [](const std::vector<int>& v, double q) { return v[static_cast<std::size_t>(q * (v.size() - 1))]; };
    return {at(light, 0.01), at(light, 0.99), at(chroma, 0.99)};
}

// Copies the matching entries in table order.
std::vector<Picture> picturesFor(Use use)
{
    std::vector<Picture> out;
    for (const Picture& p : kPictures) {
        if (p.use == use) {
            out.push_back(p);
        }
    }
    return out;
}

// GoogleTest case names may hold only letters, digits and underscores, so "ohtail3.jpg" becomes
// "ohtail3_jpg".
std::string caseName(const testing::TestParamInfo<Picture>& info)
{
    std::string name;
    for (const char* c = info.param.file; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

// --- every picture -----------------------------------------------------------------------------

class PictureFile : public testing::TestWithParam<Picture> {};

TEST_P(PictureFile, ExistsUnderItsExactNameAndDecodesAsItsExtensionSays)
{
    const Picture& pic = GetParam();
    // The folder listing, not a lookup, so that a name differing only in letter case fails.
    EXPECT_TRUE(QDir(kResources).entryList(QDir::Files).contains(QString::fromLatin1(pic.file)))
        << pic.file << " missing from " << kResources.toStdString();

    QByteArray format;
    const QImage img = decode(QString::fromLatin1(pic.file), &format);
    ASSERT_FALSE(img.isNull()) << pic.file;
    EXPECT_EQ(format, QByteArray(pic.format)) << pic.file;
    // PropFrame entries carry 0 and are sized only against each other.
    if (pic.width > 0) {
        EXPECT_EQ(img.size(), QSize(pic.width, pic.height)) << pic.file;
    }
}

TEST_P(PictureFile, IsOpaque)
{
    const Picture& pic = GetParam();
    // Converting to ARGB32 makes qAlpha meaningful whatever the decoded format; a JPEG always
    // converts fully opaque, so only the PNGs can fail here.
    const QImage img = decode(QString::fromLatin1(pic.file)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    int seeThrough = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            seeThrough += qAlpha(img.pixel(x, y)) < 255 ? 1 : 0;
        }
    }
    EXPECT_EQ(seeThrough, 0) << pic.file;
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureFile, testing::ValuesIn(kPictures), caseName);

// --- chart backdrops ---------------------------------------------------------------------------

class ChartBackdrop : public testing::TestWithParam<Picture> {};

// The grey grid and the coloured points go on top, so the picture must stay pale and soft,
// but it must still show something.
TEST_P(ChartBackdrop, IsPaleAndMutedButNotBlank)
{
    const Picture& pic = GetParam();
    const QImage img = decode(QString::fromLatin1(pic.file));
    ASSERT_FALSE(img.isNull());
    // Thresholds: at most 1 % of pixels darker than 185, 99 % with chroma at most 60, and at least
    // 25 levels between the 1 % and 99 % points so the picture is not one flat tone.
    const Spread s = measure(img, img.rect());
    EXPECT_GE(s.lightness1, 185) << pic.file;
    EXPECT_LE(s.chroma99, 60) << pic.file;
    EXPECT_GE(s.lightness99 - s.lightness1, 25) << pic.file << " looks empty";
    // Well clear of the grid's RGB(100, 100, 100) everywhere.
    int tooDark = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The percentile above tolerates up to 1 % dark pixels, so this per-pixel floor of 160
            // catches small dark specks that could be mistaken for grid lines of lightness 100.
            tooDark += img.pixelColor(x, y).lightness() < 160 ? 1 : 0;
        }
    }
    EXPECT_EQ(tooDark, 0) << pic.file;
}

INSTANTIATE_TEST_SUITE_P(Resources, ChartBackdrop, testing::ValuesIn(picturesFor(Use::Chart)), caseName);

TEST(AboutBackdrop, StaysPaleUnderTheWindowsText)
{
    // The About window shows the top-left 540 x 299 of the coaxial picture under black text.
    const QImage img = decode(QStringLiteral("ohcoax3.jpg"));
    ASSERT_FALSE(img.isNull());
    // Stricter than the chart floor of 185 because black text sits on this part.
    EXPECT_GE(measure(img, QRect(0, 0, 540, 299)).lightness1, 200);
    // A band inside the first area; its own 1 % point stops dark pixels that the whole area's 1 %
    // allowance would hide from clustering where the text is.
    EXPECT_GE(measure(img, QRect(20, 118, 500, 173)).lightness1, 200);
}

// --- Credits picture and propeller frames ------------------------------------------------------

TEST(PropellerFrames, AreEqualInSizeAndFitTheCreditsPicture)
{
    const QImage first = decode(QString::fromLatin1(kPropFrames[0]));
    ASSERT_FALSE(first.isNull());
    // With kPropX = 115 the frame may be at most 75 pixels wide, and with kPropY = 76 at most 164
    // high.
    EXPECT_LE(kPropX + first.width(), 190);
    EXPECT_LE(kPropY + first.height(), kCreditsPictureHeight);
    // Includes the first frame itself, so every name is decoded at least once.
    for (const char* name : kPropFrames) {
        EXPECT_EQ(decode(QString::fromLatin1(name)).size(), first.size()) << name;
    }
}

TEST(PropellerFrames, CarryTheCreditsPicturesPixelsAroundTheBlades)
{
    // Each frame replaces the last one entirely, so its edges must match the backdrop below.
    const QImage credits = decode(QStringLiteral("CreditsHeli.jpg"));
    ASSERT_FALSE(credits.isNull());
    for (const char* name : kPropFrames) {
        const QImage frame = decode(QString::fromLatin1(name));
        ASSERT_FALSE(frame.isNull()) << name;
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                // Skips the interior and keeps a ring two pixels wide: for a 40 x 40 frame that is
                // 1600 - 36 * 36 = 304 pixels, so count ends at 912 channel values.
                if (x > 1 && y > 1 && x < frame.width() - 2 && y < frame.height() - 2) {
                    continue;
                }
                const QColor a = frame.pixelColor(x, y);
                const QColor b = credits.pixelColor(kPropX + x, kPropY + y);
                sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
                count += 3;
            }
        }
        // What is left is JPEG noise.
        EXPECT_LT(sum / count, 6.0) << name;
    }
}

TEST(PropellerFrames, ShowTheBladesAtDifferentAngles)
{
    std::vector<QImage> frames;
    for (const char* name : kPropFrames) {
        // One common format for every frame; the pixel loops below use frames[i]'s size for both
        // images, so the frames are expected to share one size.
        frames.push_back(decode(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(frames.back().isNull()) << name;
    }
    // Each unordered pair once: four frames give six comparisons.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            int changed = 0;
            for (int y = 0; y < frames[i].height(); ++y) {
                for (int x = 0; x < frames[i].width(); ++x) {
                    const QColor a = frames[i].pixelColor(x, y);
                    const QColor b = frames[j].pixelColor(x, y);
                    // Only a lightness change above 40 counts, so JPEG-level noise is not taken
                    // for a moved blade; more than 30 such pixels are needed per pair.
                    changed += std::abs(a.lightness() - b.lightness()) > 40 ? 1 : 0;
                }
            }
            EXPECT_GT(changed, 30) << kPropFrames[i] << " and " << kPropFrames[j] << " look the same";
        }
    }
}

// --- the sound ---------------------------------------------------------------------------------

std::uint32_t le32(const QByteArray& b, int at)
{
    // Each byte goes through unsigned char before widening so that bytes of 0x80 and above do not
    // sign-extend; bytes 0x10, 0x27, 0, 0 read as 10000.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const QByteArray& b, int at)
{
    // The same little-endian read for two bytes; the int result is cut back to 16 bits.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

TEST(Finale, IsAShortMonoPcmWaveTuneThatStartsAndEndsInSilence)
{
    // The sound has no extension; the listing check makes a difference in letter case fail, as for
    // the pictures.
    EXPECT_TRUE(QDir(kResources).entryList(QDir::Files).contains(QStringLiteral("finale")));
    QFile f(pathOf(QStringLiteral("finale")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wav = f.readAll();
    // 44 bytes is the smallest file with a RIFF header (12), a 16-byte fmt chunk (24) and a data
    // chunk header (8).
    ASSERT_GE(wav.size(), 44);
    ASSERT_EQ(wav.left(4), QByteArray("RIFF"));
    ASSERT_EQ(wav.mid(8, 4), QByteArray("WAVE"));
    // The RIFF size field counts everything after its own first 8 bytes.
    EXPECT_EQ(le32(wav, 4), static_cast<std::uint32_t>(wav.size() - 8));

    // Walk the chunks: "fmt " must come before "data".
    int fmtAt = -1;
    int dataAt = -1;
    std::uint32_t dataSize = 0;
    // The loop needs a full 8-byte chunk header to fit; it stops at "data", so a fmt chunk placed
    // after it leaves fmtAt at -1 and fails below.
    for (int at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const std::uint32_t size = le32(wav, at + 4);
        if (id == "fmt ") {
            fmtAt = at + 8;
        } else if (id == "data") {
            dataAt = at + 8;
            dataSize = size;
            break;
        }
        // Chunk bodies are padded to an even length: a 17-byte chunk advances 8 + 18 = 26 bytes.
        at += 8 + static_cast<int>(size + (size & 1u));
    }
    ASSERT_GE(fmtAt, 0);
    ASSERT_GT(dataAt, fmtAt);
    // Widened to qint64 so that a data size near 4 GB cannot wrap the sum.
    ASSERT_LE(static_cast<qint64>(dataAt) + dataSize, wav.size());

    // Fields of the fmt chunk in order: audio format (1 is integer PCM), channels, sample rate,
    // byte rate, block align, bits per sample.
    const std::uint16_t pcm = le16(wav, fmtAt);
    const std::uint16_t channels = le16(wav, fmtAt + 2);
    const std::uint32_t rate = le32(wav, fmtAt + 4);
    const std::uint32_t byteRate = le32(wav, fmtAt + 8);
    const std::uint16_t blockAlign = le16(wav, fmtAt + 12);
    const std::uint16_t bits = le16(wav, fmtAt + 14);
    EXPECT_EQ(pcm, 1);
    EXPECT_EQ(channels, 1);
    EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(blockAlign, 2);
    // For 16-bit mono the byte rate is rate × 1 channel × 2 bytes.
    EXPECT_EQ(byteRate, rate * 2);
    ASSERT_EQ(dataSize % 2, 0u);

    // Two bytes per sample: 66150 data bytes at 22050 Hz are 33075 samples, 1.5 s.
    const double seconds = static_cast<double>(dataSize) / 2.0 / rate;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 2.0);

    const int count = static_cast<int>(dataSize / 2);
    // The 16-bit pattern is reinterpreted as signed, so 0xFFFF is -1.
    auto sample = [&](int i) { return static_cast<std::int16_t>(le16(wav, dataAt + 2 * i)); };
    int peak = 0;
    for (int i = 0; i < count; ++i) {
        // Taken in int so that -32768 has an absolute value.
        peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
    }
    EXPECT_GT(peak, 4000) << "too quiet to hear";
    EXPECT_LT(peak, 32000) << "clipped";
    // No click at either end.
    EXPECT_LT(std::abs(static_cast<int>(sample(0))), 200);
    EXPECT_LT(std::abs(static_cast<int>(sample(count - 1))), 200);
}

// --- the generator -----------------------------------------------------------------------------

TEST(MakeResources, MakesItsFolderAndWritesTheSameFilesAgain)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The nested folder does not exist yet, so the generator must create every missing level.
    const QString out = tmp.filePath(QStringLiteral("nested/Resources"));
    QProcess run;
    run.start(QStringLiteral(VELMORA_MAKE_RESOURCES), {out});
    // False when the generator fails to start or runs longer than 60 s.
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QStringList names;
    for (const Picture& p : kPictures) {
        names << QString::fromLatin1(p.file);
    }
    names << QStringLiteral("finale");
    // Counts files only, so an extra or missing file fails even if every expected one matches.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), names.size());
    for (const QString& name : names) {
        QFile a(pathOf(name));
        QFile b(out + QLatin1Char('/') + name);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << name.toStdString();
        // A byte-for-byte match with the bundled folder, so the generator must write the same
        // bytes on every run.
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString() << " differs between runs";
    }
}

TEST(MakeResources, RefusesAMissingOutputFolderArgument)
{
    QProcess run;
    // No output folder argument at all; any non-zero exit code passes.
    run.start(QStringLiteral(VELMORA_MAKE_RESOURCES), {});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_NE(run.exitCode(), 0);
}

}  // namespace
