#pragma once
// Small number and duration helpers: leading zeros and short amounts
// (`IntUtil`), duration texts (`DateUtil`), the speed-up cost (`CostUtil`),
// 32-bit word operations (`bit`) and the power formula (`EmberUtils`).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

namespace IntUtil {
std::string coverage(long long value, int width = 2);
std::string coverage(std::string_view value, int width = 2);
// 12345 -> "1W2K345", 2000 -> "2K", 999 -> "999".
std::string short_(long long number);
}  // namespace IntUtil

namespace DateUtil {
struct DateParts {
    long long day = 0, hours = 0, minutes = 0, seconds = 0;
};
DateParts timeToDate(long long seconds);
std::string encodeDate(long long seconds, bool showSeconds = false);
std::string encodeDate(const DateParts& parts, bool showSeconds = false);
std::string encodeHour(long long seconds, bool exactHours = false);
struct DurationUnits {
    std::vector<long long> sizes;        // smallest first
    std::vector<std::string> texts;      // same order
};
// Default units are 1, 60, 3600, 86400 with the texts of "s", "m", "h", "d".
std::string secondsToString(long long seconds, const DurationUnits* units = nullptr, std::string_view space = "",
                            bool isSigned = false, int n = 2);
std::string dhms(long long seconds, std::string_view space = " ");
}  // namespace DateUtil

namespace CostUtil {
long long speedUpCost(long long seconds);
}

namespace bit {
// The 32 bit weights, most significant first: 2^31, 2^30, ... 2, 1.
inline constexpr std::array<std::uint32_t, 32> data32 = [] {
    std::array<std::uint32_t, 32> w{};
    for (int i = 0; i < 32; ++i) w[static_cast<std::size_t>(i)] = 1u << (31 - i);
    return w;
}();
std::uint32_t word(double number);  // the 32-bit word of a number, as _d2b reads it
std::vector<int> _d2b(double number);
std::uint32_t _b2d(const std::vector<int>& bits);
std::uint32_t _and(std::initializer_list<double> numbers);
std::uint32_t _or(std::initializer_list<double> numbers);
std::uint32_t _not(double number);
std::uint32_t _lshift(double number, int n);
std::uint32_t _rshift(double number, int n);
}  // namespace bit

namespace EmberUtils {
long long getPowerBy(double attack, double defend, double maxblood, double crit, double uncrit);
// The fields the power formula reads from a record.
struct PowerRecord {
    double attack = 0, defend = 0, maxblood = 0, crit = 0, uncrit = 0;
};
long long getPower(const PowerRecord& record);
}

}  // namespace kh
