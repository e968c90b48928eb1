// Valentine's Day, the dragon-boat race and the limited captains end to end against the
// devserver's standard world, headless, from the home port by real taps:
// each bar entry opens its screen from the server's data; Valentine's
// ranking button shows the ranking; the race's boat is cheered on and goes
// further; ten captains are recruited; every screen closes and nothing is
// left waiting.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "app/events/screens/DragonBoatScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/events/screens/ValentineScreens.h"
#include "app/home/BaseUI.h"

using namespace kh;
using nlohmann::json;


TEST(EventFestivalE2e, ValentinesEntryOpensTheScreenAndItsRankingButtonShowsTheRanking) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::openSwitches(control, {30});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(test::pressBarEntry(w, 30));
    ASSERT_TRUE(w.runUntil([] { return ActivtyValentinesDayPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto p = ActivtyValentinesDayPanel::panel();
    const auto before = p->shown().rows.size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([&p, before] { return p->shown().rows.size() > before; }, 10)) << w.status();
    EXPECT_EQ(p->shown().rows[before].name.rfind("1. ", 0), 0u) << p->shown().rows[before].name;
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivtyValentinesDayPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

TEST(EventFestivalE2e, TheDragonBoatEntryOpensTheRaceAndACheerTakesTheBoatFurther) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    test::openSwitches(control, {123});
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(test::pressBarEntry(w, 123));
    ASSERT_TRUE(w.runUntil([] { return ActivityLZDSPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    auto* state = DragonBoatState::find();
    ASSERT_NE(state, nullptr);
    ASSERT_FALSE(state->boats.empty());
    const std::string before = state->distance(1);
    auto p = ActivityLZDSPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->rowButton(1); })) << "the first boat's button";
    ASSERT_TRUE(w.runUntil([] { return ActivityLZDSRacePanel::isOpen(); }, 5)) << w.status();
    auto race = ActivityLZDSRacePanel::panel();
    ASSERT_TRUE(race);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return race->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([state, before] { return state->distance(1) != before; }, 10)) << w.status();
    EXPECT_EQ(test::received(control, "DceDragonboatRace").size(), 2u);
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    // The cheer counts toward every task it does: a race day, a cheer, a dumpling given.
    const auto progress = [&p](const std::string& task) {
        for (const auto& r : p->shown().rows)
            if (r.name == task) return r.state;
        return std::string("(no such task)");
    };
    EXPECT_EQ(progress("Race the dragon boat 3 times."), "1/3");
    EXPECT_EQ(progress("Cheer for a boat 5 times."), "1/5");
    EXPECT_EQ(progress("Give 10 rice dumplings."), "1/10");
    EXPECT_EQ(progress("Race the dragon boat 10 times."), "1/10");
    // An always-on race has no countdown: no lone "Permanent" under the figures.
    for (const auto& lines : {p->shown().lines, race->shown().lines})
        for (const auto& line : lines) EXPECT_EQ(line.find("Permanent"), std::string::npos) << line;
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return race->actionButton(2); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityLZDSRacePanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ActivityLZDSPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

namespace {

// The limited captains list only when they began two days after the server's
// opening day; the commander starts with `items` recruitment items (and
// `gems` gems, when given).
void openLimitCaptains(httplib::Client& control, int items, long long gems = -1) {
    test::openSwitches(control, {32}, 1700000000);
    auto r = control.Get("/control/state?uid=10001");
    ASSERT_TRUE(r);
    auto state = nlohmann::json::parse(r->body);
    // The recruitment's items: 200 gems for one, 1800 for ten.
    state["switches"]["rows"][0]["para"] = "200|1800";
    state["bag"]["items"].push_back({{"id", LimitCaptainPanel::kRecruitItem}, {"count", items}});
    if (gems >= 0) state["player"]["cash"] = gems;
    ASSERT_TRUE(control.Post("/control/state?uid=10001", state.dump(), "application/json"));
}

// The recruitment items the account's bag holds, as the server keeps them.
long long recruitItems(httplib::Client& control) {
    auto r = control.Get("/control/state?uid=10001");
    if (!r) return -1;
    const auto state = nlohmann::json::parse(r->body);
    for (const auto& e : state["bag"]["items"])
        if (e.value("id", 0) == LimitCaptainPanel::kRecruitItem) return e.value("count", 0LL);
    return 0;
}

// The account's last free recruitment, as the server keeps it.
nlohmann::json recruitmentState(httplib::Client& control) {
    auto r = control.Get("/control/state?uid=10001");
    return r ? nlohmann::json::parse(r->body)["activityEvents"] : nlohmann::json();
}

// The pieces of captain piece `piece` the account holds on the server.
long long captainPieces(httplib::Client& control, int piece) {
    return test::heldStack(test::serverState(control), "/gear/captainPieces/captainpiecelist", piece);
}

// At the home port, the player at level 60, the bar entry pressed: the recruitment screen once it settled.
std::shared_ptr<LimitCaptainPanel> openRecruitment(test::AppWorld& w, httplib::Client& control) {
    EXPECT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    test::playerAtLevel(w, control, 60);
    EXPECT_TRUE(test::pressBarEntry(w, 32));
    EXPECT_TRUE(w.runUntil([] { return LimitCaptainPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    return LimitCaptainPanel::panel();
}

}  // namespace

TEST(EventFestivalE2e, TheLimitedCaptainEntryOpensTheRecruitmentAndTenAreRecruitedToTheirRankingsPlace) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    openLimitCaptains(control, 10);
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    auto p = openRecruitment(w, control);
    ASSERT_TRUE(p);
    EXPECT_EQ(test::received(control, "DceRankList").size(), 1u);
    const int before = LimitCaptainState::instance().totalScore;
    const long long hale = captainPieces(control, 2101), mora = captainPieces(control, 2102),
                    ashby = captainPieces(control, 2103);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(2); }));
    ASSERT_TRUE(w.runUntil([before] { return LimitCaptainState::instance().totalScore == before + 100; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return LimitCaptainGetTenPanel::isOpen(); }, 10)) << w.status();
    auto ten = LimitCaptainGetTenPanel::panel();
    EXPECT_EQ(ten->captains.size(), 10u);
    // The event's three captains in turn, each held already: the rows read
    // their pieces, and the account gets those pieces (four, three and three
    // recruitments of 30, 30 and 40).
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const int k = (i - 1) % 3;
        EXPECT_EQ(ten->nameText(i), k == 0 ? "Admiral Hale" : k == 1 ? "Captain Mora" : "Commodore Ashby");
        EXPECT_EQ(ten->outcomeText(i), k == 2 ? "Had already: 40 pieces" : "Had already: 30 pieces");
    }
    EXPECT_EQ(captainPieces(control, 2101), hale + 4 * 30);
    EXPECT_EQ(captainPieces(control, 2102), mora + 3 * 30);
    EXPECT_EQ(captainPieces(control, 2103), ashby + 3 * 40);
    EXPECT_EQ(recruitItems(control), 0) << "the ten draws used the ten items";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return ten->node("btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !LimitCaptainGetTenPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !LimitCaptainPanel::isOpen() && test::settled(); }, 10)) << w.status();
    ASSERT_EQ(recruitmentState(control).value("captainScore", 0LL), 100);

    // Opened again, the place line names the place its ranking lists the
    // commander at with his 100 points, below the best of the server's others.
    p = openRecruitment(w, control);
    ASSERT_TRUE(p);
    const std::string info = test::textBelow(p->layout.get(), "txt_info");
    EXPECT_EQ(info.substr(0, info.find('\n')), test::english("panel_limit_captain_place", {2LL, 100LL}));
    auto* row = test::namedRowNode(*p->layout, "2. Commander", "txt_state");
    ASSERT_NE(row, nullptr) << "the ranking lists the commander second";
    EXPECT_EQ(test::textBelow(row->getParent(), "txt_state"), test::english("panel_ActivityLZDS_points", {100LL}));
    EXPECT_NE(test::namedRowNode(*p->layout, "1. Greywake", "txt_state"), nullptr) << "above him, the best of the others";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    EXPECT_TRUE(w.runUntil([] { return !LimitCaptainPanel::isOpen() && test::settled(); }, 10)) << w.status();
}

TEST(EventFestivalE2e, AfterTheFreeRecruitmentTheSingleRecruitmentShowsItsCaptain) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    openLimitCaptains(control, 1);
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    auto p = openRecruitment(w, control);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->view().lines.at(1), "A free recruitment is ready.");
    // The free recruitment only tells that it is done; the open screen then
    // tells when the next one comes, and the server keeps its time.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The recruitment is done."); }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_FALSE(LimitCaptainGetPanel::isOpen());
    // The open screen redraws its line on its next second.
    EXPECT_TRUE(w.runUntil([&] { return p->view().lines.at(1).rfind("Next free recruitment in ", 0) == 0; }, 5))
        << p->view().lines.at(1);
    EXPECT_GT(recruitmentState(control).value("captainFreeAt", 0LL), 0);
    EXPECT_EQ(recruitItems(control), 1) << "a free draw uses no item";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !LimitCaptainPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // Opened again, the state brings the free recruitment's time: the first
    // button recruits one, the event's second captain (the free recruitment
    // brought the first), held already: the pieces it shows join the account.
    p = openRecruitment(w, control);
    ASSERT_TRUE(p);
    EXPECT_GT(LimitCaptainPanel::freeIn(), 0);
    const long long pieces = captainPieces(control, 2102);
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(1); }));
    ASSERT_TRUE(w.runUntil([] { return LimitCaptainGetPanel::isOpen(); }, 10)) << w.status();
    auto one = LimitCaptainGetPanel::panel();
    EXPECT_EQ(one->captain, 102);
    EXPECT_TRUE(one->owned);
    EXPECT_TRUE(test::shows(*one->layout, "Captain Mora"));
    EXPECT_TRUE(test::shows(*one->layout, "Had already: 30 pieces"));
    EXPECT_EQ(captainPieces(control, 2102), pieces + 30) << "the 30 pieces shown";
    EXPECT_EQ(recruitItems(control), 0) << "the draw used its item";
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return one->node("btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !LimitCaptainGetPanel::isOpen(); }, 5)) << w.status();
    EXPECT_TRUE(LimitCaptainPanel::isOpen()) << "the recruitment stays under its result";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}

// The recruitment shows the items the bag holds and what one and ten cost;
// its two purchase buttons buy one and ten, for the gems the screen named,
// and the count shown follows the bag.
TEST(EventFestivalE2e, TheRecruitmentShowsItsItemsAndPricesAndBuysOneOrTen) {
    test::DevServerProcess server({"--quiet"});
    httplib::Client control("127.0.0.1", server.port());
    openLimitCaptains(control, 2, 5000);  // gems for both purchases
    test::AppWorld w(true);
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    auto p = openRecruitment(w, control);
    ASSERT_TRUE(p);
    const auto itemsLine = [&] { return p->view().lines.at(2); };
    EXPECT_EQ(itemsLine(), "Recruitment items: 2 (one for 200 gems, ten for 1800 gems)");
    const struct {
        int button;
        const char* caption;
        long long bought, price;
    } buys[] = {{3, "Buy one", 1, 200}, {4, "Buy ten", 10, 1800}};
    long long held = 2;
    for (const auto& b : buys) {
        SCOPED_TRACE(b.caption);
        auto* caption = test::below(p->actionButton(b.button)->getParent(), "txt_name");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(test::shows(*caption, b.caption));
        const long long gems = test::serverState(control)["player"].value("cash", 0LL);
        ASSERT_TRUE(test::pressWhenReady(w, [&] { return p->actionButton(b.button); }));
        held += b.bought;
        ASSERT_TRUE(w.runUntil([&] { return recruitItems(control) == held && test::settled(); }, 10)) << w.status();
        EXPECT_EQ(test::serverState(control)["player"].value("cash", 0LL), gems - b.price);
        EXPECT_TRUE(w.runUntil([&] { return itemsLine().rfind("Recruitment items: " + std::to_string(held) + " ", 0) == 0; }, 5))
            << itemsLine();
        EXPECT_TRUE(test::toasted("Bought for " + std::to_string(b.price) + " gems."));
    }
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !LimitCaptainPanel::isOpen() && test::settled(); }, 10)) << w.status();
}
