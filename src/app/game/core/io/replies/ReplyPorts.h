/*
 * Gives the reply handlers one object in the module set through which they reach controllers,
 * screens and tables without including their headers. A handler takes a server message and calls a
 * slot here; the constructor has already bound some slots to defaults that send a request, forward
 * to ModelPorts or store a value in a neighbouring field. Those plain fields are the shared state:
 * a default binding writes them and other code reads them later. For example,
 * DseStartServerActivity goes through setStartTime and ends in serverStartTime. The object has to
 * be in the module set before the first reply is handled.
 */
#pragma once
// The operations the reply handlers call on modules that are not built yet:
// feature controllers, screens, data tables and channel adapters, grouped by
// the module that owns them (`replyPorts().MainSystem.init()`). Each
// operation is a StandIn: the owner binds it when it is built; until then it
// does its least behaviour (nothing, its fallback answer, or the default
// binding made in ReplyPorts.cpp, such as the request the controller would
// send), and tests read the calls from StandInCalls.
//
// Flags and values that their owners only store (the main tick's `inited`,
// the cross-server arena's first-open flag, the server-open time) are plain
// values here until their owner exists.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game/core/Config.h"
#include "app/game/core/io/replies/ReplyConventions.h"
#include "app/game/core/io/replies/StandIn.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "app/game/models/BuildingOptData.h"
#include "login.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// Several members are named like real classes of this namespace. Inside this class and its
// constructor the member hides the class, so the class has to be written with its namespace, as in
// kh::GlobalSystem::exists(). Some default bindings also capture this, so the object must stay at
// its address for as long as they can be called.
class ReplyPorts : public Module<ReplyPorts> {
public:
    // Installs the default bindings. They look up their modules when they are called, not here, so
    // SocketSender, ServerClock or ModelPorts may join the module set after this object.
    ReplyPorts();

    // The build's platform and login channel, as the channel tests of the
    // handlers read them (the start-up globals by default).
    struct {
        // Answers with GlobalSystem's platform when that module exists and with
        // currentTargetPlatform() otherwise. The choice is made on each call, so the answer can
        // change once GlobalSystem is created. Both members of this group are bare std::function
        // objects, which throw when called empty; the constructor fills them.
        std::function<TargetPlatform()> platform;
        // Answers 0 while StartupGlobals is not in the module set.
        std::function<int()> LOGIN_CHANNEL;
    } Build;

    // ---- scenes, main tick, home port ----
    struct {
        bool inited = false;  // used only while the main tick's module is not in the set
        StandIn<void()> init{"MainSystem.init"};
    } MainSystem;
    struct {
        StandIn<void(const std::vector<BuildingOptData::EntryPtr>&)> updateBuildings{"BuildingSystem.updateBuildings"};
    } BuildingSystem;
    struct {
        // The activity, guard and soldier slots forward by default to the hooks of the same name
        // in ModelPorts and do nothing while that module is absent. The shop slot and
        // refreshHeadAndCamp get no default in the constructor, so they stay without effect until
        // their owner binds them.
        StandIn<void()> ShowActivityCanUse{"BaseUI.ShowActivityCanUse"}, ShowGuardCanUse{"BaseUI.ShowGuardCanUse"},
            ShowSoldierCanUse{"BaseUI.ShowSoldierCanUse"}, ShowShopCanUse{"BaseUI.ShowShopCanUse"},
            refreshHeadAndCamp{"BaseUI.refreshHeadAndCamp"};
    } BaseUI;
    struct {
        // Takes the same route as the dots above, through ModelPorts' own BaseScene hook.
        StandIn<void()> showBuildFlag{"BaseScene.showBuildFlag"};
    } BaseScene;

    // ---- combat-mode hub and quick sweeps ----
    struct {
        StandIn<void()> fun_NewAdd_update{"ActiveGamePanel.fun_NewAdd_update"},
            createLite_Defence_update{"ActiveGamePanel.createLite_Defence_update"},
            fun_jjc_update{"ActiveGamePanel.fun_jjc_update"};
        // The four flags are told apart by position only, so a swapped pair still compiles.
        StandIn<void(bool, bool, bool, bool)> SetAutoFlag{"ActiveGamePanel.SetAutoFlag"};
    } ActiveGamePanel;
    struct {
        StandIn<void()> refreshOil{"QuickSweepPanel.refreshOil"};
    } QuickSweepPanel;
    struct {
        StandIn<void()> refreshOil{"QuickWorldSweepPanel.refreshOil"};
    } QuickWorldSweepPanel;
    struct {
        StandIn<void()> UpdateLable{"GuildNewPanel.UpdateLable"};
    } GuildNewPanel;

    // ---- activities ----
    struct {
        // The new-day handler stores the new server time before it calls this, so a binding that
        // reads the clock already sees the new day.
        StandIn<void()> setAnuualDoubleFlag{"YYActivitySystem.setAnuualDoubleFlag"};
        StandIn<void(const msg::FuncActiveTips&)> setTipList{"YYActivitySystem.setTipList"};
        StandIn<void(bool)> XSPQlag{"YYActivitySystem.XSPQlag"};
        StandIn<void(bool, bool)> JXTZlag{"YYActivitySystem.JXTZlag"};
    } YYActivitySystem;
    struct {
        // The server-open time in the client's zone, from DseStartServerActivity.
        std::optional<long long> serverStartTime;
        // Written by the default binding of SetRechargeEveryFlag. Once an owner replaces that
        // binding, this field no longer follows the calls.
        bool rechargeEveryFlag = false;
        // The handler passes the first entry's start time, converted by
        // ServerClock::timeZoneChange when the clock exists and raw when it does not. An empty
        // activity list never gets this far, so serverStartTime stays without a value, which is
        // different from a start time of 0.
        StandIn<void(long long)> setStartTime{"ActivitySystem.setStartTime"};
        StandIn<void(bool)> SetRechargeEveryFlag{"ActivitySystem.SetRechargeEveryFlag"};
    } ActivitySystem;
    struct {
        // Set to true by the default recordLoginTime when the stored day differs from the
        // server's. That binding does not set it back to false, not even on a later call in the
        // same day.
        bool dayFirstLogin = false;
        // The default writes the server's wall-clock day as eight digits, year first, so month 3
        // and day 7 end in 0307. If the key-value store already holds that text, the call returns
        // with nothing changed; otherwise it raises dayFirstLogin and saves the text. It does
        // nothing while the clock or the store is missing, so the day is not marked as seen and a
        // later call can still count as the first.
        StandIn<void()> recordLoginTime{"ActivityHJTGSystem.recordLoginTime"};
    } ActivityHJTGSystem;
    struct {
        bool socketRedTip = false;
    } ActivityJXTZSystem;
    struct {
        bool isGuessed = false;
    } RaceShipSystem;

    // ---- side modes and arenas (their requests by default) ----
    struct {
        // The optional keeps "no level known" apart from a real level 0; callers have to test it
        // before they compare.
        StandIn<std::optional<int>()> openLevel{"FullLevelDataLib.openLevel", std::nullopt};
    } FullLevelDataLib;
    struct {
        // Sends RequestFullAssaultOpt(0) by default. Like the other default requests in this
        // section, it is dropped without a message when SocketSender does not exist, and it is not
        // queued for later.
        StandIn<void()> requestRefresh{"FullAssaultSystem.requestRefresh"};
        StandIn<void(const msg::DseFullAssaultOp&)> DealData{"FullAssaultSystem.DealData"};
    } FullAssaultSystem;
    struct {
        // The defaults send two separate requests, DceOceanCruisePortData for the first slot and
        // ReqeustOceanCruiseAchieve for the second, so calling one does not fetch the other's
        // data.
        StandIn<void()> RequsetIslandData{"OceanCruiseSystem.RequsetIslandData"},
            RequestAchievement{"OceanCruiseSystem.RequestAchievement"};
        // One of the six cruise replies, with the number that names it (0 to 5).
        StandIn<void(const google::protobuf::Message&, int)> DealData{"OceanCruiseSystem.DealData"};
    } OceanCruiseSystem;
    struct {
        StandIn<void(const msg::DseArmadaData&)> setData{"ChallengeShipSystem.setData"};
    } ChallengeShipSystem;
    struct {
        StandIn<void(const msg::DseAlloyTowerOpt&)> DealData{"OffshoreExerciseSystem.DealData"};
    } OffshoreExerciseSystem;
    struct {
        // Answers false until bound, so a caller that asks first treats the raid as not available.
        // The request slot below does not check this itself: its default sends
        // RequestFleetRaidOpt(1) whenever SocketSender exists.
        StandIn<bool()> FleetRaidCanUse{"FleetRaidSystem.FleetRaidCanUse", false};
        StandIn<void()> RequestFleetRaidRedPotData{"FleetRaidSystem.RequestFleetRaidRedPotData"};
        StandIn<void(const msg::DseFleetRaidOpt&)> DealData{"FleetRaidSystem.DealData"};
        // The last battle's marks, read by the raid screen.
        bool justFinishBattle = false;
        bool ifWinBattle = false;
    } FleetRaidSystem;
    struct {
        // By default this sends RequestDceTakeGuardFirstReward with argument 1.
        StandIn<void()> RequestNormalData{"GuardSystem.RequestNormalData"};
        StandIn<void(const msg::DseScoutSoldier&)> setOtherDataList{"GuardSystem.setOtherDataList"};
        StandIn<void()> openMainWorldTop10Panel{"GuardSystem.openMainWorldTop10Panel"};
    } GuardSystem;
    struct {
        // A plain starting value that no default binding changes. The requestInfo default below
        // sends DceAirPlaneStageOpt(1) without comparing any level with it, so a level test
        // belongs to the caller.
        int enterLevel = 140;
        StandIn<void()> requestInfo{"LeytebaySystem.requestInfo"};
        StandIn<void(const msg::DseAirPlaneStageOpt&)> SetPkgData{"LeytebaySystem.SetPkgData"};
    } LeytebaySystem;
    // ---- plot copy and gold islands (their controllers and screens) ----
    struct {
        int lastTimes = 0;  // today's remaining attempts of the current copy
        // The member is openPerDay but its calls carry the name
        // DramaEncounterSystem.getCurPoltBaseData; look for that text when reading recorded calls.
        // No value means that the table gave no answer, which is not the same as 0 openings.
        StandIn<std::optional<int>()> openPerDay{"DramaEncounterSystem.getCurPoltBaseData", std::nullopt};
        StandIn<int()> getCurPolt{"DramaEncounterSystem.getCurPolt", 0};
        StandIn<void(const msg::DsePlotCopyWarData&)> initCurPoltSerData{"DramaEncounterSystem.initCurPoltSerData"};
        StandIn<void(const msg::DsePlotCopyWarRollStep&)> updateCurPoltSerData{"DramaEncounterSystem.updateCurPoltSerData"};
        StandIn<void(const msg::DsePlotCopyWarMove&)> setGoldBattleData{"DramaEncounterSystem.setGoldBattleData"};
        StandIn<void()> startBattle{"DramaEncounterSystem.startBattle"};
        StandIn<void(int, int, const msg::DropList&)> showAlertBox{"DramaEncounterSystem.showAlertBox"};
    } DramaEncounterSystem;
    struct {
        StandIn<void()> updatePortList{"DramaEncounterScene.updatePortList"};
    } DramaEncounterScene;
    struct {
        StandIn<void(bool)> updateUIByData{"DramaEncounterUI.updateUIByData"};
        StandIn<void()> showTX{"DramaEncounterUI.showTX"}, showBuyCount{"DramaEncounterUI.showBuyCount"};
    } DramaEncounterUI;
    struct {
        StandIn<void()> CloseCurPanel{"GuardDramaEncounterPanel.CloseCurPanel"};
        // The warning of a stronger enemy: kind 1, the point, its power and name.
        StandIn<void(int, int, int, const std::string&)> alertNew{"GuardDramaEncounterAlertPanel.new"};
    } GuardDramaEncounterPanel;
    struct {
        // These two belong to the same ActiveGamePanel as the group near the top, as their names
        // show. Whoever binds that screen has to bind both groups, or these calls stay without
        // effect.
        StandIn<void()> closePanelOnClick{"ActiveGamePanel.closePanelOnClick"},
            fun_GoldIsland_update{"ActiveGamePanel.fun_GoldIsland_update"};
    } ActiveGameHub;
    struct {
        StandIn<void()> initDramaEncounterScene{"SceneSystem.initDramaEncounterScene"};
    } SceneSystem;
    struct {
        StandIn<void(const msg::DseStageTowerAcityData&)> open{"ActivityZonghengPanel.new"};
        StandIn<void(const msg::DseStageTowerAcityHandle&)> setPanelData{"ActivityZonghengPanel.setPanelData"};
    } ActivityZonghengPanel;
    struct {
        StandIn<void(const msg::DseGoldIslandOccupy&)> setGoldBattleData{"GoldIslandSystem.setGoldBattleData"};
        StandIn<void()> startBattle{"GoldIslandSystem.startBattle"};
    } GoldIslandSystem;
    struct {
        bool isOpenActiveGame = false;  // the open request asked for the data only
        // Empty until an open reply is stored here, so readers have to test it before using the
        // contents.
        std::optional<msg::DseGoldIslandOpen> curSeverData;
        StandIn<void(const msg::DseGoldIslandOpen&)> open{"GuardGoldIslandPanel.new"};
        StandIn<void(int)> Wind_Words{"GuardGoldIslandPanel.Wind_Words"};
        StandIn<void(const std::vector<msg::GuildMemberData>&)> playerList{"GoldIslandPlayerListPanel.new"};
    } GuardGoldIslandPanel;

    struct {
        StandIn<std::optional<int>()> reqLevel{"GlobalArenaBaseDataLib.reqLevel", std::nullopt};
    } GlobalArenaBaseDataLib;
    struct {
        bool isFirstOpen = false;
    } WorldBattleSystem;

    // ---- science, talents, medals, rank, tasks, achievements ----
    struct {
        // The trailing underscore is needed because new is a C++ keyword; the recorded name keeps
        // the plain "new". The same spelling is used for the other slots that stand for creating a
        // screen.
        StandIn<void(int)> new_{"ScienceCenterPanel.new"};
        StandIn<void(int, int, int)> Wind_Words{"ScienceCenterPanel.Wind_Words"};
        StandIn<void(const msg::DseAutoUpgradeScience&)> autoupgradeWind_Words{"ScienceCenterPanel.autoupgradeWind_Words"};
        StandIn<void(const msg::DseStrategyOpt&)> refreshZhanshuPanel{"ScienceCenterPanel.refreshZhanshuPanel"};
        StandIn<void()> onBtn4Click{"ScienceCenterPanel.onBtn4Click"};
        StandIn<void(int)> openZhanshuOther{"ZhanshuOtherPanel.new"};
    } ScienceCenterPanel;
    struct {
        StandIn<void()> telentAction{"TelentDescPanel.telentAction"}, updateUI{"TelentDescPanel.updateUI"};
    } TelentDescPanel;
    struct {
        StandIn<void()> updateTelent{"MedalPanel.updateTelent"}, openTouch{"MedalPanel.openTouch"};
    } MedalPanel;
    struct {
        StandIn<void(const msg::DseMedalPromote&)> Wind_Words{"DecorationTransformPanel.Wind_Words"};
    } DecorationTransformPanel;
    struct {
        // The last rank record, kept by the default binding of setpkgdata
        // until the rank controller exists (the rank red dot reads it).
        reply::Kept<msg::DseMilitaryRankInfo> pkgdata;
        StandIn<void(const msg::DseMilitaryRankInfo&)> setpkgdata{"MilitarySystem.setpkgdata"};
        StandIn<void()> OpenPanel{"MilitarySystem.OpenPanel"};
    } MilitarySystem;
    struct {
        StandIn<void(const msg::DseMilitaryRankGetDailyReward&)> DailyRewardWind{"MilitaryPanel.DailyRewardWind"};
        StandIn<void()> updatePanel{"MilitaryPanel.updatePanel"};
        StandIn<void(const msg::DseMilitaryRankUpgrad&)> UpgradeWind{"MilitaryPanel.UpgradeWind"};
    } MilitaryPanel;
    // The daily tasks, achievements and challenge tasks belong to the task
    // controllers; the lead binds these when both sides have landed.
    struct {
        // All three slots take the same message type, so the compiler cannot notice a call to the
        // wrong one. Choosing the slot is the handler's job.
        StandIn<void(const msg::DseTaskRewardData&)> setData{"DayMissionSystem.setData"},
            setJifenListData{"DayMissionSystem.setJifenListData"}, setscoreData{"DayMissionSystem.setscoreData"};
        // Open and setOpen are separate slots with no shared value behind them. Until both are
        // bound, Open still answers false after setOpen(true).
        StandIn<bool()> Open{"DayMissionSystem.Open", false};
        StandIn<void(bool)> setOpen{"DayMissionSystem.setOpen"};
    } DayMissionSystem;
    struct {
        StandIn<void()> MissionDataChange{"DayMissionPanel.MissionDataChange"}, new_{"DayMissionPanel.new"};
        StandIn<void(const msg::DseGetTaskReward&)> wind_word{"DayMissionPanel.wind_word"};
    } DayMissionPanel;
    struct {
        StandIn<void(const msg::DseAchievementData&)> setData{"ChengJiuSystem.setData"};
    } ChengJiuSystem;
    struct {
        StandIn<void()> Refresh{"ChengJiuPanel.Refresh"};
    } ChengJiuPanel;
    struct {
        StandIn<void(const msg::DseChallengeTaskData&)> setData{"DayMissionTiaoZhanSystem.setData"};
        // The fallback is 0, so code that branches on this value takes its 0 branch until the
        // owner binds it.
        StandIn<int()> accpettype{"DayMissionTiaoZhanSystem.accpettype", 0};
    } DayMissionTiaoZhanSystem;
    struct {
        // One group for several small screens: each member's text names the real panel, for
        // example zhgzlRefresh stands for DayMissionZHGZLPanel.refreshPanel. Each has to be bound
        // on its own by the panel it names.
        StandIn<void()> acceptClose{"DayMissionAcceptPanel.close"},
            zhgzlRefresh{"DayMissionZHGZLPanel.refreshPanel"}, zysjRefresh{"DayMissionZYSJPanel.Refresh"},
            gjzbRefresh{"DayMissionGJZBPanel.Refresh"}, jjzxRefresh{"DayMissionJJZXPanel.Refresh"},
            tiaozhanRefresh{"DayMissionTiaoZhanPanel.Refresh"};
        // The reward display with (drops, 0, nothing, 10).
        StandIn<void(const msg::DropList&, int)> bagTenOpen{"BagTenOpenPanel.new"};
    } DayMissionScreens;

    // ---- captains ----
    struct {
        StandIn<void(int)> Hecheng_wind_word{"JianzhangPanel.Hecheng_wind_word"},
            Jiegu_wind_word{"JianzhangPanel.Jiegu_wind_word"}, lock_wind_word{"JianzhangPanel.lock_wind_word"};
    } JianzhangPanel;
    struct {
        // The members of this group stand for many different captain screens, so the owner to look
        // for is the part of the text before the dot and not the name of the group.
        StandIn<void()> Fresh{"JianZhangDetailPanel.Fresh"};
        StandIn<void(int)> upgradeWind{"JianZhangUpgradePanel.Wind_Words"};
        StandIn<void()> retiredClose{"JianZhangRetiredPanel.Close"}, huanYuanClose{"JianZhangHuanYuanPanel.Close"};
        StandIn<void(int)> redNew{"RedJianZhangGetPanel.new"}, redWind{"RedJianZhangGetPanel.Wind_Words"};
        StandIn<void(int)> shenZaoNew{"ShenZaoJianZhangGetPanel.new"}, jinShengWind{"JianZhangJinShengPanel.Wind_Words"};
        StandIn<void(int)> duiHuanWind{"JianXhangDuiHuanPanel.Wind_Words"};
        StandIn<void(int)> changeWind{"JianZhangChangePanel.wind"};
        StandIn<void()> changeClose{"JianZhangChangePanel.CloseWindow"};
        StandIn<void(const msg::DseCaptainPieceSale&)> pieceExchangeWind{"JianzhangPieceExchangePanel.Wind_Words"};
        StandIn<void()> shopClose{"JianZhangShopPanel.close"}, openTenRefresh{"JianZhangOpenTenPanel.RefreshDJItem"};
        StandIn<void(const msg::DseRecruitCaptain&)> hundredResult{"JianZhangHundredResultPanel.new"};
        // The three choice dialogs receive the same message type and differ only in the slot
        // called, so the caller has to know which dialog made the request.
        StandIn<void(const msg::DseUseSuperCaptainGift&)> select8{"Jianzhang8select1.selectResult"},
            select16{"Jianzhang16select1.selectResult"}, select4{"Jianzhang4select1.selectResult"};
    } CaptainScreens;
    struct {
        StandIn<void(int)> RecruitCaptain_wind_word{"ShopPanel.RecruitCaptain_wind_word"},
            BuyRecruitItem_wind_word{"ShopPanel.BuyRecruitItem_wind_word"};
        StandIn<void(const msg::DseRecruitCaptain&)> OneOpen{"ShopPanel.OneOpen"}, TenOpen{"ShopPanel.TenOpen"};
    } ShopPanel;
    struct {
        // The kind of gift box last opened, which picks the dialog that gets a result, such as a
        // member of FleetPorts.SelectResult. It answers 0 until bound.
        StandIn<int()> ForBoxOpenType{"WarehouseSystem.ForBoxOpenType", 0};
    } WarehouseSystem;
    struct {
        // FleetPorts has a slot with the same recorded name that takes an upgraded ship instead of
        // a captain. They are two objects with different signatures, so the result screen has to
        // bind both.
        StandIn<void(int, const msg::DseUpgradeCaptain&)> allUpgradeResult{"MarineAllUpgradeResultPanel.new"};
        // False until bound, so callers go on as if some captain could still be upgraded.
        StandIn<bool()> IsMaxAllCaptainUpgrade{"MarineSystem.IsMaxAllCaptainUpgrade", false};
        StandIn<void()> openFormationPanel{"MarineSystem.openFormationPanel"};
    } MarineSystem;
    struct {
        // This group spans three owners: ActivityJZDHSystem, ActivitySystem and ActivityJZDHPanel.
        // Binding the panel's slots leaves the two controller slots on their least behaviour.
        StandIn<void(const msg::DseCaptainExchange&)> SetPkgData{"ActivityJZDHSystem.SetPkgData"};
        StandIn<void()> showJZSPPanel{"ActivitySystem.showJZSPPanel"};
        StandIn<void()> UpdatePanelMMZM{"ActivityJZDHPanel.UpdatePanelMMZM"},
            UpdatePanelHQJH{"ActivityJZDHPanel.UpdatePanelHQJH"}, showMMZMResult{"ActivityJZDHPanel.showMMZMResult"},
            CleanJGTab{"ActivityJZDHPanel.CleanJGTab"};
        StandIn<void(const msg::DseCaptainExchange&)> showResult{"ActivityJZDHPanel.showResult"};
    } ActivityJZDH;
    // ---- campaign: the blueprint-source screens, the hub's counts, the seven goals ----
    struct {
        // The controller's own open flags come first and the panels' existence checks follow
        // below. They are four independent answers, all false until bound, so a caller that needs
        // both views has to ask both.
        StandIn<bool()> getPiecePanelIsOpen{"PaperSystem.getPiecePanelIsOpen", false},
            getPieceOutPanelIsOpen{"PaperSystem.getPieceOutPanelIsOpen", false};
        StandIn<bool()> pieceFromPanelOpen{"PaperPieceFromPanel.getPanel", false},
            pieceOutComePanelOpen{"PaperPieceOutComePanel.getPanel", false};
        StandIn<void()> openPieceFromPanel{"PaperSystem.openPieceFromPanel"};
    } PaperSystem;
    struct {
        StandIn<void(const msg::DseStageList&)> SetActiveGameData{"ArenaSystem.SetActiveGameData"};
    } ArenaSystem;
    struct {
        StandIn<void()> getGiftSuccess{"LimitWarPanel.getGiftSuccess"}, open{"LimitWarPanel.new"};
    } LimitWarPanel;

    // ---- aircraft and refits ----
    struct {
        // Each list and counter of the screen has its own refresh slot, so a handler has to call
        // one for every part that its reply changed; refreshing one does not redraw the others.
        StandIn<void()> open{"PlaneCenterPanel.new"}, refreshPlaneNum{"PlaneCenterPanel.refreshPlaneNum"},
            refreshBuildItems{"PlaneCenterPanel.refreshBuildItems"},
            refreshFreeTimeCount{"PlaneCenterPanel.refreshFreeTimeCount"}, setAlarm{"PlaneCenterPanel.setAlarm"},
            resetFenjieSelected{"PlaneCenterPanel.resetFenjieSelected"},
            refreshDestorySelectStatus{"PlaneCenterPanel.refreshDestorySelectStatus"},
            refreshFenjieList{"PlaneCenterPanel.refreshFenjieList"},
            refreshHuanyuanList{"PlaneCenterPanel.refreshHuanyuanList"},
            refreshHechengList{"PlaneCenterPanel.refreshHechengList"}, refreshJikuList{"PlaneCenterPanel.refreshJikuList"};
    } PlaneCenterPanel;
    struct {
        StandIn<void()> open{"PlaneFormationPanel.new"}, close{"PlaneFormationPanel.onCloseBtnClicked"},
            refreshPlane{"PlaneFormationPanel.refreshPlane"};
    } PlaneFormationPanel;
    struct {
        StandIn<void()> buySelectClose{"PlaneBuySelectPanel.onCloseBtnClicked"};
        // The opening slots take an extra int before the list of ids, while the refresh slots
        // below take the list alone. A handler therefore chooses between a new result screen and
        // one that is already there.
        StandIn<void(int, const std::vector<int>&)> buyOneOpen{"PlaneBuyOnePanel.new"},
            buyTenOpen{"PlaneBuyTenPanel.new"};
        StandIn<void(const std::vector<int>&)> buyOneRefresh{"PlaneBuyOnePanel.refreshGet"},
            buyTenRefresh{"PlaneBuyTenPanel.refreshGet"}, buyTenShowOne{"PlaneBuyTenPanel.showGetOne"};
        StandIn<void(bool)> starupRefresh{"PlaneStarupPanel.refreshPlane"};
        StandIn<void()> starupParticle{"PlaneStarupPanel.showParticle"}, teamFormRefresh{"PlaneTeamFormPanel.refresh"};
        StandIn<void()> marineClose{"MarinePanel.onCloseBtnClicked"};
        StandIn<void(const msg::DseAirPlanePaperAdd&)> showPlaneMsg{"AtlasMainPanel.showPlaneMsg"};
        StandIn<void(bool)> giftResult{"PlaneItemSelectPlane.selectResult"};
    } PlaneScreens;
    struct {
        StandIn<void()> refresh{"RefitPanel.refresh"};
        // Shares the recorded name RefitPanel.refresh with the slot above but passes a flag. The
        // two are separate slots, so the panel has to bind both, and a recorded call under that
        // name may come from either.
        StandIn<void(bool)> refreshPromoted{"RefitPanel.refresh"};
        StandIn<void()> gaiZaoUpdate{"RefitGaiZaoPanel.update"}, gaiZaoEffect{"RefitGaiZaoPanel.ShowPinZhiTeXiao"},
            gengHuanOpen{"RefitGengHuanPanel.new"}, gengHuanUpdate{"RefitGengHuanPanel.update"},
            gengHuanClose{"RefitGengHuanPanel.close"};
    } RefitScreens;

    // ---- precision equipment ----
    struct {
        StandIn<void()> open{"JingGongPanel.new"}, refreshCurPanel{"JingGongPanel.refreshCurPanel"},
            detilRefresh{"JingGongDetilPanel.refreshCurItem"}, sjRefresh{"JingGongSJPanel.refresCurPanel"},
            gzRefresh{"JingGongGZPanel.refresCurPanel"}, kfRefresh{"JingGongKFPanel.refreshCurPanel"},
            gzItemCount{"JingGongGZPanel.refreshHavItemCount"};
        StandIn<void(int)> lock_Wind_Words{"JingGongPanel.lock_Wind_Words"};
        StandIn<void(const msg::DseComposeSeiko&)> hcOpen{"JingGongHCPanel.new"};
        StandIn<void(const msg::DseUpgradeSeiko&)> allUpgradeResult{"MarineAllUpgradeResultForSeikoPanel.new"};
        // The counterpart of IsMaxAllCaptainUpgrade for seiko, with the same fallback of false.
        StandIn<bool()> IsMaxAllSeikoUpgrade{"MarineSystem.IsMaxAllSeikoUpgrade", false};
        // The reduction preview: one reply, or the merge of a chunked one.
        StandIn<void(const msg::DseReductionSeikoInfo&)> retiredOpen{"JingGongRetiredPanel.new"};
        // The merge of a chunked preview: replies counted so far, the preview so far.
        int receiveCount = 0;
        // Lives here because a handler sees one reply at a time and keeps nothing between calls.
        // It belongs with receiveCount: a new merge has to begin with a count of 0 and an empty
        // message, or entries of the previous preview would mix into it.
        msg::DseReductionSeikoInfo receiveData;
        StandIn<void(const msg::DseSeikoShopData&)> setShopData{"ZonghengSystem.setShopData"},
            showZonghengShop{"ZonghengSystem.showZonghengShop"};
        StandIn<void()> jgbxOpen{"ActivityJGBXPanel.new"};
        StandIn<void(const msg::DseSeiKoExchangeDataSync&)> jgbxSetData{"ActivityJGBXPanel.setData"};
        // Answers false for any argument until bound.
        StandIn<bool(int)> isVMoneyBytype{"ActivityPanel.isVMoneyBytype", false};
        StandIn<void()> duiHuanRefresh{"NewDuiHuanPanel.refresh"};
        // The totals screen of a soldier's pieces: (attribute name, value text) rows.
        StandIn<void(const std::vector<std::pair<std::string, std::string>>&)> shipInfoOpen{"JingGongShipInfoPanel.new"};
    } SeikoScreens;

    // ---- medals, runes, alloys ----
    struct {
        StandIn<void(const msg::SoulList&, int)> listOpen{"DecorationListPanel.new"};
        StandIn<void(const msg::SoulList&)> listRefresh{"DecorationListPanel.refresh"};
        StandIn<void(int)> lock_wind_word{"DecorationListPanel.lock_wind_word"};
        StandIn<void(const msg::DseSoulList&)> generateEnter{"DecorationGenerateSystem.onEnterResponse"};
        // The three generation results share one message type, so only the slot that is called
        // decides which screen shows the medal.
        StandIn<void(const msg::DseSoul&)> generateResult{"DecorationGenerateSystem.onGenerateResult"},
            seniorResult{"DecorationSeniorPanel.onGenerateSeniorResult"},
            quickResult{"DecorationQuickPanel.onGenerateQuickResult"};
        // DecorationFiftyResultPanel.isRepeat: a repeated fifty-exploration runs on.
        bool isRepeat = false;
        // Every medal list redraws the open store screens (conversion,
        // decomposition, restore, fitting, quality promotion).
        StandIn<void()> storeRefresh{"DecorationStoreScreens.refresh"};
        StandIn<void(const msg::DseAddSoulOwnedPaper&)> showMedalMsg{"AtlasMainPanel.showMedalMsg"};
        StandIn<void()> zhuanHuaDescClose{"DecorationZhuanHuaDescPanel.Close"},
            zhuanhuaCleanTab{"DecorationZhuanhuaPanel.CleanTab"}, zhuanhuaRefresh{"DecorationZhuanhuaPanel.refreshList"};
        StandIn<void(const msg::DseSoulEat&)> upgradeWind{"DecorationUpgradeNewPanel.Wind_Words"};
        StandIn<void(int)> upQualityWind{"DecorationUpQualityPanel.Wind_Words_Revolve"};
        StandIn<void()> retiredClose{"DecorationiRetiredPanel.Close"}, shortcutClose{"DecorationShortcutPanel.close"},
            hyClose{"DecorationHYPanel.Close"};
        StandIn<void(const msg::DseSoulDecompose&)> resolveWind{"DecorationResolvePanel.Wind_Words"};
        StandIn<void(const msg::DseSoulRestore&)> huanyuanWind{"DecorationHuanyuanPanel.Wind_Words"};
        StandIn<void(const msg::DseAutoEquipSoul&)> aotudecWindWord{"MarinePanel.aotudecWindWord"};
        StandIn<void(const msg::DseUnAutoEquipSoul&)> aotudecUnEquip{"MarinePanel.aotudecWindWordForUnEquip"};
        StandIn<std::string()> GetShipId{"MarinePanel.GetShipPos", std::string()};
        // This slot answers 0 until bound, while the plain spyOpenType below starts at 1. Neither
        // follows the other: writing spyOpenType does not change what the slot returns.
        StandIn<int()> ForSpyOpenType{"WarehouseSystem.ForSpyOpenType", 0};
        // WarehouseSystem.ForSpyOpenType as the gift-choice screens set it
        // before their request (1 at start).
        int spyOpenType = 1;
        // As with the other gift choices, the flag says nothing about which dialog it is for, so
        // the caller has to pick the slot that matches the dialog that sent the request.
        StandIn<void(bool)> select14{"Decoration14select1.selectResult"}, spyTwo{"SpyTwoSelectOnePanel.selectResult"},
            promoteFive{"PromoteFiveSelectOnePanel.selectResult"}, promoteSix{"PromoteSixSelectOnePanel.selectResult"};
    } MedalScreens;
    struct {
        StandIn<void()> upgradeClose{"FuWenUpgradePanel.onCloseBtnClicked"}, RefreshPanel{"FuWenPanel.RefreshPanel"},
            BuffWindWord{"FuWenPanel.BuffWindWord"};
    } FuWenScreens;
    struct {
        StandIn<void()> ChangeSuccess{"AlloyChangePanel.ChangeSuccess"}, upgradeSuc{"AlloyDetailPanel.upgradeSuc"},
            refreshExpPool{"AlloyDetailPanel.refreshExpPool"};
        // Reads as closed until bound, so a handler that asks first skips the updates meant for an
        // open resolve screen.
        StandIn<bool()> resolveIsOpen{"AlloyResolvePanel.isOpen", false};
        StandIn<void(int)> showFusionSucc{"AlloyResolvePanel.showFusionSucc"};
        StandIn<void()> clearSelected{"AlloyResolvePanel.clearSelected"}, resolveRefresh{"AlloyResolvePanel.refresh"},
            resolveExpPool{"AlloyResolvePanel.refreshExpPool"};
        StandIn<void(bool)> refreshCheckAutoResolve{"AlloyResolvePanel.refreshCheckAutoResolve"};
        StandIn<void()> autoResolveWind{"BagPanel.Wind_Words_AlloyAutoResolve"};
    } AlloyScreens;

    // ---- player services ----
    struct {
        StandIn<void()> Send_SevenDay_Back{"AlarmSystem.Send_SevenDay_Back"};
    } AlarmSystem;
    struct {
        // The default copies content, type, id and the parameters in their order into a
        // RadioRecord and hands it to the ModelPorts hook. The record is stamped with the server
        // time, or with 0 when there is no clock. A broadcast that arrives while ModelPorts or its
        // hook is missing is dropped and not kept for later.
        StandIn<void(const msg::DseBroadcast&)> addRadio{"RadioSystem.addRadio"};
    } RadioSystem;

    // ---- battle flow ----
    using Sweep = msg::DseBattleStartBySweep;
    struct {
        StandIn<void(bool)> setBattleFlag{"GuardGuildBossFightPanel.setBattleFlag"};
    } GuardGuildBossFightPanel;
    struct {
        StandIn<void()> addFightTimes{"MainWorldSystem.addFightTimes"};
        StandIn<void(const Sweep&)> showSweepResult{"MainWorldSystem.showSweepResult"};
    } MainWorldSystem;
    struct {
        StandIn<void(const Sweep&)> openSweepResultPanel{"BattleSweepSystem.openSweepResultPanel"};
        StandIn<void(const Sweep&)> openSweepSpeResultPanel{"BattleSweepSystem.openSweepSpeResultPanel"};
    } BattleSweepSystem;
    struct {
        StandIn<void()> OpenTenValueSet{"PlunderPanel.OpenTenValueSet"};
        // The sweep results in this group all take the same message, so the handler has to know
        // which mode started the sweep and call that mode's slot.
        StandIn<void(const Sweep&)> openRobbertyTenPanel{"PlunderSystem.openRobbertyTenPanel"};
        StandIn<void(const Sweep&)> arenaSweepResult{"ArenaSystem.openSweepSpeResultPanel"};
        // Here the reward display takes the drops alone, while DayMissionScreens.bagTenOpen passes
        // an int as well. Both carry the recorded name BagTenOpenPanel.new, and each needs its own
        // binding.
        StandIn<void(const msg::DropList&)> bagTenOpen{"BagTenOpenPanel.new"};
        StandIn<void()> pirateSweepClose{"PirateBattleSweepPanel.panelClose"};
        StandIn<void(const Sweep&)> pirateSweepResult{"PirateBattleSweepResultPanel.new"};
        StandIn<void(const Sweep&)> anniversarySweepResult{"ActivitySZNHGSystem.openSweepResultPanel"};
        StandIn<void(const Sweep&)> riraruSweepResult{"ActivityRiraruSystem.showSweepResult"};
    } SweepScreens;
    struct {
        StandIn<void(const msg::DseBattleReview&)> setPkg{"EmailSystem.setPkg"};
        StandIn<void()> StartEmailFight{"EmailSystem.StartEmailFight"};
        StandIn<void()> StartEmailFight_step2{"EmailSystem.StartEmailFight_step2"};
    } EmailSystem;
    struct {
        StandIn<void(int, bool)> setOpenFlagByindex{"ZhanBaoSystem.setOpenFlagByindex"};
        StandIn<void(const msg::DseBattleRecordNotifyList&)> setOpenList{"ZhanBaoSystem.setOpenFlagByindexList"};
        StandIn<void(const msg::DseBattleRecordNotifyList&)> showXQPanel{"ZhanBaoSystem.showXQPanel"};
    } ZhanBaoSystem;
    struct {
        bool ifQiecuoFromFriendsPanel = false;
        bool ifQiecuoReturnFriendsPanel = false;
    } FriendsSystem;
    struct {
        // The default calls the static kh::GlobalSystem::checkEnterGame, but only when that module
        // exists. The namespace is needed there because this member hides the class.
        StandIn<void()> checkEnterGame{"GlobalSystem.checkEnterGame"};
    } GlobalSystem;
    struct {
        StandIn<void()> ChoosePanelOpen{"ChooseSystem.ChoosePanelOpen"};
    } ChooseSystem;
    struct {
        StandIn<void(const msg::DseChangeRole&)> DealChangeCamp{"CampBattleSystem.DealChangeCamp"};
    } CampBattleSystem;
    struct {
        StandIn<void()> ShowPart{"ChangeCampPanel.ShowPart"}, close{"ChangeCampPanel.close"};
    } ChangeCampPanel;
    struct {
        StandIn<void()> close{"ChangeCampHeadPanel.close"};
    } ChangeCampHeadPanel;
    struct {
        StandIn<void()> refresh{"PersonInfPanel.refresh"};
    } PersonInfPanel;
    struct {
        // With the server's verdict on the claim (res).
        StandIn<void(bool)> RealShare{"FenXiangSystem.RealShare"};
    } FenXiangSystem;

    // ---- role, profile and base screens (bound by the screens) ----
    struct {
        StandIn<void(int)> new_{"ChoosePersonPanel.new"};
        StandIn<void()> Close{"ChoosePersonPanel.Close"};
    } ChoosePersonPanel;
    struct {
        StandIn<void()> Close{"ChooseCampPanel.Close"};
    } ChooseCampPanel;
    struct {
        StandIn<void(int)> Wind_Words{"RenamePanel.Wind_Words"};
    } RenamePanel;
    struct {
        StandIn<void(int)> Wind_Words{"ReHeadPanel.Wind_Words"};
    } ReHeadPanel;
    struct {
        std::optional<msg::DseIdentity> state;  // the last identity reply, kept by the screen
        StandIn<void(const msg::DseIdentity&)> processData{"SmrzPanel.processData"};
    } SmrzPanel;
    struct {
        StandIn<void()> close{"WXGuanZhuPanel.close"};
    } WXGuanZhuPanel;
    struct {
        StandIn<void(int)> Wind_Words{"OilSupplyPanel.Wind_Words"}, Supply_Wind_Words{"OilSupplyPanel.Supply_Wind_Words"};
    } OilSupplyPanel;

    // The notification settings: 19 switches and the quiet hours (-1: none).
    struct {
        // The default SetPkgData writes indexes 0 to 18 without a bounds check, so the vector must
        // keep at least 19 entries. A reply with 5 entries sets the first five and turns 5 to 18
        // off; entries past the nineteenth are ignored.
        std::vector<bool> switches = std::vector<bool>(19, false);
        // Each end changes only when the reply carries it. A reply without mute_start leaves the
        // previous Ltime in place and does not put it back to -1.
        int Ltime = -1, Rtime = -1;
        bool OpenPanel = false;  // the settings screen is open: no re-arming
        // The default stores the settings first, then arms the reminders, then refreshes, so both
        // later steps see the new values. A reply without a setting block changes no values but
        // still runs those two steps. While OpenPanel is true the arming is skipped and the
        // refresh still happens.
        StandIn<void(const msg::DsePushNotificationSetting&)> SetPkgData{"SetAlarmSystem.SetPkgData"};
        StandIn<void()> scheduleAll{"SetAlarmSystem.scheduleAll"};
        StandIn<void()> refresh{"SetAlarmSystem.refresh"};
    } SetAlarmSystem;
    // The chat's player menu, opened on the player a chat line names.
    struct {
        std::string menuText;  // the chat text the menu was opened on
        // Filled by the default SetPkg from the latest look-up reply; an owner that binds SetPkg
        // takes over this step.
        reply::Kept<msg::DseLoadPlayerInfo> player;
        StandIn<void(const msg::DseLoadPlayerInfo&)> SetPkg{"ChatSystem.SetPkg"};
    } ChatSystem;
    // One content row of a gift package.
    struct GiftRow {
        // The default gift binding sorts on index alone, and the sort is stable: rows with indexes
        // 2, 1, 2 come out as 1, 2, 2 with the two equal rows still in table order.
        int index = 0, type = 0, item = 0, count = 0;
    };
    struct {
        // Looks rows up by gift id and returns them by value, so the come-back binding can sort
        // its copy without disturbing the owner's table.
        StandIn<std::vector<GiftRow>(int)> rows{"GiftDataLib.rows"};
    } GiftDataLib;
    struct {
        // While this answers true, the default come-back binding returns at once, so that reply
        // opens no panel and is not saved for after the tutorial.
        StandIn<bool()> isRunning{"TutorialManager.isRunning", false};
    } Tutorial;
    struct {
        // The default reads the gift's rows, sorts them and passes them with the gift id to
        // openPanel. With no rows it still opens the panel, with an empty list.
        StandIn<void(const msg::DseUserComeBack&)> oldPlayerData{"OldPlayerBackSystem.oldPlayerData"};
        // Closes the panel before it shows the reward toast, and does so without checking that the
        // panel is open.
        StandIn<void()> oldPlayerReward{"OldPlayerBackSystem.oldPlayerReward"};
        StandIn<void(int, const std::vector<GiftRow>&)> openPanel{"OldPlayerBackPanel.new"};
        StandIn<void()> closePanel{"OldPlayerBackPanel.close"};
    } OldPlayerBackSystem;

    // ---- channel adapters (nothing on this build: no channel SDK) ----
    struct {
        // The constructor gives the slots in this section no default, so a handler may call the
        // one for its channel without first checking that an adapter exists.
        StandIn<void()> RoleLogin{"PlatformUSAIOS.RoleLogin"};
    } PlatformUSAIOS;
    struct {
        StandIn<void()> RoleLogin{"PlatformBrightloom.RoleLogin"};
    } PlatformBrightloom;
    struct {
        StandIn<void()> PayDelayLogin{"PlatformAmazonQN.PayDelayLogin"};
    } PlatformAmazonQN;
    struct {
        StandIn<void(int)> handleIncompleteOrder{"PlatformNewUSGoogle.handleIncompleteOrder"};
    } PlatformNewUSGoogle;
    struct {
        StandIn<void()> ShowQNMenu{"PlatformQUERN.ShowQNMenu"};
    } PlatformQUERN;
};

// The live ports; the reply handlers need them in the module set.
inline ReplyPorts& replyPorts() { return ReplyPorts::instance(); }

}  // namespace kh
