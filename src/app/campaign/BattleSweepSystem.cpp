/*
 * Works out from the player's VIP row, the stage tables and today's counts how many sweeps can be
 * offered, and refuses with a message where a limit is reached. Normal and elite stages differ in
 * their tables and multi-sweep sizes but share checks and countFor. Sending a normal sweep
 * remembers the stage, and RefreshItem later needs that number together with the count set through
 * getRealBattleCount. Result replies are copied into lastSweep_ before a result screen opens.
 */
#include "app/campaign/BattleSweepSystem.h"
#include "app/campaign/screens/BattleSweepPanel.h"
#include "app/campaign/screens/CampaignScreens.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"

#include <algorithm>

#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/StageCountSystem.h"
#include "app/tables/StageTables.h"
#include "app/tables/VipTables.h"
#include "app/models/MainStageOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/protocol/ServerValues.h"

namespace kh {


namespace {

void toast(const char* key) { scenekit::toast(scenekit::text(key)); }

int oil() { return PlayerOptData::instance().getOil(); }

}  // namespace

// A VIP level without a table row gets 0 sweeps, not the unlimited -1.
int BattleSweepSystem::vipAllowance() {
    const int level = PlayerOptData::instance().getViplevel();
    const auto row = ViplDataLib::getDataBylevel(level);
    return row ? row->saodangcishu : 0;
}

// Has no meaning when the allowance is -1: with 3 used it gives -4. Callers therefore test
// vipAllowance for -1 first.
int BattleSweepSystem::vipSweepsLeft() {
    const int used = PlayerOptData::instance().getSweepCount();
    return vipAllowance() - used;
}

int BattleSweepSystem::attemptsLeft(int stageId) {
    const auto row = StageDataLib::getDataById(stageId);
    const MainStageOptData::Entry* e = MainStageOptData::instance().getNormalstageOptBy(stageId);
    return (row ? row->dayAtkCount : 0) - (e && e->serverData ? e->serverData->todaycount() : 0);
}

int BattleSweepSystem::eliteAttemptsLeft(int eliteId) {
    const auto row = StageSpecialDataLib::getDataById(eliteId);
    // The day's elite fights are looked up by the last three digits of the id, so 2013 asks for
    // 13.
    const int fought = MainStageOptData::instance().getSpecialCount(eliteId % 1000);
    return (row ? row->dayAtkCount : 0) - fought;
}

// Runs only if BattleSweepSystem_Open was armed, and uses that up, so every opening needs arming
// anew. A stage with no attempts left goes to checkCount instead of the panel.
void BattleSweepSystem::openPanel(int stageId, int campaignId, bool back) {
    if (!BattleSweepSystem_Open.take()) return;
    stageId_ = stageId;
    campaignId_ = campaignId;
    back_ = back;
    if (attemptsLeft(stageId) <= 0) return checkCount(stageId, campaignId);
    BattleSweepPanel::open(stageId, campaignId);
}

void BattleSweepSystem::checkCount(int stageId, int campaignId) {
    const bool go = StageCountSystem::instance().BuyCheck(stageId, campaignId);
    if (!go) return;
    checkCountSpec(0);
}

// The argument is not used; the message depends on the VIP sweeps alone.
void BattleSweepSystem::checkCountSpec(int) {
    const bool left = vipAllowance() == -1 || vipSweepsLeft() > 0;
    toast(left ? "battleResult_saodang" : "battleResult_saodang_2");
}

// Does not stop at the first failure, so a player short of both attempts and oil is told of both.
bool BattleSweepSystem::checks(int allowanceLeft, int attempts, int cost, int count) const {
    bool ok = true;
    if (vipAllowance() != -1 && allowanceLeft <= 0) {
        toast("panel_sweep_windword_1");
        ok = false;
    }
    if (attempts <= 0) {
        toast("panel_sweep_windword_2");
        ok = false;
    }
    // A count of 0 is priced as one sweep: at cost 6, count 0 needs 6 oil and count 5 needs 30.
    // Having exactly that much is enough.
    if (cost * (count > 0 ? count : 1) > oil()) {
        MainWorldSystem::oilShortage();
        ok = false;
    }
    return ok;
}

bool BattleSweepSystem::sweepCheck(int stageId, int count) const {
    const auto row = StageDataLib::getDataById(stageId);
    return checks(vipSweepsLeft(), attemptsLeft(stageId), row ? row->costOil : 0, count);
}

bool BattleSweepSystem::SpesweepCheck(int eliteId, int count) const {
    const auto row = StageSpecialDataLib::getDataById(eliteId);
    return checks(vipSweepsLeft(), eliteAttemptsLeft(eliteId), row ? row->costOil : 0, count);
}

// The smallest limit wins and never drops below 0: 4 attempts, most 5 and 2 VIP sweeps left give
// 2. For SWEEP_TYPE_ONE the label says 1, but the returned count is still 2.
std::pair<std::string, int> BattleSweepSystem::countFor(int attempts, int most, int type) const {
    int count = std::min(most, attempts);
    if (vipAllowance() != -1) count = std::min(count, vipSweepsLeft());
    count = std::max(count, 0);
    const int shown = type == SWEEP_TYPE_ONE ? 1 : count;
    return {scenekit::text("panel_sweep_btn_saodang", {LangArg(shown)}), count};
}

std::pair<std::string, int> BattleSweepSystem::getSweepCount(int stageId, int type) const {
    return countFor(attemptsLeft(stageId), kNormalMulti, type);
}

std::pair<std::string, int> BattleSweepSystem::getSpeSweepCount(int eliteId, int type) const {
    return countFor(eliteAttemptsLeft(eliteId), kEliteMulti, type);
}

void BattleSweepSystem::sendNormalSweepBattle(int stageId, int sweep) {
    stageId_ = stageId;
    MainWorldSystem::instance().sendNormalSweepBattle(stageId, sweep);
}

// Sets eliteId_ only; stageId_ keeps the last normal stage, which is the one RefreshItem works on.
void BattleSweepSystem::sendSpeSweepBattle(int eliteId, int sweep) {
    eliteId_ = eliteId;
    MainWorldSystem::instance().sendSpeSweepBattle(eliteId, sweep);
}

void BattleSweepSystem::openSweepResultPanel(const msg::DseBattleStartBySweep& sweep) {
    // A full copy, so the battles can still be read through lastSweep after the reply itself is
    // gone.
    lastSweep_.CopyFrom(sweep);
    BattleSweepPanel::panelClose();
    showSweepResult(sweep.battlelist_size());
}

void BattleSweepSystem::openSweepSpeResultPanel(const msg::DseBattleStartBySweep& sweep) {
    lastSweep_.CopyFrom(sweep);
    BattleSweepPanel::panelClose();
    showEliteSweepResult(sweep.battlelist_size());
}

// Adds the swept battles to today's count so that attemptsLeft falls without a new fetch. A
// stageId_ of 0 means no stage has been chosen yet.
void BattleSweepSystem::RefreshItem() {
    if (stageId_ == 0) return;
    auto& stages = MainStageOptData::instance();
    // The stage is looked up in two places, and either may have no entry or no server data; those
    // are passed over.
    for (auto* e : {stages.getNormalstageOptBy(stageId_), stages.getCampaignEntry(stageId_)}) {
        if (!e || !e->serverData) continue;
        e->serverData->set_todaycount(servervalue::addUpTo(e->serverData->todaycount(), realCount_));
    }
    MainWorldStageSelectNormalPanel::refreshItem();
}

}  // namespace kh
