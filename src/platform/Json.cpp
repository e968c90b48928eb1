/*
 * Parses text into a JSON tree, writes it back, and reads single values leniently. Text passes a
 * linear bracket count before the parser sees it. The readers by key look the member up and hand a
 * pointer, null when absent, to the matching value reader, so both forms convert alike. No state
 * is shared between calls.
 */
#include "platform/Json.h"

namespace kh::platform {

namespace {

// True when the brackets outside strings nest no deeper than kMaxJsonDepth.
// Text that is not JSON may be miscounted; the parser refuses it anyway.
bool shallowEnough(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 256 open brackets pass; the 257th refuses the text.
            if (++depth > kMaxJsonDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (!shallowEnough(text)) return std::nullopt;
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    // Parse errors arrive as a discarded value, which differs from JSON null: the text "null"
    // yields a value.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {
// The result points into object, so it holds only while object lives unchanged.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
}  // namespace

std::string jsonValueString(const Json* v, std::string fallback) {
    if (v == nullptr) return fallback;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    return fallback;
}

long long jsonValueInt(const Json* v, long long fallback) {
    if (v == nullptr) return fallback;
    if (v->is_number_integer()) return v->get<long long>();
    if (v->is_number_float()) {
        // Only a number within the range of long long converts (1e300 would be undefined).
        double d = v->get<double>();
        // The upper bound is strict because 2^63 itself does not fit. Fractions are cut toward
        // zero: 3.9 gives 3.
        if (d >= -0x1p63 && d < 0x1p63) return static_cast<long long>(d);
        return fallback;
    }
    if (v->is_string()) {
        const std::string& s = v->get_ref<const std::string&>();
        try {
            std::size_t used = 0;
            long long n = std::stoll(s, &used);
            // Text must be used up whole: "12abc" stops after 2 of 5 characters and gives the
            // fallback, as does an overflow, which throws.
            if (used == s.size()) return n;
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

bool jsonValueBool(const Json* v, bool fallback) {
    if (v == nullptr) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return v->get<long long>() != 0;
    return fallback;
}

std::string jsonString(const Json& object, std::string_view key, std::string fallback) {
    return jsonValueString(member(object, key), std::move(fallback));
}

long long jsonInt(const Json& object, std::string_view key, long long fallback) {
    return jsonValueInt(member(object, key), fallback);
}

bool jsonBool(const Json& object, std::string_view key, bool fallback) {
    return jsonValueBool(member(object, key), fallback);
}

}  // namespace kh::platform
