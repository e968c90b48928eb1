#pragma once
// The campaign's operations that other features and the layers below call:
// the campaign controller and its screens, the task lists, and the side modes
// with the combat-mode hub. The campaign implements it (`CampaignContract`)
// and binds it where its modules are added; until then each call does its
// least behaviour below (see platform/Contract.h).

#include "platform/Contract.h"

namespace kh::ports {

struct Campaign : Contract<Campaign> {
    static constexpr const char* kContractName = "Campaign";

    // ---- the campaign controller ----
    // The campaign whose stages were opened last.
    virtual int campaign() {
        unbound("campaign");
        return 0;
    }
    // The elite stage being fought (its battle names the enemy after it).
    virtual int bakeSpecialData() {
        unbound("bakeSpecialData");
        return 0;
    }
    // Makes a campaign the open one (the first-start demo opens campaign 1).
    virtual void setOpenCampain(int /*campaign*/) { unbound("setOpenCampain"); }
    // The stars of the stage before and after a battle (the unlock show compares them).
    virtual void setOldStar(int /*star*/) { unbound("setOldStar"); }
    virtual void setNewStar(int /*star*/) { unbound("setNewStar"); }
    // The elite stage a battle was started on, which the unlock show opens next.
    virtual void setSpecialStageId(int /*stage*/) { unbound("setSpecialStageId"); }

    // ---- the campaign's screens ----
    // The offer to buy attempts with oil items (kind 2: the arena, 3: the campaign).
    virtual void openLueduolingBuy(int /*kind*/) { unbound("openLueduolingBuy"); }
    // Closes the normal stage screen (the first-start demo's battle).
    virtual void closePanel() { unbound("closePanel"); }
    // The oil supply screen, asked for by an oil shortage (1) or by the
    // home port's supply centre (2).
    virtual void openOilSupplyPanel(int /*from*/) { unbound("openOilSupplyPanel"); }

    // ---- the combat-mode hub ----
    virtual void openActiveGamePanel() { unbound("openActiveGamePanel"); }
    // Closes the hub (a map war's battle started from it).
    virtual void closePanelOnClick() { unbound("closePanelOnClick"); }
    // The list the hub opens on: the side modes (true) or the versus modes.
    virtual void setIsPVE(bool /*pveList*/) { unbound("setIsPVE"); }

    // ---- the side modes ----
    // The plot board's last battle was lost (the home port waits with its shows).
    virtual bool getBattleLostFlag() {
        unbound("getBattleLostFlag");
        return false;
    }
    // The request functions' marks: a stage-tower box bought from the sweep
    // result, and the gold island's data-only open request.
    virtual void isSDBuyBZ(bool /*bought*/) { unbound("isSDBuyBZ"); }
    virtual void isOpenActiveGame(bool /*dataOnly*/) { unbound("isOpenActiveGame"); }
    // The arena entry's silent refresh of the offshore exercise's counts.
    virtual void RequsetData() { unbound("RequsetData"); }
    // The stages being fought, which the battles name their enemies after:
    // the offshore exercise's last cleared stage (the next one is fought),
    // the fleet raid's stage and the plane stages' last battle.
    virtual int curstage() {
        unbound("curstage");
        return 0;
    }
    virtual int nowChallengId() {
        unbound("nowChallengId");
        return 0;
    }
    virtual int lastBattleId() {
        unbound("lastBattleId");
        return 0;
    }
};

}  // namespace kh::ports
