#include "calc/method.h"

#include <benchmark/benchmark.h>

namespace {

method::Design StartForm()
{
    method::Design d;
    d.W = 600;
    d.b = 2;
    d.R = 3.75;
    d.c = 0.2;
    d.VTip = 175;
    d.alt = 0;
    d.temp = 20;
    d.Pmoot = 125;
    d.tailShare = 10;
    d.cdho = 0.35;
    d.Arunko = 1.5;
    return d;
}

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
