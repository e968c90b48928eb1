#pragma once
// Bitwise operations on whole numbers of up to 64 bits held as doubles: each
// operand is spelled out as 64 bits (entry 0 the most significant), combined
// bit by bit and summed back. A negative operand counts as all zeros, a
// fraction is dropped and 2^64 or more is all ones.

#include <array>
#include <string>

namespace kh {

class BitSystem {
public:
    using Bits = std::array<int, 64>;
    static Bits d2b(double a);
    static double b2d(const Bits& bits);
    static double _and(double a, double b);
    // Shifts of 1 to 63 places; any other count gives 0.
    static double _rshift(double a, int n);
    static std::string print(const Bits& bits);
};

// The server region of a user id: bits 32 to 47.
int GetRegionByUid(const std::string& uid);
int GetRegionByUid(double uid);

}  // namespace kh
