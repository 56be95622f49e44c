#include "framework/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace fw {

namespace {

std::string sizeText(qint64 bytes)
{
    constexpr qint64 kMiB = 1024 * 1024;
    if (bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string errorText(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return "no such file";
    return std::strerror(error);
}

}  // namespace

std::optional<QByteArray> ReadSmallRegularFile(const std::string& path, qint64 maxBytes, std::string* why,
                                               bool* passing)
{
    // Says why the file gives nothing, and whether the cause is the system's rather than the file's.
    auto refuse = [why, passing](std::string reason, bool systems = false) -> std::optional<QByteArray> {
        if (why)
            *why = std::move(reason);
        if (passing)
            *passing = systems;
        return std::nullopt;
    };
    auto failed = [&refuse](int error) { return refuse(errorText(error), true); };
    struct stat st {};
    // Looked at before opening too, so that no device is ever opened and a large file costs a stat.
    if (::stat(path.c_str(), &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode))
        return refuse("not a regular file");
    if (st.st_size > maxBytes)
        return refuse("larger than " + sizeText(maxBytes));
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The name may have been given to something else since the first look.
    if (::fstat(fd, &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode))
        return refuse("not a regular file");
    if (st.st_size > maxBytes)
        return refuse("larger than " + sizeText(maxBytes));

    QByteArray data;
    data.reserve(static_cast<qsizetype>(st.st_size) + 1);
    char chunk[65536];
    while (data.size() <= maxBytes) {
        // One byte past the bound is enough to tell a file that grew.
        const auto want = static_cast<size_t>(std::min<qint64>(sizeof chunk, maxBytes + 1 - data.size()));
        const ssize_t got = ::read(fd, chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            return data;
        data.append(chunk, static_cast<qsizetype>(got));
    }
    return refuse("larger than " + sizeText(maxBytes));
}

}  // namespace fw
