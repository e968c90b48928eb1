#pragma once
// The operations of the later modules that the models call: screens,
// controllers and request functions (what the campaign, the events, the home
// port, the map wars, the login and the services answer are their contracts in
// models/needs; the toasts and the loading frame are the shell's, called
// directly). Each is a typed port (see
// platform/Port.h) named "Owner.operation" and grouped by the module that owns
// it; the models call only through here, never by including an upper layer.
// The owner binds its ports when the composition root registers it; until
// then a call does its least behaviour (nothing, or the answer given here).
//
// Flags and settings that the owning modules only store and return (the
// red-dot flags of CanUseSystem, the
// camp war's trustee flag, build and connection settings) are plain values.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

namespace msg { class DseRankList; }

// A buff value as shown before the battle's buff catalogue is bound: the
// plain number.
std::string plainBuffValue(int buffId, long long value);

class ModelPorts : public Module<ModelPorts> {
public:
    // Build settings and connection settings.
    struct {
        int LOGIN_CHANNEL = 0;
        int active = 0;                          // __active: the build's origin code
        std::optional<int> ClientBuild;          // __ClientBuild (iOS builds only)
        std::optional<int> ServerBuild;          // __ServerBuild of the version reply
    } build;
    struct { std::string uid; } IODefines;

    // Red-dot flags: CanUseSystem stores each value and returns it.
    struct {
        bool soldierUseFlag = false, guardUseFlag = false, activityUseFlag = false;
        bool scienceUseFlag = false, militaryUseFlag = false, jingGongUseFlag = false;
        bool veveRoeFlag = false, jianzhangUseFlag = false, chatUseFlag = false;
        bool medalUseFlag = false;  // setMedalUseFlag: the next medal step can be bought
        bool limitUseFlag = false;  // the seven goals' red dot
    } CanUseSystem;

    struct {
        Port<bool()> getYQPanel{"ActivityPanel.getYQPanel", false};
        Port<void()> setSRPieceNum{"ActivityPanel.setSRPieceNum"};
        Port<void(int id, int n)> TraineeSetData{"ActivityPanel.TraineeSetData"};
    } ActivityPanel;
    struct {
        Port<void()> getShereCDKey{"ActivitySystem.getShereCDKey"};
        Port<void(int code)> setRefreshFlag{"ActivitySystem.setRefreshFlag"};
    } ActivitySystem;
    struct { bool isAutoBattle = false; } CampBattleSystem;
    // Runs a callback after a delay in seconds on the current screen; while
    // no screen has bound it, the callback runs at once.
    struct {
        Port<void(double seconds, std::function<void()> fn)> runAfter{
            "SceneSystem.runAfter", [](double, const std::function<void()>& fn) { fn(); }};
    } SceneSystem;
    // MilitarySystem.getpkgdata(): the `hasreward` of the last military-rank
    // info reply, nothing before the first.
    struct {
        Port<std::optional<bool>()> getpkgdataHasReward{"MilitarySystem.getpkgdataHasReward", std::nullopt};
    } MilitarySystem;
    struct { bool justGetData = false; } GuildBattleSystem;

    // Requests (SocketSender).
    struct {
        Port<void()> ActivityData{"SocketSender.ActivityData"};
        Port<void(int endId, bool sweep)> guardStage{"SocketSender.guardStage"};
        Port<void(int type, std::string targetId, int rank, int sweep)> enterSweepBattle{"SocketSender.enterSweepBattle"};
        Port<void(int page, int type)> getGuildList{"SocketSender.getGuildList"};
        Port<void()> getGuildBattleData{"SocketSender.getGuildBattleData"}, getGuildData{"SocketSender.getGuildData"};
    } SocketSender;

    // Screens the models refresh or open.
    // The buff catalogue of the battle: a buff's name and its value as shown.
    // Until the battle binds it, a buff shows as its id and its plain number.
    struct {
        Port<std::string(int buffId)> getBuffNameById{"BuffSystem.getBuffNameById",
                                                      [](int buffId) { return std::to_string(buffId); }};
        Port<std::string(int buffId, long long value)> getBuffValueByIdEx{"BuffSystem.getBuffValueByIdEx",
                                                                          &plainBuffValue};
    } BuffSystem;
    struct {
        Port<void(int from, int to)> decWindWord{"MedalPanel.decWindWord"};
        Port<void()> levelUpSoMuch{"MedalPanel.levelUpSoMuch"}, medalAction{"MedalPanel.medalAction"},
            open{"MedalPanel.open"};
    } MedalPanel;
    struct {
        Port<bool()> getPanelIsOpen{"AllGameRankPanel.getPanelIsOpen", false};
        Port<void()> openRankList2{"AllGameRankPanel.openRankList2"};
    } AllGameRankPanel;
};

// The live ports; models need them in the module set.
inline ModelPorts& modelPorts() { return ModelPorts::instance(); }

}  // namespace kh
