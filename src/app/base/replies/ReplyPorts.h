#pragma once
// The operations the reply handlers call on modules that are not built yet:
// feature controllers, screens, data tables and channel adapters, grouped by
// the module that owns them (`replyPorts().SetAlarmSystem.refresh()`). Each
// operation is a Port: the owner binds it when it is built; until then it
// does its least behaviour (nothing, its fallback answer, or the default
// binding made in ReplyPorts.cpp, such as the request the controller would
// send), and tests read the calls from PortCalls.
//
// Flags and values that their owners only store (the main tick's `inited`,
// the cross-server arena's first-open flag, the server-open time) are plain
// values here until their owner exists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/core/Config.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/Home.h"
#include "platform/Port.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "app/models/BuildingOptData.h"
#include "login.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ReplyPorts : public Module<ReplyPorts> {
public:
    ReplyPorts();

    // ---- scenes, main tick, home port ----
    struct {
        bool inited = false;  // used only while the main tick's module is not in the set
    } MainSystem;

    // ---- combat-mode hub and quick sweeps ----
    struct {
        Port<void()> UpdateLable{"GuildNewPanel.UpdateLable"};
    } GuildNewPanel;

    // ---- activities ----
    struct {
        Port<void()> setAnuualDoubleFlag{"YYActivitySystem.setAnuualDoubleFlag"};
        Port<void(const msg::FuncActiveTips&)> setTipList{"YYActivitySystem.setTipList"};
        Port<void(bool)> XSPQlag{"YYActivitySystem.XSPQlag"};
        Port<void(bool, bool)> JXTZlag{"YYActivitySystem.JXTZlag"};
    } YYActivitySystem;
    struct {
        // The server-open time in the client's zone, from DseStartServerActivity.
        std::optional<long long> serverStartTime;
        bool rechargeEveryFlag = false;
        Port<void(long long)> setStartTime{"ActivitySystem.setStartTime"};
        Port<void(bool)> SetRechargeEveryFlag{"ActivitySystem.SetRechargeEveryFlag"};
    } ActivitySystem;
    struct {
        bool dayFirstLogin = false;
        Port<void()> recordLoginTime{"ActivityHJTGSystem.recordLoginTime"};
    } ActivityHJTGSystem;
    struct {
        bool socketRedTip = false;
    } ActivityJXTZSystem;

    // ---- side modes and arenas (their requests by default) ----
    // ---- plot copy and gold islands (their controllers and screens) ----
    struct {
        int lastTimes = 0;  // today's remaining attempts of the current copy
        Port<std::optional<int>()> openPerDay{"DramaEncounterSystem.getCurPoltBaseData", std::nullopt};
        Port<int()> getCurPolt{"DramaEncounterSystem.getCurPolt", 0};
        Port<void(const msg::DsePlotCopyWarData&)> initCurPoltSerData{"DramaEncounterSystem.initCurPoltSerData"};
        Port<void(const msg::DsePlotCopyWarRollStep&)> updateCurPoltSerData{"DramaEncounterSystem.updateCurPoltSerData"};
        Port<void(const msg::DsePlotCopyWarMove&)> setGoldBattleData{"DramaEncounterSystem.setGoldBattleData"};
        Port<void()> startBattle{"DramaEncounterSystem.startBattle"};
        Port<void(int, int, const msg::DropList&)> showAlertBox{"DramaEncounterSystem.showAlertBox"};
    } DramaEncounterSystem;
    struct {
        Port<void()> updatePortList{"DramaEncounterScene.updatePortList"};
    } DramaEncounterScene;
    struct {
        Port<void(bool)> updateUIByData{"DramaEncounterUI.updateUIByData"};
        Port<void()> showTX{"DramaEncounterUI.showTX"}, showBuyCount{"DramaEncounterUI.showBuyCount"};
    } DramaEncounterUI;
    struct {
        Port<void()> CloseCurPanel{"GuardDramaEncounterPanel.CloseCurPanel"};
        // The warning of a stronger enemy: kind 1, the point, its power and name.
        Port<void(int, int, int, const std::string&)> alertNew{"GuardDramaEncounterAlertPanel.new"};
    } GuardDramaEncounterPanel;
    struct {
        Port<void()> closePanelOnClick{"ActiveGamePanel.closePanelOnClick"},
            fun_GoldIsland_update{"ActiveGamePanel.fun_GoldIsland_update"};
    } ActiveGameHub;
    struct {
        Port<void()> initDramaEncounterScene{"SceneSystem.initDramaEncounterScene"};
    } SceneSystem;
    struct {
        Port<void(const msg::DseStageTowerAcityData&)> open{"ActivityZonghengPanel.new"};
        Port<void(const msg::DseStageTowerAcityHandle&)> setPanelData{"ActivityZonghengPanel.setPanelData"};
    } ActivityZonghengPanel;
    struct {
        Port<void(const msg::DseGoldIslandOccupy&)> setGoldBattleData{"GoldIslandSystem.setGoldBattleData"};
        Port<void()> startBattle{"GoldIslandSystem.startBattle"};
    } GoldIslandSystem;
    struct {
        bool isOpenActiveGame = false;  // the open request asked for the data only
        std::optional<msg::DseGoldIslandOpen> curSeverData;
        Port<void(const msg::DseGoldIslandOpen&)> open{"GuardGoldIslandPanel.new"};
        Port<void(int)> Wind_Words{"GuardGoldIslandPanel.Wind_Words"};
        Port<void(const std::vector<msg::GuildMemberData>&)> playerList{"GoldIslandPlayerListPanel.new"};
    } GuardGoldIslandPanel;



    // ---- captains ----
    struct {
        Port<void()> Fresh{"JianZhangDetailPanel.Fresh"};
        Port<void(int)> upgradeWind{"JianZhangUpgradePanel.Wind_Words"};
        Port<void()> retiredClose{"JianZhangRetiredPanel.Close"}, huanYuanClose{"JianZhangHuanYuanPanel.Close"};
        Port<void(int)> redNew{"RedJianZhangGetPanel.new"}, redWind{"RedJianZhangGetPanel.Wind_Words"};
        Port<void(int)> shenZaoNew{"ShenZaoJianZhangGetPanel.new"}, jinShengWind{"JianZhangJinShengPanel.Wind_Words"};
        Port<void(int)> duiHuanWind{"JianXhangDuiHuanPanel.Wind_Words"};
        Port<void(int)> changeWind{"JianZhangChangePanel.wind"};
        Port<void()> changeClose{"JianZhangChangePanel.CloseWindow"};
        Port<void(const msg::DseCaptainPieceSale&)> pieceExchangeWind{"JianzhangPieceExchangePanel.Wind_Words"};
        Port<void()> shopClose{"JianZhangShopPanel.close"}, openTenRefresh{"JianZhangOpenTenPanel.RefreshDJItem"};
        Port<void(const msg::DseRecruitCaptain&)> hundredResult{"JianZhangHundredResultPanel.new"};
        Port<void(const msg::DseUseSuperCaptainGift&)> select8{"Jianzhang8select1.selectResult"},
            select16{"Jianzhang16select1.selectResult"}, select4{"Jianzhang4select1.selectResult"};
    } CaptainScreens;
    struct {
        Port<void(int)> RecruitCaptain_wind_word{"ShopPanel.RecruitCaptain_wind_word"},
            BuyRecruitItem_wind_word{"ShopPanel.BuyRecruitItem_wind_word"};
        Port<void(const msg::DseRecruitCaptain&)> OneOpen{"ShopPanel.OneOpen"}, TenOpen{"ShopPanel.TenOpen"};
    } ShopPanel;
    struct {
        Port<void(int, const msg::DseUpgradeCaptain&)> allUpgradeResult{"MarineAllUpgradeResultPanel.new"};
        Port<bool()> IsMaxAllCaptainUpgrade{"MarineSystem.IsMaxAllCaptainUpgrade", false};
    } MarineSystem;
    struct {
        Port<void(const msg::DseCaptainExchange&)> SetPkgData{"ActivityJZDHSystem.SetPkgData"};
        Port<void()> showJZSPPanel{"ActivitySystem.showJZSPPanel"};
        Port<void()> UpdatePanelMMZM{"ActivityJZDHPanel.UpdatePanelMMZM"},
            UpdatePanelHQJH{"ActivityJZDHPanel.UpdatePanelHQJH"}, showMMZMResult{"ActivityJZDHPanel.showMMZMResult"},
            CleanJGTab{"ActivityJZDHPanel.CleanJGTab"};
        Port<void(const msg::DseCaptainExchange&)> showResult{"ActivityJZDHPanel.showResult"};
    } ActivityJZDH;
    // ---- campaign: the seven goals ----
    struct {
        Port<void()> getGiftSuccess{"LimitWarPanel.getGiftSuccess"}, open{"LimitWarPanel.new"};
    } LimitWarPanel;

    // ---- aircraft ----
    struct {
        Port<void()> open{"PlaneCenterPanel.new"}, refreshPlaneNum{"PlaneCenterPanel.refreshPlaneNum"},
            refreshBuildItems{"PlaneCenterPanel.refreshBuildItems"},
            refreshFreeTimeCount{"PlaneCenterPanel.refreshFreeTimeCount"}, setAlarm{"PlaneCenterPanel.setAlarm"},
            resetFenjieSelected{"PlaneCenterPanel.resetFenjieSelected"},
            refreshDestorySelectStatus{"PlaneCenterPanel.refreshDestorySelectStatus"},
            refreshFenjieList{"PlaneCenterPanel.refreshFenjieList"},
            refreshHuanyuanList{"PlaneCenterPanel.refreshHuanyuanList"},
            refreshHechengList{"PlaneCenterPanel.refreshHechengList"}, refreshJikuList{"PlaneCenterPanel.refreshJikuList"};
    } PlaneCenterPanel;
    struct {
        Port<void()> open{"PlaneFormationPanel.new"}, close{"PlaneFormationPanel.onCloseBtnClicked"},
            refreshPlane{"PlaneFormationPanel.refreshPlane"};
    } PlaneFormationPanel;
    struct {
        Port<void()> buySelectClose{"PlaneBuySelectPanel.onCloseBtnClicked"};
        Port<void(int, const std::vector<int>&)> buyOneOpen{"PlaneBuyOnePanel.new"},
            buyTenOpen{"PlaneBuyTenPanel.new"};
        Port<void(const std::vector<int>&)> buyOneRefresh{"PlaneBuyOnePanel.refreshGet"},
            buyTenRefresh{"PlaneBuyTenPanel.refreshGet"}, buyTenShowOne{"PlaneBuyTenPanel.showGetOne"};
        Port<void(bool)> starupRefresh{"PlaneStarupPanel.refreshPlane"};
        Port<void()> starupParticle{"PlaneStarupPanel.showParticle"}, teamFormRefresh{"PlaneTeamFormPanel.refresh"};
        Port<void()> marineClose{"MarinePanel.onCloseBtnClicked"};
        Port<void(const msg::DseAirPlanePaperAdd&)> showPlaneMsg{"AtlasMainPanel.showPlaneMsg"};
        Port<void(bool)> giftResult{"PlaneItemSelectPlane.selectResult"};
    } PlaneScreens;

    // ---- precision equipment ----
    struct {
        Port<void()> open{"JingGongPanel.new"}, refreshCurPanel{"JingGongPanel.refreshCurPanel"},
            detilRefresh{"JingGongDetilPanel.refreshCurItem"}, sjRefresh{"JingGongSJPanel.refresCurPanel"},
            gzRefresh{"JingGongGZPanel.refresCurPanel"}, kfRefresh{"JingGongKFPanel.refreshCurPanel"},
            gzItemCount{"JingGongGZPanel.refreshHavItemCount"};
        Port<void(int)> lock_Wind_Words{"JingGongPanel.lock_Wind_Words"};
        Port<void(const msg::DseComposeSeiko&)> hcOpen{"JingGongHCPanel.new"};
        Port<void(const msg::DseUpgradeSeiko&)> allUpgradeResult{"MarineAllUpgradeResultForSeikoPanel.new"};
        Port<bool()> IsMaxAllSeikoUpgrade{"MarineSystem.IsMaxAllSeikoUpgrade", false};
        // The reduction preview: one reply, or the merge of a chunked one.
        Port<void(const msg::DseReductionSeikoInfo&)> retiredOpen{"JingGongRetiredPanel.new"};
        // The merge of a chunked preview: replies counted so far, the preview so far.
        int receiveCount = 0;
        msg::DseReductionSeikoInfo receiveData;
        int receiveSerial = 0;  // the preview being merged (SocketSender::getPreviewSerial)
        // The totals screen of a soldier's pieces: (attribute name, value text) rows.
        Port<void(const std::vector<std::pair<std::string, std::string>>&)> shipInfoOpen{"JingGongShipInfoPanel.new"};
    } SeikoScreens;

    // ---- medals ----
    struct {
        Port<void(const msg::SoulList&, int)> listOpen{"DecorationListPanel.new"};
        Port<void(const msg::SoulList&)> listRefresh{"DecorationListPanel.refresh"};
        Port<void(int)> lock_wind_word{"DecorationListPanel.lock_wind_word"};
        Port<void(const msg::DseSoulList&)> generateEnter{"DecorationGenerateSystem.onEnterResponse"};
        Port<void(const msg::DseSoul&)> generateResult{"DecorationGenerateSystem.onGenerateResult"},
            seniorResult{"DecorationSeniorPanel.onGenerateSeniorResult"},
            quickResult{"DecorationQuickPanel.onGenerateQuickResult"};
        // DecorationFiftyResultPanel.isRepeat: a repeated fifty-exploration runs on.
        bool isRepeat = false;
        // Every medal list redraws the open store screens (conversion,
        // decomposition, restore, fitting, quality promotion).
        Port<void()> storeRefresh{"DecorationStoreScreens.refresh"};
        Port<void(const msg::DseAddSoulOwnedPaper&)> showMedalMsg{"AtlasMainPanel.showMedalMsg"};
        Port<void()> zhuanHuaDescClose{"DecorationZhuanHuaDescPanel.Close"},
            zhuanhuaCleanTab{"DecorationZhuanhuaPanel.CleanTab"}, zhuanhuaRefresh{"DecorationZhuanhuaPanel.refreshList"};
        Port<void(const msg::DseSoulEat&)> upgradeWind{"DecorationUpgradeNewPanel.Wind_Words"};
        Port<void(int)> upQualityWind{"DecorationUpQualityPanel.Wind_Words_Revolve"};
        Port<void()> retiredClose{"DecorationiRetiredPanel.Close"}, shortcutClose{"DecorationShortcutPanel.close"},
            hyClose{"DecorationHYPanel.Close"};
        Port<void(const msg::DseSoulDecompose&)> resolveWind{"DecorationResolvePanel.Wind_Words"};
        Port<void(const msg::DseSoulRestore&)> huanyuanWind{"DecorationHuanyuanPanel.Wind_Words"};
        Port<void(const msg::DseAutoEquipSoul&)> aotudecWindWord{"MarinePanel.aotudecWindWord"};
        Port<void(const msg::DseUnAutoEquipSoul&)> aotudecUnEquip{"MarinePanel.aotudecWindWordForUnEquip"};
        Port<std::string()> GetShipId{"MarinePanel.GetShipPos", std::string()};
        // The gift-choice screen the medal box's reply reaches, as the
        // gift-choice screens set it before their request (1 at start).
        int spyOpenType = 1;
        Port<void(bool)> select14{"Decoration14select1.selectResult"}, spyTwo{"SpyTwoSelectOnePanel.selectResult"},
            promoteFive{"PromoteFiveSelectOnePanel.selectResult"}, promoteSix{"PromoteSixSelectOnePanel.selectResult"};
    } MedalScreens;

    // ---- player services ----
    struct {
        Port<void()> Send_SevenDay_Back{"AlarmSystem.Send_SevenDay_Back"};
    } AlarmSystem;
    struct {
        Port<void(const msg::DseBroadcast&)> addRadio{"RadioSystem.addRadio"};
    } RadioSystem;

    // ---- battle flow ----
    using Sweep = msg::DseBattleStartBySweep;
    struct {
        Port<void(bool)> setBattleFlag{"GuardGuildBossFightPanel.setBattleFlag"};
    } GuardGuildBossFightPanel;
    struct {
        Port<void(const msg::DropList&)> bagTenOpen{"BagTenOpenPanel.new"};
        Port<void(const Sweep&)> anniversarySweepResult{"ActivitySZNHGSystem.openSweepResultPanel"};
        Port<void(const Sweep&)> riraruSweepResult{"ActivityRiraruSystem.showSweepResult"};
    } SweepScreens;
    struct {
        Port<void(const msg::DseBattleReview&)> setPkg{"EmailSystem.setPkg"};
        Port<void()> StartEmailFight{"EmailSystem.StartEmailFight"};
        Port<void()> StartEmailFight_step2{"EmailSystem.StartEmailFight_step2"};
    } EmailSystem;
    struct {
        Port<void(int, bool)> setOpenFlagByindex{"ZhanBaoSystem.setOpenFlagByindex"};
        Port<void(const msg::DseBattleRecordNotifyList&)> setOpenList{"ZhanBaoSystem.setOpenFlagByindexList"};
        Port<void(const msg::DseBattleRecordNotifyList&)> showXQPanel{"ZhanBaoSystem.showXQPanel"};
    } ZhanBaoSystem;
    struct {
        bool ifQiecuoFromFriendsPanel = false;
        bool ifQiecuoReturnFriendsPanel = false;
    } FriendsSystem;

    // ---- role, profile and base screens (bound by the screens) ----
    struct {
        std::optional<msg::DseIdentity> state;  // the last identity reply, kept by the screen
        bool needShow = false;                  // the home port offers the screen once
    } SmrzPanel;

    // The notification settings: 19 switches and the quiet hours (-1: none).
    struct {
        std::vector<bool> switches = std::vector<bool>(19, false);
        int Ltime = -1, Rtime = -1;
        bool OpenPanel = false;  // the settings screen is open: no re-arming
        Port<void(const msg::DsePushNotificationSetting&)> SetPkgData{"SetAlarmSystem.SetPkgData"};
        Port<void()> scheduleAll{"SetAlarmSystem.scheduleAll"};
        Port<void()> refresh{"SetAlarmSystem.refresh"};
    } SetAlarmSystem;
    // The chat's player menu, opened on the player a chat line names.
    struct {
        std::string menuText;  // the chat text the menu was opened on
        reply::Kept<msg::DseLoadPlayerInfo> player;
        Port<void(const msg::DseLoadPlayerInfo&)> SetPkg{"ChatSystem.SetPkg"};
    } ChatSystem;
    // One content row of a gift package.
    using GiftRow = ports::GiftRow;
    struct {
        Port<void(const msg::DseUserComeBack&)> oldPlayerData{"OldPlayerBackSystem.oldPlayerData"};
        Port<void()> oldPlayerReward{"OldPlayerBackSystem.oldPlayerReward"};
    } OldPlayerBackSystem;
};

// The live ports; the reply handlers need them in the module set.
inline ReplyPorts& replyPorts() { return ReplyPorts::instance(); }

// The broadcast record of a broadcast push, timed at its arrival on the server clock.
struct RadioRecord;
RadioRecord broadcastRecord(const msg::DseBroadcast& pkg);

// The contents of a gift package (the gift table's rows), in index order.
std::vector<ports::GiftRow> giftPackageRows(int giftId);

}  // namespace kh
