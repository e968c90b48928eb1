#include "app/base/SceneKit.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/GlobalGuildBattleRosterScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/connection/IODefines.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GlobalArenaTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/Battle.h"
#include "app/ports/Contests.h"
#include "app/ports/MapWars.h"
#include "app/ports/Pve.h"

namespace kh {

namespace {

// The global arena's operations that the hub, the battle replay, the mail's
// review and the activity tips call; each looks the controller up when called.
void bindGlobalArenaPorts() {
    auto& g = ports::contests().GlobalAreanSystem;
    auto gaFind = [] { return GlobalAreanSystem::find(); };
    g.chatbattle.bind([gaFind] { return gaFind() && gaFind()->chatbattle; });
    g.clearChatbattle.bind([gaFind] {
        if (auto* a = gaFind()) a->chatbattle = false;
    });
    g.ifBattleReview.bind([gaFind] { return gaFind() && gaFind()->ifBattleReview; });
    g.getGlobalAreanCanUse.bind([gaFind] {
        return gaFind() ? gaFind()->getGlobalAreanCanUse() : std::pair<bool, std::string>{false, ""};
    });
    g.openGlobalAreanPanel.bind([gaFind](bool fromReport) {
        if (auto* a = gaFind()) a->openGlobalAreanPanel(fromReport);
    });
    g.isShowFlag.bind([gaFind] { return gaFind() && gaFind()->isShowFlag(); });
    g.setGlobalAreanFlag.bind([gaFind](bool on) {
        if (auto* a = gaFind()) a->setGlobalAreanFlag(on);
    });
}

// The cross-server arena's entry from the hub, its screens' operations that
// the battle replay and the hub call, and its way back.
void bindWorldBattlePorts() {
    auto wbFind = [] { return WorldBattleSystem::find(); };
    auto& c = ports::contests().WorldBattleSystem;
    c.getCanUse.bind([wbFind] { return wbFind() && wbFind()->getCanUse(); });
    auto& m = ports::mapWars();
    m.WorldBattleSystem.OpenPath.bind([wbFind] { return wbFind() ? static_cast<long long>(wbFind()->OpenPath) : 0LL; });
    m.WorldBattlePanel.new_.bind([] { WorldBattlePanel::new_(); });
    m.WorldBattlePanel.onDuoFuJinRuClicked.bind([] { WorldBattlePanel::onDuoFuJinRuClicked(); });
    m.WorldBattleDuiZhenPanel.new_.bind([](long long mode) { WorldBattleDuiZhenPanel::new_(static_cast<int>(mode)); });
    m.WorldBattleMyFightPanel.new_.bind([] { WorldBattleMyFightPanel::new_(); });
}

// The cross-server guild battle: switched off, it keeps its data and answers its tests.
void addGlobalGuildBattle(ModuleSet& set) {
    auto& g = set.add<GlobalGuildBattleSystem>();
    auto& p = ports::contests().GlobalGuildBattleSystem;
    p.getGlobalGuildBattleCanUse.bind([&g] { return g.getGlobalGuildBattleCanUse(); });
    p.getShowActiviPanel.bind([&g] { return g.getShowActiviPanel(); });
    p.setShowActiviPanel.bind([&g](long long on) { g.setShowActiviPanel(on != 0); });
    // The entry test refuses: nothing opens the contest.
    p.openMainPanel.bind([&g] {
        if (g.getGlobalGuildBattleCanUse().first) g.openMainPanel();
    });
    p.setCanFightMember.bind([&g] { g.setCanFightMember(); });
    p.setJustForData.bind([&g](bool on) { g.setJustForData(on); });
}

}  // namespace

// The cross-server activity list, the cross-server and global arenas, the rush-hour ladder, plunder.
void addCrossServerModules(ModuleSet& set) {
    set.add<GlobalAreanSystem>();
    set.add<WorldBattleSystem>();
    addGlobalGuildBattle(set);
    bindGlobalArenaPorts();
    bindWorldBattlePorts();
    kfactivity::bindPorts();
    addCrossServerBattleModes();
    addPlunderModules(set);
    addRushHourModules(set);
    addCrossServerHubRecords();
    addContestTickRows(ContestArea::CrossServer);
    addContestHomeEntries(ContestArea::CrossServer);
}

}  // namespace kh
