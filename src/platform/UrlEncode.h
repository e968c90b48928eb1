#pragma once
// Percent-encoding of query values and a builder for query strings.
//
// Every value that goes into a URL passes through urlEncode; query strings are
// built with QueryBuilder, never by pasting raw values together, so that a "&",
// "=", "#" or blank inside a value cannot change the meaning of the address.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kh::platform {

// Percent-encodes every byte except the unreserved characters of RFC 3986
// (ASCII letters, digits, "-", ".", "_", "~"). A blank becomes "%20"; bytes of
// 128 and above (UTF-8) are encoded one by one. Hex digits are upper case.
std::string urlEncode(std::string_view value);

// An ordered list of key/value pairs. Keys keep the order in which they were
// added, and a key may be added more than once.
class QueryBuilder {
public:
    QueryBuilder() = default;
    QueryBuilder(std::initializer_list<std::pair<std::string, std::string>> pairs);

    QueryBuilder& add(std::string_view key, std::string_view value);
    QueryBuilder& add(std::string_view key, long long value);

    bool empty() const { return pairs_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

    // "k1=v1&k2=v2" with keys and values percent-encoded; empty when no pair.
    std::string str() const;

    // The URL with the query appended: after "?" when the URL has no query yet,
    // after "&" when it has one (an URL ending in "?" or "&" gets no extra
    // separator). A fragment ("#...") stays at the end.
    std::string appendTo(std::string_view url) const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace kh::platform
