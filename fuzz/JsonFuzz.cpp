// Web-service replies (parseJson) and the typed lookups callers make on them.

#include "FuzzInput.h"
#include "platform/Json.h"

using namespace kh::platform;

namespace {

void lookUp(const Json& object) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        (void)jsonString(object, it.key());
        (void)jsonInt(object, it.key());
        (void)jsonBool(object, it.key());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = parseJson(text);
    if (!value) return 0;
    lookUp(*value);
    // The usual reply shape: {"code": n, "content": {...}}.
    if (value->is_object()) {
        if (auto content = value->find("content"); content != value->end()) lookUp(*content);
    }
    // What the writer gives the reader takes back.
    std::string written = writeJson(*value);
    KH_FUZZ_CHECK(parseJson(written).has_value());
    return 0;
}
