#pragma once
// The operations of the campaign: the map, stages, sweeps and the world
// campaign that other features and the layers below call. Each is a typed port
// (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Campaign : public Module<Campaign> {
public:
    struct {
        Port<void(long long)> new_{"AlertLueduolingBuy.new"};
    } AlertLueduolingBuy;
    struct {
        Port<void(long long, long long)> new_{"BattleSweepPanel.new"};
        Port<void()> panelClose{"BattleSweepPanel.panelClose"};
    } BattleSweepPanel;
    struct {
        Port<void(long long)> new_{"BattleSweepResultPanel.new"};
    } BattleSweepResultPanel;
    struct {
        Port<void(long long)> new_{"BattleSweepSpePanel.new"};
        Port<void()> panelClose{"BattleSweepSpePanel.panelClose"};
    } BattleSweepSpePanel;
    struct {
        Port<void(long long)> new_{"BattleSweepSpeResultPanel.new"};
    } BattleSweepSpeResultPanel;
    struct {
        Port<void()> close{"BuyStageCountPanel.close"};
        Port<void(long long)> new_{"BuyStageCountPanel.new"};
    } BuyStageCountPanel;
    struct {
        Port<void()> update{"LimitWarPanel.update"};
    } LimitWarPanel;
    struct {
        Port<void()> setRewardState{"MainWorldCampaignUI.setRewardState"};
        Port<void(long long)> setTitle{"MainWorldCampaignUI.setTitle"};
        Port<void(long long, long long)> setUpAndDownEnable{"MainWorldCampaignUI.setUpAndDownEnable"};
        Port<void(long long, long long)> setUpAndDownVisible{"MainWorldCampaignUI.setUpAndDownVisible"};
    } MainWorldCampaignUI;
    struct {
        Port<void()> closePanel{"MainWorldStageSelectNormalPanel.closePanel"};
        Port<void(long long)> new_{"MainWorldStageSelectNormalPanel.new"};
        Port<void(long long, long long)> refreshItem{"MainWorldStageSelectNormalPanel.refreshItem"};
        Port<void()> setstageindex{"MainWorldStageSelectNormalPanel.setstageindex"};
    } MainWorldStageSelectNormalPanel;
    struct {
        Port<void()> closePanel{"MainWorldStageSelectSpecialPanel.closePanel"};
        Port<void(long long)> new_{"MainWorldStageSelectSpecialPanel.new"};
    } MainWorldStageSelectSpecialPanel;
    struct {
        Port<long long()> bakeSpecialData{"MainWorldSystem.bakeSpecialData"};
        Port<void(long long)> checkAreaEnable{"MainWorldSystem.checkAreaEnable"};
        Port<void(long long)> checkAreaVisible{"MainWorldSystem.checkAreaVisible"};
        Port<void()> downArea{"MainWorldSystem.downArea"};
        Port<void(long long)> enterCampaignOfStage{"MainWorldSystem.enterCampaignOfStage"};
        Port<long long()> getEnterWorldCampaignDataID{"MainWorldSystem.getEnterWorldCampaignDataID"};
        Port<long long()> getNormalStageData{"MainWorldSystem.getNormalStageData"};
        Port<void()> init{"MainWorldSystem.init"};
        Port<long long()> newStar{"MainWorldSystem.newStar"};
        Port<long long()> oldStar{"MainWorldSystem.oldStar"};
        Port<void(long long)> reCallPanel{"MainWorldSystem.reCallPanel"};
        Port<long long()> reEnterWorldCampaign{"MainWorldSystem.reEnterWorldCampaign"};
        Port<void(long long)> setIfOpenWorldCampaign{"MainWorldSystem.setIfOpenWorldCampaign"};
        Port<void(long long)> setIsOpenNormalStagePanel{"MainWorldSystem.setIsOpenNormalStagePanel"};
        Port<void(long long)> setNewStar{"MainWorldSystem.setNewStar"};
        Port<void(long long)> setOldStar{"MainWorldSystem.setOldStar"};
        Port<void()> upArea{"MainWorldSystem.upArea"};
    } MainWorldSystem;
    struct {
        Port<void(long long)> new_{"NormalStageRewardPanel.new"};
        Port<void(long long)> refreshPanel{"NormalStageRewardPanel.refreshPanel"};
    } NormalStageRewardPanel;
    struct {
        Port<void()> applyPurchase{"QuickSweepPanel.applyPurchase"};
        Port<long long(long long, long long)> getCurNormalData{"QuickSweepPanel.getCurNormalData"};
        Port<long long()> isNoralSweep{"QuickSweepPanel.isNoralSweep"};
        Port<long long()> panelIsOpen{"QuickSweepPanel.panelIsOpen"};
        Port<void()> refreshCurItem{"QuickSweepPanel.refreshCurItem"};
    } QuickSweepPanel;
    struct {
        Port<void()> refreshCurItem{"QuickWorldSweepPanel.refreshCurItem"};
    } QuickWorldSweepPanel;
    struct {
        Port<void()> new_{"SpecialStageRewardPanel.new"};
        Port<void(long long)> refreshPanel{"SpecialStageRewardPanel.refreshPanel"};
    } SpecialStageRewardPanel;
    struct {
        Port<void()> CampaignUnlockAnimation{"UnlockSystem.CampaignUnlockAnimation"};
        Port<bool()> SectionUnlockShow{"UnlockSystem.SectionUnlockShow"};
        Port<bool()> SpecialSectionUnlockShow{"UnlockSystem.SpecialSectionUnlockShow"};
        Port<void(long long)> addGrayPic{"UnlockSystem.addGrayPic"};
        Port<void(long long)> setCampaignIcon{"UnlockSystem.setCampaignIcon"};
        Port<void(long long)> setNextStageID{"UnlockSystem.setNextStageID"};
        Port<void(long long)> setSpecialStageId{"UnlockSystem.setSpecialStageId"};
    } UnlockSystem;
    struct {
        Port<void()> ResetOneKeyBtn{"WorldBattleUI.ResetOneKeyBtn"};
    } WorldBattleUI;
    struct {
        Port<void(long long)> new_{"WorldCampaignAwardShowPanel.new"};
    } WorldCampaignAwardShowPanel;
    struct {
        Port<void()> refreshPage{"WorldCampaignBuyBuffPanel.refreshPage"};
    } WorldCampaignBuyBuffPanel;
    struct {
        Port<void()> closePanelByPkg{"WorldCampaignBuyTimesPanel.closePanelByPkg"};
        Port<void(long long, long long)> new_{"WorldCampaignBuyTimesPanel.new"};
        Port<void()> refreshByPkg{"WorldCampaignBuyTimesPanel.refreshByPkg"};
    } WorldCampaignBuyTimesPanel;
    struct {
        Port<void()> closePanelByBattleSystem{"WorldCampaignPanel.closePanelByBattleSystem"};
        Port<void(long long)> new_{"WorldCampaignPanel.new"};
        Port<void()> refreshBuff{"WorldCampaignPanel.refreshBuff"};
        Port<void()> refreshPage{"WorldCampaignPanel.refreshPage"};
        Port<void()> refreshTime{"WorldCampaignPanel.refreshTime"};
    } WorldCampaignPanel;
    struct {
        Port<void(long long)> setPlayBack{"WorldCampaignScene.setPlayBack"};
    } WorldCampaignScene;
    struct {
        Port<void()> new_{"WorldCampaignSweepResultPanel.new"};
    } WorldCampaignSweepResultPanel;
};

inline Campaign& campaign() { return Campaign::instance(); }

}  // namespace kh::ports
