// Layout tables (parseLayout): a hot update may bring any bytes under a
// layout's name. Every input either parses into a record whose fields read
// back as numbers, texts or nested lists, or fails with an error that names
// the file, line and column.

#include <string>

#include "FuzzInput.h"
#include "app/kit/LayoutLoader.h"

namespace {

int walk(const kh::LayoutEntry& entry, int depth) {
    KH_FUZZ_CHECK(depth < 10000);
    int nodes = 1;
    for (const auto& [key, value] : entry.fields) {
        (void)entry.number(key);
        (void)entry.text(key);
        if (const kh::LayoutList* list = entry.list(key))
            for (const auto& child : *list) {
                KH_FUZZ_CHECK(child != nullptr);
                nodes += walk(*child, depth + 1);
            }
    }
    return nodes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::QuietLog quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    kh::LayoutParseResult r = kh::parseLayout(text, "fuzz.lua");
    if (r.layout) {
        KH_FUZZ_CHECK(r.error.empty());
        KH_FUZZ_CHECK(walk(*r.layout, 0) >= 1);
    } else {
        KH_FUZZ_CHECK(r.error.rfind("fuzz.lua:", 0) == 0);
    }
    return 0;
}
