// Reads and writes of the local key-value storage: settings are read often
// (every screen that shows a flag) and written on player actions.
#include <benchmark/benchmark.h>

#include "TempDir.h"
#include "platform/KeyValueStore.h"

using kh::platform::KeyValueStore;

static void BM_KeyValueRead(benchmark::State& state) {
    kh::test::TempDir dir;
    KeyValueStore store(dir / "kv.db");
    for (int i = 0; i < 200; ++i) store.setStringForKey("key" + std::to_string(i), "value" + std::to_string(i));
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getStringForKey("key" + std::to_string(i++ % 200)));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyValueRead);

static void BM_KeyValueWrite(benchmark::State& state) {
    kh::test::TempDir dir;
    KeyValueStore store(dir / "kv.db");
    int i = 0;
    for (auto _ : state) {
        store.setStringForKey("key" + std::to_string(i % 200), std::to_string(i));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyValueWrite);
