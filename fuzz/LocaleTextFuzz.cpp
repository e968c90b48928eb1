// The text steps of localised texts (Config_LocaleText::process: placeholders
// "#n#", tags in angle brackets, "{n}") on a fuzzed template and fuzzed
// arguments. The input is the template and up to four arguments separated by
// NUL bytes; the first byte of an argument picks its kind.

#include <vector>

#include "FuzzInput.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace {

kh::LangArg makeArg(std::string_view raw) {
    if (raw.empty()) return std::monostate{};
    std::string rest(raw.substr(1));
    switch (static_cast<unsigned char>(raw.front()) % 5) {
    case 0: return std::monostate{};
    case 1: return !rest.empty() && (rest.front() & 1);
    case 2: {
        long long n = 0;
        for (unsigned char ch : rest) n = static_cast<long long>(static_cast<unsigned long long>(n) * 131 + ch);
        return n;
    }
    case 3: {
        double d = 0;
        for (unsigned char ch : rest) d = d * 7.5 + ch - 100;
        return d;
    }
    default: return rest;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::FuzzInput in(data, size);
    std::string text(in.piece());
    std::vector<kh::LangArg> args;
    while (!in.empty() && args.size() < 4) args.push_back(makeArg(in.piece()));

    std::string out;
    using kh::Config_LocaleText;
    switch (args.size()) {
    case 0: out = Config_LocaleText::process(text, {}); break;
    case 1: out = Config_LocaleText::process(text, {args[0]}); break;
    case 2: out = Config_LocaleText::process(text, {args[0], args[1]}); break;
    case 3: out = Config_LocaleText::process(text, {args[0], args[1], args[2]}); break;
    default: out = Config_LocaleText::process(text, {args[0], args[1], args[2], args[3]}); break;
    }
    // Without arguments the text only loses tags and gains no more than one
    // line break per "{n}" (three bytes), plus the final one.
    if (args.empty()) KH_FUZZ_CHECK(out.size() <= text.size() + 1);
    return 0;
}
