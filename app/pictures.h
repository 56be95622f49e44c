#pragma once
// The pictures and the sound, each loaded on first use from the bundle's Resources folder.

#include <string>
#include <vector>

#include "framework/picture.h"
#include "framework/sound.h"

namespace app {

fw::PicturePtr Prop();
fw::PicturePtr Prop1();
fw::PicturePtr Prop2();
fw::PicturePtr Prop3();
fw::PicturePtr Tandem();
fw::PicturePtr singleseat();
fw::PicturePtr SbyS();
fw::PicturePtr Streamlined();
fw::PicturePtr OpenFrame();
fw::PicturePtr PodBoom();
fw::PicturePtr Enstrom();
fw::PicturePtr A600Taloon();
fw::PicturePtr RobinsonR22();
fw::PicturePtr XRONlow();
fw::PicturePtr hughes300();
fw::PicturePtr Safari();
fw::PicturePtr drone();
fw::PicturePtr MosquitoXE();
fw::PicturePtr FW61();
fw::PicturePtr ohcoax3();
fw::PicturePtr ohtail3();
fw::PicturePtr CreditsHeli();
fw::PicturePtr Coax2D();

fw::SoundPtr finale();
// Lets go of the sound (first of the releases at shut-down).
void ReleasePermaSound();

// The picture files loaded so far, in the order they loaded.
std::vector<std::string> LoadedPictureFiles();

}  // namespace app
