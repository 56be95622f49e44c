#pragma once
// Reading a small file whole without ever opening anything but a regular file.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>

namespace fw {

// The whole file, when it is a regular file of at most maxBytes. A FIFO, a device, a folder or a
// larger file gives nothing at once, without being read; so does a file that grows past the bound
// while it is read. When it gives nothing, *why (if asked for) says why in a few words, and *passing
// (if asked for) whether the cause is the system's (no such file, no descriptor free, an I/O error),
// which may be gone by the next try, rather than the file's as it stands.
std::optional<QByteArray> ReadSmallRegularFile(const std::string& path, qint64 maxBytes, std::string* why = nullptr,
                                               bool* passing = nullptr);

}  // namespace fw
