#pragma once
// The campaign's side of ports::Campaign: each operation calls the campaign's
// own controller or screen. A call while that controller is not in the set
// (a teardown, a restart) does nothing and answers zero.

#include "app/ports/Campaign.h"
#include "platform/ModuleSet.h"

namespace kh {

class CampaignContract final : public Module<CampaignContract>, public ports::Campaign {
public:
    int campaign() override;
    int bakeSpecialData() override;
    void setOpenCampain(int campaign) override;
    void setOldStar(int star) override;
    void setNewStar(int star) override;
    void setSpecialStageId(int stage) override;
    void openLueduolingBuy(int kind) override;
    void closePanel() override;
    void openOilSupplyPanel(int from) override;
    void openActiveGamePanel() override;
    void closePanelOnClick() override;
    void setIsPVE(bool pveList) override;
    bool getBattleLostFlag() override;
    void isSDBuyBZ(bool bought) override;
    void isOpenActiveGame(bool dataOnly) override;
    void RequsetData() override;
    int curstage() override;
    int nowChallengId() override;
    int lastBattleId() override;
};

}  // namespace kh
