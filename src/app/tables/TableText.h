#pragma once
// Numbers as the data tables show them: the shortest decimal form with at
// most 14 significant digits, no decimal point when whole, no trailing
// zeros (2.5, 2, 0); a rate is that number followed by "%".

#include <string>

namespace kh::library {

std::string numberText(double value);
inline std::string percentText(double value) { return numberText(value) + "%"; }

}  // namespace kh::library
