/*
 * Formats amounts and durations as short texts, and computes a cost, a power value and 32-bit word
 * operations on doubles. Durations are split into units by division and joined with unit texts,
 * which are fetched by key from the shared Config_LocaleText instance on each call. The word
 * operations pass each double through `word` first, so they agree on how negative, fractional and
 * too large numbers are read.
 */
#include "app/shell/utils/NumberUtils.h"

#include <cmath>

#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/IntMath.h"

namespace kh {

namespace {


std::string text(std::string_view key) {
    return Config_LocaleText::instance().lang(key);
}

}  // namespace

std::string IntUtil::coverage(long long value, int width) { return coverage(std::to_string(value), width); }

// Pads on the left up to the width and never cuts: at width 2, "7" becomes "07" and "123" stays.
std::string IntUtil::coverage(std::string_view value, int width) {
    std::string out(value);
    while (static_cast<int>(out.size()) < width) out.insert(out.begin(), '0');
    return out;
}

std::string IntUtil::short_(long long number) {
    std::string out;
    long long rest = number;
    if (rest >= 10000) {
        out += std::to_string(rest / 10000) + "W";
        rest %= 10000;
    }
    if (rest >= 1000) {
        out += std::to_string(rest / 1000) + "K";
        rest %= 1000;
    }
    // Nothing was split off, as for zero, negative numbers and amounts below 1000, so the number
    // is written whole.
    if (out.empty()) return std::to_string(number);
    if (rest > 0) out += std::to_string(rest);
    return out;
}

DateUtil::DateParts DateUtil::timeToDate(long long s) {
    // Each part is what remains below the next larger unit: 90061 gives 1 day, 1 hour, 1 minute, 1
    // second.
    return {floorDiv(s, 86400), floorMod(floorDiv(s, 3600), 24), floorMod(floorDiv(s, 60), 60), floorMod(s, 60)};
}

std::string DateUtil::encodeDate(long long seconds, bool showSeconds) {
    return encodeDate(timeToDate(seconds), showSeconds);
}

std::string DateUtil::encodeDate(const DateParts& p, bool showSeconds) {
    std::string out;
    if (p.day > 0) out += std::to_string(p.day) + text("d");
    if (p.hours > 0) out += std::to_string(p.hours) + text("h");
    if (p.minutes > 0) out += std::to_string(p.minutes) + text("m");
    // Without showSeconds the seconds appear only while some larger part is zero: 3661 shows them
    // because it has no day, 90061 does not. A duration of zero gives an empty text.
    if (p.seconds > 0 && (showSeconds || p.day == 0 || p.hours == 0 || p.minutes == 0))
        out += std::to_string(p.seconds) + text("s");
    return out;
}

std::string DateUtil::encodeHour(long long t, bool exactHours) {
    long long seconds = floorMod(t, 60), minutes = floorMod(floorDiv(t, 60), 60), hours = floorMod(floorDiv(t, 3600), 24);
    long long days = floorDiv(t, 86400);
    // Days move into the hours, so 90061 reads "25:01:01" instead of one day and "01:01:01".
    if (exactHours) {
        hours += days * 24;
        days = 0;
    }
    std::string clock = IntUtil::coverage(hours) + ":" + IntUtil::coverage(minutes) + ":" + IntUtil::coverage(seconds);
    return days > 0 ? std::to_string(days) + text("d") + clock : clock;
}

std::string DateUtil::secondsToString(long long seconds, const DurationUnits* units, std::string_view space,
                                      bool isSigned, int n) {
    DurationUnits defaults{{1, 60, 3600, 86400}, {text("s"), text("m"), text("h"), text("d")}};
    const DurationUnits& u = units ? *units : defaults;
    std::string sign = seconds < 0 ? "-" : "";
    long long rest = seconds < 0 ? -seconds : seconds;
    std::vector<std::string> parts;
    // Sizes are stored smallest first, so the loop runs backwards to take the largest unit first.
    // No size may be zero, as each one is a divisor.
    for (std::size_t i = u.sizes.size(); i-- > 0;) {
        long long count = rest / u.sizes[i];
        if (count > 0) parts.push_back(std::to_string(count) + std::string(space) + (i < u.texts.size() ? u.texts[i] : ""));
        rest %= u.sizes[i];
    }
    // Units with a zero count were left out before this cut, so with n = 2 the value 86405 keeps
    // its day and its 5 seconds, while 90061 keeps day and hour. The remainder is dropped, not
    // rounded.
    if (static_cast<int>(parts.size()) > n) parts.resize(static_cast<std::size_t>(std::max(n, 0)));
    std::string out = isSigned ? sign : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += space;
        out += parts[i];
    }
    return out;
}

// Differs from the defaults in the text key for days and in showing the minus sign. The space goes
// between number and unit as well as between parts.
std::string DateUtil::dhms(long long seconds, std::string_view space) {
    DurationUnits units{{1, 60, 3600, 86400}, {text("s"), text("m"), text("h"), text("day")}};
    return secondsToString(seconds, &units, space, true, 2);
}

long long CostUtil::speedUpCost(long long seconds) {
    // Started hours count in full and the least cost is 1: 3600 gives 1, 3601 gives 2, 0 gives 1.
    long long hours = seconds <= 0 ? 0 : (seconds + 3599) / 3600;
    return hours < 1 ? 1 : hours;
}

// Negative numbers wrap once by 2^32, so -1 becomes 0xffffffff. The range checks must come before
// the cast, because converting a double outside the target range is undefined.
std::uint32_t bit::word(double number) {
    constexpr double kTwo32 = 4294967296.0;
    if (number < 0) number += kTwo32;
    if (!(number >= 0)) return 0;  // below -2^32, or not a number
    if (number >= kTwo32 - 1) return 0xffffffffu;
    return static_cast<std::uint32_t>(std::floor(number));
}

std::vector<int> bit::_d2b(double number) {
    std::uint32_t w = word(number);
    std::vector<int> bits(32);
    for (int i = 0; i < 32; ++i) bits[static_cast<std::size_t>(i)] = (w >> (31 - i)) & 1u;
    return bits;
}

// Index 0 weighs 2^31, so a short list fills the word from the top: {1} gives 2147483648. Entries
// other than 1 count as 0, and those past the 32nd are ignored.
std::uint32_t bit::_b2d(const std::vector<int>& bits) {
    std::uint32_t out = 0;
    for (std::size_t i = 0; i < bits.size() && i < data32.size(); ++i)
        if (bits[i] == 1) out += data32[i];
    return out;
}

std::uint32_t bit::_and(std::initializer_list<double> numbers) {
    // All ones leaves the first operand unchanged; an empty list therefore returns 0xffffffff.
    std::uint32_t out = 0xffffffffu;
    for (double n : numbers) out &= word(n);
    return out;
}

std::uint32_t bit::_or(std::initializer_list<double> numbers) {
    std::uint32_t out = 0;
    for (double n : numbers) out |= word(n);
    return out;
}

std::uint32_t bit::_not(double number) { return ~word(number); }

std::uint32_t bit::_lshift(double number, int n) {
    // Shifting a 32-bit value by 32 is undefined, so counts are clamped to 0..32 and 32 is
    // answered with 0 directly.
    n = n < 0 ? 0 : n > 32 ? 32 : n;
    return n == 32 ? 0 : static_cast<std::uint32_t>(static_cast<std::uint64_t>(word(number)) << n);
}

std::uint32_t bit::_rshift(double number, int n) {
    n = n < 0 ? 0 : n > 32 ? 32 : n;
    return n == 32 ? 0 : word(number) >> n;
}

long long EmberUtils::getPowerBy(double attack, double defend, double maxblood, double crit, double uncrit) {
    // The floor is taken once, over the whole sum. Attack 100, defend 50, maxblood 300, crit 10000
    // and uncrit 15000 give 100 + 50 + 100 + 50 * (0.5 + 0.5) = 300.
    return static_cast<long long>(
        std::floor(attack + defend + maxblood / 3 + (attack / 2) * (crit / 20000 + uncrit / 30000)));
}

long long EmberUtils::getPower(const PowerRecord& r) {
    return getPowerBy(r.attack, r.defend, r.maxblood, r.crit, r.uncrit);
}

}  // namespace kh
