#pragma once
// Which medals each medal operation offers, and what the fitting screen
// shows of a fleet position's eight slots. Limits and costs are the
// server's; the client only keeps a medal from an operation that would lose
// it or that cannot apply: a fitted or locked medal is never converted or
// decomposed, a locked one never restored, a fitted one never offered for a
// second slot.

#include <string>
#include <vector>

#include "app/fleet/DecorationDataSystem.h"
#include "equipment.pb.h"

namespace kh::medalui {

enum class Use {
    Fit,      // free medals, for a slot of a ship
    Convert,  // free, unlocked medals
    Resolve,  // free, unlocked medals
    Restore,  // unlocked medals with experience to give back
};
bool offers(Use use, const msg::SoulData& medal);
// The ids of the medals of `list` that `use` offers, in list order.
std::vector<std::string> offered(Use use, const msg::SoulList& list);

// The top quality grade: a medal of it has no promotion left.
inline constexpr int kTopQuality = 6;
// Whether the quality promotion applies to a medal: "" when it does, else
// the key of the text that says why not.
std::string promotionRefusal(const DecorationDataSystem::Record& medal);

// A fleet position's slot: open at the player's level or not, and the medal
// in it ("" when empty).
struct SlotView {
    int slot = 0;
    bool open = false;
    int openLevel = 0;
    std::string medalId;
};
// The eight slots of a slot list ("0" or missing entries are empty).
std::vector<SlotView> slotViews(const std::vector<std::string>& soullist, int playerLevel);
// The slot the fitting screen starts on: the first open empty slot, else
// the first open slot, else slot 1.
int firstSlot(const std::vector<SlotView>& slots);

// The cached medal list (empty before the first list reply).
msg::SoulList cachedStore();

// Ids of the medals of `list` whose quality is one of `qualities`, among
// those `use` offers (the grade shortcut of the decomposition).
std::vector<std::string> ofQualities(Use use, const msg::SoulList& list, const std::vector<int>& qualities);

}  // namespace kh::medalui
