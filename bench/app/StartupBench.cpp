// Start-up to the first frame of the loading screen, headless: the module set,
// the fixed module order, the application's run, the start-up module and one
// frame of the engine. The web service does not answer, so the time is the
// client's own. The second figure adds what the game's start adds before its
// first frame: reading and converting the eager tables from the build's
// enciphered package.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "app/client/Client.h"
#include "app/tables/TableRegistry.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/client/startup.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "platform/Log.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The app package of the benchmarks: settings and localisation, and with
// `tables` the enciphered config tables of the build's package.
void appPackage(const fs::path& dir, bool tables) {
    fs::create_directories(dir / "app" / "res" / "normal" / "localization" / "en");
    for (const char* name : {"settings.json", "normal/localization/en/localText.txt",
                             "normal/localization/en/configLocalText.txt"})
        fs::copy_file(fs::path(kh::test::sourceDir()) / "res" / name, dir / "app" / "res" / name);
    if (tables)
        fs::copy(fs::path(kh::test::binaryDir()) / "package" / "res" / "config", dir / "app" / "res" / "config",
                 fs::copy_options::recursive);
}

// One client start from the package in dir to its first frame, with the
// eager tables read first when asked, offline (web requests go nowhere).
// Untimed, while the client still runs: the loaded table rows are counted
// into rows (when given) and its writable folder is removed.
void startToFirstFrame(benchmark::State& state, const fs::path& dir, bool eagerTables, std::size_t* rows) {
    kh::engine::Engine engine(std::make_unique<kh::engine::HeadlessBackend>());
    kh::ClientOptions options;
    options.appPackage = dir / "app";
    options.writable = dir / "writable";
    options.configure = [](kh::AppEnvironment& env) {
        env.post = [](const std::string&, std::function<void(int, const std::string&)>) {};
    };
    kh::Client client(engine, options);
    client.boot();
    if (eagerTables) kh::LibraryManager::instance().init();
    engine.director().step(1.0f / 30);
    benchmark::DoNotOptimize(kh::startup::instance().screen());
    state.PauseTiming();
    if (rows) {
        *rows = 0;
        for (const auto& t : kh::library::allTables().tables()) *rows += t.rowCount();
    }
    fs::remove_all(dir / "writable");
    state.ResumeTiming();
}

void BM_StartupWithEagerTablesToFirstFrame(benchmark::State& state) {
    kh::test::TempDir dir;
    appPackage(dir.path(), true);
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    std::size_t rows = 0;
    for (auto _ : state) {
        startToFirstFrame(state, dir.path(), true, &rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_StartupWithEagerTablesToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstLoadingFrame(benchmark::State& state) {
    kh::test::TempDir dir;
    appPackage(dir.path(), false);
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    for (auto _ : state) {
        startToFirstFrame(state, dir.path(), false, nullptr);
    }
}
BENCHMARK(BM_StartupToFirstLoadingFrame)->Unit(benchmark::kMillisecond);

}  // namespace
