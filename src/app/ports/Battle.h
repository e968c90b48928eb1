#pragma once
// The operations of the battle that other features and the layers below call:
// the set-up and start roads of every kind of fight, the tally of fights that
// a side mode's own reply reports, the result screens and the home port's sea.
// One contract (see platform/Contract.h), implemented by the battle's
// `BattleContract` and bound where the battle is added (`addBattleModules`);
// each body is what the call does while no battle is bound.

#include <optional>
#include <vector>

#include <common.pb.h>

#include "platform/Contract.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

struct Battle : Contract<Battle> {
    static constexpr const char* kContractName = "Battle";

    // Closes the peak challenge's result screen when it is open (its
    // automatic match goes on without it).
    virtual void closePanelOnClick() { unbound("closePanelOnClick"); }

    // Adds the home port's sea to the container (its lowest child).
    virtual void CreateMainSeaback(engine::Node* container) {
        (void)container;
        unbound("CreateMainSeaback");
    }

    // The scripted first battle of the first-start demo.
    virtual void startVirtualBattle() { unbound("startVirtualBattle"); }
    // The replay of a battle report: the scene with the two line-ups, then its rounds.
    virtual void EmailRepalybattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) {
        (void)attacker, (void)defender;
        unbound("EmailRepalybattleInit");
    }
    virtual void battlePlay(const msg::BattleInfo& info) {
        (void)info;
        unbound("battlePlay");
    }
    // The ocean battle's port battle: the two line-ups and the grade of the whole record.
    virtual void initCannonBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int grade) {
        (void)attacker, (void)defender, (void)grade;
        unbound("initCannonBattleInit");
    }
    // The side modes that bring their own battle reports set the fight up.
    virtual void initPoltBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars,
                                    const std::vector<msg::DropData>& drops) {
        (void)attacker, (void)defender, (void)stars, (void)drops;
        unbound("initPoltBattleInit");
    }
    virtual void initGoldIslandBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) {
        (void)attacker, (void)defender, (void)stars;
        unbound("initGoldIslandBattleInit");
    }
    // A guild transport robbery's battle: the robber left, the robbed team right.
    virtual void initGuildTransportBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender,
                                              int stars, int gold) {
        (void)attacker, (void)defender, (void)stars, (void)gold;
        unbound("initGuildTransportBattleInit");
    }
    // A peak-challenge duel: with the scene switch, or set up in place to show the result at once.
    virtual void initDFTZBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) {
        (void)attacker, (void)defender, (void)stars;
        unbound("initDFTZBattleInit");
    }
    virtual void initDFTZBattleSkipInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) {
        (void)attacker, (void)defender, (void)stars;
        unbound("initDFTZBattleSkipInit");
    }
    // Ends the battle; 1 skips the rest of a chain.
    virtual void endBattle(std::optional<int> type) {
        (void)type;
        unbound("endBattle");
    }
    // The global arena's raid: the result (3 won, 0 lost) and the gold gained.
    virtual void initDaXiYangBattle(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int result,
                                    int gold) {
        (void)attacker, (void)defender, (void)result, (void)gold;
        unbound("initDaXiYangBattle");
    }
    // The replay of a cross-server arena bout, the attacker on the left.
    virtual void WorldBattleRepalybattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) {
        (void)attacker, (void)defender;
        unbound("WorldBattleRepalybattleInit");
    }
    // A cross-server guild battle's replay: the attacker on the player's side.
    virtual void initGlobalGuildBattle(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) {
        (void)attacker, (void)defender;
        unbound("initGlobalGuildBattle");
    }
    // A rush-hour ladder fight: the attacker on the left and whether it won.
    virtual void RushHourbattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, bool attackWin) {
        (void)attacker, (void)defender, (void)attackWin;
        unbound("RushHourbattleInit");
    }
    // The replay of a guild tournament battle, with the stars it won.
    virtual void NewGuildBattleRepalyInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) {
        (void)attacker, (void)defender, (void)stars;
        unbound("NewGuildBattleRepalyInit");
    }
    // The campaign's fights and sweeps.
    virtual void sendMainBattleStart(int stageId) {
        (void)stageId;
        unbound("sendMainBattleStart");
    }
    virtual void sendMainSweepBattleStart(int stageId, int sweepType) {
        (void)stageId, (void)sweepType;
        unbound("sendMainSweepBattleStart");
    }
    virtual void sendMainSpeSweepBattleStart(int stageId, int sweepType) {
        (void)stageId, (void)sweepType;
        unbound("sendMainSpeSweepBattleStart");
    }
    virtual void sendMainSpecialBattleStart(int campaignId) {
        (void)campaignId;
        unbound("sendMainSpecialBattleStart");
    }
    virtual void setFirstBaseData(double exp, double gold) {
        (void)exp, (void)gold;
        unbound("setFirstBaseData");
    }
    // Whether the battle that just ended goes on to the next stage.
    virtual bool isNextStage() {
        unbound("isNextStage");
        return false;
    }
    // Whether a battle is being played now.
    virtual bool isStart() {
        unbound("isStart");
        return false;
    }

    // Counts a fight that a side mode's own reply reports (its attacker and
    // the rounds of each of its battles) for the result screens.
    virtual void tally(const msg::TacticInfo& attacker, const std::vector<const msg::BattleInfo*>& battles) {
        (void)attacker, (void)battles;
        unbound("tally");
    }
    // Whether the left side won the fight being counted.
    virtual void setLeftWin(bool leftWin) {
        (void)leftWin;
        unbound("setLeftWin");
    }
};

}  // namespace kh::ports
