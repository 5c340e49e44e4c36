// The statistics of the forecaster, t-test, ANOVA, correlation and cash-flow tools on matrices
// far beyond what the older program could hold.
#include "tools/BrownSmoothing.h"
#include "tools/CashFlow.h"
#include "tools/Correlation.h"
#include "tools/MeanTTest.h"
#include "tools/OneWayAnova.h"

#include <benchmark/benchmark.h>

#include <random>

namespace tabrix {

namespace {

using namespace tabrix;

std::vector<std::vector<double>> fields(int count, int records)
{
    std::mt19937 gen(7);
    std::normal_distribution<double> value(100.0, 15.0);
    std::vector<std::vector<double>> out(count);
    for (int f = 0; f < count; ++f) {
        out[f].reserve(records);
        for (int r = 0; r < records; ++r)
            out[f].push_back(value(gen) + f);
    }
    return out;
}

void TTest5x20000(benchmark::State& state)
{
    const auto data = fields(5, 20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(meanTTest(data));
}
BENCHMARK(TTest5x20000)->Unit(benchmark::kMillisecond);

void Anova5x20000(benchmark::State& state)
{
    const auto data = fields(5, 20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(oneWayAnova(data));
}
BENCHMARK(Anova5x20000)->Unit(benchmark::kMillisecond);

void Correlation10x20000(benchmark::State& state)
{
    const auto data = fields(10, 20000);
    std::vector<std::vector<std::optional<double>>> cells(data.size());
    for (std::size_t f = 0; f < data.size(); ++f)
        cells[f].assign(data[f].begin(), data[f].end());
    for (auto _ : state)
        benchmark::DoNotOptimize(correlate(cells));
}
BENCHMARK(Correlation10x20000)->Unit(benchmark::kMillisecond);

void Forecaster100000(benchmark::State& state)
{
    SmoothingInput input;
    const auto data = fields(1, 100000);
    input.observed.assign(data[0].begin(), data[0].end());
    for (auto _ : state)
        benchmark::DoNotOptimize(smoothBrown(input));
}
BENCHMARK(Forecaster100000)->Unit(benchmark::kMillisecond);

// Four accounts of 100000 periods: one conventional (a single change of sign) and three whose
// flows change sign often, which makes the rate search scan its whole range.
void CashFlow4x100000(benchmark::State& state)
{
    std::mt19937 gen(11);
    std::normal_distribution<double> income(10.0, 30.0);
    std::vector<std::vector<double>> accounts(4, std::vector<double>(100000));
    for (auto& flows : accounts)
        for (double& cf : flows)
            cf = income(gen);
    for (double& cf : accounts[0])
        cf = std::fabs(cf);
    for (auto& flows : accounts)
        flows[0] = -200000;
    for (auto _ : state)
        for (const auto& flows : accounts)
            benchmark::DoNotOptimize(analyseCashFlow(flows, 8));
}
BENCHMARK(CashFlow4x100000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tabrix

BENCHMARK_MAIN();
