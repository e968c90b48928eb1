#pragma once
// Numbers a server message carries are checked where they enter, before the
// client multiplies, indexes or adds them (a camp, a sea, a page, a slot, a
// count): a value outside its field's range is logged with the message and
// the field, and the handler leaves the screen as it was.

#include <string_view>

#include "app/protocol/PkgMap.h"

namespace kh::servervalue {

// True when lo <= value <= hi; otherwise logs
// "<Message>: <field> <value> is outside <lo>..<hi>; the message is not used".
bool inRange(const Pkg& pkg, std::string_view field, long long value, long long lo, long long hi);
// The same for a number the message carries as decimal text (the models read
// a text that is no number as 0); the log quotes at most 32 bytes of it.
bool textInRange(const Pkg& pkg, std::string_view field, const std::string& text, long long lo, long long hi);

// The largest count a reply carries of the day's fights, buys or resets, and
// the largest stage number: far above any the game gives, far below where
// sums and products of them leave an int.
inline constexpr long long kMaxCount = 100000;
// The largest amount of gold: counted exactly as a double, and far within a
// long long for the screens that show it.
inline constexpr long long kMaxGold = 1000000000000000;

// total + amount, held at the largest int (a total the client adds up from
// several replies).
int addUpTo(int total, long long amount);

}  // namespace kh::servervalue
