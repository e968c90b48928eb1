#pragma once
// Integer division that rounds the way the game's formulas and clocks need:
// towards minus infinity (days and hours of a time before 1970 or in a zone
// west of it, percentages of negative amounts) and up (rows of a grid).

namespace kh {

// a / b rounded down; b must not be 0.
constexpr long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The remainder that goes with floorDiv: it has the sign of b.
constexpr long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

// a / b rounded up for a count a >= 0; 0 when b is not positive.
constexpr int ceilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace kh
