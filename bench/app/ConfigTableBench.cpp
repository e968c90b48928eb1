// Config-table parser throughput on a generated table of realistic width:
// 5,000 rows by 40 columns, every fourth column a "|" list.

#include <benchmark/benchmark.h>

#include <string>

#include "app/shell/managers/ConfigTable.h"
#include "platform/ConfigCipher.h"

namespace {

// Two header lines, then the rows, cells split by tabs and each line ended by a newline. The
// content depends only on the arguments, so runs parse identical bytes.
std::string generatedTable(int rows, int columns) {
    std::string text;
    for (int h = 0; h < 2; ++h) {
        for (int c = 0; c < columns; ++c) text += (c ? "\t" : "") + std::string(h ? "int" : "col") + std::to_string(c);
        text += "\n";
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c) text += '\t';
            // The column's remainder by 4 picks the cell's kind: in row 2, column 3 gives
            // "|2|3|6", column 1 gives "name_2_1" and column 4 gives 84.
            if (c % 4 == 3) text += "|" + std::to_string(r) + "|" + std::to_string(c) + "|" + std::to_string(r * c);
            else if (c % 4 == 1) text += "name_" + std::to_string(r) + "_" + std::to_string(c);
            else text += std::to_string(r * 40 + c);
        }
        text += "\n";
    }
    return text;
}

void BM_ParseConfigTable(benchmark::State& state) {
    const std::string text = generatedTable(5000, 40);
    for (auto _ : state) {
        auto rows = kh::parseConfigTable(text);
        // Keeps the compiler from dropping the parse as unused; the rows are freed within the
        // iteration, so that time counts too.
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseConfigTable)->Unit(benchmark::kMillisecond);

void BM_DecipherAndParseConfigTable(benchmark::State& state) {
    const std::string text = generatedTable(5000, 40);
    kh::platform::ConfigCipher cipher(*kh::platform::ConfigCipher::keyFromHex(std::string(64, 'a')));
    // Enciphered once before the loop, so only deciphering and parsing are timed.
    const std::string enciphered = *cipher.encipher(text);
    for (auto _ : state) {
        auto plain = cipher.decipher(enciphered);
        auto rows = kh::parseConfigTable(*plain);
        benchmark::DoNotOptimize(rows.data());
    }
    // Counts the plain text's bytes, not the enciphered ones, so the rate compares directly with
    // BM_ParseConfigTable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DecipherAndParseConfigTable)->Unit(benchmark::kMillisecond);

}  // namespace
