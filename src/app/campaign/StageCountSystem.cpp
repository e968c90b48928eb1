/*
 * Gates a normal stage's fight behind the purchase screen and books a bought reset locally.
 * BuyCheck remembers the stage, BuyStageCount sends the request, and Result handles the answer,
 * updating either the quick sweep's item or, through RefreshItem, the remembered stage.
 */
#include "app/campaign/StageCountSystem.h"
#include "app/campaign/screens/BuyStageCountPanel.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/QuickSweepScreens.h"

#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/StageTables.h"
#include "app/models/MainStageOptData.h"
#include "app/base/SceneKit.h"
#include "app/ports/campaign/SweepAttemptsBought.h"
#include "app/shell/managers/EventManager.h"

namespace kh {


namespace {

void applyPurchase(MainStageOptData::Entry* e) {
    if (!e) return;
    // A stage without a server record gets one first, so the counters have somewhere to live; its
    // first purchase then counts as 1.
    if (!e->serverData) {
        e->serverData.emplace();
        e->serverData->set_stageid(e->baseData.id);
    }
    e->serverData->set_todaycount(0);
    e->serverData->set_todaybuycnt(e->serverData->todaybuycnt() + 1);
}

}  // namespace

bool StageCountSystem::BuyCheck(int stageId, int campaignId, bool back) {
    const auto row = StageDataLib::getDataById(stageId);
    if (!row || row->resetCount == 0) return true;
    stageId_ = stageId;
    campaignId_ = campaignId;
    back_ = back;
    const MainStageOptData::Entry* e = MainStageOptData::instance().getNormalstageOptBy(stageId);
    const int fought = e && e->serverData ? e->serverData->todaycount() : 0;
    const int bought = e && e->serverData ? e->serverData->todaybuycnt() : 0;
    if (row->dayAtkCount - fought > 0) return true;
    // With the day's purchases used up the answer is true as well, so true does not promise that a
    // fight is left.
    if (bought >= row->resetCount) return true;
    BuyStageCountPanel::open(stageId);
    return false;
}

void StageCountSystem::BuyStageCount(int stageId) {
    scenekit::send([stageId](SocketSender& s) { s.DResetStageCount(stageId); });
}

void StageCountSystem::Result(int res) {
    reply::endWait(reply::Wait::Framed);
    // Codes outside 0 to 3 end the wait without a toast. Codes 1 to 3 show their text and leave
    // the purchase screen open.
    if (res < 0 || res > 3) return;
    scenekit::toast(scenekit::text(reply::codeKey("BuyStageCountPanel_txt_wind_", res)));
    if (res != 0) return;
    if (QuickSweepPanel::isNoralSweep() != 0) {
        QuickSweepPanel::applyPurchase();
        QuickSweepPanel::refreshCurItem();
        dispatchGameEvent(ports::SweepAttemptsBought{});
    } else {
        RefreshItem();
    }
    BuyStageCountPanel::close();
}

void StageCountSystem::RefreshItem() {
    // Zero means BuyCheck has kept no stage yet, so there is nothing to update.
    if (stageId_ == 0) return;
    auto& stages = MainStageOptData::instance();
    applyPurchase(stages.getNormalstageOptBy(stageId_));
    applyPurchase(stages.getCampaignEntry(stageId_));
    MainWorldStageSelectNormalPanel::refreshItem();
}

}  // namespace kh
