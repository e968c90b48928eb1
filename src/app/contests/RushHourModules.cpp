#include "app/contests/ContestModules.h"

#include "app/base/SceneKit.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/contests/screens/RushHourStoreScreens.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/IODefines.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/ServerClock.h"
#include "app/ports/Battle.h"
#include "app/ports/Contests.h"

namespace kh {

namespace {

void rushHourHooks(RushHourSystem& rush) {
    auto& h = rush.hooks;
    h.now = [] { return serverNow(); };
    h.wallNow = [] {
        if (!ServerClock::exists()) return 0LL;
        const auto& c = ServerClock::instance();
        return c.getOldServerTime() + c.getTimeZone() * 3600LL;
    };
    h.level = [] { return scenekit::playerLevel(); };
    h.uid = [] { return IODefines::exists() ? IODefines::instance().uid : std::string(); };
    h.waitFrame = [] {
        if (!LoadingFrame::exists()) return;
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
    };
    h.hideFrame = [] {
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_NoImg_Hide();
    };
    h.send = [](int op, int type, const std::string& uid, int param) {
        scenekit::send("DceRushHourOp", [=](SocketSender& s) {
            s.DceRushHourOp(op, type >= 0 ? std::optional<int>(type) : std::nullopt,
                            uid.empty() ? std::nullopt : std::optional<std::string>(uid),
                            param >= 0 ? std::optional<int>(param) : std::nullopt);
        });
    };
    h.toast = [](const std::string& key) { scenekit::toast(scenekit::text(key)); };
    h.panelIsOpen = [] { return RushHourPanel::IsOpen(); };
    h.openPanel = [] { RushHourPanel::new_(); };
    h.updatePanel = [] { RushHourPanel::Update(); };
    h.openOver = [] { RushHourOverPanel::new_(); };
    h.openPointsOver = [] { RushHourJFSOverPanel::new_(); };
    h.showAwards = [] {
        RushHourAwardPanel::Show();
        RushHourAwardPanel::update();
    };
    h.updateBuy = [] { RushHourBuyAlert::update(); };
    h.refreshShop = [] { RushHourShopPanel::FreshRight(); };
    h.openHonour = [] { RushHourRongYaoPanel::new_(); };
    h.openRank = [] { RushHourRankPanel::new_(); };
    h.openRecords = [] { RushHourZhanBaoPanel::new_(); };
    h.openWelfare = [] { RushHourRankQuanFuPanel::new_(); };
    h.updateWelfare = [] {
        RushHourRankQuanFuPanel::update();
        RushHourRankQuanFuPanel::ShowAward();
    };
    h.tallyBattle = [&rush] {
        std::vector<const msg::BattleInfo*> battles{&rush.battle_info};
        ports::battle().BattleResultSystem.tally(rush.att_tactic, battles);
    };
    h.initBattle = [&rush] { ports::battle().BattleSystem.RushHourbattleInit(rush.att_tactic, rush.def_tactic, rush.attack_win); };
    h.playBattle = [&rush] { ports::battle().BattleSystem.battlePlay(rush.battle_info); };
}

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
    rushHourHooks(rush);
    rushHourPorts(rush);
    addRushHourBattleModes();
}

}  // namespace kh
