#pragma once
// A picture held in memory. "No picture" is an empty PicturePtr.

#include <memory>

#include <QImage>
#include <QtGlobal>

namespace fw {

// Larger files are refused unread; the program's own pictures are far smaller.
inline constexpr qint64 kMaxPictureFileBytes = 16 * 1024 * 1024;

class Picture {
public:
    explicit Picture(QImage image) : m_image(std::move(image)) {}
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace fw
