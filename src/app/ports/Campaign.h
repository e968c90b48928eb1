#pragma once
// The operations of the campaign: the map, stages, sweeps and the world
// campaign that other features and the layers below call. Each is a typed port
// (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::engine {
class Node;
}

namespace kh::ports {

class Campaign : public Module<Campaign> {
public:
    struct {
        Port<void(int)> new_{"AlertLueduolingBuy.new"};
    } AlertLueduolingBuy;
    struct {
        Port<void(int, int)> new_{"BattleSweepPanel.new"};
        Port<void()> panelClose{"BattleSweepPanel.panelClose"};
    } BattleSweepPanel;
    struct {
        Port<void(int)> new_{"BattleSweepResultPanel.new"};
    } BattleSweepResultPanel;
    struct {
        Port<void(int)> new_{"BattleSweepSpePanel.new"};
        Port<void()> panelClose{"BattleSweepSpePanel.panelClose"};
    } BattleSweepSpePanel;
    struct {
        Port<void(int)> new_{"BattleSweepSpeResultPanel.new"};
    } BattleSweepSpeResultPanel;
    struct {
        Port<void()> close{"BuyStageCountPanel.close"};
        Port<void(int)> new_{"BuyStageCountPanel.new"};
    } BuyStageCountPanel;
    struct {
    } LimitWarPanel;
    struct {
        Port<void()> setRewardState{"MainWorldCampaignUI.setRewardState"};
        Port<void(int)> setTitle{"MainWorldCampaignUI.setTitle"};
        Port<void(int, bool)> setUpAndDownEnable{"MainWorldCampaignUI.setUpAndDownEnable"};
        Port<void(int, bool)> setUpAndDownVisible{"MainWorldCampaignUI.setUpAndDownVisible"};
    } MainWorldCampaignUI;
    struct {
        Port<void()> closePanel{"MainWorldStageSelectNormalPanel.closePanel"};
        Port<void(int)> new_{"MainWorldStageSelectNormalPanel.new"};
        Port<void(int, int)> refreshItem{"MainWorldStageSelectNormalPanel.refreshItem"};
        Port<void()> setstageindex{"MainWorldStageSelectNormalPanel.setstageindex"};
    } MainWorldStageSelectNormalPanel;
    struct {
        Port<void(int)> new_{"MainWorldStageSelectSpecialPanel.new"};
    } MainWorldStageSelectSpecialPanel;
    struct {
        Port<int()> bakeSpecialData{"MainWorldSystem.bakeSpecialData"};
        // The campaign whose stages were opened last.
        Port<int()> campaign{"MainWorldSystem.campaign"};
        Port<void(int)> checkAreaEnable{"MainWorldSystem.checkAreaEnable"};
        Port<void(int)> checkAreaVisible{"MainWorldSystem.checkAreaVisible"};
        Port<void()> downArea{"MainWorldSystem.downArea"};
        // Makes a campaign the open one (the first-start demo opens campaign 1).
        Port<void(int)> setOpenCampain{"MainWorldSystem.setOpenCampain"};
        Port<void(bool)> setIsOpenNormalStagePanel{"MainWorldSystem.setIsOpenNormalStagePanel"};
        Port<void(int)> setNewStar{"MainWorldSystem.setNewStar"};
        Port<void(int)> setOldStar{"MainWorldSystem.setOldStar"};
        Port<void()> upArea{"MainWorldSystem.upArea"};
    } MainWorldSystem;
    struct {
        Port<void(int)> new_{"NormalStageRewardPanel.new"};
        Port<void(int)> refreshPanel{"NormalStageRewardPanel.refreshPanel"};
    } NormalStageRewardPanel;
    struct {
        Port<void()> applyPurchase{"QuickSweepPanel.applyPurchase"};
        Port<int(int, int)> getCurNormalData{"QuickSweepPanel.getCurNormalData"};
        Port<bool()> isNoralSweep{"QuickSweepPanel.isNoralSweep"};
        Port<bool()> panelIsOpen{"QuickSweepPanel.panelIsOpen"};
        Port<void()> refreshCurItem{"QuickSweepPanel.refreshCurItem"};
    } QuickSweepPanel;
    struct {
        Port<void()> refreshCurItem{"QuickWorldSweepPanel.refreshCurItem"};
    } QuickWorldSweepPanel;
    struct {
        Port<void(int)> new_{"SpecialStageRewardPanel.new"};
        Port<void(int)> refreshPanel{"SpecialStageRewardPanel.refreshPanel"};
    } SpecialStageRewardPanel;
    struct {
        Port<void()> CampaignUnlockAnimation{"UnlockSystem.CampaignUnlockAnimation"};
        Port<void(int)> addGrayPic{"UnlockSystem.addGrayPic"};
        Port<void(int)> setCampaignIcon{"UnlockSystem.setCampaignIcon"};
        Port<void(int)> setSpecialStageId{"UnlockSystem.setSpecialStageId"};
    } UnlockSystem;
    struct {
        Port<void()> ResetOneKeyBtn{"WorldBattleUI.ResetOneKeyBtn"};
    } WorldBattleUI;
    struct {
        Port<void(int)> new_{"WorldCampaignAwardShowPanel.new"};
    } WorldCampaignAwardShowPanel;
    struct {
        Port<void()> refreshPage{"WorldCampaignBuyBuffPanel.refreshPage"};
    } WorldCampaignBuyBuffPanel;
    struct {
        Port<void()> closePanelByPkg{"WorldCampaignBuyTimesPanel.closePanelByPkg"};
        Port<void(int, bool)> new_{"WorldCampaignBuyTimesPanel.new"};
        Port<void()> refreshByPkg{"WorldCampaignBuyTimesPanel.refreshByPkg"};
    } WorldCampaignBuyTimesPanel;
    struct {
        Port<void(int)> new_{"WorldCampaignPanel.new"};
        Port<void()> refreshBuff{"WorldCampaignPanel.refreshBuff"};
        Port<void()> refreshPage{"WorldCampaignPanel.refreshPage"};
    } WorldCampaignPanel;
    struct {
        Port<void()> new_{"WorldCampaignSweepResultPanel.new"};
    } WorldCampaignSweepResultPanel;
};

inline Campaign& campaign() { return Campaign::instance(); }

}  // namespace kh::ports
