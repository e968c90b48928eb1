/*
 * Takes numbers held as doubles apart into 64 binary digits, highest first, combines or shifts the
 * digits and sums them back. The uid functions read bits 32 to 47 of an id as its region.
 */
#include "app/kit/BitSystem.h"

#include <cmath>

#include "app/kit/GlobalSystem.h"
#include "platform/Log.h"

namespace kh {

BitSystem::Bits BitSystem::d2b(double a) {
    Bits b{};
    for (int i = 0; i < 64; ++i) {
        double p = std::ldexp(1.0, 63 - i);
        // Takes the largest powers first: 5 sets index 61 for 4, and the 1 left over sets index
        // 63.
        if (p <= a) {
            b[static_cast<std::size_t>(i)] = 1;
            a -= p;
        }
    }
    return b;
}

double BitSystem::b2d(const Bits& bits) {
    double sum = 0;
    for (int i = 0; i < 64; ++i)
        if (bits[static_cast<std::size_t>(i)] == 1) sum += std::ldexp(1.0, 63 - i);
    return sum;
}

namespace {
template <class F>
double combine(double a, double b, F f) {
    auto x = BitSystem::d2b(a), y = BitSystem::d2b(b);
    BitSystem::Bits r{};
    for (std::size_t i = 0; i < 64; ++i) r[i] = f(x[i], y[i]) ? 1 : 0;
    return BitSystem::b2d(r);
}
}  // namespace

double BitSystem::_and(double a, double b) { return combine(a, b, [](int x, int y) { return x == 1 && y == 1; }); }

double BitSystem::_rshift(double a, int n) {
    if (n < 1 || n > 63) return 0;
    auto x = d2b(a);
    Bits r{};
    // Zeros fill the front: 12 shifted by 2 moves indices 60 and 61 to 62 and 63, giving 3.
    for (int i = 63; i >= n; --i) r[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i - n)];
    return b2d(r);
}

std::string BitSystem::print(const Bits& bits) {
    std::string s;
    for (int v : bits) s += static_cast<char>('0' + (v == 1 ? 1 : 0));
    platform::logInfo(s);
    return s;
}

int GetRegionByUid(double uid) {
    return static_cast<int>(BitSystem::_and(BitSystem::_rshift(std::floor(uid), 32), 65535));
}

int GetRegionByUid(const std::string& uid) {
    // A 64-bit id is read exactly as an integer before it becomes a double.
    char* end = nullptr;
    unsigned long long v = std::strtoull(uid.c_str(), &end, 10);
    // Only text read to its end counts; an empty one goes on to toint(). 4294967303 is 2^32 + 7
    // and gives region 1.
    if (end != uid.c_str() && *end == '\0') return static_cast<int>((v >> 32) & 0xFFFF);
    return GetRegionByUid(static_cast<double>(toint(uid)));
}

}  // namespace kh
