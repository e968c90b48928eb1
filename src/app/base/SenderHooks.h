#pragma once
// Base's side of SenderNeeds, as the running client has it: the chunked bulk
// requests are spaced on the current mode screen, the level and VIP guards
// read the player model; a question of a controller or screen goes to its
// owner's contract (ports::Contests::get().getPartType()), which the owner
// binds when it is built (unbound, its least behaviour holds), and a request
// gone out that its owner keeps track of is told as a typed event
// (ports::RushHourTypeSent), which the owner hears.

#include <functional>

#include "app/requests/SenderNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class SenderHooks final : public Module<SenderHooks>, public SenderNeeds {
public:
    int playerLevel() override;
    int vipLevel() override;
    void campBattleNeedOpen() override;
    void guildBattleNeedOpen() override;
    void onGuildBattleDataAsked() override;
    void rechargeGiftAsked() override;
    void rushHourSetType(int type) override;
    bool rushHourCanFight() override;
    void rushHourFightStarts() override;
    int plunderPartType() override;
    void scheduleOnCurrentScreen(double seconds, std::function<void()> run) override;
    bool takesOver(int id, const Pkg& request) override;
};

// Adds the request functions' needs to the set and binds them (once per set).
inline SenderHooks& addSenderHooks(ModuleSet& set) { return set.addContract<SenderNeeds, SenderHooks>(); }

}  // namespace kh
