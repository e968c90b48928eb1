#pragma once
// The atlas's collection-set view and the reward display. The set view lists
// the collection sets two to a page (rows "item_collect_cap": the name, the
// members, collected or not, the bonuses in their unlocked or locked places,
// the red dot of a set ready to activate); a set is activated or upgraded
// from its row, and the chosen set shows its next level's bonuses and cost
// (row "item_collect_attr"). After each activation, upgrade or reset it asks
// for the set list again, which redraws it. The reward display lists the items
// of a drop list (a set reset's refund and other rewards).

#include <optional>

#include "app/fleet/screens/FleetScreen.h"
#include "common.pb.h"

namespace kh {

class AtlasCollectUpgrade : public FleetScreen<AtlasCollectUpgrade> {
public:
    static constexpr const char* kLayout = "atlas_collect_upgrade";
    static constexpr const char* kSetRow = "item_collect_cap";
    static constexpr const char* kLevelRow = "item_collect_attr";
    static constexpr int kShipSets = 1;
    static constexpr int kPerPage = 2;
    static constexpr int kMembers = 6;
    static std::shared_ptr<AtlasCollectUpgrade> open();
    // A successful upgrade: the view plays its effect.
    static void showParticle();
    // The members of a set (blueprint ids) in the order of its table row.
    static std::vector<int> members(int setId);
    // Whether the player has collected every member of a set that is not active yet (its red dot).
    static bool canActivate(int setId);
    std::string panelName() const override { return "AtlasCollectUpgrade"; }

    std::vector<int> listed;  // set ids in the order shown
    std::optional<int> chosen;
    int page = 0;
    int effectsPlayed = 0;
    void activate(int id);
    void upgrade(int id);
    void reset();
    void choose(int id);
    void turn(int by);
    void fill() override;

private:
    void fillRow(LayoutNode& row, int id);
    void fillLevel();
};

class BagTenOpenPanel : public FleetScreen<BagTenOpenPanel> {
public:
    static constexpr const char* kLayout = "bag_ten_open_panel";
    static constexpr std::size_t kLines = 10;
    // Opens on the drops; `kind` names the occasion (19: a collection-set
    // reset); a bag item's batch use gives the item, named in the title, and
    // its mode (1: the second batch use).
    static std::shared_ptr<BagTenOpenPanel> new_(const msg::DropList& drops, int kind, int itemId = 0, int mode = 0);
    std::string panelName() const override { return "BagTenOpenPanel"; }

    int kind = 0;
    int itemId = 0, mode = 0;
    // (name, count) per drop, in the reply's order.
    std::vector<std::pair<std::string, int>> items;
    void fill() override;
};

}  // namespace kh
