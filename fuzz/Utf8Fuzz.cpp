// UTF-8 decoding for text layout (engine/Utf8) on any bytes: chat texts and
// names reach the labels unchecked.

#include "FuzzInput.h"
#include "engine/Utf8.h"

using namespace kh::engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto cps = decodeUtf8All(text);
    KH_FUZZ_CHECK(cps.size() <= text.size());
    KH_FUZZ_CHECK(utf8Length(text) == cps.size());
    if (!text.empty()) KH_FUZZ_CHECK(!cps.empty());

    // Decoded code points encode and decode back to themselves.
    std::string again;
    for (char32_t cp : cps) {
        (void)isWideCodePoint(cp);
        appendUtf8(again, cp);
    }
    KH_FUZZ_CHECK(decodeUtf8All(again) == cps);
    return 0;
}
