// Chart backdrops, 560 x 300, all nose to the left: the machines told apart by their rotors.

#include "resources/draw_kit.h"
#include "resources/make_resources.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace res {

QImage drawTailRotor()
{
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 360.0, 262.0);

    const QColor body(212, 92, 70);
    // The same struts list goes to both farSkid and nearSkid, and both calls repeat 150, 338, 258
    // and 5.0, so the two skids match and any change to either one must be made in both calls.
    const std::vector<std::array<double, 3>> struts = {{205.0, 230.0, 196.0}, {300.0, 230.0, 310.0}};
    farSkid(p, 150.0, 338.0, 258.0, 5.0, struts);

    // Tail boom, fins and tail rotor.
    fill(p, polygon({{320.0, 160.0}, {486.0, 168.0}, {486.0, 180.0}, {320.0, 206.0}}),
         shade(body, 160.0, 206.0));
    // darker(110) divides the body colour's value by 1.1, so these flat strips read as a slightly
    // shadowed underside against the shaded boom and fins.
    fill(p, polygon({{440.0, 179.0}, {482.0, 178.0}, {484.0, 185.0}, {442.0, 186.0}}), body.darker(110),
         1.5);
    fill(p, polygon({{466.0, 176.0}, {488.0, 116.0}, {508.0, 113.0}, {501.0, 178.0}}),
         shade(body, 113.0, 178.0));
    fill(p, polygon({{480.0, 178.0}, {494.0, 204.0}, {503.0, 203.0}, {500.0, 178.0}}), body.darker(110),
         1.5);
    // The tail rotor is painted after both fins so it lies over them. Its centre (496, 140) sits
    // inside the upper fin's outline.
    faceRotor(p, QPointF(496.0, 140.0), 30.0, 2, 32.0, 7.0);

    // Engine cowling, then the cabin over its lower edge.
    fill(p, smoothClosed({{226.0, 140.0}, {236.0, 121.0}, {268.0, 113.0}, {306.0, 116.0}, {330.0, 130.0},
                          {330.0, 150.0}, {280.0, 152.0}}),
         shade(body.lighter(108), 112.0, 150.0));
    // The cabin is kept as a named path because it is both filled and handed to inside, which
    // paints the glass and the stripe together with it.
    const QPainterPath cabin = smoothClosed({{132.0, 198.0}, {144.0, 168.0}, {172.0, 145.0}, {215.0, 134.0},
                                             {275.0, 132.0}, {320.0, 140.0}, {343.0, 166.0}, {345.0, 196.0},
                                             {330.0, 222.0}, {290.0, 234.0}, {200.0, 236.0}, {156.0, 228.0},
                                             {137.0, 214.0}});
    fill(p, cabin, shade(body, 132.0, 236.0));
    // The glass path starts at x 110 and y 110, beyond the cabin's nose (x 132) and top (y 132).
    // It therefore extends past the cabin on those two sides, and only its cubic rear edge falls
    // across the body.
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
        // The stripe runs from x 100 to 360, past both ends of the cabin (132 to 345), and rises
        // about 16 px toward the tail.
        p.drawPath(polygon({{100.0, 216.0}, {360.0, 200.0}, {360.0, 207.0}, {100.0, 224.0}}));
    });
    // This second window is painted after the inside call, so it sits on top of the cabin fill.
    // Its y range of 148 to 190 stays clear of the stripe.
    fill(p, smoothClosed({{250.0, 150.0}, {296.0, 148.0}, {300.0, 186.0}, {254.0, 190.0}}),
         glass(148.0, 190.0), 1.8);
    // The two near-vertical door lines are drawn over the cabin and both windows, and stop short
    // of the cabin's lower edge at y 236.
    p.setPen(outline(1.5));
    p.drawLine(QPointF(243.0, 146.0), QPointF(240.0, 228.0));
    p.drawLine(QPointF(306.0, 142.0), QPointF(310.0, 226.0));

    // Because nearSkid comes after the cabin, the near skid covers the body, while the far skid
    // drawn first is hidden behind it.
    nearSkid(p, 150.0, 338.0, 258.0, 5.0, struts);
    mast(p, QPointF(262.0, 118.0), QPointF(262.0, 96.0), 9.0);
    // The rotor hub is placed at the mast's upper point (262, 96), and the rotor is painted last
    // among the shapes, so it overlaps the cowling and cabin.
    rotor(p, QPointF(262.0, 96.0), 222.0, 0.075, 2, 14.0, 12.0);
    p.end();
    // The painter is ended before wash touches img, so all painting has finished before the image
    // is processed.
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
    // Far fin, drawn first and lighter, so the stabiliser and near fin painted next cover it where
    // they overlap.
    fill(p, polygon({{470.0, 160.0}, {486.0, 118.0}, {500.0, 118.0}, {492.0, 200.0}, {474.0, 196.0}}),
         shade(body.lighter(115), 118.0, 200.0), 1.6);
    fill(p, polygon({{420.0, 174.0}, {488.0, 170.0}, {490.0, 180.0}, {420.0, 184.0}}), body.darker(115),
         1.6);
    // The near fin at x 454 to 482 is painted after the stabiliser strip, so it crosses in front
    // of that strip.
    fill(p, polygon({{454.0, 168.0}, {468.0, 126.0}, {482.0, 126.0}, {476.0, 206.0}, {458.0, 202.0}}),
         shade(body, 126.0, 206.0));

    // The upper fairing is filled before the cabin, so the cabin outline covers its lower edge.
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
    // The lower rotor at y 104 and the upper at y 76 both lie on the mast, which runs from 120 up
    // to 70. The hub collar filled between them at y 92 to 98 is painted after the lower rotor and
    // before the upper one, so it covers the lower rotor and is itself overlapped by the upper.
    rotor(p, QPointF(282.0, 104.0), 214.0, 0.075, 2, 160.0, 11.0);
    fill(p, smoothClosed({{274.0, 92.0}, {290.0, 92.0}, {292.0, 98.0}, {272.0, 98.0}}), kMetal, 1.2);
    rotor(p, QPointF(282.0, 76.0), 214.0, 0.075, 2, 22.0, 11.0);
    p.end();
    // This is the only call here using 0.24 and 0.7; the other five drawings all pass 0.30 and
    // 0.75.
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
    // These struts and the thinner 4.0 skid, running from 150 to 308, are shared with the nearSkid
    // call further down.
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
    // The tail rotor is centred at (482, 142), where the upper fin meets the boom, and is drawn
    // after the fins and stabiliser.
    faceRotor(p, QPointF(482.0, 142.0), 22.0, 2, 58.0, 5.0);

    // Exposed engine bay under the mast, then the tall mast fairing.
    fill(p, polygon({{236.0, 168.0}, {282.0, 162.0}, {284.0, 196.0}, {238.0, 204.0}}), QColor(120, 124, 132), 1.5);
    p.setPen(outline(1.0, QColor(80, 84, 92)));
    // Four cooling lines at x = 244 + 9i, which gives 244, 253, 262 and 271. Each line leans 1 px
    // right toward its lower end and starts 1 px higher than the one before, following the bay's
    // sloping top edge.
    for (int i = 0; i < 4; ++i) {
        const double x = 244.0 + 9.0 * i;
        p.drawLine(QPointF(x, 170.0 - i * 1.0), QPointF(x + 1.0, 198.0 - i * 1.0));
    }
    // The mast fairing is filled after the engine bay, so it overlaps the bay's top edge. Its peak
    // at y 104 is where the mast starts.
    fill(p, smoothClosed({{222.0, 162.0}, {236.0, 128.0}, {244.0, 104.0}, {250.0, 104.0}, {262.0, 130.0},
                          {276.0, 162.0}}),
         shade(white, 104.0, 162.0), 1.6);

    // The bubble cabin: mostly glass, a white lower body with a red stripe.
    const QPainterPath cabin = smoothClosed({{150.0, 200.0}, {158.0, 172.0}, {182.0, 152.0}, {214.0, 146.0},
                                             {238.0, 156.0}, {246.0, 186.0}, {240.0, 218.0}, {210.0, 230.0},
                                             {176.0, 228.0}, {156.0, 218.0}});
    fill(p, cabin, shade(white, 146.0, 230.0));
    inside(p, cabin, [&] {
        // Inside the bubble, the glass takes the upper part of the cabin and the red stripe below
        // it crosses the white lower body. The white shade of the cabin fill shows only beneath
        // the glass.
        fill(p, smoothClosed({{140.0, 196.0}, {152.0, 160.0}, {190.0, 138.0}, {236.0, 140.0}, {246.0, 180.0},
                              {226.0, 196.0}}),
             glass(146.0, 200.0), 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(polygon({{140.0, 207.0}, {260.0, 200.0}, {260.0, 206.0}, {140.0, 214.0}}));
    });
    p.setPen(outline(1.4));
    // This frame line is drawn outside the inside call, over both the glass and the stripe, and
    // ends at y 196.
    p.drawLine(QPointF(206.0, 146.0), QPointF(208.0, 196.0));

    nearSkid(p, 150.0, 308.0, 258.0, 4.0, struts);
    // Teetering hub: a small see-saw yoke on top of the mast.
    mast(p, QPointF(247.0, 106.0), QPointF(247.0, 92.0), 5.0);
    // The rotor is centred 2 px above the mast top (90 versus 92). The yoke bar filled next is
    // painted over the rotor's centre.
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
    // off shifts the far frame 16 px right and 8 px up, which gives the depth; the far skid below
    // gets the same shift, from 206 to 388 at y 254.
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
    // Four fin lines at y 176, 184, 192 and 200, each ending 1 px higher at its right end (x 338).
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(306.0, 176.0 + 8.0 * i), QPointF(338.0, 175.0 + 8.0 * i));
    }
    fill(p, smoothClosed({{296.0, 130.0}, {326.0, 128.0}, {330.0, 160.0}, {298.0, 162.0}}),
         shade(QColor(230, 228, 220), 128.0, 162.0), 1.6);

    // Near side of the frame, seat, controls.
    frameSide(QPointF(0.0, 0.0), frame, 5.0);
    // The near-side frame is drawn after the engine and tank, so those sit between the two frame
    // sides. This tube and the small plate at x 196 to 217 are drawn only on the near side.
    tube(p, QPointF(250.0, 206.0), QPointF(206.0, 232.0), 4.0, frame);
    fill(p, smoothClosed({{196.0, 228.0}, {216.0, 226.0}, {217.0, 234.0}, {195.0, 236.0}}), kMetal, 1.2);
    fill(p, smoothClosed({{238.0, 196.0}, {290.0, 194.0}, {294.0, 206.0}, {236.0, 208.0}}),
         shade(kSeat, 194.0, 208.0), 1.6);
    fill(p, smoothClosed({{282.0, 150.0}, {298.0, 150.0}, {300.0, 200.0}, {286.0, 202.0}}),
         shade(kSeat, 150.0, 202.0), 1.6);
    tube(p, QPointF(288.0, 130.0), QPointF(246.0, 172.0), 3.5, kMetal);
    tube(p, QPointF(238.0, 168.0), QPointF(254.0, 176.0), 5.0, kLine);
    // The near skid keeps skid's remaining defaults, unlike the far one, which is given a lighter
    // metal colour.
    skid(p, 190.0, 372.0, 262.0, 5.0);

    // The gearbox and the two rotors.
    fill(p, smoothClosed({{276.0, 128.0}, {300.0, 126.0}, {302.0, 150.0}, {278.0, 152.0}}),
         shade(kMetal, 126.0, 152.0), 1.6);
    mast(p, QPointF(289.0, 128.0), QPointF(289.0, 70.0), 7.0);
    // Same layering as the other coaxial machines: lower rotor, then the collar between the
    // rotors, then the upper rotor. The rotor centres at y 104 and 76 sit on the mast, which runs
    // from 128 to 70.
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

    // The boom starts at x 280, inside the pod's rear (the pod reaches x 306), so the pod filled
    // later covers the joint.
    fill(p, polygon({{280.0, 160.0}, {470.0, 160.0}, {470.0, 168.0}, {284.0, 184.0}}), shade(body, 160.0, 184.0),
         1.6);
    fill(p, polygon({{448.0, 160.0}, {496.0, 158.0}, {497.0, 166.0}, {449.0, 168.0}}), body.darker(115), 1.5);
    fill(p, polygon({{482.0, 160.0}, {494.0, 122.0}, {506.0, 122.0}, {500.0, 192.0}, {488.0, 190.0}}),
         shade(body, 122.0, 192.0), 1.6);

    // Named because it is both filled and passed to inside. The glass path g reaches left to x 120
    // and up to y 120, beyond the pod's extent of x 148 and y 138.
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
    // The mast fairing is painted after the near skid and pod, so it sits on the pod's top edge at
    // y 138 to 142.
    fill(p, smoothClosed({{236.0, 140.0}, {242.0, 124.0}, {266.0, 122.0}, {276.0, 142.0}}),
         shade(body.lighter(110), 122.0, 142.0), 1.6);
    mast(p, QPointF(256.0, 124.0), QPointF(256.0, 72.0), 7.0);
    // The lower rotor at y 106, the collar at y 91 to 96 and the upper rotor at y 78 follow the
    // same order as in drawCoaxial.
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
    // Everything here is laid out around the vertical line x = cx. With hubDx 186 the hubs land at
    // x 94 and 466, and hubY 92 is the height of both rotor centres.
    const double cx = 280.0;
    const double hubY = 92.0;
    const double hubDx = 186.0;

    // Tailplane and fin behind the fuselage.
    fill(p, smoothClosed({{cx - 92.0, 150.0}, {cx + 92.0, 150.0}, {cx + 92.0, 156.0}, {cx - 92.0, 156.0}}),
         shade(skin, 150.0, 156.0), 1.5);
    // The fin is 8 px wide at its base and 6 px at its top (y 104). It is painted before the
    // trusses and fuselage, which cover its lower part.
    fill(p, polygon({{cx - 4.0, 152.0}, {cx - 3.0, 104.0}, {cx + 3.0, 104.0}, {cx + 4.0, 152.0}}),
         skin.darker(110), 1.5);

    // Outriggers: a tube truss from the fuselage out to each rotor pylon.
    for (int side = -1; side <= 1; side += 2) {
        // side takes only -1 and 1; s mirrors every x offset about cx, so one loop body draws the
        // left and right trusses.
        const double s = side;
        // hubBase is 22 px below hubTop (y 114 versus 92). The main tubes meet at hubBase, and the
        // pylon filled at the end of the loop spans from 6 px below the base up to hubTop.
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
        // -s * 2 moves the leg's lower end 2 px toward the centreline on either side, so both legs
        // end slightly inboard of the wheel centres at x 216 and 344.
        tube(p, QPointF(cx + s * 22.0, 200.0), wheel + QPointF(-s * 2.0, -6.0), 4.0);
        tube(p, QPointF(cx + s * 30.0, 176.0), wheel + QPointF(0.0, -10.0), 3.0);
        QLinearGradient tyre(wheel.x() - 8.0, 0.0, wheel.x() + 8.0, 0.0);
        tyre.setColorAt(0.0, QColor(90, 92, 98));
        tyre.setColorAt(1.0, QColor(40, 42, 48));
        p.setPen(outline(1.5));
        p.setBrush(tyre);
        // Each tyre is an upright ellipse, 8 by 22. Its horizontal gradient runs from light on the
        // left to dark on the right on both wheels.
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
    // Seven spokes spaced 2π/7 apart, running from radius 6 to radius 21, which keeps them inside
    // the dark disc of radius 24.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.0 * kPi / 7.0;
        p.drawLine(QPointF(cx + 6.0 * std::cos(a), 172.0 + 6.0 * std::sin(a)),
                   QPointF(cx + 21.0 * std::cos(a), 172.0 + 21.0 * std::sin(a)));
    }
    // This is drawn at the cowling centre (cx, 172) and after the spokes, so it covers the middle
    // of the ring.
    faceRotor(p, QPointF(cx, 172.0), 46.0, 2, 70.0, 9.0, QColor(150, 112, 74));

    // The two rotors turn opposite ways.
    rotor(p, QPointF(cx - hubDx, hubY), 92.0, 0.2, 3, 200.0, 11.0);
    // The two calls differ only in hub x and in the value passed as 200 versus -20. The rotors are
    // painted last, over the trusses and pylons.
    rotor(p, QPointF(cx + hubDx, hubY), 92.0, 0.2, 3, -20.0, 11.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

}  // namespace res
