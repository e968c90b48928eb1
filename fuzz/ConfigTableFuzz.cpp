// Config and localisation tables (parseConfigTable) from downloaded or
// hot-updated files.

#include "FuzzInput.h"
#include "app/shell/managers/ConfigTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto rows = kh::parseConfigTable(text);
    std::size_t total = 0;
    for (const auto& row : rows) {
        KH_FUZZ_CHECK(!row.empty());
        for (const auto& field : row) total += kh::fieldText(field).size();
    }
    // Every field's text is a piece of the input.
    KH_FUZZ_CHECK(total <= size);
    return 0;
}
