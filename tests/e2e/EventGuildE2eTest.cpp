// The flower giving end to end against the devserver's standard world,
// headless: from the home port the activity bar's flower entry opens the
// flower screen on the server's free givings and ranking; a giving scores,
// names the gold it brought and shows its drops; a refused giving (the
// server's code 2) shows its text and scores nothing. Nothing waits
// afterwards: no loading frame, no touch lock.

#include <algorithm>

#include <gtest/gtest.h>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "ToastHistory.h"
#include "world/StateKit.h"
#include "app/shell/utils/Config_LocaleText.h"

using namespace kh;

namespace {

struct FlowerRun : test::DevRun {
    // The flower giving is off the standard schedule: the run opens it.
    FlowerRun() : DevRun(test::opening({ActivityGHSYSystem::kId})) {}
    // Unfolds the activity bar and taps the flower giving's entry.
    bool openFlowers() {
        return tapActivityEntry(ActivityGHSYSystem::kId) && world.runUntil([] { return ActivityGHSYPanel::isOpen(); }, 10) &&
               world.runUntil([] { return test::settled(); }, 10);
    }
    // From the home port to the open flower screen; nullptr when a step fails.
    std::shared_ptr<ActivityGHSYPanel> openedFromHome() {
        if (!homeSettled() || !openFlowers()) return nullptr;
        return ActivityGHSYPanel::panel();
    }
    long long serverScore() {
        auto r = control.Get("/control/state?uid=10001");
        const auto s = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return s.is_object() && s.contains("events") ? s["events"]["flowers"].value("score", -1LL) : -1;
    }
};

}  // namespace

TEST(EventGuildE2e, TheFlowerEntryOpensTheFlowersAndAGivingScores) {
    FlowerRun run;
    auto& w = run.world;
    auto panel = run.openedFromHome();
    ASSERT_TRUE(panel) << w.status();
    EXPECT_EQ(ActivityGHSYSystem::instance().freeTimes, 3);
    EXPECT_EQ(panel->shown().rows.size(), 3u) << "the ranking";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->actionButton(1); })) << "give one";
    ASSERT_TRUE(w.runUntil([] { return ActivityGHSYSystem::instance().score == 10; }, 10)) << w.status();
    EXPECT_EQ(run.serverScore(), 10);
    EXPECT_EQ(ActivityGHSYSystem::instance().freeTimes, 2);
    EXPECT_TRUE(test::toasted(kh::test::english("panel_ActivityGHSY_getGold", {500LL})));
    EXPECT_FALSE(panel->award.empty()) << "the drops of the giving";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityGHSYPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(EventGuildE2e, ARefusedGivingShowsItsTextAndScoresNothing) {
    FlowerRun run;
    auto& w = run.world;
    auto panel = run.openedFromHome();
    ASSERT_TRUE(panel) << w.status();
    ASSERT_TRUE(run.control.Get("/control/result?request=DceShineTimesAction&code=2"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->actionButton(2); })) << "give ten";
    const std::string refused = kh::test::english("panel_ActivityZDYZ_error3");
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(refused); }, 10)) << w.status();
    EXPECT_EQ(ActivityGHSYSystem::instance().score, 0);
    EXPECT_EQ(run.serverScore(), 0);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The world cup's cheer asks which side, sends the side chosen, and the screen
// says it and shows it on the match; the server keeps that side. A decided
// match offers no cheer.
TEST(EventGuildE2e, AWorldCupCheerAsksTheSideAndSaysWhichWasTaken) {
    test::DevRun run(test::opening({ActivitySJBSystem::kId}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivitySJBSystem::kId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return WorldCupPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto panel = WorldCupPanel::panel();
    EXPECT_TRUE(panel->shown().rows.at(0).action.empty()) << "Brazil - France is decided: no cheer";

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(2); })) << "Spain - Japan's cheer";
    ASSERT_TRUE(w.runUntil([&] { return panel->shown().actions.size() == 3; }, 5)) << "the sides are asked";
    EXPECT_EQ(panel->shown().lines.back(), kh::test::english("panel_ActivitrSJB_pick", {std::string("Spain"), std::string("Japan")}));
    EXPECT_TRUE(test::shows(*panel->actionButton(2)->getParent(), "Japan"));

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->actionButton(2); })) << "Japan";
    ASSERT_TRUE(w.runUntil([] { return test::toasted(kh::test::english("panel_ActivitrSJB_cheered",
                                                                        {std::string("Japan"), std::string("Spain"), std::string("Japan")})); },
                           10))
        << w.status();
    EXPECT_TRUE(test::shows(*panel->layout, "0 : 0   " + kh::test::english("panel_ActivitrSJB_cheering", {std::string("Japan")})));
    const auto matches = run.state()["events"]["worldCup"]["matches"];
    ASSERT_TRUE(matches.is_array() && matches.size() > 1);
    EXPECT_EQ(matches[1].value("cheer_team", -1), 2) << "the server keeps the visitors' side";
    EXPECT_EQ(matches[0].value("cheer_team", -1), 0);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The world cup's cheer reward: England beat Chile, the side the player cheered
// for. Before the match's reward time the server refuses the take and keeps
// everything as it was; once it has come, the take brings the cheer's 20
// points, the server keeps them and the reward as taken, and the row offers it
// no more.
TEST(EventGuildE2e, AWorldCupCheerForTheWinnerGivesItsPointsOnceItsRewardTimeHasCome) {
    test::DevRun run(test::opening({ActivitySJBSystem::kId}, [](nlohmann::json& s) {
        s["events"]["worldCup"]["matches"][3]["reward_time"] = 2147483647;
    }));
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(ActivitySJBSystem::kId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return WorldCupPanel::isOpen() && test::settled(); }, 10)) << w.status();
    auto panel = WorldCupPanel::panel();
    const auto cup = [&] { return run.state()["events"]["worldCup"]; };
    ASSERT_EQ(panel->shown().rows.size(), 4u);
    EXPECT_EQ(panel->shown().rows[3].state, "2 : 1   You cheer for England");
    EXPECT_EQ(panel->shown().rows[3].action, "Take the reward");
    EXPECT_TRUE(test::shows(*panel->layout, "Your points: 50"));

    auto mark = test::toastMark();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(4); })) << "England - Chile's reward";
    ASSERT_TRUE(w.runUntil([&] {
        return test::shownAmong(test::toastsSince(mark), "The reward was not given: it is not due yet, or it was already taken.");
    }, 10)) << w.status();
    EXPECT_EQ(cup().value("score", -1), 50) << "a take before its time gives nothing";
    EXPECT_FALSE(cup()["matches"][3].value("cheer_reward_hasbeenget", true));
    EXPECT_TRUE(test::shows(*panel->layout, "Your points: 50"));
    EXPECT_EQ(panel->shown().rows[3].action, "Take the reward") << "still to take";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // The reward time comes.
    auto state = run.state();
    state["events"]["worldCup"]["matches"][3]["reward_time"] = 0;
    run.setState(state);
    mark = test::toastMark();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(4); }));
    ASSERT_TRUE(w.runUntil([&] { return test::shownAmong(test::toastsSince(mark), "Reward taken: 20 points."); }, 10))
        << w.status();
    EXPECT_EQ(cup().value("score", -1), 70);
    EXPECT_TRUE(cup()["matches"][3].value("cheer_reward_hasbeenget", false));
    EXPECT_TRUE(test::shows(*panel->layout, "Your points: 70"));
    EXPECT_EQ(panel->shown().rows[3].state, "2 : 1   You cheer for England   Reward taken");
    EXPECT_TRUE(panel->shown().rows[3].action.empty()) << "taken once";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

namespace {

// What the account holds of the captain pieces `piece` and whether it has the captain.
long long heldPieces(const nlohmann::json& s, int piece) { return test::heldStack(s, "/gear/captainPieces/captainpiecelist", piece); }
bool holdsCaptain(const nlohmann::json& s, int captain) {
    const nlohmann::json::json_pointer at("/gear/captains/captainlist");
    if (s.contains(at))
        for (const auto& c : s.at(at))
            if (c.value("id", 0) == captain) return true;
    return false;
}

}  // namespace

// A bought guild pack reads what it holds (its row's gift: 120 gems, an
// elite captain badge, five pieces of Captain Ivers); taken by its button,
// that is what the account gets.
TEST(EventGuildE2e, AGuildPackTakenGivesWhatItsRowReads) {
    test::DevRun run(test::opening({91}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(91)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityJTLBPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ActivityJTLBPanel::panel();
    ASSERT_GE(panel->shown().rows.size(), 2u);
    ASSERT_GE(panel->shown().lines.size(), 2u);
    EXPECT_EQ(panel->shown().rows[1].name, "Pack 2");
    EXPECT_EQ(panel->shown().lines[1], "Pack 2: Gems x120, Elite Captain Badge x1, Captain Ivers Piece x5");
    auto* info = dynamic_cast<engine::Label*>(test::at(*panel, "txt_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->getString().find(panel->shown().lines[1]), std::string::npos) << info->getString();
    const auto before = run.state();

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(test::english("panel_jtlb_com_5")); }, 10)) << w.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "cash"), devserver::world::playerFigure(before, "cash") + 120);
    EXPECT_EQ(devserver::world::bagHeld(after, 1009), devserver::world::bagHeld(before, 1009) + 1);
    EXPECT_EQ(heldPieces(after, 2104), heldPieces(before, 2104) + 5);
    EXPECT_TRUE(w.runUntil([&] { return panel->shown().rows[1].action.empty(); }, 5)) << "taken";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The captain exchange names the pieces each captain on offer costs; a
// captain the account lacks is exchanged for them: the pieces go and the
// captain joins. One whose pieces fall short, or one held already, says so
// and changes nothing.
TEST(EventGuildE2e, ACaptainExchangedTakesThePiecesItsRowReads) {
    test::DevRun run(test::opening({76}, [](nlohmann::json& s) {
        s["player"]["level"] = 60;
        auto& captains = s["gear"]["captains"]["captainlist"];
        for (auto it = captains.begin(); it != captains.end(); ++it)
            if (it->value("id", 0) == 104 || it->value("id", 0) == 105) {
                it = captains.erase(it);
                if (it == captains.end()) break;
                --it;
            }
        s["gear"]["captainPieces"]["captainpiecelist"] = {{{"id", 2104}, {"count", 65}}, {{"id", 2105}, {"count", 10}}};
        s["events"]["captainExchange"]["offer"] = {104, 105, 106};
    }));
    auto& w = run.world;
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(76)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityJZDHPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ActivityJZDHPanel::panel();
    ASSERT_EQ(panel->shown().rows.size(), 3u);
    EXPECT_EQ(panel->shown().rows[0].name, "Captain Ivers");
    EXPECT_EQ(panel->shown().rows[0].state, "Captain Ivers Piece x60");
    EXPECT_EQ(panel->shown().rows[1].state, "Admiral Castell Piece x70");

    // Admiral Castell on 10 of his 70 pieces: refused, nothing changes.
    auto before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You do not have enough captain pieces."); }, 10)) << w.status();
    EXPECT_EQ(heldPieces(run.state(), 2105), 10);
    EXPECT_FALSE(holdsCaptain(run.state(), 105));
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // A captain the account holds already (106): refused with that reason, nothing changes.
    before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(3); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("You have this captain already."); }, 10)) << w.status();
    EXPECT_EQ(run.state()["gear"], before["gear"]);
    EXPECT_EQ(panel->shown().rows.size(), 3u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Captain Ivers for his 60 pieces.
    before = run.state();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(1); }));
    ASSERT_TRUE(w.runUntil([&] { return holdsCaptain(run.state(), 104); }, 10)) << w.status();
    EXPECT_EQ(heldPieces(run.state(), 2104), heldPieces(before, 2104) - 60);
    EXPECT_TRUE(w.runUntil([&] {
        const auto& lines = panel->shown().lines;
        return std::find(lines.begin(), lines.end(), "The exchange is done.") != lines.end();
    }, 5));
    EXPECT_TRUE(w.runUntil([&] { return panel->shown().rows.size() == 2u; }, 5)) << "Captain Ivers leaves the offer";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The limit challenge's first day: its done task (row 101 of the tasks'
// table, gift 5003: 50 gems and a 1006) is taken by its button and that is
// what the account gets; the day's recharge reward (501, 60 gems recharged
// of its 60, gift 5001) likewise. Each row then shows it taken.
TEST(EventGuildE2e, TheLimitChallengesClaimsGiveTheirTablesRows) {
    test::DevRun run(test::opening({119}));
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(run.tapActivityEntry(119)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityJXTZPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    auto panel = ActivityJXTZPanel::panel();
    // Day 1: its login reward (taken), task 101, recharge reward 501; day 2: its login reward, offer 3001.
    ASSERT_EQ(panel->shown().rows.size(), 5u);
    struct Claim {
        int row;
        const char* figure;
        long long amount;
        int item;
        long long items;
    };
    for (const auto& c : {Claim{2, "cash", 50, 1006, 1}, Claim{3, "gold", 20000, 1004, 2}}) {
        SCOPED_TRACE(c.row);
        ASSERT_FALSE(panel->shown().rows[static_cast<std::size_t>(c.row - 1)].action.empty());
        const auto before = run.state();
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return panel->rowButton(c.row); }));
        ASSERT_TRUE(w.runUntil([&] { return panel->shown().rows[static_cast<std::size_t>(c.row - 1)].action.empty(); }, 10))
            << "taken: " << w.status();
        const auto after = run.state();
        EXPECT_EQ(devserver::world::playerFigure(after, c.figure), devserver::world::playerFigure(before, c.figure) + c.amount);
        EXPECT_EQ(devserver::world::bagHeld(after, c.item), devserver::world::bagHeld(before, c.item) + c.items);
        ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    }
}
