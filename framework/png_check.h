#pragma once
// A look at a PNG file before it is decoded. The PNG decoder prints its errors on stderr itself, so a
// file that would make it fail is kept away from it.

#include <QByteArray>
#include <QtGlobal>

namespace fw {

// Nothing when the bytes are a PNG that decodes without an error: every chunk is there, the
// critical ones with their checksums, the header makes sense and the image data holds every row.
// Otherwise a few words on what is wrong. An image of more than maxImageBytes of pixel data is not
// looked into.
const char* PngFault(const QByteArray& bytes, qint64 maxImageBytes);

}  // namespace fw
