// The picture and sound accessors: fixed file names in the bundle's Resources folder, one load per
// picture for the whole run, retries while a picture is missing, and one attempt for the sound.
//
// The accessors keep what they load in static slots for the rest of the process. ctest runs each
// test in a process of its own; when the whole binary runs at once, the tests that need an empty
// slot come first and skip themselves if an earlier test has filled it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "framework/exceptions.h"
#include "framework/folderitem.h"

namespace {

const QString kResources = QStringLiteral(VELMORA_RESOURCES_DIR);

QImage ReadFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool AlreadyLoaded(const std::string& file)
{
    const std::vector<std::string> loaded = app::LoadedPictureFiles();
    return std::find(loaded.begin(), loaded.end(), file) != loaded.end();
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { UseRealBundle(); }
    void TearDown() override { UseRealBundle(); }

    static void UseRealBundle() { fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora"); }

    // A bundle of the test's own, without a Resources folder until the test makes one.
    void UseTempBundle()
    {
        ASSERT_TRUE(m_tmp.isValid());
        ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("Bundle/bin")));
        fw::SetExecutablePathForTesting(m_tmp.filePath("Bundle/bin/velmora").toStdString());
    }
    QString TempResources() const { return m_tmp.filePath("Bundle/Resources"); }
    void MakeTempResources() { ASSERT_TRUE(QDir().mkpath(TempResources())); }
    // Puts the bundle's own file in place, so that a slot filled here holds the same picture.
    void PutInPlace(const QString& file)
    {
        ASSERT_TRUE(QFile::copy(kResources + "/" + file, TempResources() + "/" + file)) << file.toStdString();
    }

    QTemporaryDir m_tmp;
};

TEST_F(Pictures, MissingFileGivesNothingAndIsTriedAgainLater)
{
    if (AlreadyLoaded("Prop3.png"))
        GTEST_SKIP() << "Prop3 was loaded by an earlier test of this process";
    UseTempBundle();
    MakeTempResources();
    EXPECT_EQ(app::Prop3(), nullptr);
    EXPECT_EQ(app::Prop3(), nullptr);
    // An unreadable file is no picture either.
    QFile broken(TempResources() + "/Prop3.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(app::Prop3(), nullptr);
    ASSERT_TRUE(QFile::remove(TempResources() + "/Prop3.png"));

    PutInPlace("Prop3.png");
    const fw::PicturePtr pic = app::Prop3();
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Image(), ReadFile(kResources + "/Prop3.png"));
    // Held from now on: the file is not needed again.
    ASSERT_TRUE(QFile::remove(TempResources() + "/Prop3.png"));
    EXPECT_EQ(app::Prop3(), pic);
}

TEST_F(Pictures, NoResourcesFolderGivesNothingUntilThereIsOne)
{
    if (AlreadyLoaded("CreditsHeli.jpg"))
        GTEST_SKIP() << "CreditsHeli was loaded by an earlier test of this process";
    UseTempBundle();
    EXPECT_EQ(app::CreditsHeli(), nullptr);
    MakeTempResources();
    EXPECT_EQ(app::CreditsHeli(), nullptr);
    PutInPlace("CreditsHeli.jpg");
    ASSERT_NE(app::CreditsHeli(), nullptr);
    EXPECT_EQ(app::CreditsHeli()->Width(), 190);
}

TEST_F(Pictures, NoFolderAboveTheExecutableRaisesAndIsTriedAgain)
{
    if (AlreadyLoaded("Prop2.png"))
        GTEST_SKIP() << "Prop2 was loaded by an earlier test of this process";
    fw::SetExecutablePathForTesting("/velmora");
    EXPECT_THROW(app::Prop2(), fw::NilObjectException);
    UseRealBundle();
    EXPECT_NE(app::Prop2(), nullptr);
}

TEST_F(Pictures, TheSoundIsTriedOnceOnly)
{
    // No folder, then a folder without the file, then the file: nothing every time.
    UseTempBundle();
    EXPECT_EQ(app::finale(), nullptr);
    MakeTempResources();
    EXPECT_EQ(app::finale(), nullptr);
    PutInPlace("finale");
    ASSERT_NE(fw::FolderItem((TempResources() + "/finale").toStdString()).OpenAsSound(), nullptr)
        << "the file itself is a good sound";
    EXPECT_EQ(app::finale(), nullptr);
    UseRealBundle();
    EXPECT_EQ(app::finale(), nullptr);
}

struct PictureFile {
    fw::PicturePtr (*accessor)();
    const char* file;
    int width, height;  // 0: the four propeller frames, all of one size
};

const PictureFile kPictureFiles[] = {
    {app::Prop, "Prop.png", 0, 0},
    {app::Prop1, "Prop1.png", 0, 0},
    {app::Prop2, "Prop2.png", 0, 0},
    {app::Prop3, "Prop3.png", 0, 0},
    {app::Tandem, "Tandem.png", 117, 71},
    {app::singleseat, "singleseat.png", 117, 71},
    {app::SbyS, "SbyS.png", 117, 71},
    {app::Streamlined, "Streamlined.png", 115, 71},
    {app::OpenFrame, "OpenFrame.png", 115, 71},
    {app::PodBoom, "PodBoom.png", 115, 71},
    {app::Enstrom, "Enstrom.jpg", 560, 300},
    {app::A600Taloon, "A600Taloon.jpg", 560, 300},
    {app::RobinsonR22, "RobinsonR22.jpg", 560, 300},
    {app::XRONlow, "XRONlow.jpeg", 560, 300},
    {app::hughes300, "hughes300.jpg", 560, 300},
    {app::Safari, "Safari.jpg", 560, 300},
    {app::drone, "drone.png", 560, 300},
    {app::MosquitoXE, "MosquitoXE.jpg", 560, 300},
    {app::FW61, "FW61.png", 560, 300},
    {app::ohcoax3, "ohcoax3.jpg", 560, 300},
    {app::ohtail3, "ohtail3.jpg", 560, 300},
    {app::CreditsHeli, "CreditsHeli.jpg", 190, 270},
    {app::Coax2D, "Coax2D.png", 560, 300},
};

TEST_F(Pictures, EachAccessorLoadsItsOwnFile)
{
    ASSERT_EQ(std::size(kPictureFiles), 23u);
    QSize propSize;
    for (const PictureFile& p : kPictureFiles) {
        SCOPED_TRACE(p.file);
        const fw::PicturePtr pic = p.accessor();
        ASSERT_NE(pic, nullptr);
        // The very picture of that file, not of another one.
        EXPECT_EQ(pic->Image(), ReadFile(kResources + "/" + p.file));
        if (p.width) {
            EXPECT_EQ(pic->Width(), p.width);
            EXPECT_EQ(pic->Height(), p.height);
        } else {
            if (propSize.isEmpty())
                propSize = pic->Image().size();
            EXPECT_EQ(pic->Image().size(), propSize);
        }
    }
    // Every file loaded once, and no other file.
    std::vector<std::string> loaded = app::LoadedPictureFiles();
    std::vector<std::string> expected;
    for (const PictureFile& p : kPictureFiles)
        expected.push_back(p.file);
    std::sort(loaded.begin(), loaded.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(loaded, expected);
}

TEST_F(Pictures, SecondCallGivesTheSamePictureWithoutReadingTheFile)
{
    const fw::PicturePtr first = app::ohtail3();
    ASSERT_NE(first, nullptr);
    const size_t loads = app::LoadedPictureFiles().size();
    // Even with no bundle at all, the held picture comes back.
    fw::SetExecutablePathForTesting("/nowhere/bin/velmora");
    EXPECT_EQ(app::ohtail3(), first);
    EXPECT_EQ(app::ohtail3(), first);
    EXPECT_EQ(app::LoadedPictureFiles().size(), loads);
}

TEST_F(Pictures, TheSoundOfTheBundle)
{
    // In a process of its own (as ctest runs it) the first call finds the bundle's sound.
    const fw::SoundPtr sound = app::finale();
    if (!sound)
        GTEST_SKIP() << "the sound was tried by an earlier test of this process";
    EXPECT_EQ(sound->Path(), (kResources + "/finale").toStdString());
    EXPECT_EQ(app::finale(), sound);
    app::ReleasePermaSound();
    EXPECT_EQ(app::finale(), nullptr) << "released at shut-down, never loaded again";
}

}  // namespace
