#pragma once
// Reading a small file whole without ever opening anything but a regular file.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>

namespace fw {

// The whole file, when it is a regular file of at most maxBytes. A FIFO, a device, a folder or a
// larger file gives nothing at once, without being read; so does a file that grows past the bound
// while it is read. When it gives nothing, *why (if asked for) says why in a few words.
std::optional<QByteArray> ReadSmallRegularFile(const std::string& path, qint64 maxBytes, std::string* why = nullptr);

}  // namespace fw
