#pragma once
// The battle's side of ports::Battle: what the campaign, the side modes, the
// contests, the mail and the home port ask of the battle controller, its
// tally, its field and its result screens. Each call looks its module up, so
// a call after a teardown does nothing.

#include "app/ports/Battle.h"
#include "platform/ModuleSet.h"

namespace kh {

class BattleContract final : public Module<BattleContract>, public ports::Battle {
public:
    void closePanelOnClick() override;
    void CreateMainSeaback(engine::Node* container) override;
    void startVirtualBattle() override;
    void EmailRepalybattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) override;
    void battlePlay(const msg::BattleInfo& info) override;
    void initCannonBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int grade) override;
    void initPoltBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars,
                            const std::vector<msg::DropData>& drops) override;
    void initGoldIslandBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) override;
    void initGuildTransportBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars,
                                      int gold) override;
    void initDFTZBattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) override;
    void initDFTZBattleSkipInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) override;
    void endBattle(std::optional<int> type) override;
    void initDaXiYangBattle(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int result,
                            int gold) override;
    void WorldBattleRepalybattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) override;
    void initGlobalGuildBattle(const msg::TacticInfo& attacker, const msg::TacticInfo& defender) override;
    void RushHourbattleInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, bool attackWin) override;
    void NewGuildBattleRepalyInit(const msg::TacticInfo& attacker, const msg::TacticInfo& defender, int stars) override;
    void sendMainBattleStart(int stageId) override;
    void sendMainSweepBattleStart(int stageId, int sweepType) override;
    void sendMainSpeSweepBattleStart(int stageId, int sweepType) override;
    void sendMainSpecialBattleStart(int campaignId) override;
    void setFirstBaseData(double exp, double gold) override;
    bool isNextStage() override;
    bool isStart() override;
    void tally(const msg::TacticInfo& attacker, const std::vector<const msg::BattleInfo*>& battles) override;
    void setLeftWin(bool leftWin) override;
};

}  // namespace kh
