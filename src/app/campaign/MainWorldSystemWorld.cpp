// The world campaign of the campaign controller: the data package and its
// time window, fights and attempts, buffs, star gifts, sweeps and the one-key
// fight.
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/CampaignScreens.h"
#include "app/campaign/screens/QuickSweepScreens.h"
#include "app/campaign/screens/WorldBattleUI.h"
#include "app/campaign/screens/WorldCampaignPanel.h"

#include "app/base/SceneSystem.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/StageTables.h"
#include "app/models/ServerClock.h"
#include "app/base/SceneKit.h"
#include "app/campaign/WorldCampaignScene.h"

namespace kh {


namespace {

void toastText(const std::string& key, std::initializer_list<LangArg> args = {}) {
    scenekit::toast(scenekit::text(key, args));
}

// The window is read against the server clock shifted into the server's
// zone, the clock the player's counters run on.
long long windowNow() { return ServerClock::instance().getServerTime(); }

}  // namespace

// The package is kept before either flag is looked at, so checkIfOpen and dealWorldCampaignData
// read the new data. Taking openWorld_ clears it, so one request opens the world once. The one-key
// flag is only tested here and stays set, because showSweepResult still has to take it.
void MainWorldSystem::setDataPkg(const msg::DseStageList& reply) {
    reply::endWait(reply::Wait::Framed);
    worldPkg_.keep(reply);
    if (openWorld_.take()) {
        switch (reply.res()) {
            case 0:
                if (checkIfOpen()) {
                    dealWorldCampaignData();
                    initWorld();
                }
                break;
            // The level in the message comes from the base row for the current time, and reads 0
            // when there is no such row.
            case 1: {
                const auto base = StageWorldBaseDataLib::getDataByTime();
                toastText("ui_world_battle_res_1", {LangArg(base ? base->reqLevel : 0)});
                break;
            }
            case 2: toastText("ui_world_battle_res_2"); break;
            case 3: toastText("ui_world_battle_res_3"); break;
            default: break;
        }
    } else if (isOneKeyFight.isSet()) {
        dealWorldCampaignData();
    }
}

// The package time is in milliseconds and the window in seconds, hence the division by 1000. A
// time of 1700000000000 with duraTime 7 runs from 1700000000 to 1700604800, both ends included.
// Without a base row the window lasts one second. A missing package counts as closed and shows no
// message; quiet silences the other two refusals.
bool MainWorldSystem::checkIfOpen(bool quiet) const {
    const auto* pkg = worldPkg_.get();
    if (!pkg) return false;
    const auto base = StageWorldBaseDataLib::getDataByTime();
    const long long start = pkg->time() / 1000;
    const long long end = start + static_cast<long long>(base ? base->duraTime : 0) * 86400;
    const long long now = windowNow();
    if (now > end) {
        if (!quiet) toastText("ui_world_battle_res_5");
        return false;
    }
    if (now < start) {
        if (!quiet) toastText("ui_world_battle_res_4");
        return false;
    }
    return true;
}

// Rebuilds the cached state from nothing, so local increments made since the last package are
// replaced by the server's counts. Without a package the state stays empty.
void MainWorldSystem::dealWorldCampaignData() {
    world_ = {};
    const auto* pkg = worldPkg_.get();
    if (!pkg) return;
    world_.buff_buy = pkg->buff_buy();
    bool sawUnstarred = false;
    for (const auto& r : pkg->stage()) {
        // The values are given by position and must follow the field order of WorldStageData.
        world_.stages[r.stageid()] = WorldStageData{r.stageid(),    r.todaycount(), r.star(),       r.todaybuycnt(),
                                                    r.bossindex(),  r.add_attack(), r.reduce_hurt(), r.start_time(),
                                                    r.getreward(), r.buffindex()};
        // The choice depends on the order of the records. With stars 3, 2, 0, 0 the second record
        // is set first, then the third, and the fourth is passed over. When all have stars, the
        // last one stays.
        if (r.star() > 0) {
            world_.currentStageId = r.stageid();
        } else if (!sawUnstarred) {
            sawUnstarred = true;
            world_.currentStageId = r.stageid();
        }
    }
}

void MainWorldSystem::initWorld() {
    if (auto* scenes = SceneSystem::find()) scenes->initMainWorldScene();
}

// The stage is remembered because re-entry, addFightTimes and getStageName work on stageId_ and
// get no stage of their own.
void MainWorldSystem::sendEnterWorldCampaign(int stage) {
    stageId_ = stage;
    scenekit::send(
                   [stage](SocketSender& s) { s.RequestEnterWorldCampaignBattle(std::to_string(stage)); });
}

// Free attempts plus bought ones minus fights: 3 free, 2 bought and 4 fought leave 1. A stage not
// in the package counts as neither bought nor fought. The result is not held at 0, so callers
// compare with > 0.
int MainWorldSystem::worldAttemptsLeft(int stage) const {
    const auto base = StageWorldBaseDataLib::getDataByTime();
    auto it = world_.stages.find(stage);
    const int bought = it == world_.stages.end() ? 0 : it->second.todaybuyCnt;
    const int fought = it == world_.stages.end() ? 0 : it->second.todayCount;
    return (base ? base->freeChangeTimes : 0) + bought - fought;
}

// With attempts left the fight is requested at once. Otherwise the buy panel opens while the
// purchase limit is not reached, and the flag makes the purchase reply in dealDseWorldWar send the
// entry request.
void MainWorldSystem::reEnterWorldCampaign() {
    if (worldAttemptsLeft(stageId_) > 0) return sendEnterWorldCampaign(stageId_);
    auto it = world_.stages.find(stageId_);
    const int bought = it == world_.stages.end() ? 0 : it->second.todaybuyCnt;
    if (bought < StageWorldCostDataLib::getMostCostBuyTime()) {
        ifReEnterWorldCampaign = true;
        WorldCampaignBuyTimesPanel::open(stageId_, true);
    } else {
        toastText("ui_world_battle_not_buy_times");
    }
}

// Counts the fight in the cache only; the next package overwrites it.
void MainWorldSystem::addFightTimes() {
    if (auto it = world_.stages.find(stageId_); it != world_.stages.end()) ++it->second.todayCount;
}

// The kind is kept because the reply handler reads it from buffKind_ to decide which bonus to
// raise.
void MainWorldSystem::sendBuyBuff(int stage, int kind) {
    buffKind_ = kind;
    scenekit::send([=](SocketSender& s) { s.RequestBuyWorldCampaignCmd(0, stage, kind); });
}

void MainWorldSystem::sendBuyTimes(int stage) {
    scenekit::send([=](SocketSender& s) { s.RequestBuyWorldCampaignCmd(1, stage, 0); });
}

void MainWorldSystem::sendGetItem(int stage) {
    scenekit::send([=](SocketSender& s) { s.RequestBuyWorldCampaignCmd(3, stage, 0); });
}

// The flag is set before sending, since setDataPkg, dealDseWorldWar and showSweepResult all use it
// to recognise the replies of a one-key fight.
void MainWorldSystem::OneKeyFight() {
    isOneKeyFight.set();
    scenekit::send([](SocketSender& s) { s.RequestBuyWorldCampaignCmd(4, 0, 1); });
}

// The command numbers are those the send methods use: 0 buys a buff, 1 buys attempts, 3 takes the
// gift, 4 is the one-key fight.
void MainWorldSystem::dealDseWorldWar(const msg::DseWorldWar& reply) {
    const int cmd = reply.cmd();
    // A refused purchase drops the pending re-entry; otherwise a later ordinary purchase would
    // start a fight.
    if (cmd == 1 && reply.res() != 0) ifReEnterWorldCampaign = false;
    if (cmd == 4) {
        // A refused one-key fight brings no sweep result to take the flag.
        if (reply.res() != 0) isOneKeyFight.take();
        return;
    }
    if (cmd != 0 && cmd != 1 && cmd != 3) return;
    if (reply.res() != 0) return reply::toastCode("ui_world_battle_error_", reply.res());
    // The stage may be absent from the cache. The counters are then left alone, but the screens
    // are still refreshed.
    auto it = world_.stages.find(reply.stageid());
    WorldStageData* stage = it == world_.stages.end() ? nullptr : &it->second;
    if (cmd == 0) {
        toastText("ui_world_battle_buy_buff_suc");
        // Kind 0 raises the attack bonus and any other kind the damage reduction, while buff_buy
        // counts both together. The cache changes before the refreshes below so that the panels
        // can show the new values.
        if (stage) {
            (buffKind_ == 0 ? stage->add_attack : stage->reduce_hurt) += 1;
            ++world_.buff_buy;
        }
        WorldCampaignBuyBuffPanel::refreshPage();
        WorldCampaignPanel::refreshBuff();
    } else if (cmd == 1) {
        toastText("ui_world_battle_buy_buff_suc");
        // The flag is cleared before the fight is requested, so one purchase leads to one
        // re-entry.
        if (ifReEnterWorldCampaign) {
            ifReEnterWorldCampaign = false;
            WorldCampaignBuyTimesPanel::closePanelByPkg();
            sendEnterWorldCampaign(stageId_);
        }
        if (stage) ++stage->todaybuyCnt;
        WorldCampaignPanel::refreshPage();
        WorldCampaignBuyTimesPanel::refreshByPkg();
        QuickWorldSweepPanel::refreshCurItem();
    } else {
        if (stage) stage->getreward = 1;
        WorldCampaignScene::hideGiftBag(reply.stageid());
        const auto row = StageWorldDataLib::getDataById(reply.stageid());
        WorldCampaignAwardShowPanel::open(pve::giftItems(row ? row->specialStarGift : 0));
        WorldCampaignPanel::refreshPage();
    }
}

// The sweep handler adds sweepCount_ to the fights of stageId_, so both are stored before the
// request goes out.
void MainWorldSystem::sendSweepRequest(int stage, int count) {
    stageId_ = stage;
    sweepCount_ = count;
    scenekit::send(
                   [=](SocketSender& s) { s.RequestWorldCampaignSweepCmd(std::to_string(stage), count); });
}

// A sweep without battles changes nothing, and the previously kept result stays.
void MainWorldSystem::showSweepResult(const msg::DseBattleStartBySweep& sweep) {
    if (sweep.battlelist_size() == 0) return;
    lastSweep_.CopyFrom(sweep);
    if (isOneKeyFight.take()) {
        // The bound is exclusive: with 5, stages 1 to 4 each gain two fights and stage 5 none.
        // Without a package it is 0, and no stage with a positive id is counted.
        const int bound = worldPkg_.has() ? worldPkg_->nobuff_stage_max() : 0;
        for (auto& [id, s] : world_.stages)
            if (id < bound) s.todayCount += 2;
        WorldCampaignScene::initScene();
        WorldBattleUI::ResetOneKeyBtn();
    } else {
        if (auto it = world_.stages.find(stageId_); it != world_.stages.end()) it->second.todayCount += sweepCount_;
        WorldCampaignPanel::refreshPage();
    }
    showWorldSweepResult();
}

// Goes from the stage row to its campaign row and returns that row's team text, or an empty string
// when either row is missing.
std::string MainWorldSystem::getStageName() const {
    const auto row = StageWorldDataLib::getDataById(stageId_);
    const auto c = row ? CampaignDataLib::getDataById(row->campaign) : nullptr;
    return c ? c->team : std::string{};
}

}  // namespace kh
