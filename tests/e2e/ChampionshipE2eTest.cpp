// The all-server championship end to end against the devserver's standard
// world, headless: from the home port's cross-server list and its
// championship entry, pressed through the engine's touch input; the state
// reply opens the championship (the last contest's top four while no contest
// runs, the front screen while one does), whose buttons lead on to the
// knockout bracket and a replay of the final (or the server's records), with
// no wait or touch lock left. The peak challenge's hub card: with this
// week's results out (the world's state), its main screen opens on the
// results page whatever the weekday, and its ranking button brings the
// ranking; its exchange button the exchange, whose row's buy spends the
// achievement points on the server. Inside the weekly window a team is
// created from the main screen, arranged from the team screen (a member
// removed, another moved, a friend invited) and left, each kept by the server.


#include <gtest/gtest.h>

#include <functional>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "CrossServerList.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/kit/AlertFrame.h"
#include "app/shell/core/Alerts.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "engine/Director.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/base/ScreenRows.h"
#include "app/contests/screens/AllServerZBScreens.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/DianFengScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/models/PlayerOptData.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/EmailPanel.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "EnglishText.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "world/GearRows.h"
#include "world/StateKit.h"

using namespace kh;

namespace {

// A touch at the card's centre: the hub's card row takes it and taps the card under it.
bool zbTapCard(engine::Node* node) {
    if (node == nullptr || !node->isVisible()) return false;
    engine::Rect r = node->getCascadeBoundingBox();
    const float width = engine::Engine::current().director().getVisibleSize().width;
    if (r.getMidX() > width - 40) {
        // The card lies past the screen's edge: a drag along the row brings it in.
        auto& touch = engine::Engine::current().touch();
        const engine::Vec2 from{width / 2, r.getMidY()};
        const engine::Vec2 to{from.x - (r.getMidX() - width / 2), r.getMidY()};
        touch.touchBegan(from);
        touch.touchMoved(to);
        touch.touchEnded(to);
        r = node->getCascadeBoundingBox();
    }
    test::tapAt({r.getMidX(), r.getMidY()});
    return true;
}

// The same, once the card at `path` of the hub is laid out and its row has
// come to rest (the hub's cards slide in as it opens).
bool zbTapCardWhenReady(test::AppWorld& w, const std::string& path) {
    auto card = [&] { return ActiveGamePanel::isOpen() ? test::at(*ActiveGamePanel::panel(), path) : nullptr; };
    if (!w.runUntil([&] { return card() != nullptr && card()->isRunning() && card()->isVisible(); }, 10)) return false;
    if (!test::restsAt(w, [&] { return card() ? test::centreOf(*card()) : engine::Vec2{}; })) return false;
    return zbTapCard(card());
}

// No loading frame, cloud cover or touch lock is left up.
bool zbSettled() { return test::settled() && !LoadingFrame::instance().cloudUp(); }

// The client booted against the server, at rest in the home port.
void zbBootHome(test::AppWorld& w, const test::DevServerProcess& server) {
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
}

// From the home port's PvP button through the hub's peak-challenge card to its main screen.
void zbOpenPeakFromHub(test::AppWorld& w) {
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::press(home->find("bottomRight", "btn_ship/btn")));
    ASSERT_TRUE(w.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    ASSERT_TRUE(zbTapCardWhenReady(w, "cards/dianfengtiaozhan/btn_card")) << w.status();
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanPanel::isOpen(); }, 10)) << w.status();
}

struct ZbRun : test::DevRun {
    using test::DevRun::DevRun;
    static std::string label(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
        return l ? l->getString() : "<none>";
    }
};

}  // namespace

// The championship has no card on the hub: the home port's cross-server list
// opens it.
TEST(ChampionshipE2e, TheCrossServerListOpensTheChampionshipAndItsBracket) {
    ZbRun run({"--quiet", "--player-level", "60"});
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();

    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::pressCrossServerItem(w, kfactivity::KFA_order_index_ALLSERVER_ZB));
    ASSERT_TRUE(w.runUntil([] { return AllServerZBTopFourPanel::isOpen() || AllServerZBIntroPanel::isOpen(); }, 10))
        << w.status();
    EXPECT_FALSE(test::received(run.control, "DceGroupArenaData").empty());
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();

    if (AllServerZBTopFourPanel::isOpen()) {
        // No contest runs: the last one's champion, the bracket behind it and the final's replay.
        auto top = AllServerZBTopFourPanel::panel();
        EXPECT_EQ(ZbRun::label(*top, "txt_champion"), "Server 7");
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*top, "btn_playoff"); }));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBPlayoffPanel::isOpen(); }, 10)) << w.status();
        auto bracket = AllServerZBPlayoffPanel::panel();
        EXPECT_EQ(ZbRun::label(*bracket, "m1_4_a"), "Server 7 *");
        EXPECT_EQ(ZbRun::label(*bracket, "txt_champion"), "Server 7");
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*bracket, "btn_champion"); }));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBBattlePanel::isOpen(); }, 10)) << w.status();
        EXPECT_TRUE(AllServerZBSystem::instance().ifPlayRecord);
        EXPECT_EQ(AllServerZBSystem::instance().video.battleList.size(), 4u);
    } else {
        // A contest runs: the front screen's records arrive in their two replies.
        auto intro = AllServerZBIntroPanel::panel();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*intro, "btn_record"); }));
        ASSERT_TRUE(w.runUntil([] { return AllServerZBRecordPanel::isOpen(); }, 10)) << w.status();
        EXPECT_EQ(AllServerZBSystem::instance().historyData.size(), 8u);
    }
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// A military rank by the rank table's name, as a ranking row reads it;
// "(no rank <id>)" for an id the table does not hold.
std::string rankName(int id) {
    for (const auto& r : devserver::world::kRanks)
        if (r.id == id) return test::english("Config_MilitaryRank_3_" + std::to_string(r.index));
    return "(no rank " + std::to_string(id) + ")";
}

// The caption of a label of a list row.
std::string peakRankText(const std::shared_ptr<List>& list, int row, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(screen::rowNode(list, row, path));
    return l ? l->getString() : "<none>";
}

TEST(PeakChallengeE2e, TheHubCardOpensTheResultsAndTheRanking) {
    test::DevServerProcess server({"--quiet", "--player-level", "60"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    zbBootHome(w, server);
    if (::testing::Test::HasFatalFailure()) return;
    // This week's results are out and the commander leads a team.
    auto state = nlohmann::json::parse(control.Get("/control/state?uid=" + IODefines::instance().uid)->body);
    state["peak"]["results"] = true;
    state["peak"]["team"] = true;
    ASSERT_TRUE(control.Post("/control/state?uid=" + IODefines::instance().uid, state.dump(), "application/json"));

    zbOpenPeakFromHub(w);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(DianFengTiaoZhanSystem::instance().GetPanelType(), 3);
    EXPECT_FALSE(test::received(control, "DceTeamOperation").empty());
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_rank"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanRankPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(DianFengTiaoZhanSystem::instance().RankInfoData.has());
    const auto& ranking = *DianFengTiaoZhanSystem::instance().RankInfoData;
    EXPECT_EQ(ranking.rankdata_size(), 5);
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    // Each row shown reads its place, its player's name and level, score and power.
    const auto rows = DianFengTiaozhanRankPanel::panel()->rowList();
    int shownRows = 0;
    for (int i = 0; i < ranking.rankdata_size(); ++i) {
        if (screen::rowNode(rows, i + 1, "player_name") == nullptr) continue;
        ++shownRows;
        const auto& r = ranking.rankdata(i);
        EXPECT_EQ(peakRankText(rows, i + 1, "player_level"), rankName(r.militaryrank())) << i + 1 << ": the player's military rank";
        auto* power = dynamic_cast<engine::Label*>(test::below(screen::rowNode(rows, i + 1, "ft_number"), "text"));
        const std::vector<std::string> shown = {peakRankText(rows, i + 1, "level_comment"), peakRankText(rows, i + 1, "player_name"),
                                                peakRankText(rows, i + 1, "region"), peakRankText(rows, i + 1, "jifen"),
                                                power ? power->getString() : "<none>"};
        EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(i + 1), r.name(), "Level " + std::to_string(r.level()),
                                                    "Score " + std::to_string(r.score()), std::to_string(r.power())}))
            << i + 1;
    }
    EXPECT_GE(shownRows, 3);
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

TEST(PeakExchangeE2e, TheMainScreensExchangeSpendsTheAchievementPointsOnARow) {
    test::DevRun run([](nlohmann::json& s) {
        s["peak"]["results"] = true;
        s["peak"]["achive"] = 250;
        s["player"]["level"] = 60;
    });
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    auto heldOf = [&run] {
        long long n = 0;
        const auto s = run.state();
        for (const auto& e : s["bag"]["items"])
            if (e.value("id", 0) == 1005) n = e.value("count", 0LL);
        return n;
    };
    const long long heldBefore = heldOf();

    zbOpenPeakFromHub(w);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    // The points come with the team data that follows the state fetch.
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaoZhanSystem::instance().battleachive == 250; }, 10))
        << "the state fetch brought the points";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_dh"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanDHPanel::isOpen(); }, 5)) << w.status();
    auto exchange = DianFengTiaozhanDHPanel::panel();
    ASSERT_FALSE(exchange->rows().empty());
    const int row = exchange->rows().front()->id;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(exchange->rowList(), 1, "btn_buy/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaoZhanSystem::instance().battleachive == 150; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    EXPECT_EQ(test::received(run.control, "DceBuy").size(), 1u);
    auto* points = dynamic_cast<engine::Label*>(test::at(*DianFengTiaozhanDHPanel::panel(), "txt_points"));
    ASSERT_NE(points, nullptr);
    EXPECT_NE(points->getString().find("150"), std::string::npos) << points->getString();
    EXPECT_EQ(run.state()["peak"]["achive"].get<long long>(), 150);
    EXPECT_EQ(heldOf(), heldBefore + 1) << "row " << row << " gave its item";
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

namespace {

// Saturday 2023-11-18 20:10 on the server's clock: inside the peak
// challenge's window of the shipped settings (Friday 20:00 to Sunday 22:00).
constexpr long long kPeakSaturday = 1700338200;

// The account's peak-challenge state on the server; the uids of its team in slot order.
nlohmann::json peakState(httplib::Client& control) {
    return nlohmann::json::parse(control.Get("/control/state?uid=" + IODefines::instance().uid)->body)["peak"];
}

// A server of the standard world on that Saturday with a commander of level
// 60 (the account's state changed by `change`, when given) and the client.
struct PeakSaturdayRun {
    explicit PeakSaturdayRun(const std::function<void(nlohmann::json& state)>& change = nullptr)
        : world(kPeakSaturday, 60, change), server(world.serverArgs()), control("127.0.0.1", server.port()) {}
    test::AppWorld w{true};
    const test::WorldFileAt world;
    test::DevServerProcess server;
    httplib::Client control;
};

std::vector<std::string> peakMembers(httplib::Client& control) {
    const auto peak = peakState(control);
    std::vector<std::string> out;
    if (peak.value("team", false))
        for (const auto& m : peak["members"]) out.push_back(m.value("uid", std::string{}));
    return out;
}

// The caption of a row's label on a list screen.
std::string peakRowText(const std::shared_ptr<List>& list, int row, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(screen::rowNode(list, row, path));
    return l ? l->getString() : "<none>";
}

}  // namespace

TEST(PeakChallengeE2e, ATeamIsCreatedArrangedAndLeftThroughItsScreens) {
    PeakSaturdayRun run;
    auto& w = run.w;
    auto& control = run.control;
    zbBootHome(w, run.server);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string self = IODefines::instance().uid;
    auto& peak = DianFengTiaoZhanSystem::instance();

    zbOpenPeakFromHub(w);
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(peak.GetPanelType(), 1) << "no team yet";
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();

    // Create: the dialog asks first.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_create"); }));
    ASSERT_TRUE(w.runUntil([] { return AlertFrame::current() != nullptr; }, 5)) << "no dialog";
    ASSERT_TRUE(test::pressWhenReady(w, [] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));
    ASSERT_TRUE(w.runUntil([&] { return peak.GetPanelType() == 2 && DianFengTiaozhanPanel::isOpen() && zbSettled(); }, 10)) << w.status();
    EXPECT_FALSE(DianfengtiaozhanCreatTeamAlert::isOpen());
    EXPECT_EQ(peakMembers(control), (std::vector<std::string>{self, "40001", "40002"}));

    // The team screen shows the team, the leader starred.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_members"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanZuDuiPanel::isOpen(); }, 10)) << w.status();
    auto rows = [] { return DianFengTiaozhanZuDuiPanel::panel()->rowList(); };
    auto actions = [] { return DianFengTiaozhanZuDuiCaoZuoPanel::panel()->rowList(); };
    ASSERT_TRUE(w.runUntil([&] { return screen::rowNode(rows(), 3, "name_1") != nullptr; }, 10)) << w.status();
    EXPECT_EQ(peakRowText(rows(), 1, "name_1"), "Commander *");
    EXPECT_EQ(peakRowText(rows(), 2, "name_1"), "Tidewatch");
    EXPECT_EQ(peakRowText(rows(), 3, "name_1"), "Harbourmaster");

    // The player's own options call the team's attention: the answer marks the player's row.
    auto bubbleShown = [&](int row) {
        auto* flag = screen::rowNode(rows(), row, "red_flag");
        return flag != nullptr && flag->isVisible();
    };
    EXPECT_FALSE(bubbleShown(1));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(rows(), 1, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanZuDuiCaoZuoPanel::isOpen(); }, 10));
    ASSERT_TRUE(w.runUntil([&] { return peakRowText(actions(), 2, "name_1") == "Call the team"; }, 10));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(actions(), 2, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&] { return bubbleShown(1); }, 10)) << w.status();
    EXPECT_FALSE(DianFengTiaozhanZuDuiCaoZuoPanel::isOpen());
    EXPECT_EQ(DianFengTiaozhanZuDuiPanel::panel()->bubble(), self);
    EXPECT_FALSE(bubbleShown(2));
    EXPECT_EQ(test::received(control, "DceTeamBubble").size(), 1u);

    // Remove the second member through its options.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(rows(), 2, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanZuDuiCaoZuoPanel::isOpen(); }, 10));
    ASSERT_TRUE(w.runUntil([&] { return screen::rowNode(actions(), 1, "name_1") != nullptr; }, 10));
    EXPECT_EQ(peakRowText(actions(), 1, "name_1"), "Remove from the team");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(actions(), 1, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&] { return !DianFengTiaozhanZuDuiCaoZuoPanel::isOpen() && zbSettled(); }, 10)) << w.status();
    EXPECT_EQ(peakMembers(control), (std::vector<std::string>{self, "40002"}));
    ASSERT_TRUE(w.runUntil([&] { return peakRowText(rows(), 2, "name_1") == "Harbourmaster"; }, 10));
    EXPECT_EQ(screen::rowNode(rows(), 3, "name_1"), nullptr) << "two rows left";

    // Move the remaining mate to the first slot.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(rows(), 2, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanZuDuiCaoZuoPanel::isOpen(); }, 10));
    ASSERT_TRUE(w.runUntil([&] { return peakRowText(actions(), 2, "name_1") == "Move to slot 1"; }, 10));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(actions(), 2, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&] { return peakRowText(rows(), 1, "name_1") == "Harbourmaster" && zbSettled(); }, 10)) << w.status();
    EXPECT_EQ(peakMembers(control), (std::vector<std::string>{"40002", self}));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanZuDuiCaoZuoPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !DianFengTiaozhanZuDuiCaoZuoPanel::isOpen(); }, 10));

    // Invite a friend from the friends the team screen asks for.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanZuDuiPanel::panel(), "btn_search"); }));
    ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanZuDuiFriendPanel::isOpen(); }, 10)) << w.status();
    auto friends = [] { return DianFengTiaozhanZuDuiFriendPanel::panel()->rowList(); };
    ASSERT_TRUE(w.runUntil([&] { return peakRowText(friends(), 1, "name_1") == "Tidewatch"; }, 10));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(friends(), 1, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([&] { return !Alerts::instance().toasts().empty() && Alerts::instance().toasts().back() == "Invitation sent."; }, 10))
        << w.status();
    EXPECT_EQ(peakState(control)["invited"], nlohmann::json::array({"30101"}));
    EXPECT_EQ(peakMembers(control), (std::vector<std::string>{"40002", self})) << "an invitation changes no member";
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanZuDuiFriendPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanZuDuiPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !DianFengTiaozhanZuDuiPanel::isOpen() && !DianFengTiaozhanZuDuiFriendPanel::isOpen(); }, 10));

    // Leave: the main screen is back on its no-team page.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_quit"); }));
    ASSERT_TRUE(w.runUntil([&] { return peak.GetPanelType() == 1 && zbSettled(); }, 10)) << w.status();
    EXPECT_FALSE(peakState(control).value("team", true));
    EXPECT_TRUE(peakMembers(control).empty());
    EXPECT_TRUE(w.engine->touch().isEnabled());
}

// A team made ready and matched fights its battle, whose result screen reads the score, the gold and the achievement points
// the account gained, and the reward times it has left: a win with a reward time left brings its gold and points and spends
// the time; with none left it brings its score alone.
TEST(PeakChallengeE2e, AMatchedTeamsResultReadsWhatTheAccountGained) {
    struct Case {
        const char* name;
        int rewardTimes;
        bool paid;
    };
    for (const Case c : {Case{"three reward times left", 3, true}, Case{"no reward time left", 0, false}}) {
        SCOPED_TRACE(c.name);
        PeakSaturdayRun run([&c](nlohmann::json& state) { state["peak"]["reward_times"] = c.rewardTimes; });
        auto& w = run.w;
        zbBootHome(w, run.server);
        if (::testing::Test::HasFatalFailure()) return;
        auto& peak = DianFengTiaoZhanSystem::instance();
        zbOpenPeakFromHub(w);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_create"); }));
        ASSERT_TRUE(w.runUntil([] { return AlertFrame::current() != nullptr; }, 5)) << "no dialog";
        ASSERT_TRUE(test::pressWhenReady(w, [] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));
        ASSERT_TRUE(w.runUntil([&] { return peak.GetPanelType() == 2 && zbSettled(); }, 10)) << w.status();
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_ready"); }));
        ASSERT_TRUE(w.runUntil([&] { return peakState(run.control).value("ready", false) && zbSettled(); }, 10)) << w.status();
        const auto before = test::serverState(run.control);
        ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_match"); }));
        // The battle just fought shows its result at once.
        ASSERT_TRUE(w.runUntil([] { return battleover::openName() == "BattleOverDFTZPanel"; }, 20)) << w.status();
        const auto after = test::serverState(run.control);
        const auto gain = [&](const char* area, const char* field) {
            return after[area].value(field, 0LL) - before[area].value(field, 0LL);
        };
        const long long gold = devserver::world::playerFigure(after, "gold") - devserver::world::playerFigure(before, "gold");
        EXPECT_GT(gain("peak", "score"), 0) << "the team won";
        EXPECT_EQ(gold > 0, c.paid) << gold;
        EXPECT_EQ(gain("peak", "achive") > 0, c.paid);
        EXPECT_EQ(after["peak"].value("reward_times", -1), c.paid ? c.rewardTimes - 1 : c.rewardTimes) << "a paid win spends one";
        auto result = BattleOverPanel::panel();
        ASSERT_NE(result, nullptr);
        const std::vector<std::pair<std::string, std::string>> shown = {
            {ZbRun::label(*result, "result/txt_exp_cap"), ZbRun::label(*result, "result/txt_exp")},
            {ZbRun::label(*result, "result/txt_gold_cap"), ZbRun::label(*result, "result/txt_gold")},
            {ZbRun::label(*result, "result/txt_figure_3_cap"), ZbRun::label(*result, "result/txt_figure_3")},
            {ZbRun::label(*result, "result/txt_figure_4_cap"), ZbRun::label(*result, "result/txt_figure_4")}};
        const std::vector<std::pair<std::string, std::string>> gained = {
            {test::english("battle_over_score"), "+" + std::to_string(gain("peak", "score"))},
            {test::english("battle_over_gold"), "+" + std::to_string(gold)},
            {test::english("battle_over_achievement"), "+" + std::to_string(gain("peak", "achive"))},
            {test::english("battle_over_reward_times"), std::to_string(after["peak"].value("reward_times", 0))}};
        EXPECT_EQ(shown, gained);
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*result, "topLeft/btn/btn_ok"); }));
        ASSERT_TRUE(w.runUntil([] { return DianFengTiaozhanPanel::isOpen() && zbSettled(); }, 20)) << w.status();
    }
}

// An invitation mail in the system mails is accepted from its view: the
// server seats the player in the inviter's team (the inviter leads it), the
// mail screen closes and the peak challenge opens on the team page. Accepting
// it again is refused with the server's reason and changes nothing.
TEST(PeakChallengeE2e, AnAcceptedInvitationMailSeatsThePlayerInTheInvitersTeam) {
    PeakSaturdayRun run([](nlohmann::json& state) {
        // First in the box, so its row shows without scrolling the list.
        auto& system = state["mail"]["system"];
        system.insert(system.begin(), nlohmann::json{{"id", "inv1"}, {"text", ""}, {"time", 1700330000}, {"mailid", 5},
                                           {"readed", false}, {"params", {"Squadron lead"}},
                                           {"props", nlohmann::json::array()}, {"team", 601}});
    });
    auto& w = run.w;
    auto& control = run.control;
    zbBootHome(w, run.server);
    if (::testing::Test::HasFatalFailure()) return;
    const std::string self = IODefines::instance().uid;
    auto& peak = DianFengTiaoZhanSystem::instance();

    // From the home port's drawer to the mail screen and the invitation's view.
    auto toMail = [&]() -> ::testing::AssertionResult {
        auto* home = BaseUIState::instance().screen;
        // The drawer's button opens or closes it; its picture shows while it is closed.
        auto* closed = home->find("bottomRight", "sys_btn/open_btn/img");
        if (closed && closed->isVisible() &&
            !test::pressWhenReady(w, [&] { return home->find("bottomRight", "sys_btn/open_btn/btn"); }))
            return ::testing::AssertionFailure() << "the drawer takes no press";
        if (!test::pressWhenReady(w, [&] { return home->find("bottomRight", "gongneng_btn/mail_btn/btn"); }))
            return ::testing::AssertionFailure() << "the mail button takes no press";
        auto invitation = [](const std::vector<MailDisplay>& mails) {
            return std::find_if(mails.begin(), mails.end(), [](const MailDisplay& m) { return m.id == "inv1"; });
        };
        if (!w.runUntil([&] { return EmailPanel::isOpen() && invitation(EmailPanel::panel()->mails()) != EmailPanel::panel()->mails().end(); }, 10))
            return ::testing::AssertionFailure() << "no invitation on the mail screen: "
                                                 << (EmailPanel::isOpen() ? EmailPanel::panel()->mails().size() : 0) << " mails";
        auto panel = EmailPanel::panel();
        const auto mails = panel->mails();
        const auto at = invitation(mails);
        const int index = static_cast<int>(at - mails.begin());
        if (!test::pressWhenReady(w, [&] { return test::listRowNode(panel->mailList(), index, "btn_red/btn_red"); }))
            return ::testing::AssertionFailure() << "the invitation's row takes no press";
        if (!panel->reading || panel->reading->id != "inv1") return ::testing::AssertionFailure() << "not the invitation";
        return ::testing::AssertionSuccess();
    };
    ASSERT_TRUE(toMail()) << w.status();
    auto mail = EmailPanel::panel();
    EXPECT_EQ(ZbRun::label(*mail, "view/txt_title"), "Team invitation");
    EXPECT_EQ(ZbRun::label(*mail, "view/txt_body"), "Squadron lead invites you to join a peak challenge team.");
    EXPECT_EQ(ZbRun::label(*mail, "view/btn_accept/txt_name"), "Accept");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*mail, "view/btn_accept/btn_red"); }));
    ASSERT_TRUE(w.runUntil([&] { return !EmailPanel::isOpen() && DianFengTiaozhanPanel::isOpen() && peak.GetPanelType() == 2 && zbSettled(); }, 10))
        << w.status();
    EXPECT_EQ(peakState(control).value("leader", std::string{}), "41001");
    EXPECT_EQ(peakMembers(control), (std::vector<std::string>{"41001", self}));
    EXPECT_EQ(test::received(control, "DceTeamMailRespond").size(), 1u);

    // Again from the mail: refused, the team as it was and the mail screen still there.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DianFengTiaozhanPanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !DianFengTiaozhanPanel::isOpen() && zbSettled(); }, 10)) << w.status();
    const auto before = peakState(control);
    ASSERT_TRUE(toMail()) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*EmailPanel::panel(), "view/btn_accept/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You are already in that team."); }, 10)) << w.status();
    EXPECT_TRUE(EmailPanel::isOpen());
    EXPECT_EQ(peakState(control), before);
    EXPECT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
}

// The hall of fame from the championship's front screen: each champion reads
// its place, its leading player, its server and power; its view button lists
// the champion's members, each with its name, level and power after their
// captions, and no layout sample left in a row.
TEST(ChampionshipE2e, TheHallOfFameReadsItsChampionsAndEachOnesMembers) {
    ZbRun run({"--quiet", "--player-level", "60"});
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return zbSettled(); }, 10)) << test::settled();
    ASSERT_TRUE(test::pressCrossServerItem(w, kfactivity::KFA_order_index_ALLSERVER_ZB));
    ASSERT_TRUE(w.runUntil([] { return (AllServerZBTopFourPanel::isOpen() || AllServerZBIntroPanel::isOpen()) && zbSettled(); }, 10))
        << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        const auto front = AllServerZBTopFourPanel::isOpen() ? std::static_pointer_cast<BasePanel>(AllServerZBTopFourPanel::panel())
                                                             : std::static_pointer_cast<BasePanel>(AllServerZBIntroPanel::panel());
        return front ? test::at(*front, "btn_rongyao") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return AllServerZBRongyaoPanel::isOpen() && zbSettled(); }, 10)) << w.status();
    const auto& zb = AllServerZBSystem::instance();
    ASSERT_FALSE(zb.hallFameServerList.empty());
    const auto& first = zb.hallFameServerList.front();
    auto hall = AllServerZBRongyaoPanel::panel();
    EXPECT_EQ(peakRowText(hall->rowList(), 1, "txt_mingci"), "Champion no. 1");
    EXPECT_EQ(peakRowText(hall->rowList(), 1, "mingzi"), first.name.value_or(""));
    EXPECT_EQ(peakRowText(hall->rowList(), 1, "txt_1"),
              "Server " + std::to_string(first.region) + "  Power " + std::to_string(first.power));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return screen::rowNode(hall->rowList(), 1, "btn/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return AllServerZBRongyaoMemberPanel::isOpen() && zbSettled(); }, 10)) << w.status();
    auto members = AllServerZBRongyaoMemberPanel::panel();
    ASSERT_FALSE(zb.hallFamePlayerList.empty());
    for (std::size_t i = 0; i < zb.hallFamePlayerList.size(); ++i) {
        const auto& p = zb.hallFamePlayerList[i];
        const int row = static_cast<int>(i) + 1;
        auto anchored = [&](const char* anchor) {
            auto* l = dynamic_cast<engine::Label*>(test::below(screen::rowNode(members->rowList(), row, anchor), "text"));
            return l ? l->getString() : "<none>";
        };
        const std::vector<std::string> shown = {peakRowText(members->rowList(), row, "name"),
                                                peakRowText(members->rowList(), row, "level"),
                                                peakRowText(members->rowList(), row, "levelV"), anchored("power"),
                                                anchored("powerV")};
        EXPECT_EQ(shown, (std::vector<std::string>{p.name, "Level:", std::to_string(p.level), "Power", std::to_string(p.power)}))
            << row;
        EXPECT_EQ(peakRowText(members->rowList(), row, "pos"), rankName(p.militaryrank)) << row << ": the member's military rank";
    }
}
