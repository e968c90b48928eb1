#pragma once
// What a draw of the shop kinds costs (aircraft builds, captain recruits):
// its draw items first (the bought item and, where the kind has one, the
// free item), else gems. Items and gems are never mixed: ten draws with
// fewer than ten items are priced in gems in full.

#include <string>

namespace kh {

struct DrawPrice {
    int itemId = 0;
    int freeItemId = -1;    // -1 (or 0) when the kind has no free item
    int credit = -1;        // gems for one draw; -1 when the kind cannot be paid in gems
    int creditforten = -1;  // gems for ten draws

    // The draw items the bag holds.
    int items() const;
    bool gemPriced() const { return credit != -1; }
    bool coveredByItems(int times) const { return times <= items(); }
    // The gems `times` draws cost: one at `credit`, ten at `creditforten`,
    // each further ten at `creditforten` again.
    long long gemPrice(int times) const;
    // Whether the player can pay `times` draws, in items or else in gems.
    bool canPay(int times) const;
    // What `times` draws take: the item count when items pay, else the gems.
    long long cost(int times) const { return !gemPriced() || coveredByItems(times) ? times : gemPrice(times); }
    // What `times` draws take as a player reads it: "<draw item> xN" when
    // items pay, else "Gems xN", named as the reward lists name them.
    std::string costLine(int times) const;
};

// The bag count of an item (0 for none or without a bag).
int bagItemCount(int itemId);
// The player's gems (0 without a player).
long long playerGems();

}  // namespace kh
