// The character-counting text operations on long texts with many hits: split
// at every other character and lastIndexOf over overlapping hits. Both should
// grow linearly with the text (the complexity line of each run says so).

#include <benchmark/benchmark.h>

#include <string>

#include "app/shell/utils/String.h"

namespace {

std::string commaText(std::size_t pieces) {
    std::string text;
    for (std::size_t i = 0; i < pieces; ++i) text += i % 3 == 0 ? "\xE4\xB8\x80," : "a,";
    return text;
}

void BM_SplitEveryOtherCharacter(benchmark::State& state) {
    const std::string text = commaText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(kh::String::split(text, ","));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SplitEveryOtherCharacter)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

void BM_LastIndexOfOverlappingHits(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) benchmark::DoNotOptimize(kh::String::lastIndexOf(text, "aa"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LastIndexOfOverlappingHits)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

}  // namespace
