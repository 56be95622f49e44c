// make_resources <output-dir>: draws the program's pictures and writes its closing tune.
//
// Everything is drawn with QPainter from fixed numbers, so every run gives the same files.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kChartW = 560;
constexpr int kChartH = 300;
constexpr double kHorizon = 272.0;

// Credits window picture and the propeller frames drawn over it.
constexpr int kCreditsW = 190;
constexpr int kCreditsH = 270;
constexpr int kPropX = 115;
constexpr int kPropY = 76;
constexpr int kPropSize = 56;

const QColor kLine(52, 60, 74);
const QColor kMetal(96, 102, 114);
const QColor kBlade(58, 62, 72);
const QColor kSeat(58, 92, 150);

// ---------------------------------------------------------------------------------------------
// Small helpers

int toByte(double v)
{
    if (!(v > 0.0)) {
        return 0;
    }
    if (v >= 255.0) {
        return 255;
    }
    return static_cast<int>(v + 0.5);
}

QPen outline(double width = 2.0, QColor color = kLine)
{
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
    path.moveTo(pts[0]);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p0 = pts[(i + n - 1) % n];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[(i + 2) % n];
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
    for (std::size_t i = 1; i < pts.size(); ++i) {
        path.lineTo(pts[i]);
    }
    path.closeSubpath();
    return path;
}

// Painted surfaces are lit from above: lighter on top, darker underneath.
QLinearGradient shade(QColor c, double y0, double y1)
{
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

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double lineWidth = 2.0)
{
    if (lineWidth > 0.0) {
        p.setPen(outline(lineWidth));
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(brush);
    p.drawPath(path);
}

void tube(QPainter& p, QPointF a, QPointF b, double width, QColor color = kMetal)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

void tubePath(QPainter& p, const QPainterPath& path, double width, QColor color = kMetal)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Draws `art` clipped to `shape`, then the shape's outline again on top.
template <typename Art>
void inside(QPainter& p, const QPainterPath& shape, Art art, double lineWidth = 2.0)
{
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    art();
    p.restore();
    if (lineWidth > 0.0) {
        p.setPen(outline(lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
}

// ---------------------------------------------------------------------------------------------
// Machine parts

// A rotor seen from the side and a little above: its disc is an ellipse r wide and r*tilt high.
void rotor(QPainter& p, QPointF hub, double r, double tilt, int blades, double phaseDeg,
           double chord, QColor bladeColor = kBlade, bool disc = true)
{
    if (disc) {
        QRadialGradient g(hub, r);
        g.setColorAt(0.0, QColor(70, 80, 96, 10));
        g.setColorAt(0.92, QColor(70, 80, 96, 34));
        g.setColorAt(1.0, QColor(70, 80, 96, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.save();
        p.translate(hub);
        p.scale(1.0, tilt);
        p.translate(-hub);
        p.drawEllipse(hub, r, r);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(bladeColor);
    for (int i = 0; i < blades; ++i) {
        const double a = (phaseDeg + 360.0 * i / blades) * kPi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a) * tilt);
        const QPointF across(-std::sin(a) * chord * 0.5, std::cos(a) * tilt * chord * 0.5);
        const QPointF thick(0.0, 1.3);
        const QPointF root = hub + dir * (r * 0.06);
        const QPointF tip = hub + dir * r;
        p.drawPath(polygon({root + across * 0.7 - thick, tip + across - thick, tip - across + thick,
                            root - across * 0.7 + thick}));
    }
    p.setBrush(kMetal.darker(120));
    p.drawEllipse(hub, std::max(3.0, chord * 0.55), std::max(2.0, chord * 0.35));
}

QPainterPath bladeShape(double r, double chord)
{
    QPainterPath b;
    b.moveTo(0.0, -0.32 * chord);
    b.cubicTo(0.3 * r, -0.62 * chord, 0.75 * r, -0.55 * chord, 0.97 * r, -0.3 * chord);
    b.quadTo(1.02 * r, 0.0, 0.97 * r, 0.3 * chord);
    b.cubicTo(0.75 * r, 0.42 * chord, 0.3 * r, 0.42 * chord, 0.0, 0.32 * chord);
    b.closeSubpath();
    return b;
}

// A rotor seen face on: a tail rotor from the side, or a propeller from the front.
void faceRotor(QPainter& p, QPointF hub, double r, int blades, double phaseDeg, double chord,
               QColor bladeColor = kBlade, bool disc = true)
{
    if (disc) {
        QRadialGradient g(hub, r);
        g.setColorAt(0.0, QColor(70, 80, 96, 8));
        g.setColorAt(0.9, QColor(70, 80, 96, 36));
        g.setColorAt(1.0, QColor(70, 80, 96, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(hub, r, r);
    }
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
    QRadialGradient h(hub - QPointF(chord * 0.2, chord * 0.2), chord * 0.8);
    h.setColorAt(0.0, kMetal.lighter(170));
    h.setColorAt(1.0, kMetal.darker(110));
    p.setPen(outline(std::max(0.8, chord * 0.12)));
    p.setBrush(h);
    p.drawEllipse(hub, chord * 0.62, chord * 0.62);
}

// A skid seen from the side, nose to the left: a tube on the ground turned up at the front.
void skid(QPainter& p, double xFront, double xBack, double y, double width, QColor color = kMetal)
{
    QPainterPath s;
    s.moveTo(xBack, y);
    s.lineTo(xFront + 14.0, y);
    s.cubicTo(xFront + 4.0, y, xFront - 2.0, y - 3.0, xFront - 5.0, y - 10.0);
    tubePath(p, s, width, color);
}

// The skid pair: the far one lighter and higher, drawn before the body.
void farSkid(QPainter& p, double xFront, double xBack, double y, double width,
             const std::vector<std::array<double, 3>>& struts)
{
    const QColor far = kMetal.lighter(125);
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
        tube(p, QPointF(s[0], s[1]), QPointF(s[2], y), width);
    }
    skid(p, xFront, xBack, y, width);
}

void mast(QPainter& p, QPointF base, QPointF top, double width)
{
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
    p.drawEllipse(QPointF(0.0, 0.0), (x1 - x0) / 2.0, (x1 - x0) / 2.0);
    p.restore();
}

// Lifts every colour towards white and takes most of the saturation out, so that the chart's
// grid and points stay easy to read on top. keep = how much of the drawing's contrast remains.
void wash(QImage& img, double keep, double saturation)
{
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const double r = qRed(c);
            const double g = qGreen(c);
            const double b = qBlue(c);
            const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
            auto tone = [&](double v, double paper) {
                const double grey = luma + (v - luma) * saturation;
                return paper - (paper - grey) * keep;
            };
            line[x] = qRgb(toByte(tone(r, 253.0)), toByte(tone(g, 253.0)), toByte(tone(b, 255.0)));
        }
    }
}

QImage chartCanvas()
{
    QImage img(kChartW, kChartH, QImage::Format_RGB32);
    img.fill(QColor(240, 244, 250));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Chart backdrops, 560 x 300, all nose to the left

QImage drawTailRotor()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 360.0, 262.0);

    const QColor body(212, 92, 70);
    const std::vector<std::array<double, 3>> struts = {{205.0, 230.0, 196.0}, {300.0, 230.0, 310.0}};
    farSkid(p, 150.0, 338.0, 258.0, 5.0, struts);

    // Tail boom, fins and tail rotor.
    fill(p, polygon({{320.0, 160.0}, {486.0, 168.0}, {486.0, 180.0}, {320.0, 206.0}}),
         shade(body, 160.0, 206.0));
    fill(p, polygon({{440.0, 179.0}, {482.0, 178.0}, {484.0, 185.0}, {442.0, 186.0}}), body.darker(110),
         1.5);
    fill(p, polygon({{466.0, 176.0}, {488.0, 116.0}, {508.0, 113.0}, {501.0, 178.0}}),
         shade(body, 113.0, 178.0));
    fill(p, polygon({{480.0, 178.0}, {494.0, 204.0}, {503.0, 203.0}, {500.0, 178.0}}), body.darker(110),
         1.5);
    faceRotor(p, QPointF(496.0, 140.0), 30.0, 2, 32.0, 7.0);

    // Engine cowling, then the cabin over its lower edge.
    fill(p, smoothClosed({{226.0, 140.0}, {236.0, 121.0}, {268.0, 113.0}, {306.0, 116.0}, {330.0, 130.0},
                          {330.0, 150.0}, {280.0, 152.0}}),
         shade(body.lighter(108), 112.0, 150.0));
    const QPainterPath cabin = smoothClosed({{132.0, 198.0}, {144.0, 168.0}, {172.0, 145.0}, {215.0, 134.0},
                                             {275.0, 132.0}, {320.0, 140.0}, {343.0, 166.0}, {345.0, 196.0},
                                             {330.0, 222.0}, {290.0, 234.0}, {200.0, 236.0}, {156.0, 228.0},
                                             {137.0, 214.0}});
    fill(p, cabin, shade(body, 132.0, 236.0));
    inside(p, cabin, [&] {
        QPainterPath g;
        g.moveTo(110.0, 214.0);
        g.lineTo(110.0, 110.0);
        g.lineTo(236.0, 110.0);
        g.cubicTo(248.0, 150.0, 242.0, 188.0, 214.0, 208.0);
        g.closeSubpath();
        fill(p, g, glass(130.0, 210.0), 2.0);
        // A stripe along the lower body.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 240, 232));
        p.drawPath(polygon({{100.0, 216.0}, {360.0, 200.0}, {360.0, 207.0}, {100.0, 224.0}}));
    });
    fill(p, smoothClosed({{250.0, 150.0}, {296.0, 148.0}, {300.0, 186.0}, {254.0, 190.0}}),
         glass(148.0, 190.0), 1.8);
    p.setPen(outline(1.5));
    p.drawLine(QPointF(243.0, 146.0), QPointF(240.0, 228.0));
    p.drawLine(QPointF(306.0, 142.0), QPointF(310.0, 226.0));

    nearSkid(p, 150.0, 338.0, 258.0, 5.0, struts);
    mast(p, QPointF(262.0, 118.0), QPointF(262.0, 96.0), 9.0);
    rotor(p, QPointF(262.0, 96.0), 222.0, 0.075, 2, 14.0, 12.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Generic coaxial machine. Also the About window's backdrop, so it is washed out further.
QImage drawCoaxial()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 150.0, 380.0, 262.0);

    const QColor body(70, 124, 190);
    const std::vector<std::array<double, 3>> struts = {{215.0, 232.0, 206.0}, {308.0, 232.0, 318.0}};
    farSkid(p, 160.0, 348.0, 258.0, 5.0, struts);

    // Short tail boom with a stabiliser and twin fins at its tips.
    fill(p, polygon({{330.0, 165.0}, {470.0, 170.0}, {470.0, 182.0}, {330.0, 208.0}}),
         shade(body, 165.0, 208.0));
    fill(p, polygon({{470.0, 160.0}, {486.0, 118.0}, {500.0, 118.0}, {492.0, 200.0}, {474.0, 196.0}}),
         shade(body.lighter(115), 118.0, 200.0), 1.6);
    fill(p, polygon({{420.0, 174.0}, {488.0, 170.0}, {490.0, 180.0}, {420.0, 184.0}}), body.darker(115),
         1.6);
    fill(p, polygon({{454.0, 168.0}, {468.0, 126.0}, {482.0, 126.0}, {476.0, 206.0}, {458.0, 202.0}}),
         shade(body, 126.0, 206.0));

    fill(p, smoothClosed({{232.0, 140.0}, {244.0, 122.0}, {280.0, 116.0}, {318.0, 122.0}, {336.0, 140.0},
                          {300.0, 152.0}}),
         shade(body.lighter(110), 116.0, 150.0));
    const QPainterPath cabin = smoothClosed({{146.0, 200.0}, {156.0, 166.0}, {188.0, 142.0}, {240.0, 132.0},
                                             {300.0, 134.0}, {340.0, 152.0}, {352.0, 184.0}, {340.0, 218.0},
                                             {300.0, 236.0}, {214.0, 238.0}, {168.0, 230.0}});
    fill(p, cabin, shade(body, 132.0, 238.0));
    inside(p, cabin, [&] {
        QPainterPath g;
        g.moveTo(120.0, 220.0);
        g.lineTo(120.0, 110.0);
        g.lineTo(250.0, 110.0);
        g.cubicTo(262.0, 150.0, 256.0, 192.0, 226.0, 212.0);
        g.closeSubpath();
        fill(p, g, glass(130.0, 212.0), 2.0);
    });
    fill(p, smoothClosed({{266.0, 150.0}, {312.0, 150.0}, {318.0, 190.0}, {268.0, 192.0}}),
         glass(150.0, 192.0), 1.8);

    nearSkid(p, 160.0, 348.0, 258.0, 5.0, struts);
    // Two rotors on one mast, turning opposite ways.
    mast(p, QPointF(282.0, 120.0), QPointF(282.0, 70.0), 8.0);
    rotor(p, QPointF(282.0, 104.0), 214.0, 0.075, 2, 160.0, 11.0);
    fill(p, smoothClosed({{274.0, 92.0}, {290.0, 92.0}, {292.0, 98.0}, {272.0, 98.0}}), kMetal, 1.2);
    rotor(p, QPointF(282.0, 76.0), 214.0, 0.075, 2, 22.0, 11.0);
    p.end();
    wash(img, 0.24, 0.7);
    return img;
}

QImage drawTeeteringRotor()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 150.0, 330.0, 262.0);

    const QColor white(236, 236, 238);
    const QColor red(196, 48, 48);
    const std::vector<std::array<double, 3>> struts = {{196.0, 222.0, 188.0}, {262.0, 222.0, 276.0}};
    farSkid(p, 150.0, 308.0, 258.0, 4.0, struts);

    // Thin tubular boom and its tail.
    fill(p, polygon({{262.0, 170.0}, {476.0, 158.0}, {476.0, 164.0}, {262.0, 182.0}}),
         shade(white, 158.0, 182.0), 1.6);
    fill(p, polygon({{458.0, 160.0}, {478.0, 118.0}, {490.0, 118.0}, {484.0, 162.0}}), shade(red, 118.0, 162.0),
         1.6);
    fill(p, polygon({{464.0, 164.0}, {482.0, 194.0}, {491.0, 192.0}, {484.0, 162.0}}), shade(red, 162.0, 194.0),
         1.6);
    fill(p, polygon({{440.0, 160.0}, {470.0, 157.0}, {471.0, 163.0}, {441.0, 165.0}}), white.darker(115), 1.4);
    faceRotor(p, QPointF(482.0, 142.0), 22.0, 2, 58.0, 5.0);

    // Exposed engine bay under the mast, then the tall mast fairing.
    fill(p, polygon({{236.0, 168.0}, {282.0, 162.0}, {284.0, 196.0}, {238.0, 204.0}}), QColor(120, 124, 132), 1.5);
    p.setPen(outline(1.0, QColor(80, 84, 92)));
    for (int i = 0; i < 4; ++i) {
        const double x = 244.0 + 9.0 * i;
        p.drawLine(QPointF(x, 170.0 - i * 1.0), QPointF(x + 1.0, 198.0 - i * 1.0));
    }
    fill(p, smoothClosed({{222.0, 162.0}, {236.0, 128.0}, {244.0, 104.0}, {250.0, 104.0}, {262.0, 130.0},
                          {276.0, 162.0}}),
         shade(white, 104.0, 162.0), 1.6);

    // The bubble cabin: mostly glass, a white lower body with a red stripe.
    const QPainterPath cabin = smoothClosed({{150.0, 200.0}, {158.0, 172.0}, {182.0, 152.0}, {214.0, 146.0},
                                             {238.0, 156.0}, {246.0, 186.0}, {240.0, 218.0}, {210.0, 230.0},
                                             {176.0, 228.0}, {156.0, 218.0}});
    fill(p, cabin, shade(white, 146.0, 230.0));
    inside(p, cabin, [&] {
        fill(p, smoothClosed({{140.0, 196.0}, {152.0, 160.0}, {190.0, 138.0}, {236.0, 140.0}, {246.0, 180.0},
                              {226.0, 196.0}}),
             glass(146.0, 200.0), 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(polygon({{140.0, 207.0}, {260.0, 200.0}, {260.0, 206.0}, {140.0, 214.0}}));
    });
    p.setPen(outline(1.4));
    p.drawLine(QPointF(206.0, 146.0), QPointF(208.0, 196.0));

    nearSkid(p, 150.0, 308.0, 258.0, 4.0, struts);
    // Teetering hub: a small see-saw yoke on top of the mast.
    mast(p, QPointF(247.0, 106.0), QPointF(247.0, 92.0), 5.0);
    rotor(p, QPointF(247.0, 90.0), 214.0, 0.07, 2, 172.0, 9.0);
    fill(p, smoothClosed({{238.0, 88.0}, {256.0, 86.0}, {257.0, 91.0}, {237.0, 93.0}}), kMetal, 1.2);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// One-man open-frame coaxial: a seat on a tube frame under two rotors.
QImage drawRotorcycle()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 180.0, 380.0, 262.0);

    const QColor frame(196, 64, 58);
    const QColor farFrame = frame.lighter(130);
    const QPointF off(16.0, -8.0);

    // Far side of the frame.
    auto frameSide = [&](QPointF o, QColor c, double w) {
        tube(p, QPointF(196.0, 258.0) + o, QPointF(362.0, 258.0) + o, w, c);
        tube(p, QPointF(214.0, 258.0) + o, QPointF(250.0, 206.0) + o, w, c);
        tube(p, QPointF(336.0, 258.0) + o, QPointF(304.0, 206.0) + o, w, c);
        tube(p, QPointF(250.0, 206.0) + o, QPointF(304.0, 206.0) + o, w, c);
        tube(p, QPointF(250.0, 206.0) + o, QPointF(284.0, 150.0) + o, w, c);
        tube(p, QPointF(304.0, 206.0) + o, QPointF(292.0, 150.0) + o, w, c);
    };
    frameSide(off, farFrame, 4.5);
    skid(p, 190.0 + off.x(), 372.0 + off.x(), 262.0 + off.y(), 4.5, kMetal.lighter(125));

    // Engine and fuel tank behind the seat.
    fill(p, smoothClosed({{300.0, 168.0}, {338.0, 166.0}, {344.0, 204.0}, {302.0, 206.0}}),
         shade(QColor(120, 124, 134), 166.0, 206.0), 1.6);
    p.setPen(outline(1.0, QColor(70, 74, 82)));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(306.0, 176.0 + 8.0 * i), QPointF(338.0, 175.0 + 8.0 * i));
    }
    fill(p, smoothClosed({{296.0, 130.0}, {326.0, 128.0}, {330.0, 160.0}, {298.0, 162.0}}),
         shade(QColor(230, 228, 220), 128.0, 162.0), 1.6);

    // Near side of the frame, seat, controls.
    frameSide(QPointF(0.0, 0.0), frame, 5.0);
    tube(p, QPointF(250.0, 206.0), QPointF(206.0, 232.0), 4.0, frame);
    fill(p, smoothClosed({{196.0, 228.0}, {216.0, 226.0}, {217.0, 234.0}, {195.0, 236.0}}), kMetal, 1.2);
    fill(p, smoothClosed({{238.0, 196.0}, {290.0, 194.0}, {294.0, 206.0}, {236.0, 208.0}}),
         shade(kSeat, 194.0, 208.0), 1.6);
    fill(p, smoothClosed({{282.0, 150.0}, {298.0, 150.0}, {300.0, 200.0}, {286.0, 202.0}}),
         shade(kSeat, 150.0, 202.0), 1.6);
    tube(p, QPointF(288.0, 130.0), QPointF(246.0, 172.0), 3.5, kMetal);
    tube(p, QPointF(238.0, 168.0), QPointF(254.0, 176.0), 5.0, kLine);
    skid(p, 190.0, 372.0, 262.0, 5.0);

    // The gearbox and the two rotors.
    fill(p, smoothClosed({{276.0, 128.0}, {300.0, 126.0}, {302.0, 150.0}, {278.0, 152.0}}),
         shade(kMetal, 126.0, 152.0), 1.6);
    mast(p, QPointF(289.0, 128.0), QPointF(289.0, 70.0), 7.0);
    rotor(p, QPointF(289.0, 104.0), 196.0, 0.075, 2, 152.0, 10.0);
    fill(p, smoothClosed({{282.0, 90.0}, {296.0, 90.0}, {297.0, 95.0}, {281.0, 95.0}}), kMetal, 1.2);
    rotor(p, QPointF(289.0, 76.0), 196.0, 0.075, 2, 28.0, 10.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Two-seat coaxial with a pod-and-boom fuselage.
QImage drawCoaxPodBoom()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 150.0, 340.0, 262.0);

    const QColor body(232, 186, 52);
    const std::vector<std::array<double, 3>> struts = {{200.0, 230.0, 190.0}, {282.0, 230.0, 294.0}};
    farSkid(p, 150.0, 320.0, 258.0, 5.0, struts);

    fill(p, polygon({{280.0, 160.0}, {470.0, 160.0}, {470.0, 168.0}, {284.0, 184.0}}), shade(body, 160.0, 184.0),
         1.6);
    fill(p, polygon({{448.0, 160.0}, {496.0, 158.0}, {497.0, 166.0}, {449.0, 168.0}}), body.darker(115), 1.5);
    fill(p, polygon({{482.0, 160.0}, {494.0, 122.0}, {506.0, 122.0}, {500.0, 192.0}, {488.0, 190.0}}),
         shade(body, 122.0, 192.0), 1.6);

    const QPainterPath pod = smoothClosed({{148.0, 202.0}, {158.0, 168.0}, {190.0, 146.0}, {240.0, 138.0},
                                           {282.0, 146.0}, {306.0, 172.0}, {304.0, 208.0}, {280.0, 232.0},
                                           {220.0, 238.0}, {172.0, 230.0}});
    fill(p, pod, shade(body, 138.0, 238.0));
    inside(p, pod, [&] {
        QPainterPath g;
        g.moveTo(120.0, 220.0);
        g.lineTo(120.0, 120.0);
        g.lineTo(246.0, 120.0);
        g.cubicTo(258.0, 160.0, 250.0, 196.0, 222.0, 214.0);
        g.closeSubpath();
        fill(p, g, glass(136.0, 214.0), 2.0);
    });
    p.setPen(outline(1.4));
    p.drawLine(QPointF(198.0, 146.0), QPointF(206.0, 214.0));

    nearSkid(p, 150.0, 320.0, 258.0, 5.0, struts);
    fill(p, smoothClosed({{236.0, 140.0}, {242.0, 124.0}, {266.0, 122.0}, {276.0, 142.0}}),
         shade(body.lighter(110), 122.0, 142.0), 1.6);
    mast(p, QPointF(256.0, 124.0), QPointF(256.0, 72.0), 7.0);
    rotor(p, QPointF(256.0, 106.0), 204.0, 0.075, 2, 150.0, 10.0);
    fill(p, smoothClosed({{249.0, 91.0}, {263.0, 91.0}, {264.0, 96.0}, {248.0, 96.0}}), kMetal, 1.2);
    rotor(p, QPointF(256.0, 78.0), 204.0, 0.075, 2, 30.0, 10.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Early twin-rotor machine from the front and a little above: two rotors on steel-tube
// outriggers either side of an aeroplane-like fuselage.
QImage drawTwinRotor()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 170.0, 390.0, 266.0);

    const QColor skin(206, 204, 192);
    const double cx = 280.0;
    const double hubY = 92.0;
    const double hubDx = 186.0;

    // Tailplane and fin behind the fuselage.
    fill(p, smoothClosed({{cx - 92.0, 150.0}, {cx + 92.0, 150.0}, {cx + 92.0, 156.0}, {cx - 92.0, 156.0}}),
         shade(skin, 150.0, 156.0), 1.5);
    fill(p, polygon({{cx - 4.0, 152.0}, {cx - 3.0, 104.0}, {cx + 3.0, 104.0}, {cx + 4.0, 152.0}}),
         skin.darker(110), 1.5);

    // Outriggers: a tube truss from the fuselage out to each rotor pylon.
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        const QPointF hubBase(cx + s * hubDx, hubY + 22.0);
        const QPointF hubTop(cx + s * hubDx, hubY);
        const QPointF upper(cx + s * 20.0, 150.0);
        const QPointF lower(cx + s * 24.0, 196.0);
        const QPointF mid(cx + s * 100.0, 150.0);
        tube(p, upper, hubBase, 4.0);
        tube(p, lower, hubBase, 4.0);
        tube(p, upper, QPointF(cx + s * 110.0, 132.0), 2.5);
        tube(p, lower, mid, 2.5);
        tube(p, mid, QPointF(cx + s * 110.0, 132.0), 2.5);
        tube(p, QPointF(cx + s * 140.0, 142.0), QPointF(cx + s * 150.0, 124.0), 2.5);
        tube(p, QPointF(cx + s * 30.0, 122.0), hubBase, 3.0);
        fill(p, smoothClosed({hubBase + QPointF(-7.0, 6.0), hubBase + QPointF(7.0, 6.0),
                              hubTop + QPointF(4.0, 0.0), hubTop + QPointF(-4.0, 0.0)}),
             shade(kMetal, hubY, hubY + 28.0), 1.4);
    }

    // Main wheels on splayed legs.
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        const QPointF wheel(cx + s * 64.0, 242.0);
        tube(p, QPointF(cx + s * 22.0, 200.0), wheel + QPointF(-s * 2.0, -6.0), 4.0);
        tube(p, QPointF(cx + s * 30.0, 176.0), wheel + QPointF(0.0, -10.0), 3.0);
        QLinearGradient tyre(wheel.x() - 8.0, 0.0, wheel.x() + 8.0, 0.0);
        tyre.setColorAt(0.0, QColor(90, 92, 98));
        tyre.setColorAt(1.0, QColor(40, 42, 48));
        p.setPen(outline(1.5));
        p.setBrush(tyre);
        p.drawEllipse(wheel, 8.0, 22.0);
    }

    // The fuselage seen nose on: cowling ring, cockpit and windscreen.
    fill(p, smoothClosed({{cx - 16.0, 130.0}, {cx, 112.0}, {cx + 16.0, 130.0}, {cx + 10.0, 138.0},
                          {cx - 10.0, 138.0}}),
         glass(112.0, 138.0), 1.6);
    QRadialGradient cowl(QPointF(cx - 10.0, 160.0), 46.0);
    cowl.setColorAt(0.0, skin.lighter(120));
    cowl.setColorAt(1.0, skin.darker(130));
    p.setPen(outline(2.0));
    p.setBrush(cowl);
    p.drawEllipse(QPointF(cx, 172.0), 36.0, 36.0);
    p.setBrush(QColor(70, 72, 80));
    p.drawEllipse(QPointF(cx, 172.0), 24.0, 24.0);
    p.setPen(outline(1.2, QColor(130, 132, 140)));
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.0 * kPi / 7.0;
        p.drawLine(QPointF(cx + 6.0 * std::cos(a), 172.0 + 6.0 * std::sin(a)),
                   QPointF(cx + 21.0 * std::cos(a), 172.0 + 21.0 * std::sin(a)));
    }
    faceRotor(p, QPointF(cx, 172.0), 46.0, 2, 70.0, 9.0, QColor(150, 112, 74));

    // The two rotors turn opposite ways.
    rotor(p, QPointF(cx - hubDx, hubY), 92.0, 0.2, 3, 200.0, 11.0);
    rotor(p, QPointF(cx + hubDx, hubY), 92.0, 0.2, 3, -20.0, 11.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Three-blade light helicopter with a round cabin that runs smoothly into the tail boom.
QImage drawRoundCabin()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 360.0, 262.0);

    const QColor body(62, 128, 92);
    const std::vector<std::array<double, 3>> struts = {{196.0, 226.0, 182.0}, {300.0, 226.0, 314.0}};
    farSkid(p, 146.0, 340.0, 258.0, 5.0, struts);

    fill(p, polygon({{454.0, 168.0}, {488.0, 164.0}, {489.0, 171.0}, {455.0, 174.0}}), body.darker(110), 1.5);
    fill(p, polygon({{470.0, 166.0}, {488.0, 128.0}, {500.0, 128.0}, {494.0, 170.0}}), shade(body, 128.0, 170.0),
         1.6);
    fill(p, polygon({{474.0, 172.0}, {488.0, 200.0}, {497.0, 198.0}, {494.0, 168.0}}), shade(body, 168.0, 200.0),
         1.6);

    const QPainterPath fuselage =
        smoothClosed({{140.0, 196.0}, {152.0, 160.0}, {188.0, 136.0}, {240.0, 128.0}, {290.0, 134.0},
                      {330.0, 152.0}, {400.0, 162.0}, {488.0, 166.0}, {488.0, 172.0}, {400.0, 180.0},
                      {320.0, 210.0}, {280.0, 230.0}, {210.0, 236.0}, {160.0, 226.0}});
    fill(p, fuselage, shade(body, 128.0, 236.0));
    inside(p, fuselage, [&] {
        QPainterPath g;
        g.moveTo(110.0, 214.0);
        g.lineTo(110.0, 110.0);
        g.lineTo(236.0, 110.0);
        g.cubicTo(252.0, 150.0, 246.0, 190.0, 214.0, 210.0);
        g.closeSubpath();
        fill(p, g, glass(128.0, 210.0), 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 236, 220));
        p.drawPath(polygon({{100.0, 212.0}, {500.0, 166.0}, {500.0, 170.0}, {100.0, 220.0}}));
    });
    fill(p, smoothClosed({{252.0, 146.0}, {296.0, 146.0}, {302.0, 182.0}, {256.0, 188.0}}),
         glass(146.0, 188.0), 1.8);
    faceRotor(p, QPointF(490.0, 148.0), 26.0, 2, 50.0, 6.0);

    // Skids on short oleo struts.
    nearSkid(p, 146.0, 340.0, 258.0, 5.0, struts);
    for (const double x : {190.0, 306.0}) {
        QPainterPath oleo;
        oleo.addRoundedRect(QRectF(x - 4.0, 232.0, 8.0, 16.0), 2.0, 2.0);
        fill(p, oleo, kMetal.lighter(130), 1.2);
    }
    fill(p, smoothClosed({{228.0, 132.0}, {240.0, 116.0}, {280.0, 114.0}, {298.0, 132.0}}),
         shade(body.lighter(112), 114.0, 132.0), 1.6);
    mast(p, QPointF(262.0, 118.0), QPointF(262.0, 98.0), 8.0);
    rotor(p, QPointF(262.0, 96.0), 206.0, 0.08, 3, 20.0, 11.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Two-seat kit helicopter: sleek enclosed cabin, two-blade rotor, tail rotor.
QImage drawKitCabin()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 350.0, 262.0);

    const QColor body(236, 146, 50);
    const std::vector<std::array<double, 3>> struts = {{198.0, 228.0, 188.0}, {292.0, 226.0, 304.0}};
    farSkid(p, 146.0, 332.0, 258.0, 5.0, struts);

    fill(p, polygon({{312.0, 164.0}, {482.0, 166.0}, {482.0, 175.0}, {312.0, 200.0}}), shade(body, 164.0, 200.0));
    // T-tail: fin with the stabiliser on top, tail rotor low on the fin.
    fill(p, polygon({{458.0, 170.0}, {486.0, 110.0}, {500.0, 110.0}, {496.0, 174.0}}),
         shade(body, 110.0, 174.0), 1.6);
    fill(p, polygon({{474.0, 108.0}, {516.0, 106.0}, {517.0, 113.0}, {475.0, 115.0}}), body.darker(110), 1.5);
    faceRotor(p, QPointF(492.0, 170.0), 24.0, 2, 40.0, 6.0);

    fill(p, smoothClosed({{226.0, 138.0}, {238.0, 122.0}, {282.0, 118.0}, {318.0, 130.0}, {324.0, 148.0}}),
         shade(body.lighter(110), 118.0, 148.0));
    const QPainterPath cabin = smoothClosed({{122.0, 206.0}, {146.0, 176.0}, {196.0, 146.0}, {256.0, 134.0},
                                             {310.0, 140.0}, {334.0, 168.0}, {330.0, 206.0}, {296.0, 230.0},
                                             {190.0, 234.0}, {140.0, 222.0}});
    fill(p, cabin, shade(body, 134.0, 234.0));
    inside(p, cabin, [&] {
        QPainterPath g;
        g.moveTo(100.0, 216.0);
        g.lineTo(150.0, 150.0);
        g.lineTo(262.0, 118.0);
        g.cubicTo(282.0, 148.0, 282.0, 176.0, 256.0, 192.0);
        g.lineTo(180.0, 200.0);
        g.closeSubpath();
        fill(p, g, glass(130.0, 200.0), 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 70));
        p.drawPath(polygon({{100.0, 214.0}, {360.0, 196.0}, {360.0, 202.0}, {100.0, 221.0}}));
    });
    p.setPen(outline(1.4));
    p.drawLine(QPointF(214.0, 142.0), QPointF(212.0, 198.0));

    nearSkid(p, 146.0, 332.0, 258.0, 5.0, struts);
    mast(p, QPointF(268.0, 122.0), QPointF(268.0, 100.0), 8.0);
    rotor(p, QPointF(268.0, 98.0), 214.0, 0.075, 2, 164.0, 11.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Small three-blade helicopter: big bubble canopy, open truss tail boom.
QImage drawBubbleTruss()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 340.0, 262.0);

    const QColor white(236, 236, 236);
    const QColor blue(58, 92, 170);
    const std::vector<std::array<double, 3>> struts = {{192.0, 222.0, 172.0}, {286.0, 222.0, 310.0}};
    farSkid(p, 140.0, 336.0, 258.0, 4.0, struts);

    // Truss boom: two longerons meeting at the tail, with zigzag bracing.
    const QPointF topA(290.0, 156.0);
    const QPointF botA(296.0, 196.0);
    const QPointF tail(482.0, 170.0);
    const QPointF tailTop(482.0, 166.0);
    tube(p, topA, tailTop, 4.0, blue);
    tube(p, botA, tail, 4.0, blue);
    for (int i = 0; i < 6; ++i) {
        const double t0 = i / 6.0;
        const double t1 = (i + 0.5) / 6.0;
        const QPointF a = topA + (tailTop - topA) * t0;
        const QPointF b = botA + (tail - botA) * t1;
        const QPointF c = topA + (tailTop - topA) * ((i + 1) / 6.0);
        tube(p, a, b, 2.2, blue.lighter(120));
        tube(p, b, c, 2.2, blue.lighter(120));
    }
    fill(p, polygon({{470.0, 166.0}, {488.0, 132.0}, {498.0, 132.0}, {490.0, 172.0}}), shade(blue, 132.0, 172.0),
         1.5);
    fill(p, polygon({{476.0, 172.0}, {486.0, 196.0}, {494.0, 194.0}, {490.0, 170.0}}), shade(blue, 170.0, 196.0),
         1.5);
    faceRotor(p, QPointF(488.0, 154.0), 22.0, 2, 64.0, 5.0);

    // Engine and frame behind the cabin, under the mast.
    fill(p, smoothClosed({{232.0, 150.0}, {300.0, 146.0}, {306.0, 200.0}, {238.0, 206.0}}),
         shade(QColor(124, 128, 136), 146.0, 206.0), 1.6);
    p.setPen(outline(1.0, QColor(80, 84, 92)));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(246.0 + 10.0 * i, 156.0), QPointF(248.0 + 10.0 * i, 196.0));
    }

    // The bubble: nearly all glass, a little white panel at the bottom.
    const QPainterPath bubble = smoothClosed({{140.0, 192.0}, {150.0, 158.0}, {180.0, 136.0}, {218.0, 132.0},
                                              {250.0, 146.0}, {262.0, 182.0}, {250.0, 220.0}, {210.0, 234.0},
                                              {166.0, 226.0}});
    fill(p, bubble, glass(132.0, 234.0));
    inside(p, bubble, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(white, 206.0, 240.0));
        p.drawPath(polygon({{120.0, 214.0}, {270.0, 204.0}, {270.0, 240.0}, {120.0, 240.0}}));
        p.setPen(outline(1.4));
        p.drawLine(QPointF(120.0, 214.0), QPointF(270.0, 204.0));
        p.setPen(QPen(QColor(255, 255, 255, 150), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(160.0, 146.0, 80.0, 70.0), 100 * 16, 50 * 16);
    });
    p.setPen(outline(1.4));
    p.drawLine(QPointF(214.0, 133.0), QPointF(220.0, 206.0));

    // Skids on legs with dampers.
    nearSkid(p, 140.0, 336.0, 258.0, 4.0, struts);
    for (const auto& s : struts) {
        const QPointF a(s[0], s[1]);
        const QPointF b(s[2], 258.0);
        const QPointF m = a + (b - a) * 0.45;
        tube(p, m - (b - a) * 0.12, m + (b - a) * 0.12, 8.0, kMetal.lighter(120));
    }
    mast(p, QPointF(266.0, 148.0), QPointF(266.0, 108.0), 8.0);
    rotor(p, QPointF(266.0, 104.0), 194.0, 0.08, 3, 160.0, 10.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Two-seat kit helicopter with an open-sided cabin frame.
QImage drawOpenCabin()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 350.0, 262.0);

    const QColor body(214, 64, 62);
    const std::vector<std::array<double, 3>> struts = {{194.0, 232.0, 182.0}, {290.0, 232.0, 304.0}};
    farSkid(p, 146.0, 330.0, 258.0, 5.0, struts);

    fill(p, polygon({{300.0, 170.0}, {478.0, 166.0}, {478.0, 174.0}, {300.0, 194.0}}), shade(body, 166.0, 194.0));
    fill(p, polygon({{462.0, 170.0}, {484.0, 122.0}, {496.0, 122.0}, {492.0, 172.0}}), shade(body, 122.0, 172.0),
         1.6);
    fill(p, polygon({{440.0, 170.0}, {476.0, 168.0}, {477.0, 175.0}, {441.0, 177.0}}), body.darker(110), 1.5);
    faceRotor(p, QPointF(488.0, 150.0), 26.0, 2, 20.0, 6.0);

    // Engine box behind the seats.
    fill(p, smoothClosed({{250.0, 150.0}, {316.0, 146.0}, {322.0, 200.0}, {256.0, 206.0}}),
         shade(body, 146.0, 206.0));

    // Seats seen through the open side.
    fill(p, smoothClosed({{218.0, 150.0}, {234.0, 148.0}, {240.0, 204.0}, {224.0, 206.0}}),
         shade(kSeat, 148.0, 206.0), 1.6);
    fill(p, smoothClosed({{186.0, 196.0}, {234.0, 194.0}, {236.0, 208.0}, {184.0, 210.0}}),
         shade(kSeat, 194.0, 210.0), 1.6);
    tube(p, QPointF(176.0, 176.0), QPointF(186.0, 200.0), 3.0, kLine);

    // Lower tub, then the frame of the cabin with only a windscreen.
    const QPainterPath tub = smoothClosed({{140.0, 212.0}, {160.0, 204.0}, {250.0, 204.0}, {322.0, 200.0},
                                           {318.0, 222.0}, {286.0, 236.0}, {190.0, 238.0}, {150.0, 230.0}});
    fill(p, tub, shade(body, 200.0, 238.0));
    const QPainterPath frame = smoothOpen({{140.0, 212.0}, {146.0, 180.0}, {174.0, 150.0}, {220.0, 136.0},
                                           {260.0, 140.0}, {262.0, 160.0}});
    p.setPen(Qt::NoPen);
    QLinearGradient ws = glass(136.0, 206.0);
    ws.setColorAt(0.0, QColor(196, 226, 246, 200));
    ws.setColorAt(1.0, QColor(86, 122, 160, 200));
    p.setBrush(ws);
    p.drawPath(smoothClosed({{142.0, 208.0}, {148.0, 180.0}, {176.0, 150.0}, {212.0, 140.0}, {198.0, 176.0},
                             {176.0, 206.0}}));
    tubePath(p, frame, 4.0, kLine);
    tube(p, QPointF(212.0, 140.0), QPointF(176.0, 206.0), 3.5, kLine);
    tube(p, QPointF(260.0, 146.0), QPointF(256.0, 204.0), 3.5, kLine);

    nearSkid(p, 146.0, 330.0, 258.0, 5.0, struts);
    mast(p, QPointF(284.0, 148.0), QPointF(284.0, 108.0), 8.0);
    rotor(p, QPointF(284.0, 104.0), 210.0, 0.075, 2, 8.0, 11.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Small quad-rotor drone seen from slightly above.
QImage drawDrone()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 160.0, 400.0, 264.0);

    const double tilt = 0.42;
    const double yaw = 18.0 * kPi / 180.0;
    const QPointF centre(280.0, 150.0);
    // Plan coordinates (x right, y towards the viewer), z up, to the picture.
    auto at = [&](double x, double y, double z) {
        return QPointF(centre.x() + x * std::cos(yaw) - y * std::sin(yaw),
                       centre.y() + (x * std::sin(yaw) + y * std::cos(yaw)) * tilt - z);
    };
    const QColor shell(70, 72, 82);
    const QColor accent(236, 120, 52);
    const double armLen = 150.0;
    const double propR = 78.0;

    struct Arm {
        double x;
        double y;
        double depth;
    };
    std::vector<Arm> arms;
    for (int i = 0; i < 4; ++i) {
        const double a = (45.0 + 90.0 * i) * kPi / 180.0;
        const double x = armLen * std::cos(a);
        const double y = armLen * std::sin(a);
        arms.push_back({x, y, x * std::sin(yaw) + y * std::cos(yaw)});
    }

    // Motor: a short cylinder on the arm's end, the propeller on top.
    auto motorAndProp = [&](const Arm& arm, int index) {
        const QPointF base = at(arm.x, arm.y, -2.0);
        const QPointF top = at(arm.x, arm.y, 14.0);
        p.setPen(outline(1.4));
        p.setBrush(shade(accent, top.y() - 4.0, base.y() + 4.0));
        QPainterPath motor;
        motor.moveTo(base + QPointF(-10.0, 0.0));
        motor.lineTo(top + QPointF(-10.0, 0.0));
        motor.arcTo(QRectF(top.x() - 10.0, top.y() - 4.0, 20.0, 8.0), 180.0, -180.0);
        motor.lineTo(base + QPointF(10.0, 0.0));
        motor.arcTo(QRectF(base.x() - 10.0, base.y() - 4.0, 20.0, 8.0), 0.0, -180.0);
        motor.closeSubpath();
        p.drawPath(motor);
        rotor(p, at(arm.x, arm.y, 18.0), propR, tilt, 2, 25.0 + 50.0 * index, 12.0);
    };

    // Far propellers, then every arm, the legs and the body, then the near propellers.
    for (std::size_t i = 0; i < arms.size(); ++i) {
        if (arms[i].depth < 0.0) {
            tube(p, at(0.0, 0.0, 0.0), at(arms[i].x, arms[i].y, 0.0), 11.0, shell);
            tube(p, at(0.0, 0.0, 0.0), at(arms[i].x, arms[i].y, 0.0), 4.0, shell.lighter(150));
            motorAndProp(arms[i], static_cast<int>(i));
        }
    }
    const QColor leg = shell.lighter(130);
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        if (s < 0.0) {
            tube(p, at(-46.0, s * 26.0, -70.0), at(46.0, s * 26.0, -70.0), 5.0, leg);
        }
        tube(p, at(-24.0, s * 18.0, -4.0), at(-32.0, s * 26.0, -70.0), 4.0, leg);
        tube(p, at(24.0, s * 18.0, -4.0), at(32.0, s * 26.0, -70.0), 4.0, leg);
    }
    for (const Arm& arm : arms) {
        if (arm.depth >= 0.0) {
            tube(p, at(0.0, 0.0, 0.0), at(arm.x, arm.y, 0.0), 11.0, shell);
            tube(p, at(0.0, 0.0, 0.0), at(arm.x, arm.y, 0.0), 4.0, shell.lighter(150));
        }
    }
    tube(p, at(-46.0, 26.0, -70.0), at(46.0, 26.0, -70.0), 5.0, leg);

    // The body: a rounded slab, drawn as its outline pushed down layer by layer, then its top.
    std::vector<QPointF> topOutline;
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2.0 * kPi / 16.0;
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        const double rx = 58.0 * std::pow(std::abs(ca), 0.6) * (ca < 0.0 ? -1.0 : 1.0);
        const double ry = 40.0 * std::pow(std::abs(sa), 0.6) * (sa < 0.0 ? -1.0 : 1.0);
        topOutline.push_back(at(rx, ry, 12.0));
    }
    const QPainterPath top = smoothClosed(topOutline);
    const double depth = 20.0;
    fill(p, top.translated(0.0, depth), shell.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shell);
    for (double k = depth - 1.0; k > 0.0; k -= 1.0) {
        p.drawPath(top.translated(0.0, k));
    }
    fill(p, top, shade(shell.lighter(150), top.boundingRect().top(), top.boundingRect().bottom()));
    fill(p, smoothClosed({at(-30.0, -14.0, 13.0), at(30.0, -14.0, 13.0), at(34.0, 14.0, 13.0),
                          at(-34.0, 14.0, 13.0)}),
         shade(accent, at(0.0, -14.0, 13.0).y(), at(0.0, 14.0, 13.0).y()), 1.4);
    // Camera under the nose.
    const QPointF cam = at(52.0, 6.0, -16.0);
    p.setPen(outline(1.6));
    p.setBrush(shell.darker(110));
    p.drawEllipse(cam, 12.0, 11.0);
    p.setBrush(QColor(90, 130, 180));
    p.drawEllipse(cam + QPointF(3.0, 1.0), 6.0, 6.0);

    for (std::size_t i = 0; i < arms.size(); ++i) {
        if (arms[i].depth >= 0.0) {
            motorAndProp(arms[i], static_cast<int>(i));
        }
    }
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// Single-seat ultralight: small pod, two-blade rotor, thin tail boom.
QImage drawUltralight()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 170.0, 320.0, 262.0);

    const QColor body(96, 96, 196);
    const std::vector<std::array<double, 3>> struts = {{212.0, 228.0, 200.0}, {264.0, 226.0, 276.0}};
    farSkid(p, 176.0, 300.0, 258.0, 4.0, struts);

    tube(p, QPointF(270.0, 184.0), QPointF(470.0, 166.0), 5.0, body.lighter(125));
    tube(p, QPointF(300.0, 172.0), QPointF(380.0, 176.0), 2.0, kMetal);
    fill(p, polygon({{456.0, 166.0}, {470.0, 136.0}, {480.0, 136.0}, {476.0, 170.0}}), shade(body, 136.0, 170.0),
         1.5);
    fill(p, polygon({{460.0, 168.0}, {470.0, 186.0}, {477.0, 185.0}, {476.0, 166.0}}), shade(body, 166.0, 186.0),
         1.5);
    faceRotor(p, QPointF(474.0, 154.0), 18.0, 2, 72.0, 4.5);

    fill(p, smoothClosed({{244.0, 158.0}, {252.0, 140.0}, {270.0, 138.0}, {282.0, 156.0}, {280.0, 190.0},
                          {250.0, 194.0}}),
         shade(QColor(126, 130, 138), 138.0, 194.0), 1.6);
    const QPainterPath pod = smoothClosed({{172.0, 204.0}, {180.0, 178.0}, {202.0, 160.0}, {234.0, 156.0},
                                           {260.0, 168.0}, {270.0, 196.0}, {260.0, 220.0}, {230.0, 230.0},
                                           {196.0, 228.0}});
    fill(p, pod, shade(body, 156.0, 230.0));
    inside(p, pod, [&] {
        QPainterPath g;
        g.moveTo(150.0, 214.0);
        g.lineTo(150.0, 140.0);
        g.lineTo(238.0, 140.0);
        g.cubicTo(250.0, 170.0, 246.0, 196.0, 220.0, 208.0);
        g.closeSubpath();
        fill(p, g, glass(150.0, 208.0), 2.0);
    });
    nearSkid(p, 176.0, 300.0, 258.0, 4.0, struts);
    mast(p, QPointF(262.0, 140.0), QPointF(262.0, 110.0), 6.0);
    rotor(p, QPointF(262.0, 108.0), 180.0, 0.075, 2, 10.0, 9.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

// ---------------------------------------------------------------------------------------------
// Fuselage pictures, 115 x 71, and seating pictures, 117 x 71

QImage smallCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0.0, 0.0, 0.0, h);
    g.setColorAt(0.0, QColor(236, 244, 251));
    g.setColorAt(1.0, QColor(250, 252, 254));
    p.fillRect(QRectF(0.0, 0.0, w, h), g);
    return img;
}

void smallSkids(QPainter& p, double x0, double x1, double y, double s0, double s1, double top)
{
    const QColor far = kMetal.lighter(140);
    tube(p, QPointF(s0 + 5.0, top - 3.0), QPointF(s0 + 3.0, y - 3.0), 1.8, far);
    tube(p, QPointF(s1 + 5.0, top - 3.0), QPointF(s1 + 7.0, y - 3.0), 1.8, far);
    tube(p, QPointF(x0 + 5.0, y - 3.0), QPointF(x1 + 5.0, y - 3.0), 1.8, far);
    tube(p, QPointF(s0, top), QPointF(s0 - 2.0, y), 2.0);
    tube(p, QPointF(s1, top), QPointF(s1 + 2.0, y), 2.0);
    QPainterPath sk;
    sk.moveTo(x1, y);
    sk.lineTo(x0 + 5.0, y);
    sk.quadTo(x0, y, x0 - 2.0, y - 4.0);
    tubePath(p, sk, 2.2);
}

QImage drawOpenFrameSmall()
{
    QImage img = smallCanvas(115, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor frame(196, 64, 58);
    // Tail tube, fin and tail rotor.
    tube(p, QPointF(58.0, 34.0), QPointF(104.0, 30.0), 2.4, frame);
    tube(p, QPointF(60.0, 46.0), QPointF(104.0, 31.0), 1.6, frame);
    fill(p, polygon({{100.0, 31.0}, {106.0, 16.0}, {110.0, 16.0}, {108.0, 33.0}}), frame.lighter(130), 1.0);
    faceRotor(p, QPointF(106.0, 24.0), 8.0, 2, 40.0, 2.2);
    // Engine behind the seat.
    fill(p, smoothClosed({{52.0, 28.0}, {66.0, 27.0}, {68.0, 44.0}, {54.0, 45.0}}),
         shade(QColor(120, 124, 134), 27.0, 45.0), 1.2);
    // Frame tubes.
    tube(p, QPointF(22.0, 56.0), QPointF(64.0, 56.0), 2.4, frame);
    tube(p, QPointF(26.0, 56.0), QPointF(38.0, 44.0), 2.4, frame);
    tube(p, QPointF(64.0, 56.0), QPointF(58.0, 44.0), 2.4, frame);
    tube(p, QPointF(38.0, 44.0), QPointF(58.0, 44.0), 2.4, frame);
    tube(p, QPointF(38.0, 44.0), QPointF(52.0, 18.0), 2.4, frame);
    tube(p, QPointF(58.0, 44.0), QPointF(56.0, 18.0), 2.4, frame);
    tube(p, QPointF(26.0, 56.0), QPointF(14.0, 48.0), 2.0, frame);
    // Seat and stick.
    fill(p, smoothClosed({{34.0, 40.0}, {50.0, 39.0}, {51.0, 44.0}, {33.0, 45.0}}), shade(kSeat, 39.0, 45.0), 1.2);
    fill(p, smoothClosed({{47.0, 24.0}, {53.0, 24.0}, {54.0, 42.0}, {48.0, 43.0}}), shade(kSeat, 24.0, 43.0), 1.2);
    tube(p, QPointF(30.0, 44.0), QPointF(26.0, 32.0), 1.8, kLine);
    // Gearbox and mast stub.
    fill(p, smoothClosed({{48.0, 12.0}, {60.0, 12.0}, {60.0, 20.0}, {48.0, 20.0}}), kMetal, 1.2);
    tube(p, QPointF(54.0, 12.0), QPointF(54.0, 5.0), 3.0);
    tube(p, QPointF(30.0, 5.0), QPointF(78.0, 5.0), 2.2, kBlade);
    // Skids.
    tube(p, QPointF(30.0, 56.0), QPointF(28.0, 64.0), 2.0);
    tube(p, QPointF(58.0, 56.0), QPointF(60.0, 64.0), 2.0);
    QPainterPath sk;
    sk.moveTo(72.0, 64.0);
    sk.lineTo(18.0, 64.0);
    sk.quadTo(13.0, 64.0, 11.0, 60.0);
    tubePath(p, sk, 2.2);
    return img;
}

QImage drawPodBoomSmall()
{
    QImage img = smallCanvas(115, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(232, 186, 52);
    smallSkids(p, 12.0, 64.0, 64.0, 24.0, 50.0, 52.0);
    tube(p, QPointF(50.0, 34.0), QPointF(104.0, 30.0), 3.0, body.darker(110));
    fill(p, polygon({{98.0, 31.0}, {104.0, 14.0}, {109.0, 14.0}, {107.0, 36.0}, {100.0, 36.0}}),
         shade(body, 14.0, 36.0), 1.0);
    faceRotor(p, QPointF(104.0, 22.0), 8.0, 2, 30.0, 2.2);
    const QPainterPath pod = smoothClosed({{8.0, 40.0}, {13.0, 26.0}, {28.0, 18.0}, {46.0, 20.0}, {58.0, 32.0},
                                           {56.0, 46.0}, {42.0, 54.0}, {22.0, 54.0}});
    fill(p, pod, shade(body, 18.0, 54.0), 1.4);
    inside(p, pod, [&] {
        QPainterPath g;
        g.moveTo(0.0, 50.0);
        g.lineTo(0.0, 10.0);
        g.lineTo(32.0, 10.0);
        g.cubicTo(38.0, 26.0, 34.0, 40.0, 26.0, 46.0);
        g.closeSubpath();
        fill(p, g, glass(18.0, 46.0), 1.2);
    }, 1.4);
    tube(p, QPointF(38.0, 18.0), QPointF(38.0, 6.0), 3.0);
    tube(p, QPointF(10.0, 6.0), QPointF(66.0, 6.0), 2.2, kBlade);
    return img;
}

QImage drawStreamlinedSmall()
{
    QImage img = smallCanvas(115, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor body(70, 124, 190);
    smallSkids(p, 14.0, 66.0, 64.0, 26.0, 54.0, 50.0);
    fill(p, polygon({{90.0, 34.0}, {100.0, 12.0}, {108.0, 12.0}, {106.0, 36.0}}), shade(body, 12.0, 36.0), 1.0);
    const QPainterPath hull = smoothClosed({{6.0, 38.0}, {12.0, 26.0}, {30.0, 17.0}, {54.0, 16.0}, {70.0, 24.0},
                                            {106.0, 32.0}, {106.0, 38.0}, {70.0, 44.0}, {50.0, 52.0},
                                            {24.0, 52.0}});
    fill(p, hull, shade(body, 16.0, 52.0), 1.4);
    inside(p, hull, [&] {
        QPainterPath g;
        g.moveTo(0.0, 48.0);
        g.lineTo(0.0, 10.0);
        g.lineTo(34.0, 10.0);
        g.cubicTo(40.0, 26.0, 36.0, 38.0, 28.0, 44.0);
        g.closeSubpath();
        fill(p, g, glass(16.0, 44.0), 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 236));
        p.drawPath(polygon({{0.0, 46.0}, {110.0, 34.0}, {110.0, 36.0}, {0.0, 49.0}}));
    }, 1.4);
    faceRotor(p, QPointF(101.0, 30.0), 7.0, 3, 10.0, 2.0);
    fill(p, smoothClosed({{36.0, 18.0}, {42.0, 10.0}, {56.0, 10.0}, {62.0, 19.0}}), shade(body, 10.0, 19.0), 1.2);
    tube(p, QPointF(49.0, 10.0), QPointF(49.0, 5.0), 3.0);
    tube(p, QPointF(18.0, 5.0), QPointF(80.0, 5.0), 2.2, kBlade);
    return img;
}

// A seat seen from above, nose of the machine to the left: cushion with the backrest behind it.
void seatFromAbove(QPainter& p, QPointF c)
{
    QPainterPath cushion;
    cushion.addRoundedRect(QRectF(c.x() - 11.0, c.y() - 9.0, 18.0, 18.0), 4.0, 4.0);
    QPainterPath back;
    back.addRoundedRect(QRectF(c.x() + 6.0, c.y() - 10.0, 8.0, 20.0), 3.0, 3.0);
    QPainterPath head;
    head.addRoundedRect(QRectF(c.x() + 12.0, c.y() - 5.0, 4.0, 10.0), 1.5, 1.5);
    QLinearGradient g(c.x() - 11.0, 0.0, c.x() + 16.0, 0.0);
    g.setColorAt(0.0, kSeat.lighter(130));
    g.setColorAt(1.0, kSeat.darker(115));
    fill(p, cushion, g, 1.2);
    fill(p, back, kSeat.darker(120), 1.2);
    fill(p, head, kSeat.darker(140), 1.0);
}

QImage drawSeating(int seats, bool sideBySide)
{
    QImage img = smallCanvas(117, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Cabin floor seen from above, nose to the left, and the tail boom going off to the right.
    const double halfWidth = (seats == 2 && sideBySide) ? 26.0 : 16.0;
    const double length = (seats == 2 && !sideBySide) ? 86.0 : 58.0;
    const double cy = 35.5;
    const double x0 = 8.0;
    tube(p, QPointF(x0 + length - 8.0, cy), QPointF(116.0, cy), 5.0, QColor(190, 196, 206));
    const QPainterPath cabin = smoothClosed({{x0, cy}, {x0 + 8.0, cy - halfWidth * 0.8},
                                             {x0 + length * 0.45, cy - halfWidth},
                                             {x0 + length * 0.85, cy - halfWidth * 0.85}, {x0 + length, cy},
                                             {x0 + length * 0.85, cy + halfWidth * 0.85},
                                             {x0 + length * 0.45, cy + halfWidth},
                                             {x0 + 8.0, cy + halfWidth * 0.8}});
    QLinearGradient floorShade(0.0, cy - halfWidth, 0.0, cy + halfWidth);
    floorShade.setColorAt(0.0, QColor(232, 236, 242));
    floorShade.setColorAt(0.5, QColor(214, 220, 230));
    floorShade.setColorAt(1.0, QColor(232, 236, 242));
    fill(p, cabin, floorShade, 1.5);
    // Windscreen band at the nose.
    inside(p, cabin, [&] {
        p.setPen(Qt::NoPen);
        QLinearGradient g(x0, 0.0, x0 + 14.0, 0.0);
        g.setColorAt(0.0, QColor(120, 168, 206));
        g.setColorAt(1.0, QColor(196, 226, 246));
        p.setBrush(g);
        p.drawRect(QRectF(x0 - 2.0, 0.0, 14.0, 71.0));
    }, 1.5);
    if (seats == 1) {
        seatFromAbove(p, QPointF(x0 + length * 0.5, cy));
    } else if (sideBySide) {
        seatFromAbove(p, QPointF(x0 + length * 0.5, cy - 12.0));
        seatFromAbove(p, QPointF(x0 + length * 0.5, cy + 12.0));
    } else {
        seatFromAbove(p, QPointF(x0 + length * 0.3, cy));
        seatFromAbove(p, QPointF(x0 + length * 0.66, cy));
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Credits picture and the propeller frames

// Where the tail rotor's hub sits: the centre of the propeller frames.
const QPointF kPropHub(kPropX + kPropSize / 2.0, kPropY + kPropSize / 2.0);
constexpr double kPropR = 21.0;
constexpr double kPropChord = 6.0;
constexpr std::array<double, 4> kPropAngles = {0.0, 22.5, 45.0, 67.5};
constexpr double kPropPhase = 15.0;

// The Credits scene without the tail rotor blades.
QImage creditsScene()
{
    QImage img(kCreditsW, kCreditsH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0.0, 0.0, 0.0, 200.0);
    sky.setColorAt(0.0, QColor(104, 160, 222));
    sky.setColorAt(0.7, QColor(190, 216, 238));
    sky.setColorAt(1.0, QColor(246, 226, 200));
    p.fillRect(QRectF(0.0, 0.0, kCreditsW, kCreditsH), sky);
    QRadialGradient sun(QPointF(34.0, 186.0), 60.0);
    sun.setColorAt(0.0, QColor(255, 244, 210, 230));
    sun.setColorAt(0.25, QColor(255, 236, 190, 160));
    sun.setColorAt(1.0, QColor(255, 236, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(34.0, 186.0), 60.0, 60.0);
    cloud(p, QPointF(150.0, 30.0), 0.7, 190);
    cloud(p, QPointF(30.0, 22.0), 0.5, 170);
    cloud(p, QPointF(120.0, 168.0), 0.6, 150);

    // Hills and a few trees.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 186, 132));
    p.drawPath(smoothClosed({{-20.0, 206.0}, {40.0, 190.0}, {110.0, 198.0}, {170.0, 186.0}, {220.0, 196.0},
                             {220.0, 300.0}, {-20.0, 300.0}}));
    p.setBrush(QColor(112, 160, 100));
    p.drawPath(smoothClosed({{-20.0, 226.0}, {60.0, 210.0}, {140.0, 222.0}, {220.0, 214.0}, {220.0, 300.0},
                             {-20.0, 300.0}}));
    for (const auto& t : std::vector<std::array<double, 2>>{{24.0, 214.0}, {36.0, 218.0}, {158.0, 208.0}}) {
        tube(p, QPointF(t[0], t[1]), QPointF(t[0], t[1] + 10.0), 2.5, QColor(110, 84, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 126, 76));
        p.drawEllipse(QPointF(t[0], t[1] - 4.0), 6.0, 9.0);
    }

    // A helicopter flying to the left, nose slightly down; its tail rotor hub lands on kPropHub.
    const QPointF hubLocal(300.0, 140.0);
    p.save();
    p.translate(kPropHub);
    p.rotate(-6.0);
    p.scale(0.45, 0.45);
    p.translate(-hubLocal);

    const QColor body(214, 76, 62);
    // Tail boom and fins (the rotor goes on top later).
    fill(p, polygon({{170.0, 150.0}, {304.0, 134.0}, {306.0, 150.0}, {170.0, 190.0}}), shade(body, 134.0, 190.0),
         3.0);
    fill(p, polygon({{280.0, 140.0}, {300.0, 84.0}, {322.0, 82.0}, {314.0, 148.0}}), shade(body, 82.0, 148.0),
         3.0);
    fill(p, polygon({{288.0, 150.0}, {306.0, 184.0}, {318.0, 182.0}, {314.0, 146.0}}), shade(body, 146.0, 184.0),
         3.0);
    fill(p, polygon({{252.0, 144.0}, {292.0, 140.0}, {293.0, 150.0}, {253.0, 152.0}}), body.darker(110), 2.5);

    // Skids.
    tube(p, QPointF(60.0, 214.0), QPointF(50.0, 246.0), 6.0, QColor(90, 94, 104));
    tube(p, QPointF(130.0, 212.0), QPointF(140.0, 244.0), 6.0, QColor(90, 94, 104));
    QPainterPath sk;
    sk.moveTo(160.0, 244.0);
    sk.lineTo(40.0, 248.0);
    sk.quadTo(26.0, 248.0, 20.0, 236.0);
    tubePath(p, sk, 6.0, QColor(90, 94, 104));

    fill(p, smoothClosed({{80.0, 120.0}, {94.0, 100.0}, {140.0, 96.0}, {168.0, 110.0}, {172.0, 130.0}}),
         shade(body.lighter(110), 96.0, 130.0), 3.0);
    const QPainterPath cabin = smoothClosed({{0.0, 176.0}, {12.0, 144.0}, {46.0, 118.0}, {100.0, 108.0},
                                             {150.0, 112.0}, {180.0, 140.0}, {182.0, 180.0}, {160.0, 208.0},
                                             {100.0, 218.0}, {40.0, 214.0}, {10.0, 198.0}});
    fill(p, cabin, shade(body, 108.0, 218.0), 3.0);
    inside(p, cabin, [&] {
        QPainterPath g;
        g.moveTo(-20.0, 200.0);
        g.lineTo(-20.0, 90.0);
        g.lineTo(104.0, 90.0);
        g.cubicTo(118.0, 130.0, 112.0, 168.0, 84.0, 188.0);
        g.closeSubpath();
        fill(p, g, glass(108.0, 188.0), 3.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 244, 232));
        p.drawPath(polygon({{-20.0, 196.0}, {200.0, 170.0}, {200.0, 180.0}, {-20.0, 208.0}}));
        p.setPen(QPen(QColor(255, 255, 255, 160), 6.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(20.0, 124.0, 90.0, 80.0), 110 * 16, 50 * 16);
    }, 3.0);
    fill(p, smoothClosed({{122.0, 128.0}, {160.0, 128.0}, {164.0, 164.0}, {124.0, 168.0}}),
         glass(128.0, 168.0), 2.5);
    mast(p, QPointF(124.0, 100.0), QPointF(124.0, 72.0), 12.0);
    rotor(p, QPointF(124.0, 70.0), 150.0, 0.1, 2, 12.0, 16.0);
    p.restore();
    return img;
}

void drawPropeller(QPainter& p, QPointF hub, double angleDeg)
{
    p.setRenderHint(QPainter::Antialiasing);
    faceRotor(p, hub, kPropR, 2, kPropPhase + angleDeg, kPropChord, QColor(64, 66, 76), false);
}

// ---------------------------------------------------------------------------------------------
// The closing tune: a rising major arpeggio, each note a soft bell tone.

QByteArray finaleWav()
{
    constexpr int rate = 22050;
    constexpr double length = 1.6;
    const int count = static_cast<int>(rate * length);
    struct Note {
        double start;
        double freq;
        double decay;
    };
    // C5, E5, G5, C6; the last one rings on.
    const std::array<Note, 4> notes = {{{0.0, 523.25, 0.30}, {0.16, 659.26, 0.30}, {0.32, 783.99, 0.30},
                                        {0.48, 1046.50, 0.55}}};
    std::vector<double> mix(static_cast<std::size_t>(count), 0.0);
    for (const Note& n : notes) {
        for (int i = 0; i < count; ++i) {
            const double t = i / static_cast<double>(rate) - n.start;
            if (t < 0.0) {
                continue;
            }
            // Short raised-cosine attack, then an exponential decay.
            const double attack = t < 0.012 ? 0.5 - 0.5 * std::cos(kPi * t / 0.012) : 1.0;
            const double env = attack * std::exp(-t / n.decay);
            const double w = 2.0 * kPi * n.freq * t;
            mix[static_cast<std::size_t>(i)] += env * (std::sin(w) + 0.25 * std::sin(2.0 * w) + 0.06 * std::sin(3.0 * w));
        }
    }
    // Fade the tail to silence so the sound ends without a click.
    const double fade = 0.2;
    for (int i = 0; i < count; ++i) {
        const double left = length - i / static_cast<double>(rate);
        if (left < fade) {
            mix[static_cast<std::size_t>(i)] *= 0.5 - 0.5 * std::cos(kPi * left / fade);
        }
    }
    double peak = 0.0;
    for (const double v : mix) {
        peak = std::max(peak, std::abs(v));
    }
    const double gain = peak > 0.0 ? 0.55 * 32767.0 / peak : 0.0;

    QByteArray out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.append(static_cast<char>((v >> (8 * i)) & 0xFFu));
        }
    };
    auto u16 = [&](std::uint16_t v) {
        out.append(static_cast<char>(v & 0xFFu));
        out.append(static_cast<char>((v >> 8) & 0xFFu));
    };
    const auto dataBytes = static_cast<std::uint32_t>(count) * 2u;
    out.append("RIFF");
    u32(36u + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    u32(16u);
    u16(1u);                               // PCM
    u16(1u);                               // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2u);
    u16(2u);                               // bytes per frame
    u16(16u);                              // bits per sample
    out.append("data");
    u32(dataBytes);
    for (const double v : mix) {
        const double s = v * gain;
        // Saturating, rounding conversion to a 16-bit sample.
        std::int16_t sample = 0;
        if (s >= 32767.0) {
            sample = 32767;
        } else if (s <= -32768.0) {
            sample = -32768;
        } else if (s == s) {
            sample = static_cast<std::int16_t>(s < 0.0 ? s - 0.5 : s + 0.5);
        }
        u16(static_cast<std::uint16_t>(sample));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

bool writeImage(const QImage& img, const QDir& dir, const QString& name)
{
    const bool png = name.endsWith(QLatin1String(".png"));
    const QString path = dir.filePath(name);
    if (!img.save(path, png ? "PNG" : "JPEG", png ? -1 : 92)) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool writeFile(const QByteArray& bytes, const QDir& dir, const QString& name)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_resources: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_resources <output-dir>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_resources: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    ok &= writeImage(drawTailRotor(), dir, QStringLiteral("ohtail3.jpg"));
    ok &= writeImage(drawCoaxial(), dir, QStringLiteral("ohcoax3.jpg"));
    ok &= writeImage(drawTeeteringRotor(), dir, QStringLiteral("RobinsonR22.jpg"));
    ok &= writeImage(drawRotorcycle(), dir, QStringLiteral("XRONlow.jpeg"));
    ok &= writeImage(drawCoaxPodBoom(), dir, QStringLiteral("Coax2D.png"));
    ok &= writeImage(drawTwinRotor(), dir, QStringLiteral("FW61.png"));
    ok &= writeImage(drawRoundCabin(), dir, QStringLiteral("Enstrom.jpg"));
    ok &= writeImage(drawKitCabin(), dir, QStringLiteral("A600Taloon.jpg"));
    ok &= writeImage(drawBubbleTruss(), dir, QStringLiteral("hughes300.jpg"));
    ok &= writeImage(drawOpenCabin(), dir, QStringLiteral("Safari.jpg"));
    ok &= writeImage(drawDrone(), dir, QStringLiteral("drone.png"));
    ok &= writeImage(drawUltralight(), dir, QStringLiteral("MosquitoXE.jpg"));

    ok &= writeImage(drawOpenFrameSmall(), dir, QStringLiteral("OpenFrame.png"));
    ok &= writeImage(drawPodBoomSmall(), dir, QStringLiteral("PodBoom.png"));
    ok &= writeImage(drawStreamlinedSmall(), dir, QStringLiteral("Streamlined.png"));
    ok &= writeImage(drawSeating(1, false), dir, QStringLiteral("singleseat.png"));
    ok &= writeImage(drawSeating(2, true), dir, QStringLiteral("SbyS.png"));
    ok &= writeImage(drawSeating(2, false), dir, QStringLiteral("Tandem.png"));

    // The propeller frames carry the Credits picture's own pixels around the blades, so each
    // frame drawn over the window replaces the previous one completely.
    const QImage scene = creditsScene();
    QImage credits = scene;
    {
        QPainter p(&credits);
        drawPropeller(p, kPropHub, kPropAngles[0]);
    }
    ok &= writeImage(credits, dir, QStringLiteral("CreditsHeli.jpg"));
    const std::array<const char*, 4> propNames = {"Prop.png", "Prop1.png", "Prop2.png", "Prop3.png"};
    for (std::size_t i = 0; i < propNames.size(); ++i) {
        QImage frame = scene.copy(kPropX, kPropY, kPropSize, kPropSize);
        QPainter p(&frame);
        drawPropeller(p, QPointF(kPropSize / 2.0, kPropSize / 2.0), kPropAngles[i]);
        p.end();
        ok &= writeImage(frame, dir, QString::fromLatin1(propNames[i]));
    }

    ok &= writeFile(finaleWav(), dir, QStringLiteral("finale"));
    return ok ? 0 : 1;
}
