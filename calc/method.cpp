#include "calc/method.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace method {

namespace {

// The search's grid: vi = 0, 0.001, ... accumulated as the scan does, up to the first value above 10.
// The accumulated double first exceeds 10 after 10,001 steps, so there are 10,001 tries at most.
constexpr int kGridSize = 10002;
constexpr int kMaxTries = kGridSize - 1;

const std::array<double, kGridSize>& Grid()
{
    static const std::array<double, kGridSize> grid = [] {
        std::array<double, kGridSize> g{};
        double vi = 0;
        for (double& x : g) {
            x = vi;
            vi = vi + 0.001;
        }
        return g;
    }();
    return grid;
}

bool EndsSearch(double f)
{
    return std::abs(f) > 1;
}

InducedVelocity Outcome(int index, double V, double vh)
{
    // index is the try that ended the search, or kMaxTries when none did.
    const auto& grid = Grid();
    const int last = index < kMaxTries ? index : kMaxTries - 1;
    return {grid[static_cast<std::size_t>(index)], MomentumResidual(grid[static_cast<std::size_t>(last)], V, vh),
            last + 1};
}

// First index in [lo, hi) at which pred holds, for a pred that is false and then true; hi if none.
template <typename Pred>
int FirstTrue(int lo, int hi, Pred pred)
{
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pred(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

}  // namespace

Preamble ComputePreamble(const Design& d)
{
    Preamble p;
    p.rho = d.roo * std::pow(1 - 0.0065 * d.alt / 288, 4.256) * 273 / (273 + d.temp);
    p.Po = d.Pmoot * (1.11 * p.rho / d.roo - 0.11);
    p.Pt = d.tailShare * p.Po / 100;
    p.Proot = p.Po - p.Pt;
    p.sigma = static_cast<double>(d.b) * d.c / d.pi / d.R;
    p.omega = d.VTip / d.R * 60 / 2 / d.pi;
    p.CT = d.W * d.g / (p.rho * std::pow(d.R, 2) * d.pi * std::pow(d.VTip, 2));
    p.vh = std::pow(p.CT / 2, 0.5) * d.VTip;
    return p;
}

double MomentumResidual(double vi, double V, double vh)
{
    return std::pow(vi / vh, 4) + std::pow(V / vh, 2) * std::pow(vi / vh, 2);
}

InducedVelocity PlainScan(double V, double vh, void (*yield)())
{
    InducedVelocity r;
    double vi = 0;
    while (!(vi > 10)) {
        r.f = MomentumResidual(vi, V, vh);
        ++r.tries;
        if (std::abs(r.f) > 1)
            break;
        if (yield)
            yield();
        vi = vi + 0.001;
    }
    r.vi = vi;
    return r;
}

InducedVelocity FastSearch(double V, double vh)
{
    const auto& grid = Grid();
    auto f = [&](int k) { return MomentumResidual(grid[static_cast<std::size_t>(k)], V, vh); };
    auto ends = [&](int k) { return EndsSearch(f(k)); };

    if (!(std::isfinite(vh) && vh != 0) || std::isnan(V)) {
        // vi / vh is the same from the second point on (infinite for vh = 0, zero for an infinite
        // vh, NaN for a NaN vh), and a NaN V makes every f NaN: two tries tell the whole scan.
        if (ends(0))
            return Outcome(0, V, vh);
        return Outcome(ends(1) ? 1 : kMaxTries, V, vh);
    }

    // |vi / vh| grows along the grid, so both of its powers never decrease, and neither does f
    // wherever it is a number. f is NaN only where (V / vh)^2 times (vi / vh)^2 is 0 times infinity.
    int k;
    if (std::isinf(std::pow(V / vh, 2))) {
        // NaN while (vi / vh)^2 is still 0, infinite after.
        k = FirstTrue(0, kMaxTries, ends);
    } else {
        // NaN only where a zero (V / vh)^2 meets an infinite (vi / vh)^2, and from there to the end.
        // Counting it as an end keeps the test monotone; landing on it means no try ends the scan.
        k = FirstTrue(0, kMaxTries, [&](int i) {
            const double fi = f(i);
            return std::isnan(fi) || EndsSearch(fi);
        });
        if (k < kMaxTries && std::isnan(f(k)))
            k = kMaxTries;
    }
    // pow may be off by a rounding in its last bit; step back over any earlier try that ends it too.
    while (k > 0 && ends(k - 1))
        --k;
    return Outcome(k, V, vh);
}

Pass ComputePass(const Design& d, const Preamble& p, double mu, Airfoil airfoil, double prevCdo, bool fast,
                 void (*yield)())
{
    Pass s;
    s.mu = mu;
    s.V = mu * d.VTip;
    const InducedVelocity search = fast ? FastSearch(s.V, p.vh) : PlainScan(s.V, p.vh, yield);
    s.vi = search.vi;
    s.f = search.f;
    s.CT = d.W * d.g / (p.rho * std::pow(d.R, 2) * d.pi * std::pow(d.VTip, 2));
    s.CLmean = 6 * s.CT / p.sigma;
    switch (airfoil) {
    case Airfoil::N8H12:
        s.Cdo = 0.008 - 0.001 * std::pow(s.CLmean, 3) + 0.01 * std::pow(s.CLmean, 6);
        break;
    case Airfoil::N0012:
        s.Cdo = 0.008 + 0.008 * std::pow(s.CLmean, 2);
        break;
    case Airfoil::Rough:
        s.Cdo = 0.011 - 0.001 * std::pow(s.CLmean, 3) + 0.01 * std::pow(s.CLmean, 6);
        break;
    case Airfoil::None:
        s.Cdo = prevCdo;
        break;
    }
    s.li = s.vi / d.VTip;
    s.Dp = 0.5 * p.rho * d.cdho * d.Arunko * std::pow(s.V, 2);
    s.CP = s.li * s.CT + p.sigma / 8 * s.Cdo * (1 + 4.65 * std::pow(mu, 2)) + mu * s.Dp / d.W / d.g * s.CT;
    s.Preq = s.CP * p.rho * d.pi * std::pow(d.R, 2) * std::pow(d.VTip, 3) / d.g / 75;

    s.K = 0.5 * (1 + 4 * std::pow(d.alt / d.R, 2));
    s.CPav = p.Proot * 75 * d.g / (p.rho * d.pi * std::pow(d.R, 2) * std::pow(d.VTip, 3));
    s.lambdaC = s.CPav / s.K / s.CT - s.li / s.K - p.sigma * s.Cdo / 8 / s.K / s.CT * (1 + 4.65 * std::pow(mu, 2)) -
                std::pow(mu, 3) / 2 / s.K / s.CT * d.cdho * d.Arunko / d.pi / std::pow(d.R, 2);
    s.CPc = s.li * s.CT + p.sigma / 8 * s.Cdo * (1 + 4.65 * std::pow(mu, 2)) +
            0.5 * std::pow(mu, 3) * d.cdho * d.Arunko / d.pi / std::pow(d.R, 2) + s.K * s.lambdaC * s.CT;
    s.Pc = s.CPc * p.rho * d.pi * std::pow(d.R, 2) * std::pow(d.VTip, 3) / d.g / 75;
    s.RoC = (s.Pc - s.Preq) * 75 / d.W;
    return s;
}

std::vector<Pass> Sweep(const Design& d, Airfoil airfoil, bool fast)
{
    const Preamble p = ComputePreamble(d);
    std::vector<Pass> passes;
    passes.reserve(500);
    double Cdo = 0;
    double mu = 0;
    while (!(mu > 0.5)) {
        passes.push_back(ComputePass(d, p, mu, airfoil, Cdo, fast));
        Cdo = passes.back().Cdo;
        mu = mu + 0.001;
    }
    return passes;
}

}  // namespace method
