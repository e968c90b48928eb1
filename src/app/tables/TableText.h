#pragma once
// Numbers as the data tables show them: the shortest decimal form with at
// most 14 significant digits, no decimal point when whole, no trailing
// zeros (2.5, 2, 0); a rate is that number followed by "%".

#include <string>

namespace kh::library {

std::string numberText(double value);
inline std::string percentText(double value) { return numberText(value) + "%"; }

// Whether a piece's id, written in decimal without its last two characters,
// is the number `owner` (piece 100601 is of part 1006); an id of fewer than
// three digits belongs to nothing.
bool pieceOf(long long id, long long owner);

}  // namespace kh::library
