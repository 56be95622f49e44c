/*
 * Draws into an ARGB32 image held by Graphics by writing pixels directly, with no antialiasing.
 * Lines stamp a pen block at each Bresenham point, ovals test each pixel centre against two
 * ellipses, and pictures and layers go through QPainter. Every drawing call ends by passing the
 * rectangle it touched to changed, which clips it to the layer for the owner's callback. A call
 * that draws nothing reports an empty rectangle. Colour and pen size are read at draw time from
 * the fields the setters change.
 */
#include "framework/graphics.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace fw {

// A zero or negative size becomes 1, so the layer always has at least one pixel.
Graphics::Graphics(int width, int height) : m_layer(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32)
{
    // A new QImage's pixels are uninitialised, so the layer is filled to start transparent.
    m_layer.fill(Qt::transparent);
}

void Graphics::changed(const QRect& area)
{
    // Clipping here means a pen or picture hanging off an edge reports only its visible part; with
    // no callback set, nothing is reported.
    if (m_changed)
        m_changed(area.intersected(m_layer.rect()));
}

void Graphics::stamp(int x, int y)
{
    // qRgb makes the pixel fully opaque, and a pen size below 1 counts as 1. The bounds are summed
    // in long long so that x + w cannot overflow; e.g. x = -2 with w = 3 paints only column 0.
    const QRgb colour = qRgb(m_foreColor.r, m_foreColor.g, m_foreColor.b);
    const int w = std::max(m_penWidth, 1);
    const int h = std::max(m_penHeight, 1);
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::min<long long>(static_cast<long long>(x) + w, m_layer.width()));
    const int y1 = static_cast<int>(std::min<long long>(static_cast<long long>(y) + h, m_layer.height()));
    for (int py = y0; py < y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(m_layer.scanLine(py));
        for (int px = x0; px < x1; ++px)
            line[px] = colour;
    }
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    const long long w = m_layer.width(), h = m_layer.height();
    // The margin keeps points just left of or above the layer, whose pen block still reaches into
    // it.
    const long long margin = std::max(m_penWidth, m_penHeight) + 1;
    long long ax = x1, ay = y1, bx = x2, by = y2;
    // A line far longer than the layer is first cut to the part near it (Liang-Barsky), so that
    // coordinates near the 32-bit bounds neither overflow nor take billions of steps.
    if (std::llabs(bx - ax) + std::llabs(by - ay) > 4 * (w + h + margin)) {
        // p and q are the Liang-Barsky terms for the left, right, top and bottom edges of the
        // layer grown by margin on each side. A zero p means the line runs parallel to that edge,
        // and it misses if it starts outside.
        const double dx = static_cast<double>(bx - ax), dy = static_cast<double>(by - ay);
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {static_cast<double>(ax + margin), static_cast<double>(w + margin - ax),
                             static_cast<double>(ay + margin), static_cast<double>(h + margin - ay)};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) {
                    changed(QRect());
                    return;
                }
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        // The entering parameter passed the leaving one, so the line misses the grown box.
        if (t0 > t1) {
            changed(QRect());
            return;
        }
        // The cut ends are rounded back to whole pixels, and the walk below covers only that part.
        const long long nax = ax + std::llround(t0 * dx), nay = ay + std::llround(t0 * dy);
        const long long nbx = ax + std::llround(t1 * dx), nby = ay + std::llround(t1 * dy);
        ax = nax, ay = nay, bx = nbx, by = nby;
    }
    // Bresenham with dy kept negative; e.g. from (0,0) to (3,1) it visits (0,0), (1,0), (2,1),
    // (3,1).
    const long long dx = std::llabs(bx - ax);
    const long long dy = -std::llabs(by - ay);
    const int sx = ax < bx ? 1 : -1;
    const int sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    long long x = ax, y = ay;
    for (;;) {
        // Points more than margin off the layer are skipped; stamp clips the rest.
        if (x >= -margin && x <= w + margin && y >= -margin && y <= h + margin)
            stamp(static_cast<int>(x), static_cast<int>(y));
        if (x == bx && y == by)
            break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    // The ends lie within a margin of the layer here, so the box fits in an int.
    const auto clampCoord = [](long long v, long long limit) { return static_cast<int>(std::clamp(v, -limit, 2 * limit)); };
    const long long limit = w + h + margin;
    const QPoint topLeft(clampCoord(std::min(ax, bx), limit), clampCoord(std::min(ay, by), limit));
    // The box grows right and down by the pen size minus one, the way stamp hangs its block; e.g.
    // (2,2) to (5,2) with a 3 x 2 pen reports (2,2) to (7,3).
    const QPoint bottomRight(clampCoord(std::max(ax, bx) + std::max(m_penWidth, 1) - 1, limit),
                             clampCoord(std::max(ay, by) + std::max(m_penHeight, 1) - 1, limit));
    changed(QRect(topLeft, bottomRight));
}

void Graphics::DrawOval(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        changed(QRect());
        return;
    }
    const QRgb colour = qRgb(m_foreColor.r, m_foreColor.g, m_foreColor.b);
    // Pixel centres inside the outer ellipse but not inside the inner one, shrunk by the pen, get
    // painted. When the pen reaches half the box, ia or ib is not positive and the oval is filled
    // solid; e.g. width 10 with pen 1 gives ra 5 and ia 4.
    const double cx = static_cast<double>(x) + width / 2.0;
    const double cy = static_cast<double>(y) + height / 2.0;
    const double ra = width / 2.0, rb = height / 2.0;
    const double ia = ra - std::max(m_penWidth, 1), ib = rb - std::max(m_penHeight, 1);
    // Only the box clipped to the layer is scanned; long long keeps x + width from overflowing.
    const long long left = std::max<long long>(x, 0);
    const long long top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + width, m_layer.width());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height, m_layer.height());
    for (long long py = top; py < bottom; ++py) {
        auto* line = reinterpret_cast<QRgb*>(m_layer.scanLine(static_cast<int>(py)));
        for (long long px = left; px < right; ++px) {
            const double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
            const double outer = (dx * dx) / (ra * ra) + (dy * dy) / (rb * rb);
            if (outer > 1.0)
                continue;
            const bool hole = ia > 0 && ib > 0 && (dx * dx) / (ia * ia) + (dy * dy) / (ib * ib) < 1.0;
            if (!hole)
                line[px] = colour;
        }
    }
    // A box wholly off the layer reports an empty area.
    if (right > left && bottom > top)
        changed(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top)));
    else
        changed(QRect());
}

void Graphics::DrawPicture(const PicturePtr& picture, int x, int y, int destWidth, int destHeight, int sourceX,
                           int sourceY, int sourceWidth, int sourceHeight)
{
    if (!picture || picture->Image().isNull()) {
        changed(QRect());
        return;
    }
    const QImage& image = picture->Image();
    // kOwnSize picks the picture's full size; a destination size left as kOwnSize uses the whole
    // picture's size, not the source rectangle's.
    const int sw = sourceWidth == kOwnSize ? image.width() : sourceWidth;
    const int sh = sourceHeight == kOwnSize ? image.height() : sourceHeight;
    const int dw = destWidth == kOwnSize ? image.width() : destWidth;
    const int dh = destHeight == kOwnSize ? image.height() : destHeight;
    QPainter painter(&m_layer);
    // Both hints off give nearest-pixel scaling, in line with the layer's no-antialiasing rule.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(x, y, dw, dh), image, QRect(sourceX, sourceY, sw, sh));
    painter.end();
    // normalized turns a negative destination size into a rectangle with positive size before
    // changed clips it.
    changed(QRect(x, y, dw, dh).normalized());
}

void Graphics::DrawLayer(const QImage& layer)
{
    QPainter painter(&m_layer);
    // QPainter's default composition lets the other layer's transparent pixels leave this layer's
    // pixels showing.
    painter.drawImage(0, 0, layer);
    painter.end();
    changed(m_layer.rect());
}

void Graphics::Clear()
{
    m_layer.fill(Qt::transparent);
    changed(m_layer.rect());
}

}  // namespace fw
