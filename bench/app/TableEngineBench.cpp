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

#include "../RatioReporter.h"
#include "TempDir.h"
#include "app/tables/TableEngine.h"
#include "app/tables/TableRegistry.h"
#include "app/shell/managers/ConfigReaders.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "TestPaths.h"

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

// Every column converted through the schema, by its field's type: whole
// numbers (long long, int, bool), texts (text, optional text, text or list),
// numbers (plain and optional), and lists of whole numbers, numbers and
// texts; besides, a localised name (keyed by column 1) and a flag.
class WideRow : public library::TableClass<WideRow> {
public:
    using IntList = library::List<int>;
    using LongList = library::List<long long>;
    using NumberList = library::List<double>;
    using TextList = library::List<std::string>;

    long long c1{};
    std::string c2;
    double c3{};
    IntList c4;
    int c5{};
    std::string c6;
    std::optional<double> c7;
    NumberList c8;
    bool c9{};
    std::optional<std::string> c10;
    double c11{};
    TextList c12;
    long long c13{};
    ConfigField c14;
    std::optional<double> c15;
    LongList c16;
    int c17{};
    std::string c18;
    double c19{};
    IntList c20;
    bool c21{};
    std::string c22;
    std::optional<double> c23;
    NumberList c24;
    long long c25{};
    std::optional<std::string> c26;
    double c27{};
    TextList c28;
    int c29{};
    ConfigField c30;
    std::optional<double> c31;
    LongList c32;
    bool c33{};
    std::string c34;
    double c35{};
    IntList c36;
    long long c37{};
    std::string c38;
    std::optional<double> c39;
    NumberList c40;
    std::string name;
    bool even = false;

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
            .col(40, &T::c40)
            .localised(2, &T::name)
            .flag(5, &T::even, [](const library::Field& f) { return library::toint(f) % 2 == 0; });
        return s;
    }
};

void BM_TableEngineParseAndConvert(benchmark::State& state) {
    const std::string text = generatedTable(5000, 40);
    ModuleSet set;
    set.add<library::DataTables>();
    // Every row's localised name exists, as in the shipped data.
    auto& locale = set.add<Config_LocaleText>();
    for (int r = 1; r <= 5000; ++r)
        locale.data.set(Config_LocaleText::getKey("wide", 2, r), "The name of wide row number " + std::to_string(r));
    for (auto _ : state) {
        library::LoadContext ctx;
        ctx.fileName = "wide";
        ctx.locale = &locale;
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
    const fs::path package = fs::path(kh::test::binaryDir()) / "package";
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

// The parser's time over `wc -l`'s on the same file, printed after the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    kh::bench::RatioReporter reporter({{"BM_TableEngineParseAndConvert", "BM_WcLinesOnTheSameTable/manual_time"}}, true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
