#pragma once
// How a call is written down (a contract's stand-in, a test's fake): "name"
// without arguments, otherwise "name(a, b)" with each argument in a short
// form a test can compare (texts quoted, flags "true"/"false", a wire message
// by its name, a list by its size, a callback or record as "...").

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kh {

namespace calltext {

inline std::string argText(bool v) { return v ? "true" : "false"; }
inline std::string argText(const std::string& v) { return '"' + v + '"'; }
inline std::string argText(std::string_view v) { return argText(std::string(v)); }
inline std::string argText(const char* v) { return argText(std::string(v)); }
// A wire message shows its own name.
template <class T>
    requires requires(const T& m) { m.GetDescriptor()->name(); }
std::string argText(const T& m) {
    return std::string(m.GetDescriptor()->name());
}
template <class T>
    requires std::is_arithmetic_v<T>
std::string argText(const T& v) {
    return std::to_string(v);
}
template <class T>
    requires std::is_enum_v<T>
std::string argText(const T& v) {
    return std::to_string(static_cast<long long>(v));
}
// An argument the caller may leave out shows as "none" when it did.
template <class T>
std::string argText(const std::optional<T>& v) {
    return v ? argText(*v) : "none";
}
template <class T>
std::string argText(const std::vector<T>& list) {
    return "[" + std::to_string(list.size()) + "]";
}
// Any other argument (a callback, a record) shows as its kind only.
template <class T>
std::string argText(const T&) {
    return "...";
}

}  // namespace calltext

template <class... A>
std::string callText(std::string_view name, const A&... args) {
    std::string out(name);
    if constexpr (sizeof...(A) > 0) {
        out += '(';
        bool first = true;
        ((out += (first ? "" : ", ") + calltext::argText(args), first = false), ...);
        out += ')';
    }
    return out;
}

}  // namespace kh
