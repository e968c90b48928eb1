#pragma once
// The atlas's collection-set view. It lists the collection sets two to a page
// (rows "item_collect_cap": the name, the members, collected or not, the
// bonuses in their unlocked or locked places, the red dot of a set ready to
// activate); a set is activated or upgraded from its row, and the chosen set
// shows its next level's bonuses and cost (row "item_collect_attr"). After
// each activation, upgrade or reset it asks for the set list again, which
// redraws it.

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

}  // namespace kh
