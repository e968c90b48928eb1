#pragma once
// Gold island: the battle chain of an occupation attempt (the assisting
// defender first, then the owner) and the sea and island page the player
// looked at last, so that the island screen reopens there after a battle.

#include <optional>
#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class GoldIslandSystem : public Module<GoldIslandSystem> {
public:
    static constexpr int GOLDISLAND_BATTLE_HELPER = 1, GOLDISLAND_BATTLE_OWNER = 2;
    static constexpr int kEnterLevel = 37;
    static constexpr int kCardSea = 2, kCardPage = 1;  // where the hub card opens the mode

    int curSea = 2, curIsland = 1;
    reply::Kept<msg::DseGoldIslandOccupy> battleData;
    int nextBattle = 1;
    // The island screen's open request asked for the data only (the hub
    // card's counter): its reply keeps the data and opens nothing.
    bool isOpenActiveGame = false;
    // The last island data, kept as a copy: the registry's object is
    // overwritten by the next arrival.
    std::optional<msg::DseGoldIslandOpen> curSeverData;

    // Keeps the reply and feeds the battle statistics every round of its battles.
    void setGoldBattleData(const msg::DseGoldIslandOccupy& pkg);
    // Plays the next battle of the chain, when there is one.
    void startBattle();
    bool havOtherBattle() const;
    void clearAll() { nextBattle = 1; }
    void setCurSeaIndex(int sea) { curSea = sea; }
    int getCurSeaIndex() const { return curSea; }
    void setCurIslandIndex(int page) { curIsland = page; }
    int getCurIslandIndex() const { return curIsland; }
    // "%02d:%02d:%02d" of the seconds (0 when negative).
    static std::string getDifTime(long long seconds);
    // The hub card: the level gate, then the sea and page last shown.
    void enter();
};

}  // namespace kh
