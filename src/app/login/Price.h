#pragma once
// Catalogue prices as decimal texts ("6", "0.99"), turned into whole minor
// units (hundredths) without passing through floating point, so 0.99 is 99,
// never 98.

#include <optional>
#include <string>
#include <string_view>

namespace kh::price {

// Hundredths of the price; nothing for a text that is not a plain decimal
// number with at most two decimals after rounding half up at the third.
std::optional<long long> minorUnits(std::string_view text);
// The shortest decimal text that reads back as this number ("0.99" for the
// double nearest 0.99), for prices that arrive as numbers.
std::string decimalText(double value);
// The shortest decimal text of minor units: 600 gives "6", 99 gives "0.99",
// 150 gives "1.5".
std::string text(long long minor);
// Exactly two decimals: 600 gives "6.00".
std::string twoDecimals(long long minor);

}  // namespace kh::price
