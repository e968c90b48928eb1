/*
 * Gates numbers from server messages before they are used: the two range checks log and return
 * false on a bad value, and addUpTo keeps running totals inside an int.
 */
#include "app/protocol/ServerValues.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace kh::servervalue {

bool inRange(const Pkg& pkg, std::string_view field, long long value, long long lo, long long hi) {
    if (value >= lo && value <= hi) return true;
    platform::logWarning(pkgName(pkg) + ": " + std::string(field) + " " + std::to_string(value) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; the message is not used");
    return false;
}

bool textInRange(const Pkg& pkg, std::string_view field, const std::string& text, long long lo, long long hi) {
    double value = 0;
    if (!text.empty()) {
        char* end = nullptr;
        // strtod accepts a leading number, so "12abc" reads as 12; text without one leaves value
        // at 0, which passes when the range includes 0.
        const double v = std::strtod(text.c_str(), &end);
        if (end != text.c_str()) value = v;
    }
    // strtod also reads "inf" and "nan", which isfinite turns away.
    if (std::isfinite(value) && value >= static_cast<double>(lo) && value <= static_cast<double>(hi)) return true;
    platform::logWarning(pkgName(pkg) + ": " + std::string(field) + " " + text.substr(0, 32) + " is outside " +
                         std::to_string(lo) + ".." + std::to_string(hi) + "; the message is not used");
    return false;
}

int addUpTo(int total, long long amount) {
    // Widened before adding: 2147483647 + 1 becomes 2147483648 here and is clamped back to
    // 2147483647.
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace kh::servervalue
