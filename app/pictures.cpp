// Each picture loads on first use and is kept for the rest of the run; a picture that fails to
// load is tried again on its next use. The sound is tried once.

#include "app/pictures.h"

#include <string>
#include <vector>

#include "framework/exceptions.h"
#include "framework/folderitem.h"

namespace app {

namespace {

// Kept in a function-local static, so the list is made on its first use.
std::vector<std::string>& loadedFiles()
{
    static std::vector<std::string> files;
    return files;
}

// pic is the caller's own static slot, and once it is filled it is returned as is. Without a
// Resources folder the result is nullptr and the slot stays empty, so the next call tries again. A
// Resources folder without the file throws. A name is recorded only when its picture opens, so
// each name appears at most once.
fw::PicturePtr load(fw::PicturePtr& pic, const char* fileName)
{
    if (pic)
        return pic;
    fw::FolderItemPtr resources = fw::ApplicationBundleResources();
    if (!resources)
        return nullptr;
    fw::FolderItemPtr item = resources->Child(fileName);
    if (!item)
        throw fw::NilObjectException(std::string("no item for ") + fileName);
    pic = item->OpenAsPicture();
    if (pic)
        loadedFiles().push_back(fileName);
    return pic;
}

// Held at namespace scope so ReleasePermaSound can let it go at shut-down.
fw::SoundPtr permaSound;

}  // namespace

// Each accessor has its own slot. For example, two calls to Prop open Prop.png once and both
// return the same picture.
fw::PicturePtr Prop() { static fw::PicturePtr pic; return load(pic, "Prop.png"); }
fw::PicturePtr Prop1() { static fw::PicturePtr pic; return load(pic, "Prop1.png"); }
fw::PicturePtr Prop2() { static fw::PicturePtr pic; return load(pic, "Prop2.png"); }
fw::PicturePtr Prop3() { static fw::PicturePtr pic; return load(pic, "Prop3.png"); }
fw::PicturePtr Tandem() { static fw::PicturePtr pic; return load(pic, "Tandem.png"); }
fw::PicturePtr singleseat() { static fw::PicturePtr pic; return load(pic, "singleseat.png"); }
fw::PicturePtr SbyS() { static fw::PicturePtr pic; return load(pic, "SbyS.png"); }
fw::PicturePtr Streamlined() { static fw::PicturePtr pic; return load(pic, "Streamlined.png"); }
fw::PicturePtr OpenFrame() { static fw::PicturePtr pic; return load(pic, "OpenFrame.png"); }
fw::PicturePtr PodBoom() { static fw::PicturePtr pic; return load(pic, "PodBoom.png"); }
fw::PicturePtr Enstrom() { static fw::PicturePtr pic; return load(pic, "Enstrom.jpg"); }
fw::PicturePtr A600Taloon() { static fw::PicturePtr pic; return load(pic, "A600Taloon.jpg"); }
fw::PicturePtr RobinsonR22() { static fw::PicturePtr pic; return load(pic, "RobinsonR22.jpg"); }
fw::PicturePtr XRONlow() { static fw::PicturePtr pic; return load(pic, "XRONlow.jpeg"); }
fw::PicturePtr hughes300() { static fw::PicturePtr pic; return load(pic, "hughes300.jpg"); }
fw::PicturePtr Safari() { static fw::PicturePtr pic; return load(pic, "Safari.jpg"); }
fw::PicturePtr drone() { static fw::PicturePtr pic; return load(pic, "drone.png"); }
fw::PicturePtr MosquitoXE() { static fw::PicturePtr pic; return load(pic, "MosquitoXE.jpg"); }
fw::PicturePtr FW61() { static fw::PicturePtr pic; return load(pic, "FW61.png"); }
fw::PicturePtr ohcoax3() { static fw::PicturePtr pic; return load(pic, "ohcoax3.jpg"); }
fw::PicturePtr ohtail3() { static fw::PicturePtr pic; return load(pic, "ohtail3.jpg"); }
fw::PicturePtr CreditsHeli() { static fw::PicturePtr pic; return load(pic, "CreditsHeli.jpg"); }
fw::PicturePtr Coax2D() { static fw::PicturePtr pic; return load(pic, "Coax2D.png"); }

// loaded is set before the attempt, so a missing or failed sound is never tried again and nullptr
// is returned from then on. This holds even when the missing file throws.
fw::SoundPtr finale()
{
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        if (fw::FolderItemPtr resources = fw::ApplicationBundleResources()) {
            fw::FolderItemPtr item = resources->Child("finale");
            if (!item)
                throw fw::NilObjectException("no item for finale");
            permaSound = item->OpenAsSound();
        }
    }
    return permaSound;
}

// After this call, finale returns nullptr, since loaded stays true.
void ReleasePermaSound() { permaSound.reset(); }

// Returns a copy, so a caller's list does not change with later loads.
std::vector<std::string> LoadedPictureFiles() { return loadedFiles(); }

}  // namespace app
