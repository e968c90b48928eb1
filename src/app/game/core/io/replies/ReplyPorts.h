#pragma once
// The operations the reply handlers call on modules that are not built yet:
// feature controllers, screens and channel adapters, grouped by the module
// that owns them (`replyPorts().MainSystem.init()`). Each operation is a
// StandIn: the owner binds it when it is built; until then it does its least
// behaviour (nothing, its fallback answer, or the default binding given in
// ReplyPorts.cpp, such as the request the controller would send), and tests
// read the calls from StandInCalls.
//
// Flags that the owners only store (the main tick's `inited`, the cross-server
// arena's first-open flag) are plain values here until their owner exists.

#include <optional>
#include <string>

#include "app/game/core/io/replies/StandIn.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ReplyPorts : public Module<ReplyPorts> {
public:
    ReplyPorts();

    // ---- controllers ----
    struct {
        bool inited = false;
        StandIn<void()> init{"MainSystem.init"};
    } MainSystem;
    struct {
        StandIn<void()> setAnuualDoubleFlag{"YYActivitySystem.setAnuualDoubleFlag"};
    } YYActivitySystem;
    struct {
        // The server-open time in the client's zone, from DseStartServerActivity.
        std::optional<long long> serverStartTime;
        StandIn<void(long long)> setStartTime{"ActivitySystem.setStartTime"};
    } ActivitySystem;
    struct {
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
        bool justFinishBattle = false;
        bool ifWinBattle = false;
    } FleetRaidSystem;
    struct {
        StandIn<void(const Sweep&)> openSweepResultPanel{"BattleSweepSystem.openSweepResultPanel"};
        StandIn<void(const Sweep&)> openSweepSpeResultPanel{"BattleSweepSystem.openSweepSpeResultPanel"};
    } BattleSweepSystem;
    struct {
        StandIn<void()> OpenTenValueSet{"PlunderPanel.OpenTenValueSet"};
        StandIn<void(const Sweep&)> openRobbertyTenPanel{"PlunderSystem.openRobbertyTenPanel"};
        StandIn<void(const Sweep&)> arenaSweepResult{"ArenaSystem.openSweepSpeResultPanel"};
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
        StandIn<void(const msg::DseScoutSoldier&)> setOtherDataList{"GuardSystem.setOtherDataList"};
        StandIn<void()> openMainWorldTop10Panel{"GuardSystem.openMainWorldTop10Panel"};
    } GuardSystem;
};

// The live ports; the reply handlers need them in the module set.
inline ReplyPorts& replyPorts() { return ReplyPorts::instance(); }

}  // namespace kh
