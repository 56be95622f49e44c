// The cost of the cooperative yield in a loop when no event is due.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "framework/yield.h"

namespace {

void BM_YieldNothingDue(benchmark::State& state)
{
    for (auto _ : state)
        fw::Yield();
}
BENCHMARK(BM_YieldNothingDue);

}  // namespace

int main(int argc, char** argv)
{
    // The yield lets Qt's events run, so Qt must be running.
    int qargc = 1;
    char name[] = "bench_yield";
    char* qargv[] = {name, nullptr};
    QCoreApplication app(qargc, qargv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
