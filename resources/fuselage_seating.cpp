// Fuselage pictures, 115 x 71, and seating pictures, 117 x 71.

#include "resources/draw_kit.h"
#include "resources/make_resources.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace res {

namespace {

QImage smallCanvas(int w, int h)
{
    // The painter finishes when the function returns, before the image is handed back. The
    // gradient rectangle covers every pixel.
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
    // x0 and x1 are the skid's front and back ends, y is the ground line, s0 and s1 are the strut
    // x positions at the body, and top is the strut top. The far pair is drawn first, lighter and
    // shifted (+5, -3), so the near pair covers it.
    const QColor far = kMetal.lighter(140);
    tube(p, QPointF(s0 + 5.0, top - 3.0), QPointF(s0 + 3.0, y - 3.0), 1.8, far);
    tube(p, QPointF(s1 + 5.0, top - 3.0), QPointF(s1 + 7.0, y - 3.0), 1.8, far);
    tube(p, QPointF(x0 + 5.0, y - 3.0), QPointF(x1 + 5.0, y - 3.0), 1.8, far);
    tube(p, QPointF(s0, top), QPointF(s0 - 2.0, y), 2.0);
    tube(p, QPointF(s1, top), QPointF(s1 + 2.0, y), 2.0);
    QPainterPath sk;
    // The near skid runs from the back end to 5 units behind the front, then curls up to (x0 - 2,
    // y - 4).
    sk.moveTo(x1, y);
    sk.lineTo(x0 + 5.0, y);
    sk.quadTo(x0, y, x0 - 2.0, y - 4.0);
    tubePath(p, sk, 2.2);
}

}  // namespace

QImage drawOpenFrameSmall()
{
    QImage img = smallCanvas(115, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The draw order sets the overlaps: tail, engine, frame tubes, seat, gearbox, blade, then
    // skids last on top of the frame.
    const QColor frame(196, 64, 58);
    // Tail tube, fin and tail rotor.
    tube(p, QPointF(58.0, 34.0), QPointF(104.0, 30.0), 2.4, frame);
    tube(p, QPointF(60.0, 46.0), QPointF(104.0, 31.0), 1.6, frame);
    fill(p, polygon({{100.0, 31.0}, {106.0, 16.0}, {110.0, 16.0}, {108.0, 33.0}}), frame.lighter(130), 1.0);
    // This uses the default disc, so a faint circle shows behind the two tail-rotor blades.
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
    // The main rotor is seen edge-on and drawn as a flat line at y 5.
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
    // The skids come first, so the pod hides the strut tops. The boom, fin and tail rotor follow,
    // and the pod is drawn over the boom's front end.
    smallSkids(p, 12.0, 64.0, 64.0, 24.0, 50.0, 52.0);
    tube(p, QPointF(50.0, 34.0), QPointF(104.0, 30.0), 3.0, body.darker(110));
    fill(p, polygon({{98.0, 31.0}, {104.0, 14.0}, {109.0, 14.0}, {107.0, 36.0}, {100.0, 36.0}}),
         shade(body, 14.0, 36.0), 1.0);
    faceRotor(p, QPointF(104.0, 22.0), 8.0, 2, 30.0, 2.2);
    const QPainterPath pod = smoothClosed({{8.0, 40.0}, {13.0, 26.0}, {28.0, 18.0}, {46.0, 20.0}, {58.0, 32.0},
                                           {56.0, 46.0}, {42.0, 54.0}, {22.0, 54.0}});
    fill(p, pod, shade(body, 18.0, 54.0), 1.4);
    // The glass is clipped to the pod. inside then strokes the pod outline again over the glass
    // edge.
    inside(p, pod, [&] {
        QPainterPath g;
        g.moveTo(0.0, 50.0);
        g.lineTo(0.0, 10.0);
        g.lineTo(32.0, 10.0);
        g.cubicTo(38.0, 26.0, 34.0, 40.0, 26.0, 46.0);
        g.closeSubpath();
        fill(p, g, glass(18.0, 46.0), 1.2);
    }, 1.4);
    // The mast runs from the pod top at y 18 up to the blade line at y 6.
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
    // The fin is drawn before the hull so the hull covers the fin's root.
    fill(p, polygon({{90.0, 34.0}, {100.0, 12.0}, {108.0, 12.0}, {106.0, 36.0}}), shade(body, 12.0, 36.0), 1.0);
    const QPainterPath hull = smoothClosed({{6.0, 38.0}, {12.0, 26.0}, {30.0, 17.0}, {54.0, 16.0}, {70.0, 24.0},
                                            {106.0, 32.0}, {106.0, 38.0}, {70.0, 44.0}, {50.0, 52.0},
                                            {24.0, 52.0}});
    fill(p, hull, shade(body, 16.0, 52.0), 1.4);
    // The glass and a light stripe are clipped to the hull. The stripe extends to x 110, and the
    // clip cuts it at the hull's tail.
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
    // The three-blade tail rotor is drawn after the hull because it sits on the hull's tail.
    faceRotor(p, QPointF(101.0, 30.0), 7.0, 3, 10.0, 2.0);
    // The cowling is drawn over the hull top, and the mast then rises from it.
    fill(p, smoothClosed({{36.0, 18.0}, {42.0, 10.0}, {56.0, 10.0}, {62.0, 19.0}}), shade(body, 10.0, 19.0), 1.2);
    tube(p, QPointF(49.0, 10.0), QPointF(49.0, 5.0), 3.0);
    tube(p, QPointF(18.0, 5.0), QPointF(80.0, 5.0), 2.2, kBlade);
    return img;
}

namespace {

// A seat seen from above, nose of the machine to the left: cushion with the backrest behind it.
void seatFromAbove(QPainter& p, QPointF c)
{
    QPainterPath cushion;
    // The cushion spans x from c.x - 11 to c.x + 7. The backrest starts at c.x + 6, overlapping
    // the cushion. The headrest spans c.x + 12 to c.x + 16 and is drawn last.
    cushion.addRoundedRect(QRectF(c.x() - 11.0, c.y() - 9.0, 18.0, 18.0), 4.0, 4.0);
    QPainterPath back;
    back.addRoundedRect(QRectF(c.x() + 6.0, c.y() - 10.0, 8.0, 20.0), 3.0, 3.0);
    QPainterPath head;
    head.addRoundedRect(QRectF(c.x() + 12.0, c.y() - 5.0, 4.0, 10.0), 1.5, 1.5);
    // The gradient runs horizontally across the whole seat, so the cushion gets lighter towards
    // the nose.
    QLinearGradient g(c.x() - 11.0, 0.0, c.x() + 16.0, 0.0);
    g.setColorAt(0.0, kSeat.lighter(130));
    g.setColorAt(1.0, kSeat.darker(115));
    fill(p, cushion, g, 1.2);
    fill(p, back, kSeat.darker(120), 1.2);
    fill(p, head, kSeat.darker(140), 1.0);
}

}  // namespace

QImage drawSeating(int seats, bool sideBySide)
{
    QImage img = smallCanvas(117, 71);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Cabin floor seen from above, nose to the left, and the tail boom going off to the right.
    const double halfWidth = (seats == 2 && sideBySide) ? 26.0 : 16.0;
    const double length = (seats == 2 && !sideBySide) ? 86.0 : 58.0;
    // A cy of 35.5 is the vertical middle of the 71-pixel canvas.
    const double cy = 35.5;
    const double x0 = 8.0;
    // The boom starts 8 units inside the cabin's tail. It is drawn first so the cabin covers its
    // root; for a tandem pair it runs from x 86 to 116.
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
        // The band is 14 wide and the full canvas height. Clipping to the cabin leaves only the
        // nose tip tinted.
        p.drawRect(QRectF(x0 - 2.0, 0.0, 14.0, 71.0));
    }, 1.5);
    // When seats is 1, one seat is placed in the middle. Any other value gives two seats.
    // Side-by-side seats sit 12 above and below the centre line, at y 23.5 and 47.5. Tandem seats
    // sit at 30 % and 66 % of the length; for length 86 that is x 33.8 and 64.8.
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

}  // namespace res
