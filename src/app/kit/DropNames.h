#pragma once
// The name a player reads for a drop: the name its table row gives, or, for a
// bare resource (gold, gems, science points), the resource's own name. Every
// list of rewards names its drops through here, so that no screen shows an
// id where a name belongs.

#include <string>

namespace kh {

// The drop's name; empty when no table names it.
std::string dropName(int type, int id);
// "name xcount", the drop's id standing in for a name no table gives.
std::string dropLine(int type, int id, int count);

}  // namespace kh
