#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

// The peak challenge's operations that the hub, the home port, the main tick
// and the battle replay (its duel chain) call.
void bindPeakPorts() {
    auto& p = ports::contests();
    auto& d = p.DianFengTiaoZhanSystem;
    auto with = [](auto fn) {
        return [fn] {
            if (auto* s = DianFengTiaoZhanSystem::find()) fn(*s);
        };
    };
    d.SocketOpen.bind(with([](DianFengTiaoZhanSystem& s) { s.SocketOpen(); }));
    d.LoginDataSocket.bind(with([](DianFengTiaoZhanSystem& s) { s.LoginDataSocket(); }));
    d.getShowActiviPanel.bind([] { return !DianFengTiaoZhanSystem::find() || DianFengTiaoZhanSystem::find()->getShowActiviPanel(); });
    d.setShowActiviPanel.bind([](long long flag) {
        if (auto* s = DianFengTiaoZhanSystem::find()) s->setShowActiviPanel(flag != 0);
    });
    d.tacticlist.bind([] {
        std::vector<ports::PeakFighter> list;
        if (auto* s = DianFengTiaoZhanSystem::find())
            for (const auto& f : s->tacticlist) list.push_back({f.uid, f.camp, f.head});
        return list;
    });
    d.SelfIsInLeft.bind([] { return !DianFengTiaoZhanSystem::find() || DianFengTiaoZhanSystem::find()->SelfIsInLeft(); });
    p.DianFengTiaozhanBattleInfoDescPanel.close.bind([] { DianFengTiaozhanBattleInfoDescPanel::close(); });
    p.DianFengTiaozhanZuDuiPiPeiPanel.close.bind([] { DianFengTiaozhanZuDuiPiPeiPanel::close(); });
    p.DianFengTiaozhanDHPanel.Wind_Words.bind([](int res) { DianFengTiaozhanDHPanel::Wind_Words(res); });
}

}  // namespace

// The championship and the peak challenge.
void addChampionshipModules(ModuleSet& set) {
    set.add<AllServerZBSystem>();
    set.add<DianFengTiaoZhanSystem>();
    bindPeakPorts();
    addChampionshipBattleModes();
    addChampionshipHubRecords();
    addGuildTournamentModules(set);
    addContestTickRows(ContestArea::Championship);
}

}  // namespace kh
