#include "framework/folderitem.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/dispatch.h"
#include "framework/exceptions.h"
#include "framework/file_read.h"
#include "framework/png_check.h"

namespace fw {

namespace fs = std::filesystem;

namespace {

std::string g_executableOverride;

// While one lives, Qt's messages from its own thread are held back: decoders print a line for each
// fault they meet in a damaged picture. Messages from other threads go on to the handler as before.
class QuietMessages {
public:
    QuietMessages() : m_window(windowMutex())
    {
        const std::lock_guard lock(stateMutex());
        s_thread = std::this_thread::get_id();
        s_held.clear();
        s_previous = qInstallMessageHandler(holdBack);
    }
    ~QuietMessages()
    {
        const std::lock_guard lock(stateMutex());
        qInstallMessageHandler(s_previous);
        s_thread = {};
        s_held.clear();
    }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    // Whether a message held back so far starts with the text.
    bool Heard(QLatin1String start) const
    {
        const std::lock_guard lock(stateMutex());
        return std::any_of(s_held.begin(), s_held.end(),
                           [start](const QString& text) { return text.startsWith(start, Qt::CaseInsensitive); });
    }

private:
    // One quiet stretch at a time, whatever the thread.
    static std::mutex& windowMutex()
    {
        static std::mutex m;
        return m;
    }
    // Guards the two below, which the handler reads on any thread.
    static std::mutex& stateMutex()
    {
        static std::mutex m;
        return m;
    }

    static void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QtMessageHandler previous;
        {
            const std::lock_guard lock(stateMutex());
            if (std::this_thread::get_id() == s_thread && type != QtFatalMsg) {
                s_held.push_back(text);
                return;
            }
            previous = s_previous;
        }
        // Never empty: Qt gives its default handler when none was installed.
        previous(type, context, text);
    }

    static inline std::thread::id s_thread;
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<QString> s_held;
    std::unique_lock<std::mutex> m_window;
};

// A PNG with more pixel data than this is refused without a look inside: Qt would not hold its image.
qint64 maxImageBytes()
{
    constexpr qint64 kMiB = 1024 * 1024;
    const int limit = QImageReader::allocationLimit();
    return (limit > 0 ? 2 * qint64(limit) : 1024) * kMiB;
}

// Nothing when the picture cannot be had, with why, and whether that comes from the file as it stands
// (and so comes again until the file changes) rather than from a cause that may be gone by the next
// try (no descriptor free, no memory, an I/O error).
PicturePtr readPicture(const std::string& path, std::string& why, bool& ofTheFile)
{
    bool passing = false;
    std::optional<QByteArray> bytes = ReadSmallRegularFile(path, kMaxPictureFileBytes, &why, &passing);
    ofTheFile = !passing;
    if (!bytes)
        return nullptr;
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    const QuietMessages quiet;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        why = "not a PNG or JPEG picture";
        return nullptr;
    }
    // The PNG decoder writes its errors to stderr itself, past any message handler.
    if (format == "png") {
        if (const char* fault = PngFault(*bytes, maxImageBytes())) {
            why = fault;
            ofTheFile = fault != kPngNoMemory;
            return nullptr;
        }
    }
    QImage image = reader.read();
    // The JPEG decoder fills what it could not read with grey and only says so.
    if (format == "jpeg" && (quiet.Heard(QLatin1String("Corrupt JPEG data")) ||
                             quiet.Heard(QLatin1String("Premature end of JPEG")))) {
        why = bytes->endsWith("\xFF\xD9") ? "damaged" : "cut short";
        return nullptr;
    }
    if (image.isNull()) {
        why = "cannot be decoded";
        ofTheFile = false;
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(image));
}

// One line per file and run, however often it is tried again: what cannot be done with it, and why.
void reportOnce(const char* what, const std::string& path, const std::string& why)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        const std::lock_guard lock(mutex);
        if (!reported.insert(path).second)
            return;
    }
    std::fprintf(stderr, "%s: cannot %s \"%s\": %s\n", detail::ProgramName().constData(), what, path.c_str(),
                 why.c_str());
    std::fflush(stderr);
}

// What a file was when it last failed to load. Decoding it again while it stays so would fail again
// (a large picture costs a tenth of a second a try): a retry costs a stat until the file changes.
struct FileState {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const FileState& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileState> fileState(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileState{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::mutex g_failedMutex;
std::map<std::string, FileState> g_failed;

bool failedAsItIs(const std::string& path, const std::optional<FileState>& state)
{
    const std::lock_guard lock(g_failedMutex);
    const auto it = g_failed.find(path);
    return state && it != g_failed.end() && it->second == *state;
}

void noteFailure(const std::string& path, const std::optional<FileState>& state)
{
    const std::lock_guard lock(g_failedMutex);
    if (state)
        g_failed[path] = *state;
    else
        g_failed.erase(path);
}

}  // namespace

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
    // Taken before the read: a file that changes meanwhile is tried again next time.
    const std::optional<FileState> state = fileState(m_path);
    if (failedAsItIs(m_path, state))
        return nullptr;
    std::string why;
    bool ofTheFile = false;
    PicturePtr picture = readPicture(m_path, why, ofTheFile);
    if (!picture) {
        reportOnce("read the picture", m_path, why);
        noteFailure(m_path, ofTheFile ? state : std::nullopt);
    }
    return picture;
}

SoundPtr FolderItem::OpenAsSound() const
{
    std::string why;
    SoundPtr sound = ReadSound(m_path, &why);
    if (!sound)
        reportOnce("use the tune", m_path, why);
    return sound;
}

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
    if (!resources)
        return nullptr;
    struct stat st {};
    const int error = ::stat(resources->Path().c_str(), &st) == 0 ? 0 : errno;
    if (error != 0 || !S_ISDIR(st.st_mode)) {
        reportOnce("use the Resources folder", resources->Path(),
                   error == ENOENT || error == ENOTDIR ? "no such folder"
                   : error != 0                        ? std::strerror(error)
                                                       : "not a folder");
        return nullptr;
    }
    return resources;
}

void SetExecutablePathForTesting(const std::string& path) { g_executableOverride = path; }

}  // namespace fw
