/*
 * Percent-encodes text byte by byte and joins encoded pairs into a query string. QueryBuilder
 * stores its pairs raw and encodes them only in str(), which appendTo places between the URL and
 * its fragment.
 */
#include "platform/UrlEncode.h"

namespace kh::platform {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string urlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (char ch : value) {
        // Unsigned, so that bytes of 128 and above give table indexes from 0 to 15 below; a
        // negative char would index outside kHex.
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

QueryBuilder::QueryBuilder(std::initializer_list<std::pair<std::string, std::string>> pairs)
    : pairs_(pairs) {}

QueryBuilder& QueryBuilder::add(std::string_view key, std::string_view value) {
    pairs_.emplace_back(std::string(key), std::string(value));
    return *this;
}

QueryBuilder& QueryBuilder::add(std::string_view key, long long value) {
    return add(key, std::to_string(value));
}

std::string QueryBuilder::str() const {
    std::string out;
    for (const auto& [key, value] : pairs_) {
        // The first pair leaves at least "=" in out, so even an empty key and value are followed
        // by a separator.
        if (!out.empty()) out.push_back('&');
        out += urlEncode(key);
        out.push_back('=');
        out += urlEncode(value);
    }
    return out;
}

std::string QueryBuilder::appendTo(std::string_view url) const {
    std::string_view fragment;
    // Split off first, so that a "?" inside the fragment is not taken for a query: "a#b?c" with
    // k=v gives "a?k=v#b?c".
    if (auto hash = url.find('#'); hash != std::string_view::npos) {
        fragment = url.substr(hash);
        url = url.substr(0, hash);
    }
    std::string out(url);
    if (!pairs_.empty()) {
        if (out.find('?') == std::string::npos) {
            out.push_back('?');
        } else if (out.back() != '?' && out.back() != '&') {
            out.push_back('&');
        }
        out += str();
    }
    out += fragment;
    return out;
}

}  // namespace kh::platform
