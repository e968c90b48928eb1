#pragma once
// JSON reading and writing. The reader gives nothing for text that is not JSON,
// so callers of web services handle a broken reply like a missing one.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kh::platform {

using Json = nlohmann::json;

// Arrays and objects nested deeper than this are refused: copying, merging
// and writing a value recurse once per level, and a hostile reply of a few
// hundred KB of "[" would otherwise overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

std::optional<Json> parseJson(std::string_view text);

// Compact text of a value; invalid UTF-8 in strings is replaced, never thrown.
std::string writeJson(const Json& value);

// Typed readings of a value (nullptr: missing) that give the fallback when it is
// missing or of another kind: integers read as text, numbers given as text
// read as numbers, and 0/1 as booleans.
std::string jsonValueString(const Json* value, std::string fallback = {});
long long jsonValueInt(const Json* value, long long fallback = 0);
bool jsonValueBool(const Json* value, bool fallback = false);

// The same for a key of an object.
std::string jsonString(const Json& object, std::string_view key, std::string fallback = {});
long long jsonInt(const Json& object, std::string_view key, long long fallback = 0);
bool jsonBool(const Json& object, std::string_view key, bool fallback = false);

}  // namespace kh::platform
