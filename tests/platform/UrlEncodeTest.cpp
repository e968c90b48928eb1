/*
 * Pins the percent-encoding of single texts, then the query strings built from such texts and the
 * way they are joined to a URL that may already hold a query or a fragment.
 */
#include "platform/UrlEncode.h"

#include <gtest/gtest.h>

namespace {

using kh::platform::QueryBuilder;
using kh::platform::urlEncode;

TEST(UrlEncode, EncodesEverythingButUnreserved) {
    struct Case {
        std::string in, out;
    };
    // The last input is built with its length, 3, because a plain literal would end at its leading
    // zero byte.
    const Case cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"&=?#/:@%", "%26%3D%3F%23%2F%3A%40%25"},
        {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"},  // "été" in UTF-8
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(urlEncode(c.in), c.out) << "input: " << c.in;
}

TEST(QueryBuilder, KeepsOrderAndEncodesKeysAndValues) {
    QueryBuilder q;
    q.add("rnd", 42).add("channel", "a&b=c").add("z key", "").add("rnd", "again");
    EXPECT_EQ(q.str(), "rnd=42&channel=a%26b%3Dc&z%20key=&rnd=again");
}

TEST(QueryBuilder, AppendsToUrl) {
    struct Case {
        std::string url, out;
    };
    const QueryBuilder q{{"a", "1"}, {"b", "x y"}};
    // The separator depends on the URL: none after a trailing ? or &, an & after an existing
    // query, else a ?. A fragment stays last.
    const Case cases[] = {
        {"http://h/version", "http://h/version?a=1&b=x%20y"},
        {"http://h/version?", "http://h/version?a=1&b=x%20y"},
        {"http://h/version?rnd=5", "http://h/version?rnd=5&a=1&b=x%20y"},
        {"http://h/version?rnd=5&", "http://h/version?rnd=5&a=1&b=x%20y"},
        {"http://h/page#top", "http://h/page?a=1&b=x%20y#top"},
    };
    for (const auto& c : cases) EXPECT_EQ(q.appendTo(c.url), c.out) << "url: " << c.url;
    EXPECT_EQ(QueryBuilder().appendTo("http://h/x"), "http://h/x");
}

}  // namespace
