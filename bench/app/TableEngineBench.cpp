// The data-table engine: parsing and converting a large generated table
// (5,000 rows of 40 columns, every fourth column a "|" list) with a schema
// that converts every value; `wc -l` on the same file for comparison; and
// loading the whole eager set from the build's enciphered sample data.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "app/game/library/TableEngine.h"
#include "app/game/library/TableRegistry.h"
#include "app/game/managers/ConfigReaders.h"
#include "app/game/managers/LibraryManager.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace kh;

// Columns by c % 4: 0 a whole number, 1 a text, 2 a number with a fraction,
// 3 a list of three whole numbers.
std::string generatedTable(int rows, int columns) {
    std::string text;
    for (int h = 0; h < 2; ++h) {
        for (int c = 0; c < columns; ++c) text += (c ? "\t" : "") + std::string(h ? "int" : "col") + std::to_string(c);
        text += "\n";
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c) text += '\t';
            if (c == 0) text += std::to_string(r + 1);
            else if (c % 4 == 3) text += "|" + std::to_string(r) + "|" + std::to_string(c) + "|" + std::to_string(r * c);
            else if (c % 4 == 1) text += "name_" + std::to_string(r) + "_" + std::to_string(c);
            else if (c % 4 == 2) text += std::to_string(r) + "." + std::to_string(c % 10);
            else text += std::to_string(r * 40 + c);
        }
        text += "\n";
    }
    return text;
}

// Every column converted through the schema, by its field's type.
class WideRow : public library::TableClass<WideRow> {
public:
    long long c1{};
    std::string c2;
    double c3{};
    std::vector<int> c4;
    long long c5{};
    std::string c6;
    double c7{};
    std::vector<int> c8;
    long long c9{};
    std::string c10;
    double c11{};
    std::vector<int> c12;
    long long c13{};
    std::string c14;
    double c15{};
    std::vector<int> c16;
    long long c17{};
    std::string c18;
    double c19{};
    std::vector<int> c20;
    long long c21{};
    std::string c22;
    double c23{};
    std::vector<int> c24;
    long long c25{};
    std::string c26;
    double c27{};
    std::vector<int> c28;
    long long c29{};
    std::string c30;
    double c31{};
    std::vector<int> c32;
    long long c33{};
    std::string c34;
    double c35{};
    std::vector<int> c36;
    long long c37{};
    std::string c38;
    double c39{};
    std::vector<int> c40;

    static const library::Schema<WideRow>& schema() {
        using T = WideRow;
        static const auto s = library::Schema<T>("WideRow", "wide.txt")
            .col(1, &T::c1)
            .col(2, &T::c2)
            .col(3, &T::c3)
            .col(4, &T::c4)
            .col(5, &T::c5)
            .col(6, &T::c6)
            .col(7, &T::c7)
            .col(8, &T::c8)
            .col(9, &T::c9)
            .col(10, &T::c10)
            .col(11, &T::c11)
            .col(12, &T::c12)
            .col(13, &T::c13)
            .col(14, &T::c14)
            .col(15, &T::c15)
            .col(16, &T::c16)
            .col(17, &T::c17)
            .col(18, &T::c18)
            .col(19, &T::c19)
            .col(20, &T::c20)
            .col(21, &T::c21)
            .col(22, &T::c22)
            .col(23, &T::c23)
            .col(24, &T::c24)
            .col(25, &T::c25)
            .col(26, &T::c26)
            .col(27, &T::c27)
            .col(28, &T::c28)
            .col(29, &T::c29)
            .col(30, &T::c30)
            .col(31, &T::c31)
            .col(32, &T::c32)
            .col(33, &T::c33)
            .col(34, &T::c34)
            .col(35, &T::c35)
            .col(36, &T::c36)
            .col(37, &T::c37)
            .col(38, &T::c38)
            .col(39, &T::c39)
            .col(40, &T::c40);
        return s;
    }
};

void BM_TableEngineParseAndConvert(benchmark::State& state) {
    const std::string text = generatedTable(5000, 40);
    ModuleSet set;
    set.add<library::DataTables>();
    for (auto _ : state) {
        library::LoadContext ctx;
        ctx.fileName = "wide";
        auto rows = library::buildRows(WideRow::schema(), text, ctx);
        if (rows.size() != 5000) state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(rows);
        // Freeing the table is not part of reading it.
        state.PauseTiming();
        rows = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_TableEngineParseAndConvert)->Unit(benchmark::kMillisecond);

// `wc -l` on the same table, less the cost of starting `wc` on an empty
// file, so that the figure is its reading speed.
double runSeconds(const std::string& command) {
    auto t0 = std::chrono::steady_clock::now();
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return 0;
    char buf[256];
    while (fgets(buf, sizeof buf, p) != nullptr) {
    }
    pclose(p);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_WcLinesOnTheSameTable(benchmark::State& state) {
    kh::test::TempDir dir;
    const std::string text = generatedTable(5000, 40);
    const fs::path file = dir / "wide.txt";
    const fs::path empty = dir / "empty.txt";
    std::ofstream(file) << text;
    std::ofstream(empty) << "";
    for (auto _ : state) {
        double full = runSeconds("wc -l " + file.string());
        double start = runSeconds("wc -l " + empty.string());
        state.SetIterationTime(std::max(full - start, 1e-9));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WcLinesOnTheSameTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadEagerSetFromTheEncipheredPackage(benchmark::State& state) {
    const fs::path package = fs::path(KH_BINARY_DIR) / "package";
    kh::platform::ScopedLogSink quiet([](kh::platform::LogLevel, std::string_view) {});
    std::size_t rows = 0;
    for (auto _ : state) {
        ModuleSet set;
        auto& files = set.add<platform::Files>(package / "no-writable", package);
        files.addSearchPath(package / "res");
        auto key = platform::ConfigCipher::keyFromHex("6b68656c686176656e2d6465762d7461626c652d6b65792d6e6f742d73656372");
        auto& libs =
            set.add<LibraryManager>(makeDecryptingReader(files, platform::ConfigCipher(*key)), makePlainReader(files));
        set.add<library::DataTables>();
        library::registerTables(libs);
        libs.init("config/");
        rows = 0;
        for (const auto& t : library::allTables().tables()) rows += t.rowCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadEagerSetFromTheEncipheredPackage)->Unit(benchmark::kMillisecond);

}  // namespace
