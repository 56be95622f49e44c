/*
 * Checks the method's preamble, its per-pass figures, its induced-velocity search and its sweep on
 * the start form and on odd forms, and checks the fast search against the plain scan bit for bit.
 * The helpers rebuild the scan's accumulated grid, compare figures to three significant digits or
 * by bit pattern, and count yield callbacks through one global counter that each test resets
 * before the call it counts. StartSweep computes the start form's N0012 sweep once and shares it
 * among tests. The random tests seed a fresh generator for each case, so a reported seed can be
 * rerun alone, and they print at most ten mismatches while counting all of them.
 */
#include "calc/method.h"
#include "tests/support/start_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using method::Airfoil;
using method::Design;
using method::InducedVelocity;
using method::Pass;

constexpr double kInf = std::numeric_limits<double>::infinity();
// A NaN in a table row marks a figure that is not checked, and the search tables also feed it in
// as an input.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The start form with a heavier weight, a smaller radius and a higher tip speed. Its hover vh of
// about 13.5 lies above the scan's last grid point near 10, so its hover search runs to the bound.
Design HeavyRotor()
{
    Design d = StartForm();
    d.W = 1200;
    d.R = 3;
    d.VTip = 200;
    return d;
}

// The search's k-th grid point, accumulated the way the scan does it.
double GridPoint(int k)
{
    // Repeated addition rounds at every step, so the result can differ in its last bits from k *
    // 0.001. Matching the scan bit for bit needs this.
    double vi = 0;
    for (int i = 0; i < k; ++i)
        vi = vi + 0.001;
    return vi;
}

// The vi a search reports when it reaches its bound of 10001 tries. It is one grid step past the
// last point where the residual was evaluated, GridPoint(10000).
const double kLastVi = GridPoint(10001);

std::uint64_t Bits(double x)
{
    // Comparing bit patterns makes a NaN match a NaN with the same bits and tells -0.0 apart from
    // 0.0, which == would not do.
    return std::bit_cast<std::uint64_t>(x);
}

::testing::AssertionResult AtThreeDigits(double actual, double expected)
{
    // unit is one in the third significant digit of expected. For 7.64, log10 is 0.88 and its
    // floor is 0, so unit is 0.01 and actual must lie within 0.005. For 116, unit is 1 and the
    // tolerance is 0.5. For -26.5 the abs gives a unit of 0.1.
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(expected))) - 2);
    if (std::abs(actual - expected) <= unit / 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " to three significant digits";
}

std::string Describe(const InducedVelocity& r)
{
    std::ostringstream out;
    // Seventeen digits are enough for two doubles that differ only in their last bit to print
    // differently.
    out.precision(17);
    out << "vi " << r.vi << " f " << r.f << " tries " << r.tries;
    return out.str();
}

bool SameBits(const InducedVelocity& a, const InducedVelocity& b)
{
    // The try count must match as well, so two searches that stop at different points with equal
    // figures still count as different.
    return Bits(a.vi) == Bits(b.vi) && Bits(a.f) == Bits(b.f) && a.tries == b.tries;
}

// Each double figure of Pass, paired with its name for the failure message.
constexpr std::pair<const char*, double Pass::*> kPassFields[] = {
    {"mu", &Pass::mu},     {"V", &Pass::V},       {"vi", &Pass::vi},           {"f", &Pass::f},
    {"CT", &Pass::CT},     {"CLmean", &Pass::CLmean}, {"Cdo", &Pass::Cdo},     {"li", &Pass::li},
    {"Dp", &Pass::Dp},     {"CP", &Pass::CP},     {"Preq", &Pass::Preq},       {"K", &Pass::K},
    {"CPav", &Pass::CPav}, {"lambdaC", &Pass::lambdaC}, {"CPc", &Pass::CPc},   {"Pc", &Pass::Pc},
    {"RoC", &Pass::RoC},
};
// Pass's size must equal the listed fields times sizeof(double), so adding a field to Pass without
// listing it here stops the build.
static_assert(sizeof(Pass) == std::size(kPassFields) * sizeof(double));

// Empty when every figure of the two passes has the same bits, else the first that differs.
std::string PassDifference(const Pass& a, const Pass& b)
{
    // Fields are checked in table order and only the first difference is reported.
    for (const auto& [name, field] : kPassFields) {
        if (Bits(a.*field) != Bits(b.*field)) {
            std::ostringstream out;
            out.precision(17);
            out << name << ": " << a.*field << " vs " << b.*field;
            return out.str();
        }
    }
    return {};
}

// Starting the GUI in the test main leaves the upper halves of the AVX registers dirty, and from then
// on every SSE instruction of the scans pays a transition penalty (about ten times slower here).
class CleanAvxUpperState : public ::testing::Environment {
public:
    // Runs once before any test. vzeroupper is an AVX instruction, so it is issued only on x86-64
    // GCC-style builds and only on CPUs that report AVX.
    void SetUp() override
    {
#if defined(__x86_64__) && defined(__GNUC__)
        if (__builtin_cpu_supports("avx"))
            __asm__ volatile("vzeroupper");
#endif
    }
};
// Registered during static initialisation, before main runs the tests. Google Test takes ownership
// of the environment.
[[maybe_unused]] ::testing::Environment* const kCleanAvx = ::testing::AddGlobalTestEnvironment(new CleanAvxUpperState);

// Counts calls to CountYield. Every test that checks it sets it to 0 first.
int g_yields = 0;
void CountYield()
{
    ++g_yields;
}

const std::vector<Pass>& StartSweep()
{
    // The function-local static is built on the first call only, so the 500-pass sweep is computed
    // once for all the tests that read it.
    static const std::vector<Pass> sweep = method::Sweep(StartForm(), Airfoil::N0012);
    return sweep;
}

// ---------------------------------------------------------------------------------------------
// The worked example on the start form.

TEST(StartForm, PreambleFigures)
{
    const method::Preamble p = method::ComputePreamble(StartForm());
    EXPECT_TRUE(AtThreeDigits(p.rho, 1.14));
    EXPECT_TRUE(AtThreeDigits(p.Po, 116));
    EXPECT_TRUE(AtThreeDigits(p.Pt, 11.6));
    EXPECT_TRUE(AtThreeDigits(p.Proot, 104));
    EXPECT_TRUE(AtThreeDigits(p.vh, 7.64));
    // trunc pins only the integer part; the two bounds below pin the fraction. With pi taken as
    // 3.142, 1400 / 3.142 is about 445.58, which lies between 445.5 and 1400 / 3.14159 at about
    // 445.63.
    EXPECT_EQ(std::trunc(p.omega), 445);
    // pi is 3.142, a little above the true value, so the rotor speed comes out a little lower.
    EXPECT_LT(p.omega, 175 / 3.75 * 60 / 2 / 3.14159265358979);
    EXPECT_GT(p.omega, 445.5);
}

TEST(StartForm, DensityUsesTheFreezingPointAsReference)
{
    // At 0 degrees density is 1.225. At 15 degrees it is scaled by 273 / 288, so density falls
    // with absolute temperature measured from 273.
    Design d = StartForm();
    d.temp = 0;
    EXPECT_DOUBLE_EQ(method::ComputePreamble(d).rho, 1.225);
    d.temp = 15;
    EXPECT_DOUBLE_EQ(method::ComputePreamble(d).rho, 1.225 * 273 / 288);
}

TEST(StartForm, PassFigures)
{
    struct Row {
        int pass;
        // RoC is always checked; the other three are checked only when not NaN.
        double V, vi, Preq, RoC;  // NaN: not checked
    };
    const Row rows[] = {
        {0, kNaN, 7.64, 79.2, 3.09},
        {100, 17.5, 3.28, 47.4, 7.07},
        {135, 23.6, kNaN, kNaN, 7.41},
        {300, 52.5, kNaN, 93.5, 1.30},
        {499, 87.3, kNaN, kNaN, -26.5},
    };
    const auto& sweep = StartSweep();
    ASSERT_EQ(sweep.size(), 500u);
    for (const Row& row : rows) {
        SCOPED_TRACE("pass " + std::to_string(row.pass));
        const Pass& s = sweep[static_cast<std::size_t>(row.pass)];
        for (const auto& [actual, expected] : {std::pair{s.V, row.V}, {s.vi, row.vi}, {s.Preq, row.Preq}}) {
            if (!std::isnan(expected)) {
                EXPECT_TRUE(AtThreeDigits(actual, expected));
            }
        }
        EXPECT_TRUE(AtThreeDigits(s.RoC, row.RoC));
        // Every search on this form stops just past the root.
        EXPECT_GT(s.f, 1);
        EXPECT_LT(s.f, 1.003);
    }
    // Pass 0's V is exactly zero, which the table's NaN there leaves unchecked.
    EXPECT_EQ(sweep[0].V, 0);
}

TEST(StartForm, HighestRateOfClimbAtPass135)
{
    const auto& sweep = StartSweep();
    std::size_t best = 0;
    // Strict > keeps the first pass of any tie.
    for (std::size_t n = 1; n < sweep.size(); ++n)
        if (sweep[n].RoC > sweep[best].RoC)
            best = n;
    EXPECT_EQ(best, 135u);
    EXPECT_TRUE(AtThreeDigits(sweep[best].RoC, 7.41));
}

TEST(StartForm, FiveHundredPassesOnAccumulatedMu)
{
    const auto& sweep = StartSweep();
    ASSERT_EQ(sweep.size(), 500u);
    double mu = 0;
    for (const Pass& s : sweep) {
        // Each pass's mu must have the bits of a running sum of 0.001, not of n * 0.001.
        EXPECT_EQ(Bits(s.mu), Bits(mu));
        mu = mu + 0.001;
    }
    EXPECT_LT(sweep.back().mu, 0.5);
    EXPECT_GT(sweep.back().mu, 0.499);
    // The next accumulated value is what stops the sweep, though 500 steps of 0.001 are 0.5 exactly.
    EXPECT_GT(mu, 0.5);
}

TEST(StartForm, HoverSearchEndsAtTry7641)
{
    const double vh = method::ComputePreamble(StartForm()).vh;
    g_yields = 0;
    // Try t evaluates GridPoint(t - 1), so 7641 tries cover GridPoint(0) to GridPoint(7640). Only
    // the last of these tries has f above 1.
    const InducedVelocity r = method::PlainScan(0, vh, CountYield);
    EXPECT_EQ(r.tries, 7641);
    EXPECT_EQ(g_yields, 7640);  // every try but the one that ends it
    EXPECT_EQ(Bits(r.vi), Bits(GridPoint(7640)));
    EXPECT_TRUE(AtThreeDigits(r.vi, 7.64));
    EXPECT_GT(r.f, 1);
    EXPECT_LT(r.f, 1.001);
    // The grid point before the root still has a residual of at most 1, so the scan could not stop
    // there.
    EXPECT_LE(method::MomentumResidual(GridPoint(7639), 0, vh), 1);

    // The pass hands its yield to the plain scan and the fast search calls none.
    const method::Preamble p = method::ComputePreamble(StartForm());
    g_yields = 0;
    // The false argument selects the plain scan, which is handed the yield callback; true selects
    // the fast search, which the next check shows calls none.
    method::ComputePass(StartForm(), p, 0, Airfoil::N0012, 0, false, CountYield);
    EXPECT_EQ(g_yields, 7640);
    g_yields = 0;
    method::ComputePass(StartForm(), p, 0, Airfoil::N0012, 0, true, CountYield);
    EXPECT_EQ(g_yields, 0);
}

TEST(StartForm, TriesOverTheWholeSweep)
{
    const double vh = method::ComputePreamble(StartForm()).vh;
    long total = 0;
    int last = 0;
    for (const Pass& s : StartSweep()) {
        g_yields = 0;
        const InducedVelocity r = method::PlainScan(s.V, vh, CountYield);
        // Each search calls the yield once for every try except the one that ends it.
        EXPECT_EQ(g_yields, r.tries - 1);
        total += r.tries;
        last = r.tries;
    }
    // About 1.1 million tries over 500 passes, which is the plain scan's cost on one sweep. The
    // last pass, at the highest mu, needs only 670.
    EXPECT_GT(total, 1'050'000);
    EXPECT_LT(total, 1'150'000);
    EXPECT_EQ(last, 670);
}

// ---------------------------------------------------------------------------------------------
// Airfoils.

TEST(Airfoils, N8H12Hover)
{
    // Only pass 0, the hover, is checked for this airfoil.
    const auto sweep = method::Sweep(StartForm(), Airfoil::N8H12);
    EXPECT_TRUE(AtThreeDigits(sweep[0].Preq, 74.6));
    EXPECT_TRUE(AtThreeDigits(sweep[0].RoC, 3.68));
}

TEST(Airfoils, RoughAddsThreeThousandthsToN8H12)
{
    // Checked on two forms so the fixed offset does not depend on one set of figures. The extra
    // drag also lowers RoC at every pass.
    for (const Design& d : {StartForm(), HeavyRotor()}) {
        const auto clean = method::Sweep(d, Airfoil::N8H12);
        const auto rough = method::Sweep(d, Airfoil::Rough);
        ASSERT_EQ(clean.size(), rough.size());
        for (std::size_t n = 0; n < clean.size(); ++n) {
            EXPECT_NEAR(rough[n].Cdo - clean[n].Cdo, 0.003, 1e-15) << "pass " << n;
            EXPECT_LT(rough[n].RoC, clean[n].RoC) << "pass " << n;
        }
    }
}

TEST(Airfoils, NoneKeepsThePreviousCdo)
{
    const Design d = StartForm();
    const method::Preamble p = method::ComputePreamble(d);
    for (const Airfoil airfoil : {Airfoil::N0012, Airfoil::N8H12, Airfoil::Rough}) {
        for (const double mu : {0.0, 0.137, 0.42}) {
            // Airfoil::None given the Cdo another airfoil produced reproduces that pass bit for
            // bit, so None takes its Cdo from prevCdo.
            const Pass given = method::ComputePass(d, p, mu, airfoil, 0);
            const Pass kept = method::ComputePass(d, p, mu, Airfoil::None, given.Cdo);
            EXPECT_EQ(PassDifference(kept, given), "") << "mu " << mu;
        }
    }
    // A None sweep keeps Cdo at 0 on every pass, so the sweep's prevCdo starts at 0 and stays
    // there.
    const auto none = method::Sweep(d, Airfoil::None);
    for (const Pass& s : none)
        EXPECT_EQ(s.Cdo, 0);
}

// ---------------------------------------------------------------------------------------------
// Odd forms.

TEST(OddForms, HeavyRotorHoverRunsToTheBound)
{
    const method::Preamble p = method::ComputePreamble(HeavyRotor());
    EXPECT_TRUE(AtThreeDigits(p.vh, 13.5));
    g_yields = 0;
    const InducedVelocity plain = method::PlainScan(0, p.vh, CountYield);
    EXPECT_EQ(plain.tries, 10001);
    // Unlike the hover on the start form, no try ends the search here, so all 10001 tries yield,
    // including the last.
    EXPECT_EQ(g_yields, 10001);
    EXPECT_EQ(Bits(plain.vi), Bits(kLastVi));
    EXPECT_GT(plain.vi, 10);
    EXPECT_LT(plain.vi, 10.0011);
    EXPECT_LT(plain.f, 1);
    // f comes from GridPoint(10000), the last point evaluated, while vi has already stepped on to
    // GridPoint(10001).
    EXPECT_EQ(Bits(plain.f), Bits(method::MomentumResidual(GridPoint(10000), 0, p.vh)));
    EXPECT_TRUE(SameBits(method::FastSearch(0, p.vh), plain));

    // The sweep's hover pass carries the same bound-reached vi and f as the direct scan.
    const Pass hover = method::Sweep(HeavyRotor(), Airfoil::N0012)[0];
    EXPECT_EQ(Bits(hover.vi), Bits(plain.vi));
    EXPECT_EQ(Bits(hover.f), Bits(plain.f));
}

TEST(OddForms, HighAltitudeClimb)
{
    Design d = StartForm();
    d.alt = 1000;
    const method::Preamble p = method::ComputePreamble(d);
    for (const Pass& s : method::Sweep(d, Airfoil::N0012)) {
        EXPECT_GT(s.K, 100'000);
        // The climb's coefficients cancel back to the excess power over the weight.
        const double excess = (p.Proot - s.Preq) * 75 / d.W;
        // The tolerance scales with the sizes of Proot and Preq, not with their difference, so it
        // does not shrink to nothing when the excess is near zero.
        const double scale = (std::abs(p.Proot) + std::abs(s.Preq)) * 75 / d.W;
        EXPECT_NEAR(s.RoC, excess, 1e-14 * scale) << "mu " << s.mu;
    }
}

TEST(OddForms, TipSpeedZeroRunsEverySearchToTheBound)
{
    Design d = StartForm();
    d.VTip = 0;
    const method::Preamble p = method::ComputePreamble(d);
    // A zero tip speed makes CT and vh non-finite, and the residual is then NaN on every try. A
    // NaN never exceeds 1, so each search runs to the bound.
    EXPECT_FALSE(std::isfinite(p.CT));
    EXPECT_FALSE(std::isfinite(p.vh));
    const auto sweep = method::Sweep(d, Airfoil::N0012);
    ASSERT_EQ(sweep.size(), 500u);
    for (const Pass& s : sweep) {
        EXPECT_EQ(Bits(s.vi), Bits(kLastVi));
        EXPECT_TRUE(std::isnan(s.f));
        EXPECT_EQ(method::FastSearch(s.V, p.vh).tries, 10001);
    }
    g_yields = 0;
    EXPECT_EQ(method::PlainScan(0, p.vh, CountYield).tries, 10001);
    EXPECT_EQ(g_yields, 10001);
}

TEST(OddForms, WeightZeroEndsEarlyOnlyAwayFromHover)
{
    Design d = StartForm();
    d.W = 0;
    const method::Preamble p = method::ComputePreamble(d);
    // Weight zero gives vh 0. In hover the residual is NaN everywhere, as the 0/0 row of the
    // special-input table shows, so the hover pass reaches the bound.
    EXPECT_EQ(p.vh, 0);
    const auto sweep = method::Sweep(d, Airfoil::Rough);
    ASSERT_EQ(sweep.size(), 500u);
    EXPECT_EQ(Bits(sweep[0].vi), Bits(kLastVi));
    EXPECT_TRUE(std::isnan(sweep[0].f));
    EXPECT_EQ(method::PlainScan(sweep[0].V, p.vh).tries, 10001);
    // Away from hover the second try, at vi 0.001, already gives an infinite f, so each of these
    // passes stops after 2 tries.
    for (std::size_t n = 1; n < sweep.size(); ++n) {
        EXPECT_EQ(sweep[n].vi, 0.001) << "pass " << n;
        EXPECT_EQ(sweep[n].f, kInf) << "pass " << n;
    }
    EXPECT_EQ(method::PlainScan(sweep[1].V, p.vh).tries, 2);
    EXPECT_EQ(method::FastSearch(sweep[499].V, p.vh).tries, 2);
}

// ---------------------------------------------------------------------------------------------
// The search.

TEST(Search, AResidualOfExactlyOneDoesNotEndIt)
{
    // k runs from the first grid steps to the bound. Since f equal to 1 does not stop the search,
    // it ends on the next point. For k = 1 that is try 3, at GridPoint(2). For k = 10000, k + 2
    // would be 10002, which the bound cuts to 10001.
    for (const int k : {1, 2, 500, 7640, 9999, 10000}) {
        // With V = 0 and vh on a grid point, f there is 1 exactly.
        const double vh = GridPoint(k);
        ASSERT_EQ(method::MomentumResidual(vh, 0, vh), 1);
        const InducedVelocity plain = method::PlainScan(0, vh);
        EXPECT_EQ(plain.tries, std::min(k + 2, 10001)) << "k " << k;
        EXPECT_EQ(Bits(plain.vi), Bits(GridPoint(k + 1))) << "k " << k;
        EXPECT_TRUE(SameBits(method::FastSearch(0, vh), plain)) << "k " << k;
    }
}

TEST(Search, SpecialInputs)
{
    struct Row {
        double V, vh;
        int tries;
    };
    const double huge = 1e300;
    const double tiny = 1e-300;
    // The rows end either at the bound, at the second try or in between, and both searches must
    // agree bit for bit on each. The last two rows negate vh or V of a finite case; the first
    // gives the start-form hover's 7641 tries.
    const Row rows[] = {
        {0, kNaN, 10001},       // NaN everywhere
        {kNaN, 5, 10001},
        {0, 0, 10001},          // 0/0, then 0 times infinity
        {10, 0, 2},             // NaN, then infinite
        {-10, -0.0, 2},
        {0, kInf, 10001},       // f is 0 everywhere
        {kInf, kInf, 10001},
        {kInf, 5, 2},           // infinity times 0 at vi = 0 only
        {huge, 1e140, 2},
        {kInf, 1e160, 17},       // (vi / vh)^2 stays 0 for a while
        {0, tiny, 10001},       // 0 times an infinite (vi / vh)^2 from the second try on
        {tiny, tiny, 2},
        {0, 1e-100, 2},
        {0, 1e-155, 2},         // infinite, then NaN once (vi / vh)^2 overflows as well
        {0, -7.6391531220521296, 7641},
        {-17.5, 7.6391531220521296, 3279},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "V " << row.V << " vh " << row.vh);
        const InducedVelocity plain = method::PlainScan(row.V, row.vh);
        EXPECT_EQ(plain.tries, row.tries);
        const InducedVelocity fast = method::FastSearch(row.V, row.vh);
        EXPECT_TRUE(SameBits(fast, plain)) << Describe(fast) << " vs " << Describe(plain);
    }
}

// ---------------------------------------------------------------------------------------------
// The fast search against the plain scan, bit for bit.

constexpr std::uint64_t kSeed = 0x5eed'4d65'7468'6f64;

double Uniform(std::mt19937_64& rng, double lo, double hi)
{
    // A new distribution is built on every call, so each draw depends only on the generator's
    // state.
    return std::uniform_real_distribution<double>(lo, hi)(rng);
}

// A figure of any size and sign, from 1e-320 to 1e308.
double AnyMagnitude(std::mt19937_64& rng)
{
    // The exponent is uniform, so every decade from the subnormal 1e-320 up to 1e308 is equally
    // likely. One draw in four is negated.
    const double x = std::pow(10.0, Uniform(rng, -320, 308));
    return rng() % 4 == 0 ? -x : x;
}

double Special(std::mt19937_64& rng)
{
    // Signed zeros, infinities, NaN, the largest double, the smallest subnormal, and values whose
    // squares lie near the limits of overflow and underflow.
    const double values[] = {0,    -0.0,  -1.5, 1e300, -1e300, 1e-300, -1e-300, 5e-324, 1e154, 1e-154,
                             1e77, 1e-77, kInf, -kInf, kNaN,   std::numeric_limits<double>::max()};
    return values[rng() % std::size(values)];
}

// The residual's exact root sits on a random grid point, nudged by a few units in the last place.
std::pair<double, double> RootOnGrid(std::mt19937_64& rng)
{
    // The modulo picks grid indices 0 to 10000, the scan's whole range.
    const double vi = GridPoint(static_cast<int>(rng() % 10001));
    const double V = rng() % 4 == 0 ? 0 : Uniform(rng, 0, 120);
    // This vh makes the residual's exact root fall on vi itself.
    double vh = std::pow(std::pow(vi, 4) + std::pow(V, 2) * std::pow(vi, 2), 0.25);
    // n runs from -3 to 3. The loop steps vh one unit in the last place per iteration, up when n
    // is positive and toward zero when it is negative, which probes both sides of the point where
    // f crosses 1.
    for (int n = static_cast<int>(rng() % 7) - 3; n != 0; n += n > 0 ? -1 : 1)
        vh = std::nextafter(vh, n > 0 ? kInf : 0);
    return {V, vh};
}

std::pair<double, double> RandomPair(std::mt19937_64& rng)
{
    // Three draws in eight give usual figures, two put the root on the grid, and each of the last
    // three kinds gets one in eight.
    switch (rng() % 8) {
    case 0:
    case 1:
    case 2:
        return {Uniform(rng, 0, 150), Uniform(rng, 0.3, 11)};
    case 3:
    case 4:
        return RootOnGrid(rng);
    case 5:
        return {AnyMagnitude(rng), AnyMagnitude(rng)};
    case 6:
        return {Special(rng), Uniform(rng, 0.3, 11)};
    default:
        return {Uniform(rng, -150, 150), Special(rng)};
    }
}

TEST(FastSearch, MatchesThePlainScanOnRandomPairs)
{
    int mismatches = 0;
    for (std::uint64_t i = 0; i < 10'000; ++i) {
        // Consecutive seeds, so a failure names the one seed that reproduces it.
        const std::uint64_t seed = kSeed + i;
        std::mt19937_64 rng(seed);
        const auto [V, vh] = RandomPair(rng);
        const InducedVelocity plain = method::PlainScan(V, vh);
        const InducedVelocity fast = method::FastSearch(V, vh);
        if (!SameBits(fast, plain) && ++mismatches <= 10) {
            ADD_FAILURE() << "seed " << seed << ": V " << V << " vh " << vh << ": fast " << Describe(fast)
                          << ", plain " << Describe(plain);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A form around the usual figures, each figure now and then replaced by an odd one.
Design RandomForm(std::mt19937_64& rng)
{
    auto figure = [&](double lo, double hi) {
        // One draw in forty gives a special value, one in forty any magnitude, and the rest the
        // usual range.
        switch (rng() % 40) {
        case 0:
            return Special(rng);
        case 1:
            return AnyMagnitude(rng);
        default:
            return Uniform(rng, lo, hi);
        }
    };
    Design d;
    d.W = figure(100, 1500);
    // One form in forty gets a blade count from -2 to 4, which includes zero and negatives. The
    // rest get 2 to 6.
    d.b = rng() % 40 == 0 ? static_cast<int32_t>(rng() % 7) - 2 : static_cast<int32_t>(2 + rng() % 5);
    d.R = figure(2.5, 7);
    d.c = figure(0.1, 0.4);
    d.VTip = figure(120, 230);
    d.alt = figure(0, 4000);
    d.temp = figure(-40, 45);
    d.Pmoot = figure(40, 400);
    d.Arunko = figure(0.5, 3);
    d.cdho = figure(0.2, 0.6);
    d.tailShare = figure(0, 20);
    return d;
}

TEST(FastSearch, MatchesThePlainScanOnRandomForms)
{
    const Airfoil airfoils[] = {Airfoil::N0012, Airfoil::N8H12, Airfoil::Rough, Airfoil::None};
    int mismatches = 0;
    for (std::uint64_t i = 0; i < 10'000; ++i) {
        // Shifting i by 20 bits keeps these seeds apart from the kSeed + i seeds of the pair test.
        const std::uint64_t seed = kSeed ^ (i << 20);
        std::mt19937_64 rng(seed);
        const Design d = RandomForm(rng);
        const method::Preamble p = method::ComputePreamble(d);
        double mu = 0;
        // mu is built from 0 to 499 steps of 0.001, the same accumulation the sweep uses.
        for (auto steps = rng() % 500; steps > 0; --steps)
            mu = mu + 0.001;
        const Airfoil airfoil = airfoils[rng() % std::size(airfoils)];
        const double prevCdo = Uniform(rng, 0.005, 0.02);

        // V is taken as mu times VTip.
        const InducedVelocity plain = method::PlainScan(mu * d.VTip, p.vh);
        const InducedVelocity fast = method::FastSearch(mu * d.VTip, p.vh);
        std::string difference = SameBits(fast, plain) ? "" : "fast " + Describe(fast) + ", plain " + Describe(plain);
        // Whole passes are compared only once the searches agree, so each mismatch is reported
        // once.
        if (difference.empty())
            difference = PassDifference(method::ComputePass(d, p, mu, airfoil, prevCdo, true),
                                        method::ComputePass(d, p, mu, airfoil, prevCdo, false));
        if (!difference.empty() && ++mismatches <= 10)
            ADD_FAILURE() << "seed " << seed << ": vh " << p.vh << " mu " << mu << ": " << difference;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FastSearch, WholeSweepsMatchThePlainScan)
{
    Design altitude = StartForm();
    altitude.alt = 1000;
    Design noWeight = StartForm();
    noWeight.W = 0;
    Design negativeWeight = StartForm();
    negativeWeight.W = -600;
    Design noRadius = StartForm();
    noRadius.R = 0;
    Design absoluteZero = StartForm();
    // -273 puts the absolute temperature at zero against the 273 reference the density uses.
    absoluteZero.temp = -273;
    Design noTipSpeed = StartForm();
    noTipSpeed.VTip = 0;

    const std::pair<Design, Airfoil> cases[] = {
        {StartForm(), Airfoil::N0012},  {StartForm(), Airfoil::N8H12},   {StartForm(), Airfoil::None},
        {HeavyRotor(), Airfoil::Rough}, {altitude, Airfoil::N8H12},      {noWeight, Airfoil::N0012},
        {negativeWeight, Airfoil::N0012}, {noRadius, Airfoil::Rough},    {absoluteZero, Airfoil::N0012},
        {noTipSpeed, Airfoil::N8H12},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        const auto& [d, airfoil] = cases[c];
        const auto fast = method::Sweep(d, airfoil, true);
        const auto plain = method::Sweep(d, airfoil, false);
        ASSERT_EQ(fast.size(), 500u);
        ASSERT_EQ(plain.size(), 500u);
        for (std::size_t n = 0; n < fast.size(); ++n) {
            const std::string difference = PassDifference(fast[n], plain[n]);
            if (!difference.empty()) {
                ADD_FAILURE() << "case " << c << " pass " << n << ": " << difference;
                // Only the first differing pass of each case is reported, so one broken case does
                // not flood the output.
                break;
            }
        }
    }
}

}  // namespace
