#include "app/tables/TableText.h"

#include <cstdio>

#include "app/tables/TableEngine.h"

namespace kh::library {

std::string numberText(double value) {
    if (value == 0) return "0";  // also for -0
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

bool pieceOf(long long id, long long owner) {
    const std::string digits = std::to_string(id);
    return digits.size() > 2 && toint(std::string_view(digits).substr(0, digits.size() - 2)) == owner;
}

}  // namespace kh::library
