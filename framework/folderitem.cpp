#include "framework/folderitem.h"

#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "framework/exceptions.h"

namespace fw {

namespace fs = std::filesystem;

namespace {
std::string g_executableOverride;
}

std::string FolderItem::Name() const { return fs::path(m_path).filename().string(); }

bool FolderItem::Exists() const
{
    std::error_code ec;
    return fs::exists(m_path, ec);
}

bool FolderItem::Directory() const
{
    std::error_code ec;
    return fs::is_directory(m_path, ec);
}

FolderItemPtr FolderItem::Parent() const
{
    const fs::path p(m_path);
    if (!p.has_parent_path() || p.parent_path() == p)
        return nullptr;
    return std::make_shared<FolderItem>(p.parent_path().string());
}

FolderItemPtr FolderItem::Child(const std::string& name) const
{
    if (name.empty() || name.find('/') != std::string::npos)
        return nullptr;
    return std::make_shared<FolderItem>((fs::path(m_path) / name).string());
}

PicturePtr FolderItem::OpenAsPicture() const
{
    std::error_code ec;
    if (!fs::is_regular_file(m_path, ec))
        return nullptr;
    QImageReader reader(QString::fromStdString(m_path));
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return nullptr;
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

SoundPtr FolderItem::OpenAsSound() const { return ReadSound(m_path); }

FolderItemPtr ExecutableFile()
{
    if (!g_executableOverride.empty())
        return std::make_shared<FolderItem>(g_executableOverride);
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        throw NilObjectException("the executable file cannot be found");
    return std::make_shared<FolderItem>(exe.string());
}

FolderItemPtr ApplicationBundleResources()
{
    const FolderItemPtr exe = ExecutableFile();
    const FolderItemPtr bin = exe->Parent();
    if (!bin)
        throw NilObjectException("the executable's folder cannot be found");
    const FolderItemPtr bundle = bin->Parent();
    if (!bundle)
        throw NilObjectException("the bundle folder cannot be found");
    FolderItemPtr resources = bundle->Child("Resources");
    if (!resources || !resources->Directory())
        return nullptr;
    return resources;
}

void SetExecutablePathForTesting(const std::string& path) { g_executableOverride = path; }

}  // namespace fw
