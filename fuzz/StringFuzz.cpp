// The UTF-8 walking text operations (kh::String) on chat texts, names and
// table texts: three position bytes, then text, search and replacement
// separated by NUL bytes.

#include "FuzzInput.h"
#include "app/shell/utils/String.h"

namespace S = kh::String;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::FuzzInput in(data, size);
    // Separate declarators run left to right, so the first input byte is a, the second b and the
    // third c; in one call's argument list that order would not be fixed.
    int a = in.small(), b = in.small(), c = in.small();
    std::string_view text = in.piece();
    std::string_view search = in.piece();
    std::string_view replacement = in.piece();

    int length = S::length(text);
    KH_FUZZ_CHECK(length >= 0 && static_cast<std::size_t>(length) <= text.size());
    std::string all = S::slice(text);
    KH_FUZZ_CHECK(all.size() <= text.size());
    // The search bounds below use the length of the full slice, not `length`, so they count the
    // characters that slice gives back.
    int chars = S::length(all);
    KH_FUZZ_CHECK(S::slice(text, a).size() <= all.size());
    KH_FUZZ_CHECK(S::slice(text, a, b).size() <= all.size());

    int at = S::indexOf(text, search, c);
    // -1 stands for no match, and a result equal to the character count still passes.
    KH_FUZZ_CHECK(at >= -1 && at <= chars);
    int last = S::lastIndexOf(text, search, c);
    KH_FUZZ_CHECK(last >= -1 && last <= chars);
    (void)S::charAt(text, a);

    auto pieces = S::split(text, search);
    // Even an empty text or an empty search must give one piece. Pieces may lose the separators
    // but gain nothing: "a,b" cut at "," leaves 2 of 3 bytes.
    KH_FUZZ_CHECK(!pieces.empty());
    std::size_t bytes = 0;
    for (const auto& p : pieces) bytes += p.size();
    KH_FUZZ_CHECK(bytes <= text.size());

    (void)S::replace(text, search, replacement);
    // Case changes must keep the byte count, so mapping a letter to one with a longer UTF-8 form
    // would fail here.
    KH_FUZZ_CHECK(S::toLowerCase(text).size() == text.size());
    KH_FUZZ_CHECK(S::toUpperCase(text).size() == text.size());
    int utf = S::utfStrlen(text);
    KH_FUZZ_CHECK(utf >= 0 && static_cast<std::size_t>(utf) <= text.size());
    KH_FUZZ_CHECK(S::getTextWidth(text, 1) >= 0 && static_cast<std::size_t>(S::getTextWidth(text, 1)) <= text.size());
    KH_FUZZ_CHECK(S::getTextHeight(text, 1) >= 1);
    return 0;
}
