#pragma once
// The name a player reads for a drop: the name its table row gives, or, for a
// bare resource (gold, gems, science points), the resource's own name. Every
// list of rewards names its drops through here, so that no screen shows an
// id where a name belongs.

#include <string>

namespace kh {

// The drop's name; empty when no table names it.
std::string dropName(int type, int id);
// A captain's name as the captain table gives it; empty when no row names it.
std::string captainName(int captainId);
// "name xcount", the drop's id standing in for a name no table gives.
std::string dropLine(int type, int id, int count);

// The lines of a list of drops (anything with `type()`, `id()` and `count()`:
// a reply's drop list or a vector of its drops), joined by `separator`.
template <class Drops>
std::string dropsLine(const Drops& drops, const std::string& separator = ", ") {
    std::string out;
    for (const auto& d : drops) {
        if (!out.empty()) out += separator;
        out += dropLine(d.type(), d.id(), d.count());
    }
    return out;
}

}  // namespace kh
