#pragma once
// A small fake of the battle (ports::Battle) for the test worlds of features
// that start fights without building the battle: it records each operation
// called on it, by name, in order, and answers as a battle that is not being
// played (unless the test says otherwise).

#include <optional>
#include <string>
#include <vector>

#include "ContractFake.h"
#include "app/ports/Battle.h"

namespace kh::test {

class BattleFake : public ContractFake<BattleFake, ports::Battle> {
public:
    bool playing = false;            // what isStart answers
    bool nextStage = false;          // what isNextStage answers
    std::string tallied;             // the attacker's uid of the last tally
    std::optional<bool> leftWin;     // the last setLeftWin

    void closePanelOnClick() override { note("closePanelOnClick"); }
    void CreateMainSeaback(engine::Node*) override { note("CreateMainSeaback"); }
    void startVirtualBattle() override { note("startVirtualBattle"); }
    void EmailRepalybattleInit(const msg::TacticInfo&, const msg::TacticInfo&) override { note("EmailRepalybattleInit"); }
    void battlePlay(const msg::BattleInfo&) override { note("battlePlay"); }
    void initCannonBattleInit(const msg::TacticInfo&, const msg::TacticInfo&, int) override {
        note("initCannonBattleInit");
    }
    void initPoltBattleInit(const msg::TacticInfo&, const msg::TacticInfo&, int,
                            const std::vector<msg::DropData>&) override {
        note("initPoltBattleInit");
    }
    void initGoldIslandBattleInit(const msg::TacticInfo&, const msg::TacticInfo&, int) override {
        note("initGoldIslandBattleInit");
    }
    void initGuildTransportBattleInit(const msg::TacticInfo&, const msg::TacticInfo&, int, int) override {
        note("initGuildTransportBattleInit");
    }
    void initDFTZBattleInit(const msg::TacticInfo&, const msg::TacticInfo&, int) override { note("initDFTZBattleInit"); }
    void initDFTZBattleSkipInit(const msg::TacticInfo&, const msg::TacticInfo&, int) override {
        note("initDFTZBattleSkipInit");
    }
    void endBattle(std::optional<int>) override { note("endBattle"); }
    void initDaXiYangBattle(const msg::TacticInfo&, const msg::TacticInfo&, int, int) override {
        note("initDaXiYangBattle");
    }
    void WorldBattleRepalybattleInit(const msg::TacticInfo&, const msg::TacticInfo&) override {
        note("WorldBattleRepalybattleInit");
    }
    void initGlobalGuildBattle(const msg::TacticInfo&, const msg::TacticInfo&) override { note("initGlobalGuildBattle"); }
    void RushHourbattleInit(const msg::TacticInfo&, const msg::TacticInfo&, bool) override { note("RushHourbattleInit"); }
    void NewGuildBattleRepalyInit(const msg::TacticInfo&, const msg::TacticInfo&, int) override {
        note("NewGuildBattleRepalyInit");
    }
    void sendMainBattleStart(int stageId) override { note("sendMainBattleStart(" + std::to_string(stageId) + ")"); }
    void sendMainSweepBattleStart(int, int) override { note("sendMainSweepBattleStart"); }
    void sendMainSpeSweepBattleStart(int, int) override { note("sendMainSpeSweepBattleStart"); }
    void sendMainSpecialBattleStart(int campaignId) override {
        note("sendMainSpecialBattleStart(" + std::to_string(campaignId) + ")");
    }
    void setFirstBaseData(double, double) override { note("setFirstBaseData"); }
    bool isNextStage() override { return nextStage; }
    bool isStart() override { return playing; }
    void tally(const msg::TacticInfo& attacker, const std::vector<const msg::BattleInfo*>& battles) override {
        tallied = attacker.uid();
        note("tally(" + std::to_string(battles.size()) + ")");
    }
    void setLeftWin(bool left) override {
        leftWin = left;
        note("setLeftWin");
    }
};

}  // namespace kh::test
