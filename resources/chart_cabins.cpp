// Chart backdrops, 560 x 300, all nose to the left: the machines told apart by their cabins,
// and the drone and the ultralight.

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

// Three-blade light helicopter with a round cabin that runs smoothly into the tail boom.
QImage drawRoundCabin()
{
    // Each picture starts from chartCanvas's image and has its sky and ground shadow painted
    // first. Every later shape is painted over what came before, so the order of the calls runs
    // from far to near.
    QImage img = chartCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    chartSky(p);
    groundShadow(p, 140.0, 360.0, 262.0);

    const QColor body(62, 128, 92);
    // Each strut is three numbers for the skid calls: a top x, a top y and a foot x. In
    // drawBubbleTruss the foot is read at y 258, the same y given to both skid calls.
    const std::vector<std::array<double, 3>> struts = {{196.0, 226.0, 182.0}, {300.0, 226.0, 314.0}};
    // The far skid goes down before the fuselage and nearSkid, with the same struts, comes after
    // it, so the body sits between the two skids.
    farSkid(p, 146.0, 340.0, 258.0, 5.0, struts);

    // The stabiliser and fins are filled before the fuselage, whose boom runs out to x 488 over
    // their roots.
    fill(p, polygon({{454.0, 168.0}, {488.0, 164.0}, {489.0, 171.0}, {455.0, 174.0}}), body.darker(110), 1.5);
    fill(p, polygon({{470.0, 166.0}, {488.0, 128.0}, {500.0, 128.0}, {494.0, 170.0}}), shade(body, 128.0, 170.0),
         1.6);
    fill(p, polygon({{474.0, 172.0}, {488.0, 200.0}, {497.0, 198.0}, {494.0, 168.0}}), shade(body, 168.0, 200.0),
         1.6);

    // The outline's points run in order from the nose at x 140, over the top to the boom's end at
    // 488, and back along the underside.
    const QPainterPath fuselage =
        smoothClosed({{140.0, 196.0}, {152.0, 160.0}, {188.0, 136.0}, {240.0, 128.0}, {290.0, 134.0},
                      {330.0, 152.0}, {400.0, 162.0}, {488.0, 166.0}, {488.0, 172.0}, {400.0, 180.0},
                      {320.0, 210.0}, {280.0, 230.0}, {210.0, 236.0}, {160.0, 226.0}});
    // The shade spans the outline's top and bottom, y 128 to 236.
    fill(p, fuselage, shade(body, 128.0, 236.0));
    // The glass and the stripe are handed to inside together with the fuselage path; both overrun
    // it, the glass reaching x 110 against the fuselage's 140 and the stripe running from x 100 to
    // 500.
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
        // The stripe has no outline: a filled band 8 pixels deep at its left end and 4 at its
        // right.
        p.drawPath(polygon({{100.0, 212.0}, {500.0, 166.0}, {500.0, 170.0}, {100.0, 220.0}}));
    });
    // This side window is drawn after the fuselage and not through inside.
    fill(p, smoothClosed({{252.0, 146.0}, {296.0, 146.0}, {302.0, 182.0}, {256.0, 188.0}}),
         glass(146.0, 188.0), 1.8);
    // The tail rotor comes after the fuselage, so it lies over the fin and the end of the boom.
    faceRotor(p, QPointF(490.0, 148.0), 26.0, 2, 50.0, 6.0);

    // Skids on short oleo struts.
    nearSkid(p, 146.0, 340.0, 258.0, 5.0, struts);
    // Two dampers at x 190 and 306, each an 8 x 16 rounded rectangle from y 232 to 248, drawn
    // after the near skid so they sit in front of it.
    for (const double x : {190.0, 306.0}) {
        QPainterPath oleo;
        oleo.addRoundedRect(QRectF(x - 4.0, 232.0, 8.0, 16.0), 2.0, 2.0);
        fill(p, oleo, kMetal.lighter(130), 1.2);
    }
    // The cowling is filled after the near skid and before the mast and main rotor; its shade
    // spans its own y range, 114 to 132.
    fill(p, smoothClosed({{228.0, 132.0}, {240.0, 116.0}, {280.0, 114.0}, {298.0, 132.0}}),
         shade(body.lighter(112), 114.0, 132.0), 1.6);
    mast(p, QPointF(262.0, 118.0), QPointF(262.0, 98.0), 8.0);
    // The main rotor comes last of the shapes, so it covers the top of the mast and everything
    // under it.
    rotor(p, QPointF(262.0, 96.0), 206.0, 0.08, 3, 20.0, 11.0);
    // The painter is ended before wash changes the image, so no painting is still open on it;
    // every picture in this file closes with the same end-then-wash step.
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

    // The boom, a plain polygon from x 312 to 482, is drawn first so that the cabin and the fin
    // both cover its ends.
    fill(p, polygon({{312.0, 164.0}, {482.0, 166.0}, {482.0, 175.0}, {312.0, 200.0}}), shade(body, 164.0, 200.0));
    // T-tail: fin with the stabiliser on top, tail rotor low on the fin.
    fill(p, polygon({{458.0, 170.0}, {486.0, 110.0}, {500.0, 110.0}, {496.0, 174.0}}),
         shade(body, 110.0, 174.0), 1.6);
    // The stabiliser lies across the top of the fin at y 106 to 115 and is drawn after the fin, so
    // it covers it.
    fill(p, polygon({{474.0, 108.0}, {516.0, 106.0}, {517.0, 113.0}, {475.0, 115.0}}), body.darker(110), 1.5);
    faceRotor(p, QPointF(492.0, 170.0), 24.0, 2, 40.0, 6.0);

    // The cowling behind the mast comes before the cabin, whose outline covers its lower part.
    fill(p, smoothClosed({{226.0, 138.0}, {238.0, 122.0}, {282.0, 118.0}, {318.0, 130.0}, {324.0, 148.0}}),
         shade(body.lighter(110), 118.0, 148.0));
    const QPainterPath cabin = smoothClosed({{122.0, 206.0}, {146.0, 176.0}, {196.0, 146.0}, {256.0, 134.0},
                                             {310.0, 140.0}, {334.0, 168.0}, {330.0, 206.0}, {296.0, 230.0},
                                             {190.0, 234.0}, {140.0, 222.0}});
    fill(p, cabin, shade(body, 134.0, 234.0));
    // The glass reaches from x 100 and the dark band runs from 100 to 360, both past the cabin's
    // 122 to 334; both are drawn through inside with the cabin path.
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
    // A line near x 213 from y 142 to 198, drawn after inside so that it lies over both the body
    // and the glass.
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
    // The two longerons end 4 pixels apart, the upper at (482, 166) and the lower at (482, 170).
    const QPointF tail(482.0, 170.0);
    const QPointF tailTop(482.0, 166.0);
    tube(p, topA, tailTop, 4.0, blue);
    tube(p, botA, tail, 4.0, blue);
    // Each of the six bays adds two braces: from the upper longeron at i/6, down to the lower one
    // at (i + 0.5)/6, and up to the upper one at (i + 1)/6. For i = 0 this runs (290, 156) to
    // about (311.5, 193.8) to (322, 157.7).
    for (int i = 0; i < 6; ++i) {
        const double t0 = i / 6.0;
        const double t1 = (i + 0.5) / 6.0;
        const QPointF a = topA + (tailTop - topA) * t0;
        const QPointF b = botA + (tail - botA) * t1;
        const QPointF c = topA + (tailTop - topA) * ((i + 1) / 6.0);
        tube(p, a, b, 2.2, blue.lighter(120));
        tube(p, b, c, 2.2, blue.lighter(120));
    }
    // The fins go on after the truss, so they cover its end at x 482.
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
    // The bubble is filled with the glass gradient instead of a body colour; the white panel goes
    // on top of it through inside.
    fill(p, bubble, glass(132.0, 234.0));
    inside(p, bubble, [&] {
        p.setPen(Qt::NoPen);
        p.setBrush(shade(white, 206.0, 240.0));
        // The panel's top edge runs from (120, 214) to (270, 204), wider than the bubble's 140 to
        // 262; the line drawn next traces that edge.
        p.drawPath(polygon({{120.0, 214.0}, {270.0, 204.0}, {270.0, 240.0}, {120.0, 240.0}}));
        p.setPen(outline(1.4));
        p.drawLine(QPointF(120.0, 214.0), QPointF(270.0, 204.0));
        // Qt measures arc angles in sixteenths of a degree: this highlight starts at 100 degrees
        // and sweeps 50 more anticlockwise, over the upper left of its 80 x 70 box.
        p.setPen(QPen(QColor(255, 255, 255, 150), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(160.0, 146.0, 80.0, 70.0), 100 * 16, 50 * 16);
    });
    p.setPen(outline(1.4));
    // The frame line across the bubble is drawn after the bubble and outside inside, from y 133 to
    // 206.
    p.drawLine(QPointF(214.0, 133.0), QPointF(220.0, 206.0));

    // Skids on legs with dampers.
    nearSkid(p, 140.0, 336.0, 258.0, 4.0, struts);
    // Each damper sits 45% of the way down its strut and spans 12% of the strut on either side.
    // For the first strut, from (192, 222) to (172, 258), the middle is (183, 238.2) and the
    // damper runs from (185.4, 233.9) to (180.6, 242.5).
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

    // The boom, the fin and then the stabiliser across the fin's root follow in turn, each drawn
    // over the one before.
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
    // The seat back and then its cushion come before the tub and the windscreen, so those cover
    // the seats' lower parts.
    fill(p, smoothClosed({{186.0, 196.0}, {234.0, 194.0}, {236.0, 208.0}, {184.0, 210.0}}),
         shade(kSeat, 194.0, 210.0), 1.6);
    tube(p, QPointF(176.0, 176.0), QPointF(186.0, 200.0), 3.0, kLine);

    // Lower tub, then the frame of the cabin with only a windscreen.
    const QPainterPath tub = smoothClosed({{140.0, 212.0}, {160.0, 204.0}, {250.0, 204.0}, {322.0, 200.0},
                                           {318.0, 222.0}, {286.0, 236.0}, {190.0, 238.0}, {150.0, 230.0}});
    // The tub is filled over the lower edges of the seats and over the foot of the engine box.
    fill(p, tub, shade(body, 200.0, 238.0));
    // The frame is an open path, from the tub's front edge at (140, 212) over the top to (262,
    // 160). tubePath strokes it after the windscreen, so the frame lies over the glass.
    const QPainterPath frame = smoothOpen({{140.0, 212.0}, {146.0, 180.0}, {174.0, 150.0}, {220.0, 136.0},
                                           {260.0, 140.0}, {262.0, 160.0}});
    p.setPen(Qt::NoPen);
    // The windscreen starts from glass's gradient; stops at 0 and 1 with alpha 200 of 255 let the
    // seat drawn behind it show through.
    QLinearGradient ws = glass(136.0, 206.0);
    ws.setColorAt(0.0, QColor(196, 226, 246, 200));
    ws.setColorAt(1.0, QColor(86, 122, 160, 200));
    p.setBrush(ws);
    // The windscreen fills only the front of the frame, up to the pillar from (212, 140) to (176,
    // 206) drawn just after it; the rest of the side stays open.
    p.drawPath(smoothClosed({{142.0, 208.0}, {148.0, 180.0}, {176.0, 150.0}, {212.0, 140.0}, {198.0, 176.0},
                             {176.0, 206.0}}));
    tubePath(p, frame, 4.0, kLine);
    tube(p, QPointF(212.0, 140.0), QPointF(176.0, 206.0), 3.5, kLine);
    tube(p, QPointF(260.0, 146.0), QPointF(256.0, 204.0), 3.5, kLine);

    nearSkid(p, 146.0, 330.0, 258.0, 5.0, struts);
    mast(p, QPointF(284.0, 148.0), QPointF(284.0, 108.0), 8.0);
    // The main rotor comes after the mast, the last shape of the picture.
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

    // tilt squashes depth to 42% of its length in the picture; yaw turns the drone 18 degrees.
    const double tilt = 0.42;
    const double yaw = 18.0 * kPi / 180.0;
    const QPointF centre(280.0, 150.0);
    // Plan coordinates (x right, y towards the viewer), z up, to the picture.
    auto at = [&](double x, double y, double z) {
        // The plan point is turned by yaw, its new depth (the y part) is multiplied by tilt and
        // added to the centre's y, and the height z is taken off, so higher points sit higher in
        // the picture. For example, at(0, 0, 12) comes to (280, 138).
        return QPointF(centre.x() + x * std::cos(yaw) - y * std::sin(yaw),
                       centre.y() + (x * std::sin(yaw) + y * std::cos(yaw)) * tilt - z);
    };
    const QColor shell(70, 72, 82);
    const QColor accent(236, 120, 52);
    const double armLen = 150.0;
    const double propR = 78.0;

    // depth is the same rotated y term that at adds to the picture's y, so a larger depth lies
    // lower in the picture and nearer the viewer.
    struct Arm {
        double x;
        double y;
        double depth;
    };
    std::vector<Arm> arms;
    // The arms point at 45, 135, 225 and 315 degrees, 150 from the centre. With sin 18 = 0.309 and
    // cos 18 = 0.951 their depths come to about 133.6, 68.1, -133.6 and -68.1, so arms 0 and 1 are
    // near and arms 2 and 3 are far.
    for (int i = 0; i < 4; ++i) {
        const double a = (45.0 + 90.0 * i) * kPi / 180.0;
        const double x = armLen * std::cos(a);
        const double y = armLen * std::sin(a);
        arms.push_back({x, y, x * std::sin(yaw) + y * std::cos(yaw)});
    }

    // Motor: a short cylinder on the arm's end, the propeller on top.
    auto motorAndProp = [&](const Arm& arm, int index) {
        // The motor runs from 2 below the arm to 14 above it. arcTo counts positive angles
        // anticlockwise, so -180 sweeps clockwise: over the upper half of the top ellipse and back
        // along the lower half of the base ellipse, the outline of a short cylinder.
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
        // The propeller sits at height 18, above the motor's top at 14; the value 25 + 50 * index
        // differs for each arm.
        rotor(p, at(arm.x, arm.y, 18.0), propR, tilt, 2, 25.0 + 50.0 * index, 12.0);
    };

    // Far propellers, then every arm, the legs and the body, then the near propellers.
    for (std::size_t i = 0; i < arms.size(); ++i) {
        // Far arms go first, each with its motor and propeller, so the legs, body and near arms
        // cover them.
        if (arms[i].depth < 0.0) {
            tube(p, at(0.0, 0.0, 0.0), at(arms[i].x, arms[i].y, 0.0), 11.0, shell);
            tube(p, at(0.0, 0.0, 0.0), at(arms[i].x, arms[i].y, 0.0), 4.0, shell.lighter(150));
            motorAndProp(arms[i], static_cast<int>(i));
        }
    }
    const QColor leg = shell.lighter(130);
    // Side -1 is the far side. Its crossbar, at plan y -26 and 70 below the arms, goes down before
    // any leg; the near crossbar at +26 waits until the near arms are drawn.
    for (int side = -1; side <= 1; side += 2) {
        const double s = side;
        if (s < 0.0) {
            tube(p, at(-46.0, s * 26.0, -70.0), at(46.0, s * 26.0, -70.0), 5.0, leg);
        }
        tube(p, at(-24.0, s * 18.0, -4.0), at(-32.0, s * 26.0, -70.0), 4.0, leg);
        tube(p, at(24.0, s * 18.0, -4.0), at(32.0, s * 26.0, -70.0), 4.0, leg);
    }
    // The near arms come after the legs and before the body, whose slab covers their roots; their
    // motors wait until the end.
    for (const Arm& arm : arms) {
        if (arm.depth >= 0.0) {
            tube(p, at(0.0, 0.0, 0.0), at(arm.x, arm.y, 0.0), 11.0, shell);
            tube(p, at(0.0, 0.0, 0.0), at(arm.x, arm.y, 0.0), 4.0, shell.lighter(150));
        }
    }
    // This is the near crossbar, drawn after the near arms and before the body.
    tube(p, at(-46.0, 26.0, -70.0), at(46.0, 26.0, -70.0), 5.0, leg);

    // The body: a rounded slab, drawn as its outline pushed down layer by layer, then its top.
    std::vector<QPointF> topOutline;
    // Sixteen points on a rounded rectangle: each cosine and sine is raised to the power 0.6 with
    // its sign kept, which pushes the points out from an ellipse with half-widths 58 and 40. At 45
    // degrees, 0.707 becomes 0.812, so the point is (47.1, 32.5) rather than (41.0, 28.3).
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2.0 * kPi / 16.0;
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        const double rx = 58.0 * std::pow(std::abs(ca), 0.6) * (ca < 0.0 ? -1.0 : 1.0);
        const double ry = 40.0 * std::pow(std::abs(sa), 0.6) * (sa < 0.0 ? -1.0 : 1.0);
        topOutline.push_back(at(rx, ry, 12.0));
    }
    const QPainterPath top = smoothClosed(topOutline);
    // The slab's sides are copies of the top outline moved down the picture. The bottom copy, at
    // 20, has a darker fill, then come 19 plain copies from 19 up to 1 with no pen, and the top
    // itself goes on last.
    const double depth = 20.0;
    fill(p, top.translated(0.0, depth), shell.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shell);
    for (double k = depth - 1.0; k > 0.0; k -= 1.0) {
        p.drawPath(top.translated(0.0, k));
    }
    fill(p, top, shade(shell.lighter(150), top.boundingRect().top(), top.boundingRect().bottom()));
    // The accent panel sits at height 13, one above the top's 12, and is drawn after the top.
    fill(p, smoothClosed({at(-30.0, -14.0, 13.0), at(30.0, -14.0, 13.0), at(34.0, 14.0, 13.0),
                          at(-34.0, 14.0, 13.0)}),
         shade(accent, at(0.0, -14.0, 13.0).y(), at(0.0, 14.0, 13.0).y()), 1.4);
    // Camera under the nose.
    const QPointF cam = at(52.0, 6.0, -16.0);
    // The camera sits at plan (52, 6), 16 below the arms, and is drawn before the near propellers
    // so that they can pass in front of it.
    p.setPen(outline(1.6));
    p.setBrush(shell.darker(110));
    p.drawEllipse(cam, 12.0, 11.0);
    p.setBrush(QColor(90, 130, 180));
    p.drawEllipse(cam + QPointF(3.0, 1.0), 6.0, 6.0);

    // Near motors and propellers go last, over the body and the camera.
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

    // The boom runs from (270, 184) to (470, 166), with a thin metal tube beside it; both are
    // drawn before the fins, which cover the boom's end.
    tube(p, QPointF(270.0, 184.0), QPointF(470.0, 166.0), 5.0, body.lighter(125));
    tube(p, QPointF(300.0, 172.0), QPointF(380.0, 176.0), 2.0, kMetal);
    fill(p, polygon({{456.0, 166.0}, {470.0, 136.0}, {480.0, 136.0}, {476.0, 170.0}}), shade(body, 136.0, 170.0),
         1.5);
    fill(p, polygon({{460.0, 168.0}, {470.0, 186.0}, {477.0, 185.0}, {476.0, 166.0}}), shade(body, 166.0, 186.0),
         1.5);
    faceRotor(p, QPointF(474.0, 154.0), 18.0, 2, 72.0, 4.5);

    // The engine block is filled before the pod, which covers its front.
    fill(p, smoothClosed({{244.0, 158.0}, {252.0, 140.0}, {270.0, 138.0}, {282.0, 156.0}, {280.0, 190.0},
                          {250.0, 194.0}}),
         shade(QColor(126, 130, 138), 138.0, 194.0), 1.6);
    const QPainterPath pod = smoothClosed({{172.0, 204.0}, {180.0, 178.0}, {202.0, 160.0}, {234.0, 156.0},
                                           {260.0, 168.0}, {270.0, 196.0}, {260.0, 220.0}, {230.0, 230.0},
                                           {196.0, 228.0}});
    fill(p, pod, shade(body, 156.0, 230.0));
    // The glass reaches x 150, past the pod's 172, and is drawn through inside with the pod path.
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
    // The main rotor comes after the mast, the last shape of the picture.
    rotor(p, QPointF(262.0, 108.0), 180.0, 0.075, 2, 10.0, 9.0);
    p.end();
    wash(img, 0.30, 0.75);
    return img;
}

}  // namespace res
