#pragma once
// The drawing kit every picture shares: colours, pens, paths, gradients, the machine parts that
// recur from one picture to the next, and the chart backdrops' sky, ground and wash.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>

#include <array>
#include <vector>

namespace res {

constexpr double kPi = 3.14159265358979323846;

inline const QColor kLine(52, 60, 74);
inline const QColor kMetal(96, 102, 114);
inline const QColor kBlade(58, 62, 72);
inline const QColor kSeat(58, 92, 150);

// ---------------------------------------------------------------------------------------------
// Small helpers

QPen outline(double width = 2.0, QColor color = kLine);

// A closed curve through the points (Catmull-Rom turned into cubic Béziers).
QPainterPath smoothClosed(const std::vector<QPointF>& pts);
QPainterPath smoothOpen(const std::vector<QPointF>& pts);
QPainterPath polygon(const std::vector<QPointF>& pts);

// Painted surfaces are lit from above: lighter on top, darker underneath.
QLinearGradient shade(QColor c, double y0, double y1);
QLinearGradient glass(double y0, double y1);

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush, double lineWidth = 2.0);
void tube(QPainter& p, QPointF a, QPointF b, double width, QColor color = kMetal);
void tubePath(QPainter& p, const QPainterPath& path, double width, QColor color = kMetal);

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
           double chord, QColor bladeColor = kBlade, bool disc = true);

// A rotor seen face on: a tail rotor from the side, or a propeller from the front.
void faceRotor(QPainter& p, QPointF hub, double r, int blades, double phaseDeg, double chord,
               QColor bladeColor = kBlade, bool disc = true);

// A skid seen from the side, nose to the left: a tube on the ground turned up at the front.
void skid(QPainter& p, double xFront, double xBack, double y, double width, QColor color = kMetal);

// The skid pair: the far one lighter and higher, drawn before the body.
void farSkid(QPainter& p, double xFront, double xBack, double y, double width,
             const std::vector<std::array<double, 3>>& struts);
void nearSkid(QPainter& p, double xFront, double xBack, double y, double width,
              const std::vector<std::array<double, 3>>& struts);

void mast(QPainter& p, QPointF base, QPointF top, double width);

// ---------------------------------------------------------------------------------------------
// Backgrounds

void cloud(QPainter& p, QPointF c, double s, int alpha);

// Soft sky over a strip of ground, for the chart pictures.
void chartSky(QPainter& p);

// A shadow on the ground under a machine.
void groundShadow(QPainter& p, double x0, double x1, double y);

// Lifts every colour towards white and takes most of the saturation out, so that the chart's
// grid and points stay easy to read on top. keep = how much of the drawing's contrast remains.
void wash(QImage& img, double keep, double saturation);

// The blank 560 x 300 canvas of a chart backdrop.
QImage chartCanvas();

}  // namespace res
