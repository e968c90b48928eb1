#pragma once
// The operations of the side modes and the task lists (the combat-mode hub,
// defence, the oil field, the quiz, stage tower, plane stages, fleet raid,
// offshore exercise, ocean cruise, full assault, armada, gold island, the plot
// board, the fleet race, daily and challenge tasks, achievements) that other
// features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::msg {
class DseRankList;
}

namespace kh::engine {
class Node;
}

namespace kh::ports {

class Pve : public Module<Pve> {
public:
    struct {
        Port<void()> RefreshFleetRaid{"ActiveGamePanel.RefreshFleetRaid"};
        Port<void()> RefreshOceanCruise{"ActiveGamePanel.RefreshOceanCruise"};
        Port<void()> RefreshOffshore{"ActiveGamePanel.RefreshOffshore"};
        Port<void()> createLite_RaceShip_update{"ActiveGamePanel.createLite_RaceShip_update"};
        Port<void()> fun_AltanticeBattle{"ActiveGamePanel.fun_AltanticeBattle"};
        Port<void()> fun_Arena{"ActiveGamePanel.fun_Arena"};
        Port<void()> fun_Defence{"ActiveGamePanel.fun_Defence"};
        Port<void(long long)> fun_GlobalArean{"ActiveGamePanel.fun_GlobalArean"};
        Port<void()> fun_GlobalGuildBattle{"ActiveGamePanel.fun_GlobalGuildBattle"};
        // (sea, page, data only, occupation flag: true when the caller gives none)
        Port<void(int, int, bool, std::optional<bool>)> fun_GoldIsland{"ActiveGamePanel.fun_GoldIsland"};
        Port<void()> fun_NewAdd_1{"ActiveGamePanel.fun_NewAdd_1"};
        Port<void()> fun_WorldBattleBack{"ActiveGamePanel.fun_WorldBattleBack"};
        Port<void()> fun_ZongHeng{"ActiveGamePanel.fun_ZongHeng"};
        Port<void()> new_{"ActiveGamePanel.new"};
        // Closes the hub (a map war's battle started from it).
        Port<void()> closePanelOnClick{"ActiveGamePanel.closePanelOnClick"};
        Port<void(bool)> setIsPVE{"ActiveGamePanel.setIsPVE"};
        Port<void(bool)> setGlobalAreanFlag{"ActiveGamePanel.setGlobalAreanFlag"};
        Port<void()> updateLeyteBayWidget{"ActiveGamePanel.updateLeyteBayWidget"};
    } ActiveGamePanel;
    struct {
        Port<void()> SocketOpen{"ChallengeShipSystem.SocketOpen"};
        Port<void()> socketRankList{"ChallengeShipSystem.socketRankList"};
    } ChallengeShipSystem;
    struct {
        Port<bool()> CanUse{"ChengJiuSystem.CanUse"};
    } ChengJiuSystem;
    struct {
        Port<int()> CanUse{"DayMissionSystem.CanUse"};
        Port<bool()> IsOnMission{"DayMissionSystem.IsOnMission"};
        Port<void()> OpenPanel{"DayMissionSystem.OpenPanel"};
        Port<void()> ReOpenPanel{"DayMissionSystem.ReOpenPanel"};
    } DayMissionSystem;
    struct {
        Port<bool()> CanUseFlag{"DayMissionTiaoZhanSystem.CanUseFlag"};
    } DayMissionTiaoZhanSystem;
    struct {
        Port<bool()> PoltCopyIsOpen{"DramaEncounterSystem.PoltCopyIsOpen"};
        Port<void()> enter{"DramaEncounterSystem.enter"};
        Port<bool()> getBattleLostFlag{"DramaEncounterSystem.getBattleLostFlag"};
        Port<int()> getCurPoltLastTimes{"DramaEncounterSystem.getCurPoltLastTimes"};
    } DramaEncounterSystem;
    struct {
        Port<int()> attacktimes{"FleetRaidSystem.attacktimes"};
        // The raid stage being fought (its battle names the enemy after it).
        Port<int()> nowChallengId{"FleetRaidSystem.nowChallengId"};
        Port<void()> enter{"FleetRaidSystem.enter"};
    } FleetRaidSystem;
    struct {
        Port<void()> OpenPanel{"FullAssaultSystem.OpenPanel"};
        Port<void()> RequestNewDayRefresh{"FullAssaultSystem.RequestNewDayRefresh"};
        Port<bool()> ifShowFullAssault{"FullAssaultSystem.ifShowFullAssault"};
        Port<bool()> ifShowRedPot{"FullAssaultSystem.ifShowRedPot"};
    } FullAssaultSystem;
    struct {
        Port<void()> enter{"GoldIslandSystem.enter"};
    } GoldIslandSystem;
    struct {
        Port<void()> new_{"GuardDramaEncounterQkPanel.new"};
    } GuardDramaEncounterQkPanel;
    struct {
        Port<void()> new_{"GuardDramaEncounterYLPanel.new"};
    } GuardDramaEncounterYLPanel;
    struct {
        Port<bool()> isOpen{"GuardGoldIslandPanel.isOpen"};
        Port<void(bool)> isOpenActiveGame{"GuardGoldIslandPanel.isOpenActiveGame"};
    } GuardGoldIslandPanel;
    struct {
    } GuardOilFieldPanel;
    struct {
        Port<void()> LoginRequest{"GuardSystem.LoginRequest"};
        Port<bool()> ifShowRewardRedPot{"GuardSystem.ifShowRewardRedPot"};
        Port<void(int)> openMainWorldRank{"GuardSystem.openMainWorldRank"};
        Port<void()> openOilField{"GuardSystem.openOilField"};
        Port<void()> openPirateLines{"GuardSystem.openPirateLines"};
        Port<void()> openQuestion{"GuardSystem.openQuestion"};
        Port<void()> openTransportLines{"GuardSystem.openTransportLines"};
    } GuardSystem;
    struct {
        Port<void()> enter{"LeytebaySystem.enter"};
        Port<int()> enterLevel{"LeytebaySystem.enterLevel", 140};
        Port<int()> lastBattleId{"LeytebaySystem.lastBattleId"};
    } LeytebaySystem;
    struct {
        Port<void()> onCloseBtnClicked{"OceanCruiseChoosePanel.onCloseBtnClicked"};
    } OceanCruiseChoosePanel;
    struct {
        Port<void()> enter{"OceanCruiseSystem.enter"};
        Port<bool()> ifCanGetAchieveReward{"OceanCruiseSystem.ifCanGetAchieveReward"};
        Port<bool()> ifShowRedPot{"OceanCruiseSystem.ifShowRedPot"};
    } OceanCruiseSystem;
    struct {
        // The last stage cleared (the next one is fought).
        Port<int()> curstage{"OffshoreExerciseSystem.curstage"};
        Port<void()> RequsetData{"OffshoreExerciseSystem.RequsetData"};
        Port<void()> enter{"OffshoreExerciseSystem.enter"};
    } OffshoreExerciseSystem;
    struct {
        Port<void()> enter{"RaceShipSystem.enter"};
        Port<int()> enterLevel{"RaceShipSystem.enterLevel"};
        Port<bool()> isEnabled{"RaceShipSystem.isEnabled"};
        Port<bool()> isGuessTime{"RaceShipSystem.isGuessTime"};
        Port<bool()> isGuessed{"RaceShipSystem.isGuessed"};
        Port<void()> requestNextDay{"RaceShipSystem.requestNextDay"};
    } RaceShipSystem;
    struct {
        Port<void()> enter{"ZonghengSystem.enter"};
        Port<void(bool)> isSDBuyBZ{"ZonghengSystem.isSDBuyBZ"};
    } ZonghengSystem;
    struct {
        Port<void(const msg::DseRankList&)> new_{"LeyteBayRankPanel.new"};
    } LeyteBayRankPanel;
};

inline Pve& pve() { return Pve::instance(); }

}  // namespace kh::ports
