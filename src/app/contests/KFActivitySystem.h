#pragma once
// The cross-server activity list of the home port: a button in the screen's
// top-left corner unfolds one item per cross-server contest open to the
// player. The list keeps no contest state: every listing gate, red dot and
// action is the contest controller's. The cross-server guild battle (1) has
// its item but its gate never opens; the rush-hour ladder (7) and the
// Atlantic battle (9) have no item (the hub's cards open them), only their
// terms of the button's red dot.

#include <map>
#include <string>
#include <vector>

namespace kh::kfactivity {

constexpr int KFA_order_index_JTZB = 1;
constexpr int KFA_order_index_DXYZD = 2;
constexpr int KFA_order_index_WZZB = 3;
constexpr int KFA_order_index_QFZB = 4;
constexpr int KFA_order_index_XJTZB = 5;
constexpr int KFA_order_index_DFTZ = 6;
constexpr int KFA_order_index_JFSK = 7;
constexpr int KFA_order_index_ALLSERVER_ZB = 8;
constexpr int KFA_order_index_AtlanticeBattle = 9;

struct Entry {
    int id = 0;
    std::string name, normal, press;
};

// The ids whose gates are open, ascending; asked afresh on every call.
std::vector<int> getOpenList();
// The catalogue, built once (the names in the language of that moment).
const std::map<int, Entry>& getActivityList();
// Runs the entry's action.
void openActivity(int id);
// The entry's red dot.
bool getTip(int id);
// The red dot of the list's button.
bool getActiveFlag();

}  // namespace kh::kfactivity
