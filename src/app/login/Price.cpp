/*
 * Converts prices between decimal text and whole hundredths with integer arithmetic, and turns
 * catalogue numbers into text that minorUnits can read.
 */
#include "app/login/Price.h"

#include <charconv>

namespace kh::price {

std::optional<long long> minorUnits(std::string_view t) {
    if (t.empty() || t.size() > 18) return std::nullopt;
    long long whole = 0;
    std::size_t i = 0;
    bool digits = false;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
        whole = whole * 10 + (t[i] - '0');
        digits = true;
    }
    long long frac = 0;
    int places = 0;
    bool roundUp = false;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            digits = true;
            if (places < 2) {
                frac = frac * 10 + (t[i] - '0');
                ++places;
            } else if (places == 2) {
                // Only the third decimal decides: "0.995" gives 99 plus 1, so 100, while "0.9949"
                // stays 99. Later digits are checked but not counted.
                roundUp = t[i] >= '5';
                ++places;
            }
        }
    }
    // Signs, exponents and spaces stop the scan early and are refused; "." has no digit. "5." and
    // ".5" pass.
    if (!digits || i != t.size()) return std::nullopt;
    // "1.5" has frac 5 here and needs 50.
    while (places < 2) {
        frac *= 10;
        ++places;
    }
    if (places > 2) places = 2;
    return whole * 100 + frac + (roundUp ? 1 : 0);
}

std::string decimalText(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return {};
    return std::string(buf, end);
}

std::string twoDecimals(long long minor) {
    std::string cents = std::to_string(minor % 100);
    if (cents.size() < 2) cents = "0" + cents;
    return std::to_string(minor / 100) + "." + cents;
}

std::string text(long long minor) {
    if (minor % 100 == 0) return std::to_string(minor / 100);
    std::string s = twoDecimals(minor);
    // One zero at most: whole amounts returned above.
    if (s.back() == '0') s.pop_back();
    return s;
}

}  // namespace kh::price
