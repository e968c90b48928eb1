#pragma once
// The bag's pick-one pack: a pack item (kind 9) whose gift rows are its
// choices. The bag opens this screen for it; the player picks one choice and
// confirms, which uses the pack with the choice's position; the use reply
// says what was chosen and closes the screen.

#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "app/tables/GiftTables.h"

namespace kh {

class JTLBselect1Panel : public GuildEventScreen<JTLBselect1Panel> {
public:
    static constexpr const char* kName = "JTLBselect1Panel";
    // The choices of a pack: the rows of its gift (the item's randomId).
    static std::vector<GiftItem> choicesOf(int packId);
    // Opens the screen for the pack; false (and nothing opens) when it has no choices.
    static bool open(int packId);
    static bool IsOpen() { return isOpen(); }
    // The item of the picked choice; 0 before a pick.
    static int getItemId();
    // Picks choice n (from 1); confirm uses the pack with it.
    void pick(int n);
    void confirm();
    GuildEventView view() const;

    int packId = 0;
    int picked = 0;  // the position of the picked choice, 0 none
    bool sent = false;
    std::vector<GiftItem> choices;
};

}  // namespace kh
