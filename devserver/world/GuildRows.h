#pragma once
// The guild dinners' kinds ("guildBanquet.txt"): how many guests fill a
// dinner of the kind (count) and the gold each guest is paid when it is
// full. ShippedRowCopiesTest reads the shipped file beside them.

namespace kh::devserver::world {

struct DinnerKind {
    int id;
    int count;
    long long gold;
};

inline constexpr DinnerKind kDinnerKinds[] = {{1, 10, 5000}, {2, 20, 12000}};

}  // namespace kh::devserver::world
