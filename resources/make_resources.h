#pragma once
// What each part of make_resources hands to main(): the pictures of every family and the tune.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <array>

namespace res {

// Chart backdrops, 560 x 300, all nose to the left: told apart by their rotors (chart_rotors.cpp)
// or by their cabins (chart_cabins.cpp).
QImage drawTailRotor();
QImage drawCoaxial();
QImage drawTeeteringRotor();
QImage drawRotorcycle();
QImage drawCoaxPodBoom();
QImage drawTwinRotor();
QImage drawRoundCabin();
QImage drawKitCabin();
QImage drawBubbleTruss();
QImage drawOpenCabin();
QImage drawDrone();
QImage drawUltralight();

// Fuselage pictures, 115 x 71, and seating pictures, 117 x 71.
QImage drawOpenFrameSmall();
QImage drawPodBoomSmall();
QImage drawStreamlinedSmall();
QImage drawSeating(int seats, bool sideBySide);

// Credits picture and the propeller frames drawn over it.
constexpr int kPropX = 115;
constexpr int kPropY = 76;
constexpr int kPropSize = 56;

// Where the tail rotor's hub sits: the centre of the propeller frames.
inline const QPointF kPropHub(kPropX + kPropSize / 2.0, kPropY + kPropSize / 2.0);
constexpr std::array<double, 4> kPropAngles = {0.0, 22.5, 45.0, 67.5};

// The Credits scene without the tail rotor blades.
QImage creditsScene();
void drawPropeller(QPainter& p, QPointF hub, double angleDeg);

// The closing tune, a WAV file.
QByteArray finaleWav();

}  // namespace res
