// The plane stages' chapter screen end to end, headless, by taps through the
// engine's touch input: reached as a player of level 140 reaches it (the day's
// plane stages task's Go, as they have no card of the combat-mode hub), its
// ranking button opens the plane stages' ranking, whose rows read the
// commanders of the world in the order of their stars, the commander among
// them by the stars of his missions on the server; its OK goes back to the
// chapter screen with the touches free.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "DevRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "GameServer.h"
#include "TempDir.h"
#include "TestPaths.h"
#include "app/campaign/screens/DayMissionPanel.h"
#include "app/campaign/screens/LeytebayScreens.h"
#include "app/home/BaseUI.h"
#include "app/models/PlayerOptData.h"

using namespace kh;
using nlohmann::json;

namespace {

constexpr int kPlaneStagesTask = 21;

// The standard world with a commander of level 140 whose daily tasks (one a
// row of the shipped table) are all claimed but the plane stages'.
std::string planesWorld(const test::TempDir& dir) {
    auto world = devserver::standardWorld();
    devserver::setPlayerLevel(world, 140);
    std::ifstream in(std::string(test::sourceDir()) + "/res/config/everydayTaskReward.txt");
    json tasks = json::array();
    int id = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {
            const bool claimed = ++id != kPlaneStagesTask;
            tasks.push_back({{"finishedtimes", claimed ? 1 : 0}, {"maxtimes", 1}, {"hasgetreward", claimed}, {"isopen", 0}});
        }
    world["state"]["tasks"]["daily"] = {
        {"tasks", tasks}, {"totalscore", 0}, {"hasgetscoregiftlist", {false, false, false, false, false}}};
    return dir.write("planes_world.json", world.dump()).string();
}

struct Ranked {
    std::string name;
    long long stars;
};

// The plane stages' ranking as the server's state holds it: the commanders
// with stars of the plane stages and the player with the marks of his missions.
std::vector<Ranked> rankingOnServer(const json& state) {
    std::vector<Ranked> out;
    for (const auto& p : state["rankings"]["players"])
        if (p.contains("scores") && p["scores"].contains("19")) out.push_back({p["name"], p["scores"]["19"].get<long long>()});
    long long own = 0;
    for (const auto& [mission, marks] : state["pve"]["planeStages"]["missions"].items())
        for (const auto& m : marks) own += m.get<long long>();
    out.push_back({PlayerOptData::instance().getName(), own});
    std::stable_sort(out.begin(), out.end(), [](const Ranked& a, const Ranked& b) { return a.stars > b.stars; });
    return out;
}

}  // namespace

TEST(PlaneStagesE2e, TheChapterScreensRankingListsTheCommandersByTheirStars) {
    test::TempDir dir;
    test::DevRun run({"--quiet", "--world", planesWorld(dir)});
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();

    // The day's task list, then the plane stages task's Go.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return BaseUIState::instance().screen->find("topLeft", "richang_btn/btn"); }));
    ASSERT_TRUE(w.runUntil([] { return DayMissionPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    auto tasks = DayMissionPanel::panel();
    const auto row = std::find(tasks->rows.begin(), tasks->rows.end(), kPlaneStagesTask);
    ASSERT_NE(row, tasks->rows.end());
    const int index = static_cast<int>(row - tasks->rows.begin());
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::listRowNode(tasks->list().get(), index, "btn_blue/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return LeytebayMainPanel::isOpen() && bool(test::settled()); }, 20)) << w.status();

    auto chapter = LeytebayMainPanel::panel();
    EXPECT_EQ(test::textBelow(chapter->layout.get(), "btn_rank/txt_name"), "Ranking");
    const auto asked = test::received(run.control, "DceRankList").size();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*chapter, "btn_rank/btn_red"); }))
        << "the chapter screen has no ranking button";
    ASSERT_TRUE(w.runUntil([] { return LeyteBayRankPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    const auto requests = test::received(run.control, "DceRankList");
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_NE(requests.back().find("type: 19"), std::string::npos) << requests.back();

    auto rank = LeyteBayRankPanel::panel();
    EXPECT_EQ(test::textBelow(rank->layout.get(), "txt_title"), "Plane stages ranking");
    const auto expected = rankingOnServer(run.state());
    ASSERT_GE(expected.size(), 4u) << "the world's commanders with stars and the player";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const auto* shown = test::rowShowingText(*rank->layout, std::to_string(i + 1) + ". " + expected[i].name);
        ASSERT_NE(shown, nullptr) << "no row reads the place and the name";
        EXPECT_EQ(test::textBelow(const_cast<engine::Node*>(shown), "txt_desc"),
                  test::english("Leytebay_txt_stars", {expected[i].stars}));
    }

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*rank, "btn_ok/btn_red"); }));
    ASSERT_TRUE(w.runUntil([] { return !LeyteBayRankPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    EXPECT_TRUE(LeytebayMainPanel::isOpen()) << "back on the chapter screen";
}
