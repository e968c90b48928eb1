#include "app/tables/TableText.h"

#include <cstdio>

namespace kh::library {

std::string numberText(double value) {
    if (value == 0) return "0";  // also for -0
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

}  // namespace kh::library
