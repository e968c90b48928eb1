// The layout-table parser (parseLayout) on fuzzed text: layouts reach the
// client with the hot update. A result is either a layout or an error that
// names the file, line and column; never both, never neither, and nesting
// beyond the bound is an error rather than a deep recursion.

#include <algorithm>
#include <string>
#include <variant>

#include "FuzzInput.h"
#include "LayoutLoader.h"

namespace {

// The deepest record below (and including) an entry.
int depthOf(const kh::LayoutEntry& e) {
    int deepest = 0;
    for (const auto& [key, value] : e.fields) {
        if (const auto* list = std::get_if<kh::LayoutList>(&value)) {
            for (const auto& child : *list) deepest = std::max(deepest, depthOf(*child));
        }
    }
    return deepest + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto r = kh::parseLayout(text, "f.lua");
    KH_FUZZ_CHECK(static_cast<bool>(r.layout) != !r.error.empty());
    if (r.layout) {
        KH_FUZZ_CHECK(depthOf(*r.layout) <= kh::kMaxLayoutDepth);
    } else {
        KH_FUZZ_CHECK(r.error.rfind("f.lua:", 0) == 0);
    }
    return 0;
}
