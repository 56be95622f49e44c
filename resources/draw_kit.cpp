// The drawing kit's helpers, machine parts and backgrounds.

#include "resources/draw_kit.h"

#include <QRadialGradient>
#include <QRectF>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace res {

namespace {

// Chart backdrops are 560 x 300 pixels. The sky ends at kHorizon, leaving a 28-pixel ground strip
// at the bottom.
constexpr int kChartW = 560;
constexpr int kChartH = 300;
constexpr double kHorizon = 272.0;

// ---------------------------------------------------------------------------------------------
// Small helpers

int toByte(double v)
{
    // Written as !(v > 0) so that NaN, as well as zero and negative values, maps to 0.
    if (!(v > 0.0)) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    // Adding 0.5 before truncating rounds to the nearest value; for example 219.82 becomes 220.
    return static_cast<int>(v + 0.5);
}

}  // namespace

QPen outline(double width, QColor color)
{
    // Round joins and caps keep the corners of outlines soft at every width.
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A closed curve through the points (Catmull-Rom turned into cubic Béziers).
QPainterPath smoothClosed(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    const std::size_t n = pts.size();
    // pts must not be empty. Indices wrap modulo n, so the last segment returns smoothly to the
    // first point.
    path.moveTo(pts[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p0 = pts[(i + n - 1) % n];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[(i + 2) % n];
        // Each control point is the point plus or minus a sixth of the chord between its
        // neighbours. For the square (0,0), (10,0), (10,10), (0,10), the first segment gets
        // controls (1.67, -1.67) and (8.33, -1.67). The curve therefore bulges outside the given
        // points.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    const std::size_t n = pts.size();
    path.moveTo(pts[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end neighbours are clamped to the endpoints instead of wrapping, so the curve starts
        // and stops with no pull from the far end. One point yields only a moveTo.
        const QPointF& p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[i + 1];
        const QPointF& p3 = pts[i + 2 < n ? i + 2 : n - 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath polygon(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    path.moveTo(pts[0]);
    // The edges are straight, and closeSubpath adds the edge from the last point back to the
    // first.
    for (std::size_t i = 1; i < pts.size(); ++i) {
        path.lineTo(pts[i]);
    }
    path.closeSubpath();
    return path;
}

// Painted surfaces are lit from above: lighter on top, darker underneath.
QLinearGradient shade(QColor c, double y0, double y1)
{
    // The gradient is vertical in the painter's current coordinates, so y0 and y1 should be the
    // shape's top and bottom there. At 45 % the base colour is reached; above it the colour
    // lightens, below it darkens.
    QLinearGradient g(0.0, y0, 0.0, y1);
    g.setColorAt(0.0, c.lighter(135));
    g.setColorAt(0.45, c);
    g.setColorAt(1.0, c.darker(135));
    return g;
}

QLinearGradient glass(double y0, double y1)
{
    QLinearGradient g(0.0, y0, 0.0, y1);
    g.setColorAt(0.0, QColor(196, 226, 246));
    g.setColorAt(0.55, QColor(120, 168, 206));
    g.setColorAt(1.0, QColor(86, 122, 160));
    return g;
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double lineWidth)
{
    // A width of zero or less means no outline. Otherwise the pen is kLine. The pen and brush stay
    // set on the painter afterwards.
    if (lineWidth > 0.0) {
        p.setPen(outline(lineWidth));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(brush);
    p.drawPath(path);
}

void tube(QPainter& p, QPointF a, QPointF b, double width, QColor color)
{
    QPen pen(color, width);
    // Round caps extend each end by half the width, so tubes that meet at a point join without
    // gaps. The brush is left unchanged.
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

void tubePath(QPainter& p, const QPainterPath& path, double width, QColor color)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // QPainter fills open paths as if they were closed, so the brush is cleared to get only the
    // stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// ---------------------------------------------------------------------------------------------
// Machine parts

void rotor(QPainter& p, QPointF hub, double r, double tilt, int blades, double phaseDeg,
           double chord, QColor bladeColor, bool disc)
{
    if (disc) {
        // The disc is faint near the hub, darkest at 92 % of the radius and fully transparent at
        // the rim.
        QRadialGradient g(hub, r);
        g.setColorAt(0.0, QColor(70, 80, 96, 10));
        g.setColorAt(0.92, QColor(70, 80, 96, 34));
        g.setColorAt(1.0, QColor(70, 80, 96, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.save();
        p.translate(hub);
        // Scaling about the hub squashes the circle and its gradient into an ellipse r wide and
        // r*tilt high. save and restore keep this squash from affecting the blades.
        p.scale(1.0, tilt);
        p.translate(-hub);
        p.drawEllipse(hub, r, r);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(bladeColor);
    for (int i = 0; i < blades; ++i) {
        // Blades are spread evenly from phaseDeg. The y parts of dir and across are multiplied by
        // tilt, so a blade at 90 degrees with tilt 0.1 reaches only 0.1 r on screen.
        const double a = (phaseDeg + 360.0 * i / blades) * kPi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a) * tilt);
        const QPointF across(-std::sin(a) * chord * 0.5, std::cos(a) * tilt * chord * 0.5);
        const QPointF thick(0.0, 1.3);
        const QPointF root = hub + dir * (r * 0.06);
        const QPointF tip = hub + dir * r;
        // The root starts at 6 % of r and is 70 % as wide as the tip. thick pushes the two long
        // edges 1.3 apart vertically, so a blade seen edge-on still shows some height.
        p.drawPath(polygon({root + across * 0.7 - thick, tip + across - thick, tip - across + thick,
                            root - across * 0.7 + thick}));
    }
    p.setBrush(kMetal.darker(120));
    // The hub is drawn last, over the blade roots. Its radii have minimums of 3 and 2; for
    // example, chord 12 gives 6.6 by 4.2.
    p.drawEllipse(hub, std::max(3.0, chord * 0.55), std::max(2.0, chord * 0.35));
}

namespace {

QPainterPath bladeShape(double r, double chord)
{
    QPainterPath b;
    // The blade lies along +x from the hub. It is 0.64 chord wide at the root and reaches about
    // chord at its widest. Its rounded tip ends near r because the quad control point sits at 1.02
    // r.
    b.moveTo(0.0, -0.32 * chord);
    b.cubicTo(0.3 * r, -0.62 * chord, 0.75 * r, -0.55 * chord, 0.97 * r, -0.3 * chord);
    b.quadTo(1.02 * r, 0.0, 0.97 * r, 0.3 * chord);
    b.cubicTo(0.75 * r, 0.42 * chord, 0.3 * r, 0.42 * chord, 0.0, 0.32 * chord);
    b.closeSubpath();
    return b;
}

}  // namespace

void faceRotor(QPainter& p, QPointF hub, double r, int blades, double phaseDeg, double chord,
               QColor bladeColor, bool disc)
{
    // The disc is drawn as a full circle with no tilt, under the blades.
    if (disc) {
        QRadialGradient g(hub, r);
        g.setColorAt(0.0, QColor(70, 80, 96, 8));
        g.setColorAt(0.9, QColor(70, 80, 96, 36));
        g.setColorAt(1.0, QColor(70, 80, 96, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(hub, r, r);
    }
    // The blade path is built once. Each copy is rotated about the hub inside its own save and
    // restore, so the turns do not add up.
    const QPainterPath blade = bladeShape(r, chord);
    for (int i = 0; i < blades; ++i) {
        p.save();
        p.translate(hub);
        p.rotate(phaseDeg + 360.0 * i / blades);
        p.setPen(outline(std::max(0.8, chord * 0.12), bladeColor.darker(140)));
        p.setBrush(bladeColor);
        p.drawPath(blade);
        p.restore();
    }
    // The highlight centre is offset up and to the left, giving a lit-from-above look. The hub
    // radius is 0.62 chord.
    QRadialGradient h(hub - QPointF(chord * 0.2, chord * 0.2), chord * 0.8);
    h.setColorAt(0.0, kMetal.lighter(170));
    h.setColorAt(1.0, kMetal.darker(110));
    p.setPen(outline(std::max(0.8, chord * 0.12)));
    p.setBrush(h);
    p.drawEllipse(hub, chord * 0.62, chord * 0.62);
}

// A skid seen from the side, nose to the left: a tube on the ground turned up at the front.
void skid(QPainter& p, double xFront, double xBack, double y, double width, QColor color)
{
    QPainterPath s;
    s.moveTo(xBack, y);
    // The path runs from the back end to 14 units behind the front, then curves up to end 5 units
    // ahead of xFront and 10 units above y.
    s.lineTo(xFront + 14.0, y);
    s.cubicTo(xFront + 4.0, y, xFront - 2.0, y - 3.0, xFront - 5.0, y - 10.0);
    tubePath(p, s, width, color);
}

// The skid pair: the far one lighter and higher, drawn before the body.
void farSkid(QPainter& p, double xFront, double xBack, double y, double width,
             const std::vector<std::array<double, 3>>& struts)
{
    const QColor far = kMetal.lighter(125);
    // The far skid and its struts are shifted 14 units right and 9 units up. Each strut runs from
    // (s[0], s[1]) down to x s[2] on the ground line.
    const QPointF off(14.0, -9.0);
    for (const auto& s : struts) {
        tube(p, QPointF(s[0], s[1]) + off, QPointF(s[2], y) + off, width, far);
    }
    skid(p, xFront + off.x(), xBack + off.x(), y + off.y(), width, far);
}

void nearSkid(QPainter& p, double xFront, double xBack, double y, double width,
              const std::vector<std::array<double, 3>>& struts)
{
    for (const auto& s : struts) {
        // These struts and the skid use the default kMetal colour, unlike the lighter far skid.
        tube(p, QPointF(s[0], s[1]), QPointF(s[2], y), width);
    }
    skid(p, xFront, xBack, y, width);
}

void mast(QPainter& p, QPointF base, QPointF top, double width)
{
    // The gradient runs across the mast horizontally. The rectangle is placed by top.x and spans
    // from top.y down to base.y; base.x affects only the gradient.
    QLinearGradient g(base.x() - width, 0.0, base.x() + width, 0.0);
    g.setColorAt(0.0, kMetal.lighter(150));
    g.setColorAt(1.0, kMetal.darker(115));
    p.setPen(outline(1.5));
    p.setBrush(g);
    p.drawRect(QRectF(top.x() - width / 2.0, top.y(), width, base.y() - top.y()));
}

// ---------------------------------------------------------------------------------------------
// Backgrounds

void cloud(QPainter& p, QPointF c, double s, int alpha)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, alpha));
    QPainterPath path;
    // The cloud is three ellipses scaled by s. With winding fill the overlaps count as inside, and
    // simplified merges them into one outline. The translucent white is then filled once, at the
    // same strength everywhere.
    path.addEllipse(c, 34.0 * s, 12.0 * s);
    path.addEllipse(c + QPointF(-16.0 * s, -6.0 * s), 16.0 * s, 12.0 * s);
    path.addEllipse(c + QPointF(8.0 * s, -11.0 * s), 19.0 * s, 15.0 * s);
    path.setFillRule(Qt::WindingFill);
    p.drawPath(path.simplified());
}

// Soft sky over a strip of ground, for the chart pictures.
void chartSky(QPainter& p)
{
    QLinearGradient sky(0.0, 0.0, 0.0, kHorizon);
    sky.setColorAt(0.0, QColor(118, 170, 226));
    sky.setColorAt(1.0, QColor(226, 238, 250));
    // The sky covers only down to the horizon; the ground gradient fills the rest, and a line
    // marks the border between them.
    p.fillRect(QRectF(0.0, 0.0, kChartW, kHorizon), sky);
    cloud(p, QPointF(80.0, 50.0), 1.1, 150);
    cloud(p, QPointF(470.0, 36.0), 0.8, 130);
    QLinearGradient ground(0.0, kHorizon, 0.0, kChartH);
    ground.setColorAt(0.0, QColor(196, 214, 176));
    ground.setColorAt(1.0, QColor(176, 198, 156));
    p.fillRect(QRectF(0.0, kHorizon, kChartW, kChartH - kHorizon), ground);
    p.setPen(QPen(QColor(150, 170, 130), 1.5));
    p.drawLine(QPointF(0.0, kHorizon), QPointF(kChartW, kHorizon));
}

// A shadow on the ground under a machine.
void groundShadow(QPainter& p, double x0, double x1, double y)
{
    QRadialGradient g(QPointF((x0 + x1) / 2.0, y), (x1 - x0) / 2.0);
    g.setColorAt(0.0, QColor(60, 80, 50, 70));
    g.setColorAt(1.0, QColor(60, 80, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate((x0 + x1) / 2.0, y);
    p.scale(1.0, 0.12);
    // The shadow ellipse is as wide as x1 - x0 and 12 % as tall. For example, x0 100 and x1 300
    // give radii of 100 and 12.
    p.drawEllipse(QPointF(0.0, 0.0), (x1 - x0) / 2.0, (x1 - x0) / 2.0);
    p.restore();
}

// Lifts every colour towards white and takes most of the saturation out, so that the chart's
// grid and points stay easy to read on top. keep = how much of the drawing's contrast remains.
void wash(QImage& img, double keep, double saturation)
{
    for (int y = 0; y < img.height(); ++y) {
        // The image must hold 32-bit pixels, as chartCanvas's Format_RGB32 does, since each scan
        // line is read as QRgb.
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const double r = qRed(c);
            const double g = qGreen(c);
            const double b = qBlue(c);
            // The luma uses the standard 0.299 / 0.587 / 0.114 weights.
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            auto tone = [&](double v, double paper) {
                // With saturation 0 the channel becomes pure grey, and with 1 it stays as it was.
                // keep then pulls the result towards paper. For r 100, g 200, b 50 (luma 153),
                // saturation 0.2 and keep 0.3, red becomes 142.4, then 219.8, and is stored as
                // 220.
                const double grey = luma + (v - luma) * saturation;
                return paper - (paper - grey) * keep;
            };
            // The paper is 253 for red and green but 255 for blue, so washed pictures lean
            // slightly blue.
            line[x] = qRgb(toByte(tone(r, 253.0)), toByte(tone(g, 253.0)), toByte(tone(b, 255.0)));
        }
    }
}

QImage chartCanvas()
{
    QImage img(kChartW, kChartH, QImage::Format_RGB32);
    // The fill sets every pixel, since a new Format_RGB32 image is undefined.
    img.fill(QColor(240, 244, 250));
    return img;
}

}  // namespace res
