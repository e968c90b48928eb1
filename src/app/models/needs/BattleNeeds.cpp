/*
 * Formats a buff's plain number for display.
 */
#include "app/models/needs/BattleNeeds.h"

#include <cstdio>

namespace kh::modelneeds {

// From 15 digits on the text turns to exponent form: 100000000000000 gives "1e+14".
std::string plainBuffValue(long long value) {
    if (value == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", static_cast<double>(value));
    return buf;
}

}  // namespace kh::modelneeds
