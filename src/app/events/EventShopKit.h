#pragma once
// What the event shops share: the parameters of an event's switch, the
// player's gems and bag counts (the draw events' helpers), and the chest
// window their replies open.

#include <string>
#include <vector>

#include "common.pb.h"

namespace kh::shopkit {

// Position n (from 1) of the switch's parameter text (line breaks removed,
// split on "|"); 0 when the switch, the position or a number is missing.
int switchPara(int switchId, int n);
// The switch's window as every event screen shows its dates (the device's
// calendar: "12/20 ~ 1/3 (until 24:00)"); the bar's "Permanent" for a window
// that ends more than a year ahead; empty without the switch.
std::string dateRange(int switchId);
// The player's gems, VIP level and level; 0 without a player record.
long long gems();
int vipLevel();
int playerLevel();
// The count of a bag item; 0 when the bag holds none.
long long bagCount(int itemId);
// The bag list (no loading frame) and the blueprint list.
void askBag();
void askPapers();
// The chest window with records, given the source number that names the
// event (the item-reward window: eventrewards::showDrops).
void showChest(const std::vector<msg::DropData>& drops, int source);
msg::DropData drop(int type, int id, long long count);
// Splits "a|b|c" into whole numbers (a missing or bad part reads 0).
std::vector<int> splitNumbers(const std::string& text);

}  // namespace kh::shopkit
