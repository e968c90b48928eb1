// The commander's profile end to end against the devserver, headless, from
// the home port by real taps: the commander's picture opens the profile, its
// camp button the camp change; a new camp and one of its portraits chosen,
// the server keeps both and the port's top bar shows them.

#include <gtest/gtest.h>

#include "DevRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/home/BaseUI.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace kh;

namespace {

// The picture a sprite drawn at `path` of the top bar shows, or of its child
// `child` ("" when there is none).
std::string pictureAt(const std::string& path, const std::string& child = "") {
    auto* home = BaseUIState::instance().screen;
    engine::Node* node = home ? home->find("topLeft", path) : nullptr;
    if (node && !child.empty()) node = node->getChildByName(child);
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->name : std::string();
}

}  // namespace

TEST(ProfileE2e, ANewCampAndItsPortraitShowOnThePortsTopBar) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    const int before = run.state()["player"].value("camp", 0);
    const int camp = before == 1 ? 2 : 1;
    // The camp's first portrait, asked by its older code; the port draws its
    // current one (100 + 4 x camp + 1).
    const int portrait = camp * 100 + 1;
    const std::string picture = "Picture-" + std::to_string(100 + 4 * camp + 1) + ".";
    const char* emblem = camp == 1 ? "Justice-insets" : "Iron-insets";
    const std::string first = pictureAt("headImg", "head");
    ASSERT_NE(first.find("Picture-"), std::string::npos) << "the top bar shows a portrait: " << first;
    ASSERT_EQ(first.find(picture), std::string::npos) << "the commander starts with another";

    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return home->find("topLeft", "headImg"); }));
    ASSERT_TRUE(w.runUntil([] { return PersonInfPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*PersonInfPanel::panel(), "btn_changeCamp"); }));
    ASSERT_TRUE(w.runUntil([] { return ChangeCampPanel::isOpen(); }, 5)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(
        w, [camp] { return test::at(*ChangeCampPanel::panel(), "btn_camp_" + std::to_string(camp)); }));
    ASSERT_TRUE(w.runUntil([] { return ChangeCampHeadPanel::isOpen(); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted(kh::test::english("panel_change_camp_success")));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*ChangeCampHeadPanel::panel(), "btn_head_1"); }));
    ASSERT_TRUE(w.runUntil([] { return !ChangeCampPanel::isOpen() && !ChangeCampHeadPanel::isOpen(); }, 10))
        << w.status();
    EXPECT_TRUE(test::toasted(kh::test::english("panel_change_camp_choose_head_suc")));

    const auto player = run.state()["player"];
    EXPECT_EQ(player.value("camp", 0), camp) << "the server keeps the new camp";
    EXPECT_EQ(player.value("head", 0), portrait) << "and its portrait";
    // Drawn with the answer, both camp screens gone: the top bar and the
    // profile beneath them read the new camp.
    EXPECT_NE(pictureAt("headImg", "head").find(picture), std::string::npos)
        << "the top bar's portrait: " << pictureAt("headImg", "head");
    EXPECT_NE(pictureAt("zhenying").find(emblem), std::string::npos) << "the camp emblem: " << pictureAt("zhenying");
    ASSERT_TRUE(PersonInfPanel::isOpen());
    EXPECT_EQ(test::textBelow(PersonInfPanel::panel()->layout.get(), "txt_camp"),
              kh::test::english("panel_personinf_txt_camp_" + std::to_string(camp)));
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled().message();
}
