#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"

#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/contests/screens/ArenaSweepResultPanel.h"
#include "app/models/ports/ModelPorts.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/base/SceneKit.h"
#include "app/ports/Contests.h"
#include "app/ports/TutorialAnchors.h"

namespace kh {

// The arena, its daily attempts, the weekly tournament.
void addArenaModules(ModuleSet& set) {
    set.add<ArenaSystem>();
    auto& c = ports::contests();
    auto with = [](auto fn) {
        return [fn](auto... a) {
            if (auto* arena = ArenaSystem::find()) fn(*arena, a...);
        };
    };
    c.ArenaSystem.OpenArenaPanel.bind(with([](ArenaSystem& a) { a.OpenArenaPanel(); }));
    c.ArenaSystem.SetOpenArenaPanel.bind(with([](ArenaSystem& a, long long v) { a.SetOpenArenaPanel(v != 0); }));
    c.ArenaSystem.remaincount.bind([] {
        auto* a = ArenaSystem::find();
        return a ? static_cast<long long>(a->remaincount()) : 0LL;
    });
    c.ArenaPanel.new_.bind([] { ArenaPanel::open(); });
    c.ArenaSweepResultPanel.updateCount.bind([] { ArenaSweepResultPanel::updateCount(); });
    // The home port's all-game ranking board and the replies routed to it.
    c.AllGameRankPanel.getPanelIsOpen.bind([] { return AllGameRankPanel::getPanelIsOpen(); });
    c.AllGameRankPanel.setRankList.bind([](const msg::DseRankList& pkg) { AllGameRankPanel::setRankData1(pkg); });
    // The fleet raid's ranking comes with its own reply: the board draws again.
    c.AllGameRankPanel.setRankData1.bind([] { AllGameRankPanel::refresh(); });
    modelPorts().AllGameRankPanel.getPanelIsOpen.bind([] { return AllGameRankPanel::getPanelIsOpen(); });
    modelPorts().AllGameRankPanel.openRankList2.bind([] { AllGameRankPanel::openRankList2(); });
    ports::addTutorialAnchor("ArenaPanel.getGuidestep", [] { return ArenaPanel::getGuidestep(); });
    ReplyPorts::instance().SweepScreens.arenaSweepResult.bind(
        [](const msg::DseBattleStartBySweep& sweep) { ArenaSweepResultPanel::open(sweep); });
    set.add<BiwuSystem>();
    auto biwu = [](auto fn) {
        return [fn] {
            if (auto* b = BiwuSystem::find()) fn(*b);
        };
    };
    c.BiwuSystem.StarBiwuSystem.bind(biwu([](BiwuSystem& b) { b.StarBiwuSystem(); }));
    c.GuardBiwuDHPanel.Wind_Words.bind([](int res, int id) { GuardBiwuDHPanel::Wind_Words(res, id); });
    addArenaBattleModes();
    addArenaHubRecords();
    addContestTickRows(ContestArea::Arena);
    addContestHomeEntries(ContestArea::Arena);
}

}  // namespace kh
