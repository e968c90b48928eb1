#include "app/campaign/CampaignContract.h"

#include "app/base/replies/ReplyPorts.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/MainWorldSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/UnlockSystem.h"
#include "app/campaign/screens/AlertLueduolingBuy.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/campaign/screens/OilSupplyPanel.h"
#include "platform/Contract.h"

namespace kh {

int CampaignContract::campaign() {
    auto* w = MainWorldSystem::find();
    return w ? w->campaign() : 0;
}

int CampaignContract::bakeSpecialData() {
    auto* w = MainWorldSystem::find();
    return w ? w->bakeSpecialData() : 0;
}

void CampaignContract::setOpenCampain(int campaign) {
    if (auto* w = MainWorldSystem::find()) w->setOpenCampain(campaign);
}

void CampaignContract::setOldStar(int star) {
    if (auto* w = MainWorldSystem::find()) w->oldStar = star;
}

void CampaignContract::setNewStar(int star) {
    if (auto* w = MainWorldSystem::find()) w->newStar = star;
}

void CampaignContract::setSpecialStageId(int stage) {
    if (auto* u = UnlockSystem::find()) u->specialStageId = stage;
}

void CampaignContract::openLueduolingBuy(int kind) { AlertLueduolingBuy::open(kind); }

void CampaignContract::closePanel() { MainWorldStageSelectNormalPanel::close(); }

void CampaignContract::openOilSupplyPanel(int) { OilSupplyPanel::open(); }

void CampaignContract::openActiveGamePanel() { ActiveGamePanel::open(); }

void CampaignContract::closePanelOnClick() { ActiveGamePanel::closePanelOnClick(); }

void CampaignContract::setIsPVE(bool pveList) { ActiveGamePanel::isPVE = pveList; }

bool CampaignContract::getBattleLostFlag() {
    auto* d = DramaEncounterSystem::find();
    return d && d->battleLost;
}

void CampaignContract::isSDBuyBZ(bool bought) {
    if (auto* z = ZonghengSystem::find()) z->isSDBuyBZ = bought;
}

void CampaignContract::isOpenActiveGame(bool dataOnly) {
    if (auto* r = ReplyPorts::find()) r->GuardGoldIslandPanel.isOpenActiveGame = dataOnly;
}

void CampaignContract::RequsetData() {
    if (auto* o = OffshoreExerciseSystem::find()) o->RequestSilentData();
}

int CampaignContract::curstage() {
    auto* o = OffshoreExerciseSystem::find();
    return o ? o->curstage : 0;
}

int CampaignContract::nowChallengId() {
    auto* f = FleetRaidSystem::find();
    return f ? f->nowChallengId : 0;
}

int CampaignContract::lastBattleId() {
    auto* l = LeytebaySystem::find();
    return l ? l->lastBattleId : 0;
}

}  // namespace kh
