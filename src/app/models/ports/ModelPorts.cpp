#include "app/models/ports/ModelPorts.h"

#include <cstdio>

namespace kh {

// The same text the tables give a number: up to 14 significant digits.
std::string plainBuffValue(int, long long value) {
    if (value == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", static_cast<double>(value));
    return buf;
}

}  // namespace kh
