// Credits picture and the propeller frames.

#include "resources/draw_kit.h"
#include "resources/make_resources.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

#include <array>
#include <vector>

namespace res {

namespace {

// The credits picture is 190 x 270 pixels; the hill shapes below run past these edges so that the
// bulges of their smoothed corners fall outside the picture.
constexpr int kCreditsW = 190;
constexpr int kCreditsH = 270;
// drawPropeller uses this radius, blade chord and base phase in degrees for every frame. The frame
// angle is added to kPropPhase, so angle 0 draws the first blade at 15 degrees.
constexpr double kPropR = 21.0;
constexpr double kPropChord = 6.0;
constexpr double kPropPhase = 15.0;

}  // namespace

// The Credits scene without the tail rotor blades.
QImage creditsScene()
{
    // A Format_RGB32 image starts with undefined pixels. The sky fill that follows covers the full
    // canvas, so every pixel gets set.
    QImage img(kCreditsW, kCreditsH, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient runs from y 0 to 200. Below 200 its end colour carries on, and the hills cover
    // that band.
    QLinearGradient sky(0.0, 0.0, 0.0, 200.0);
    sky.setColorAt(0.0, QColor(104, 160, 222));
    sky.setColorAt(0.7, QColor(190, 216, 238));
    sky.setColorAt(1.0, QColor(246, 226, 200));
    p.fillRect(QRectF(0.0, 0.0, kCreditsW, kCreditsH), sky);
    // The glow fades to full transparency at radius 60, which is the ellipse's own radius, so the
    // ellipse edge never shows.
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
    // The back hill is drawn first and the darker front hill second, so the front one overlaps it.
    p.drawPath(smoothClosed({{-20.0, 206.0}, {40.0, 190.0}, {110.0, 198.0}, {170.0, 186.0}, {220.0, 196.0},
                             {220.0, 300.0}, {-20.0, 300.0}}));
    p.setBrush(QColor(112, 160, 100));
    p.drawPath(smoothClosed({{-20.0, 226.0}, {60.0, 210.0}, {140.0, 222.0}, {220.0, 214.0}, {220.0, 300.0},
                             {-20.0, 300.0}}));
    // Each entry is the top of a trunk. The crown ellipse is centred 4 units above it and drawn
    // after the trunk, so it hides the trunk's upper end.
    for (const auto& t : std::vector<std::array<double, 2>>{{24.0, 214.0}, {36.0, 218.0}, {158.0, 208.0}}) {
        tube(p, QPointF(t[0], t[1]), QPointF(t[0], t[1] + 10.0), 2.5, QColor(110, 84, 60));
        // tube leaves its pen on the painter, so the pen is cleared before the crown is filled.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 126, 76));
        p.drawEllipse(QPointF(t[0], t[1] - 4.0), 6.0, 9.0);
    }

    // A helicopter flying to the left, nose slightly down; its tail rotor hub lands on kPropHub.
    const QPointF hubLocal(300.0, 140.0);
    // Read from the last call back: a point is shifted by -hubLocal, scaled to 45 %, turned by -6
    // degrees and moved to kPropHub. hubLocal (300, 140) therefore lands exactly on kPropHub. The
    // restore at the end returns the painter to picture coordinates.
    p.save();
    p.translate(kPropHub);
    p.rotate(-6.0);
    p.scale(0.45, 0.45);
    p.translate(-hubLocal);

    const QColor body(214, 76, 62);
    // Tail boom and fins (the rotor goes on top later).
    fill(p, polygon({{170.0, 150.0}, {304.0, 134.0}, {306.0, 150.0}, {170.0, 190.0}}), shade(body, 134.0, 190.0),
         3.0);
    // The tail parts come before the cabin so that the cabin covers their joins. Each shade
    // gradient spans that part's own top and bottom y.
    fill(p, polygon({{280.0, 140.0}, {300.0, 84.0}, {322.0, 82.0}, {314.0, 148.0}}), shade(body, 82.0, 148.0),
         3.0);
    fill(p, polygon({{288.0, 150.0}, {306.0, 184.0}, {318.0, 182.0}, {314.0, 146.0}}), shade(body, 146.0, 184.0),
         3.0);
    fill(p, polygon({{252.0, 144.0}, {292.0, 140.0}, {293.0, 150.0}, {253.0, 152.0}}), body.darker(110), 2.5);

    // Skids.
    tube(p, QPointF(60.0, 214.0), QPointF(50.0, 246.0), 6.0, QColor(90, 94, 104));
    tube(p, QPointF(130.0, 212.0), QPointF(140.0, 244.0), 6.0, QColor(90, 94, 104));
    // The skid runs from back to front and curls up at the nose. The struts and skid are drawn
    // before the cabin, which hides the strut tops.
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
    // The glass, a white stripe and a highlight arc are clipped to the cabin. inside then strokes
    // the cabin outline again over their cut edges.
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
        // Qt arc angles are in sixteenths of a degree, so this arc starts at 110 degrees and spans
        // 50.
        p.drawArc(QRectF(20.0, 124.0, 90.0, 80.0), 110 * 16, 50 * 16);
    }, 3.0);
    // The side window is drawn after inside returns, so it is not clipped and keeps its own
    // outline.
    fill(p, smoothClosed({{122.0, 128.0}, {160.0, 128.0}, {164.0, 164.0}, {124.0, 168.0}}),
         glass(128.0, 168.0), 2.5);
    // The mast comes before the main rotor so the rotor hub sits on top of it. The rotor has
    // radius 150, tilt 0.1, 2 blades, phase 12 and chord 16, with the default disc.
    mast(p, QPointF(124.0, 100.0), QPointF(124.0, 72.0), 12.0);
    rotor(p, QPointF(124.0, 70.0), 150.0, 0.1, 2, 12.0, 16.0);
    p.restore();
    return img;
}

void drawPropeller(QPainter& p, QPointF hub, double angleDeg)
{
    // This turns antialiasing on for the caller's painter and leaves it on after the call.
    p.setRenderHint(QPainter::Antialiasing);
    // No disc is drawn, so each call paints only two blades and the hub. The outline width is
    // max(0.8, 6 × 0.12), which comes out as 0.8.
    faceRotor(p, hub, kPropR, 2, kPropPhase + angleDeg, kPropChord, QColor(64, 66, 76), false);
}

}  // namespace res
