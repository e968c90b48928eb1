#pragma once
// The name and icon a player sees for a drop: the ones its table row gives,
// or, for an amount (gold, gems, science points, oil, honour and the other
// points), the amount's own name and icon. Every list of rewards names its
// drops through here, so that no screen shows an id where a name belongs.

#include <string>

namespace kh {

// The drop's name; empty when no table names it.
std::string dropName(int type, int id);
// A captain's name as the captain table gives it; empty when no row names it.
std::string captainName(int captainId);
// The drop's icon frame, without its extension; empty when it has none.
std::string dropIcon(int type, int id);
// The grade of the drop's row; 0 for an amount or a drop no row describes.
int dropQuality(int type, int id);
// The drop's name, its id standing in for a name no table gives.
std::string dropShownName(int type, int id);
// "name xcount", named as `dropShownName` names it.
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
