#pragma once
// A look at a PNG file before it is decoded. The PNG decoder prints its errors on stderr itself, so a
// file that would make it fail is kept away from it.

#include <QByteArray>
#include <QtGlobal>

namespace fw {

// The one fault that is not the bytes': the look itself could not be had.
inline constexpr char kPngNoMemory[] = "not enough memory to look into it";

// Nothing when Qt's PNG reader would decode the bytes without an error; otherwise a few words on what
// is wrong. Found by decoding them once, quietly. An image of more than maxImageBytes of pixel data is
// not looked into.
const char* PngFault(const QByteArray& bytes, qint64 maxImageBytes);

}  // namespace fw
