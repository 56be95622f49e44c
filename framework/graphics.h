#pragma once
// A persistent drawing layer (one per canvas and per window). Colour and pen stay as set
// between uses; what is drawn stays until the layer is erased. Nothing is antialiased.

#include <cstdint>
#include <functional>

#include <QImage>
#include <QRect>

#include "framework/picture.h"

namespace fw {

struct Color {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
    uint32_t Rgb() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
};

constexpr Color RGB(int r, int g, int b)
{
    return Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

constexpr Color ColorFromHex(uint32_t rgb)
{
    return Color{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

class Graphics {
public:
    // The own size of a picture in DrawPicture.
    static constexpr int kOwnSize = -10000;

    Graphics(int width, int height);

    int Width() const { return m_layer.width(); }
    int Height() const { return m_layer.height(); }

    Color ForeColor() const { return m_foreColor; }
    void SetForeColor(Color c) { m_foreColor = c; }
    int PenWidth() const { return m_penWidth; }
    void SetPenWidth(int w) { m_penWidth = w; }
    int PenHeight() const { return m_penHeight; }
    void SetPenHeight(int h) { m_penHeight = h; }

    // The pen is a PenWidth x PenHeight block hanging right and down from each point of the line.
    void DrawLine(int x1, int y1, int x2, int y2);
    // The outline of the ellipse that fills the box, PenWidth x PenHeight thick, inside the box.
    void DrawOval(int x, int y, int width, int height);
    void DrawPicture(const PicturePtr& picture, int x, int y, int destWidth = kOwnSize, int destHeight = kOwnSize,
                     int sourceX = 0, int sourceY = 0, int sourceWidth = kOwnSize, int sourceHeight = kOwnSize);

    // Copies another layer onto this one at (0, 0).
    void DrawLayer(const QImage& layer);

    // Erases everything drawn; colour and pen stay.
    void Clear();

    const QImage& Layer() const { return m_layer; }
    // Called after each drawing call with the part of the layer it touched (empty when none),
    // so the owner can schedule a screen update of just that part.
    void SetChangedCallback(std::function<void(const QRect&)> callback) { m_changed = std::move(callback); }

private:
    void stamp(int x, int y);
    void changed(const QRect& area);

    QImage m_layer;
    Color m_foreColor;
    int m_penWidth = 1;
    int m_penHeight = 1;
    std::function<void(const QRect&)> m_changed;
};

}  // namespace fw
