#include "app/contests/ContestModules.h"

#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

void rushHourPorts(RushHourSystem& rush) {
    auto& c = ports::contests();
    auto& s = c.RushHourSystem;
    s.IsCanFight.bind([&rush] { return rush.IsCanFight() ? 1LL : 0LL; });
    s.battleFlag.bind([&rush] { return rush.battleFlag; });
    s.fightStarts.bind([&rush] { rush.fightStarts(); });
    s.selfZB_Win.bind([&rush] { return rush.selfZB_Win; });
    s.type.bind([&rush](long long t) { rush.type = static_cast<int>(t); });
    c.RushHourPanel.new_.bind([] { RushHourPanel::new_(); });
    c.RushHourPanel.onCloseBtnClicked.bind([] { RushHourPanel::onCloseBtnClicked(); });
    c.RushHourZhanBaoPanel.onCloseBtnClicked.bind([] { RushHourZhanBaoPanel::onCloseBtnClicked(); });
}

}  // namespace

// The rush-hour ladder: its controller, its screens and the ports the battle
// flow, the request functions, the main tick and the home port call.
void addRushHourModules(ModuleSet& set) {
    auto& rush = set.add<RushHourSystem>();
    rushHourPorts(rush);
    addRushHourBattleModes();
}

}  // namespace kh
