#pragma once
// The texts every aircraft screen shows of an aircraft type: its name (the
// type id when the table has none), its stars (the id's last two digits) and
// its quality, and the card that shows them.

#include <string>

#include "app/kit/LayoutLoader.h"

namespace kh::planetext {

std::string name(int typeId);
std::string stars(int typeId);
std::string quality(int typeId);
// One hangar line: name, stars and quality.
std::string line(int typeId);
// "Team n" of the formal teams 1-3, "Reserve n" of teams 4-5.
std::string teamName(int team);
// A card's "txt_name" (name and stars) and "txt_quality"; a type of 0
// hides the card.
void card(LayoutNode* card, int typeId);

}  // namespace kh::planetext
