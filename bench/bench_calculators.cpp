// SPDX-License-Identifier: MIT
// How long one press of a compute button spends in the rules.
#include "calc/calculators.h"

#include <benchmark/benchmark.h>

using namespace pelvaro::calc;

namespace {

// Shared by all three benchmarks and built before they run, so its construction is not timed.
const NumberFormat format {"."};

void BM_computeModel(benchmark::State& state)
{
    ScaledLengthEntries entries;
    entries.size = "10";
    entries.scale.normal = "72";
    // The entries are filled before the loop, so just the call is timed. DoNotOptimize keeps the
    // compiler from dropping the unused result.
    for (auto _ : state)
        benchmark::DoNotOptimize(computeModel(entries, format));
}
BENCHMARK(BM_computeModel);

void BM_computeScale(benchmark::State& state)
{
    const ScaleEntries entries {"0.4", LengthUnit::Feet, "19", LengthUnit::Feet, true};
    for (auto _ : state)
        benchmark::DoNotOptimize(computeScale(entries, format));
}
BENCHMARK(BM_computeScale);

void BM_computeModelRefused(benchmark::State& state)
{
    ScaledLengthEntries entries;
    // Digits followed by letters, so the text as a whole is not a number.
    entries.size = "12abc";
    for (auto _ : state)
        benchmark::DoNotOptimize(computeModel(entries, format));
}
BENCHMARK(BM_computeModelRefused);

} // namespace
