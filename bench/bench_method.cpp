/*
 * Times method::Sweep, with no drawing and the N0012 law, for the StartForm design and for the
 * same design with zero tip speed, each under both the fast and the plain induced-velocity search.
 */
#include "calc/method.h"
#include "tests/support/start_form.h"

#include <benchmark/benchmark.h>

namespace {

// Every search of this form runs to its bound: 500 x 10,001 tries for the plain scan.
method::Design NoTipSpeed()
{
    method::Design d = StartForm();
    d.VTip = 0;
    return d;
}

void SweepBench(benchmark::State& state, const method::Design& d, bool fast)
{
    for (auto _ : state) {
        const auto passes = method::Sweep(d, method::Airfoil::N0012, fast);
        // Marking the result as used and memory as clobbered keeps the optimiser from dropping the
        // sweep as dead code.
        benchmark::DoNotOptimize(passes.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK_CAPTURE(SweepBench, start_form_fast, StartForm(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepBench, start_form_plain, StartForm(), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepBench, tip_speed_0_fast, NoTipSpeed(), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SweepBench, tip_speed_0_plain, NoTipSpeed(), false)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
