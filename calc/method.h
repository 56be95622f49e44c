#pragma once
// The performance method as pure functions on doubles: no Qt, no window.
// Every formula is evaluated as written, left to right, each intermediate a double.

#include <cstdint>
#include <vector>

namespace method {

// The blade section whose profile-drag law a sweep step applies; None keeps the previous Cdo.
enum class Airfoil { None, N0012, N8H12, Rough };

// The design figures in SI units (power in hp) and the method's constants.
struct Design {
    double W = 0;        // gross weight, kg
    int32_t b = 0;       // number of blades
    double R = 0;        // rotor radius, m
    double c = 0;        // blade chord, m
    double VTip = 0;     // tip speed, m/s
    double alt = 0;      // altitude, m
    double temp = 0;     // air temperature, deg C
    double Pmoot = 0;    // engine power after the power setting, hp
    double Arunko = 0;   // fuselage frontal area, m2
    double cdho = 0;     // fuselage drag coefficient
    double tailShare = 0;  // tail rotor's share of the power, percent
    double roo = 1.225;
    double g = 9.81;
    double pi = 3.142;
};

// Figures computed once per calculation, before the sweep.
struct Preamble {
    double rho = 0;    // air density
    double Po = 0;     // power available, hp
    double Pt = 0;     // tail rotor's share, hp
    double Proot = 0;  // power left for the main rotor, hp
    double sigma = 0;  // solidity
    double omega = 0;  // rotor speed, rpm
    double CT = 0;     // hover thrust coefficient
    double vh = 0;     // hover induced velocity, m/s
};

// Outcome of the induced-velocity search at one forward speed.
struct InducedVelocity {
    double vi = 0;   // the first grid point at which |f| > 1, or the value just above 10
    double f = 0;    // f of the last try
    int tries = 0;   // tries the plain scan makes to get there
};

// One sweep step.
struct Pass {
    double mu = 0, V = 0, vi = 0, f = 0, CT = 0, CLmean = 0, Cdo = 0, li = 0, Dp = 0;
    double CP = 0, Preq = 0, K = 0, CPav = 0, lambdaC = 0, CPc = 0, Pc = 0, RoC = 0;
};

Preamble ComputePreamble(const Design& d);

// f = (vi / vh)^4 + (V / vh)^2 * (vi / vh)^2
double MomentumResidual(double vi, double V, double vh);

// The stepped search as the method states it: vi = 0, 0.001, ... (accumulated), while not vi > 10;
// ends at the first try with |f| > 1. yield, when given, runs once per try that does not end it.
InducedVelocity PlainScan(double V, double vh, void (*yield)() = nullptr);

// The same vi and f as PlainScan, bit for bit, for every input, without scanning the grid.
InducedVelocity FastSearch(double V, double vh);

// One sweep step at advance ratio mu. prevCdo is kept when airfoil is None.
// fast selects FastSearch instead of PlainScan (yield is only used by PlainScan).
Pass ComputePass(const Design& d, const Preamble& p, double mu, Airfoil airfoil, double prevCdo,
                 bool fast = true, void (*yield)() = nullptr);

// The whole sweep without drawing: mu = 0, 0.001, ... (accumulated) while not mu > 0.5.
std::vector<Pass> Sweep(const Design& d, Airfoil airfoil, bool fast = true);

}  // namespace method
