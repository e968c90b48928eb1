#include "app/battle/BattleContract.h"

#include "app/battle/BattleFieldSystem.h"
#include "app/battle/BattleResultSystem.h"
#include "app/battle/BattleSystem.h"
#include "app/battle/screens/BattleOverPanels.h"

namespace kh {

void BattleContract::closePanelOnClick() { BattleOverPanel::closePanelOnClick("BattleOverDFTZPanel"); }

void BattleContract::CreateMainSeaback(engine::Node* container) {
    auto* field = BattleFieldSystem::find();
    if (field != nullptr && container != nullptr) field->CreateMainSeaback(*container);
}

void BattleContract::startVirtualBattle() {
    BattleSystem::with([](BattleSystem& m) { m.startVirtualBattle(); });
}

void BattleContract::EmailRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    BattleSystem::with([&](BattleSystem& m) { m.EmailRepalybattleInit(atk, def); });
}

void BattleContract::battlePlay(const msg::BattleInfo& info) {
    BattleSystem::with([&](BattleSystem& m) { m.battlePlay(info); });
}

void BattleContract::initCannonBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int grade) {
    BattleSystem::with([&](BattleSystem& m) { m.initCannonBattleInit(atk, def, grade); });
}

void BattleContract::initPoltBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars,
                                        const std::vector<msg::DropData>& drops) {
    BattleSystem::with([&](BattleSystem& m) { m.initPoltBattleInit(atk, def, stars, drops); });
}

void BattleContract::initGoldIslandBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
    BattleSystem::with([&](BattleSystem& m) { m.initGoldIslandBattleInit(atk, def, stars); });
}

void BattleContract::initGuildTransportBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars,
                                                  int gold) {
    BattleSystem::with([&](BattleSystem& m) { m.initGuildTransportBattleInit(atk, def, stars, gold); });
}

void BattleContract::initDFTZBattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
    BattleSystem::with([&](BattleSystem& m) { m.initDFTZBattleInit(atk, def, stars); });
}

void BattleContract::initDFTZBattleSkipInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
    BattleSystem::with([&](BattleSystem& m) { m.initDFTZBattleSkipInit(atk, def, stars); });
}

void BattleContract::endBattle(std::optional<int> type) {
    BattleSystem::with([&](BattleSystem& m) { m.endBattle(type); });
}

void BattleContract::initDaXiYangBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def, int result, int gold) {
    BattleSystem::with([&](BattleSystem& m) { m.initDaXiYangBattle(atk, def, result, gold); });
}

void BattleContract::WorldBattleRepalybattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    BattleSystem::with([&](BattleSystem& m) { m.WorldBattleRepalybattleInit(atk, def); });
}

void BattleContract::initGlobalGuildBattle(const msg::TacticInfo& atk, const msg::TacticInfo& def) {
    BattleSystem::with([&](BattleSystem& m) { m.initGlobalGuildBattle(atk, def); });
}

void BattleContract::RushHourbattleInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, bool attackWin) {
    BattleSystem::with([&](BattleSystem& m) { m.RushHourbattleInit(atk, def, attackWin); });
}

void BattleContract::NewGuildBattleRepalyInit(const msg::TacticInfo& atk, const msg::TacticInfo& def, int stars) {
    BattleSystem::with([&](BattleSystem& m) { m.NewGuildBattleRepalyInit(atk, def, stars); });
}

void BattleContract::sendMainBattleStart(int stageId) {
    BattleSystem::with([&](BattleSystem& m) { m.sendMainBattleStart(stageId); });
}

void BattleContract::sendMainSweepBattleStart(int stageId, int sweepType) {
    BattleSystem::with([&](BattleSystem& m) { m.sendMainSweepBattleStart(stageId, sweepType); });
}

void BattleContract::sendMainSpeSweepBattleStart(int stageId, int sweepType) {
    BattleSystem::with([&](BattleSystem& m) { m.sendMainSpeSweepBattleStart(stageId, sweepType); });
}

void BattleContract::sendMainSpecialBattleStart(int campaignId) {
    BattleSystem::with([&](BattleSystem& m) { m.sendMainSpecialBattleStart(campaignId); });
}

void BattleContract::setFirstBaseData(double exp, double gold) {
    BattleSystem::with([&](BattleSystem& m) { m.setFirstBaseData(exp, gold); });
}

bool BattleContract::isNextStage() {
    auto* m = BattleSystem::find();
    return m != nullptr && m->isNextStage;
}

bool BattleContract::isStart() {
    auto* m = BattleSystem::find();
    return m != nullptr && m->isStart;
}

void BattleContract::tally(const msg::TacticInfo& atk, const std::vector<const msg::BattleInfo*>& battles) {
    auto* r = BattleResultSystem::find();
    if (r == nullptr) return;
    r->ReSetInit();
    r->AtkInit(atk);
    for (const auto* battle : battles)
        for (const auto& round : battle->roundlist()) r->FreshDataByRound(round.actionlist());
}

void BattleContract::setLeftWin(bool leftWin) {
    if (auto* r = BattleResultSystem::find()) r->isLeftWin = leftWin;
}

}  // namespace kh
