#pragma once
// Files and folders, and the bundle's Resources folder.

#include <memory>
#include <string>

#include "framework/picture.h"
#include "framework/sound.h"

namespace fw {

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;

class FolderItem {
public:
    explicit FolderItem(std::string path) : m_path(std::move(path)) {}
    const std::string& Path() const { return m_path; }
    std::string Name() const;
    bool Exists() const;
    bool Directory() const;
    FolderItemPtr Parent() const;  // nothing at the root
    FolderItemPtr Child(const std::string& name) const;
    // PNG or JPEG by content from a regular file of at most kMaxPictureFileBytes; nothing otherwise,
    // with one line on stderr the first time a file fails.
    PicturePtr OpenAsPicture() const;
    // WAV; nothing when unreadable, with one line on stderr the first time a file fails.
    SoundPtr OpenAsSound() const;

private:
    std::string m_path;
};

// The running program's executable file.
FolderItemPtr ExecutableFile();

// The folder "Resources" in the parent of the executable's folder, or nothing when it is not there
// (said in one line on stderr the first time).
FolderItemPtr ApplicationBundleResources();

// Tests run from their own folder; this makes the lookups start from the given executable path instead.
void SetExecutablePathForTesting(const std::string& path);

}  // namespace fw
