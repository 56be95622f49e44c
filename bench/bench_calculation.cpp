// The whole calculation on the main window (sweep, read-outs and plot), with the fast induced-velocity
// search and with the plain scan, on the start form and on a tip speed of 0.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <memory>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "calc/method.h"
#include "framework/fw.h"
#include "mainwindow/window1.h"
#include "tests/support/start_form.h"

namespace {

std::shared_ptr<Window1> g_window;

#if defined(__x86_64__) || defined(__i386__)
// Qt's GUI start can leave the upper halves of the AVX registers dirty, and then every SSE
// instruction in the maths library pays a transition penalty. vzeroupper clears that state.
__attribute__((target("avx"))) void zeroUpperAvx() { _mm256_zeroupper(); }

void zeroUpper()
{
    if (__builtin_cpu_supports("avx"))
        zeroUpperAvx();
}
#else
void zeroUpper() {}
#endif

// The Calculate command's preamble, then Calculation over and over.
void CalculationBench(benchmark::State& state, const char* tipSpeed, bool plain, bool cleanUpper)
{
    Window1& w = *g_window;
    w.ControlByName<fw::TextField>("EditFieldTipSpeed").SetText(tipSpeed);
    w.SetPlainScanForTesting(plain);
    w.scale();
    w.Vakiot();
    w.Paramet();
    w.MetricUnits();
    for (auto _ : state) {
        if (cleanUpper)
            zeroUpper();
        w.Calculation();
        benchmark::DoNotOptimize(w.Cdo);
    }
    w.SetPlainScanForTesting(false);
    w.ControlByName<fw::Canvas>("Canvas1").Refresh(true);
}

// The bare plain-scan sweep of the start form in the same process, to tell the maths library's
// speed apart from the window's own work.
void MethodSweepBench(benchmark::State& state, bool cleanUpper)
{
    const method::Design d = StartForm();
    for (auto _ : state) {
        if (cleanUpper)
            zeroUpper();
        const auto passes = method::Sweep(d, method::Airfoil::N0012, false);
        benchmark::DoNotOptimize(passes.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(MethodSweepBench, start_form_plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MethodSweepBench, start_form_plain_vzeroupper, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, start_form_fast, "175", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, start_form_plain, "175", true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, tip_speed_0_fast, "0", false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, tip_speed_0_plain, "0", true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, start_form_fast_vzeroupper, "175", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, start_form_plain_vzeroupper, "175", true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, tip_speed_0_fast_vzeroupper, "0", false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CalculationBench, tip_speed_0_plain_vzeroupper, "0", true, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int qargc = 1;
    char name[] = "velmora-bench";
    char* qargv[] = {name, nullptr};
    QApplication app(qargc, qargv);
    fw::SetExecutablePathForTesting(VELMORA_BUNDLE_DIR "/bin/velmora");
    g_window = app::Window1();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    fw::ReleaseWindowLists();
    return 0;
}
