// The talent tab of the science centre and the talent detail: rows show each
// talent's level and red ball; the detail offers activation or an upgrade by
// the level, clears the talent's red ball, and after a success asks for the
// talent list, whose levels every open talent screen then shows.

#include <algorithm>
#include <fstream>

#include "GearFleetWorld.h"
#include "ScreenshotCompare.h"
#include "app/fleet/FleetModelNeeds.h"
#include "app/fleet/ScienceSystem.h"
#include "app/fleet/screens/MedalPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/TelentDescPanel.h"
#include "TestPaths.h"
#include "app/models/MedalOptData.h"

namespace kh::test {
namespace {

struct TalentWorld : GearFleetWorld {
    // talents > 0: a tree of that many talents, each like the sample's first,
    // read in place of the shipped table.
    explicit TalentWorld(int talents = 0, std::unique_ptr<engine::Backend> backend = nullptr)
        : GearFleetWorld(std::move(backend)) {
        if (talents > 0) writeTree(talents);
        addFleetModelNeeds(set);
        setPlayer(40);
        // The sample tree: talent 1 (limit 3, bonus 10|20|30 of buff 1) and talent 2, which follows it
        // (obtained, level 0, not activated yet).
        deliverText("DseTalentList", "talentlist { talentID: 1 level: 1 } talentlist { talentID: 2 level: 0 }");
        deliverText("DseSetTalentRedBall", "talentlist: [2] bset: false");
        clearSent();
    }
    void writeTree(int talents) {
        std::string table =
            "id\tname\tlevelLimit\tpreTalent\tactivateType\tactivateLevel\tlevelUpType\tlevelUpLimit\tneedTalentPoint\t"
            "needgold\taddBuff1\taddValues1\taddBuff2\taddValues2\taddBuff3\taddValues3\tgetType\tgetValue\n"
            "int\tloc\tint\tint\tint\tint\tint\tlist\tlist\tlist\tint\tlist\tint\tlist\tint\tlist\tint\tint\n";
        for (int id = 1; id <= talents; ++id)
            table += std::to_string(id) + "\t\t3\t0\t1\t10\t1\t\t|1|2|3\t|100|200|300\t1\t|10|20|30\t0\t\t0\t\t2\t10\n";
        const auto dir = tmp.path() / "res/config";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "Talent.txt") << table;
    }
    template <class M>
    M sentMessage(int id) {
        M m;
        const auto ids = transport->queuedIds();
        for (std::size_t i = ids.size(); i-- > 0;)
            if (ids[i] == id) {
                m.ParsePartialFromString(transport->queuedPayload(i));
                break;
            }
        return m;
    }
};

std::string tail(const std::string& s, std::size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

TEST(TalentScreens, TheTabListsLevelsAndRedBallsAndTheDetailActivatesThenShowsTheNewLevel) {
    TalentWorld w;
    auto centre = ScienceCenterPanel::open(3);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(FleetWorld::label(*centre, "row_1/txt_level"), "Lv.1/3");
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_level"), "Not activated");
    EXPECT_EQ(tail(FleetWorld::label(*centre, "row_2/txt_name"), 5), "(new)");
    EXPECT_FALSE(FleetWorld::find(*centre, "row_3")->isVisible());
    EXPECT_FALSE(GearFleetWorld::visible(*centre, "btn_next")) << "one page needs no arrows";

    press(centre, "row_2/btn_action");
    auto desc = TelentDescPanel::panel();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->talent, 2);
    EXPECT_TRUE(desc->canActivate);
    EXPECT_FALSE(desc->canUpgrade);
    // Seen: the red-ball set is written without it.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceSetTalentRedBall"});
    const auto balls = w.sentMessage<msg::DceSetTalentRedBall>(ID_DceSetTalentRedBall);
    EXPECT_TRUE(balls.bset());
    EXPECT_EQ(balls.talentlist_size(), 0);
    w.deliverText("DseSetTalentRedBall", "talentlist: [] bset: true");
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_name").find("(new)"), std::string::npos);

    w.clearSent();
    press(desc, "btn_activate");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceActivateTalent"});
    EXPECT_EQ(w.sentMessage<msg::DceActivateTalent>(ID_DceActivateTalent).talentid(), 2);
    w.deliverText("DseActivateTalent", "res: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The talent was activated"});
    EXPECT_EQ(w.sentCount("DceTalentList"), 1) << "the reply carries no level: the list is asked for";
    EXPECT_EQ(FleetWorld::label(*desc, "txt_level"), "Not activated") << "unchanged until the list comes";
    w.deliverText("DseTalentList", "talentlist { talentID: 2 level: 1 }");
    EXPECT_EQ(FleetWorld::label(*desc, "txt_level"), "Lv.1/3");
    EXPECT_FALSE(desc->canActivate);
    EXPECT_TRUE(desc->canUpgrade);
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_level"), "Lv.1/3");

    // A refusal shows its text and asks for nothing.
    w.clearSent();
    press(desc, "btn_upgrade");
    w.deliverText("DseUpgradeTalent", "res: 5");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceUpgradeTalent"});
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The talent cannot be upgraded yet"});
}

// The centre's medal tab opens the ladder's own screen over the tab shown,
// on the medal data it asks for: the level, stars, the next step's price and
// the raises of the steps taken; a promotion holds the buttons until its
// answer, a refusal gives them back, new data redraws, a jump of several
// steps is told, and the top step offers no promotion.
TEST(MedalScreen, TheMedalTabOpensTheLadderOnItsDataAndPromotesOneAnswerAtATime) {
    TalentWorld w;
    auto centre = ScienceCenterPanel::open(1);
    ASSERT_NE(centre, nullptr);
    w.clearSent();
    press(centre, "btn_tab_2");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceMedalData"});
    EXPECT_FALSE(MedalPanel::isOpen()) << "it opens on the data it asked for";
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 12 seniorstar: 3 medal: 2"));
    auto medal = MedalPanel::panel();
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(centre->tab(), 1) << "the centre keeps the tab it showed";
    EXPECT_TRUE(MedalOptData::instance().getIsOpen());
    EXPECT_EQ(FleetWorld::label(*medal, "row_level/txt_value"), "Lv.2");
    EXPECT_EQ(FleetWorld::label(*medal, "row_stars/txt_value"), "Junior 12, senior 3");
    EXPECT_EQ(FleetWorld::label(*medal, "row_next/txt_name"), "Star of the Fleet");
    EXPECT_EQ(FleetWorld::label(*medal, "row_next/txt_value"), "3 senior stars, 300 gold");
    EXPECT_EQ(FleetWorld::label(*medal, "bonus_1"), "Gun attack +10");
    EXPECT_EQ(FleetWorld::label(*medal, "bonus_2"), "Bomb attack +20");
    EXPECT_EQ(FleetWorld::label(*medal, "bonus_3"), "Gun defence +0");
    EXPECT_FALSE(GearFleetWorld::visible(*medal, "txt_top"));

    struct Case {
        const char* button;
        int all;
    } cases[] = {{"row_next/btn_promote", 0}, {"row_all/btn_all", 1}};
    for (const auto& c : cases) {
        w.clearSent();
        press(medal, c.button);
        for (const char* b : {"row_next/btn_promote", "row_all/btn_all"})  // until the answer, nothing more goes
            EXPECT_FALSE(std::dynamic_pointer_cast<engine::Button>(medal->layout->findPath(b))->isEnabled()) << b;
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGetMedal"}) << c.button;
        EXPECT_EQ(w.sentMessage<msg::DceGetMedal>(ID_DceGetMedal).all(), c.all) << c.button;
        ASSERT_TRUE(w.deliverText("DseGetMedal", "res: 3"));
        EXPECT_EQ(w.toasts(), std::vector<std::string>{"Not enough stars."}) << c.button;
        EXPECT_TRUE(medal->touchable()) << "a refusal gives the buttons back";
    }
    // A step taken redraws the screen; a jump of several is told.
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 2 seniorstar: 0 medal: 3"));
    EXPECT_EQ(FleetWorld::label(*medal, "row_level/txt_value"), "Lv.3");
    EXPECT_EQ(FleetWorld::label(*medal, "bonus_3"), "Gun defence +30");
    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 2 seniorstar: 0 medal: 5"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Medal raised from step 3 to 5"});
    EXPECT_EQ(FleetWorld::label(*medal, "row_level/txt_value"), "Lv.5");
    // At the top step only the notice is left.
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 0 seniorstar: 0 medal: 8"));
    EXPECT_TRUE(GearFleetWorld::visible(*medal, "txt_top"));
    EXPECT_EQ(FleetWorld::label(*medal, "txt_top"), "The medal is at its top step");
    EXPECT_FALSE(GearFleetWorld::visible(*medal, "row_next"));
    EXPECT_FALSE(GearFleetWorld::visible(*medal, "row_all"));

    press(medal, "btn_close");
    EXPECT_FALSE(MedalPanel::isOpen());
    EXPECT_FALSE(MedalOptData::instance().getIsOpen());
    EXPECT_TRUE(ScienceCenterPanel::isOpen()) << "back on the centre";
    // Closed, new data opens nothing.
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 0 seniorstar: 0 medal: 8"));
    EXPECT_FALSE(MedalPanel::isOpen());
}

// Below the ladder's level the tab says when the medal opens and asks for nothing.
// The jump to the centre's medal tab opens the ladder on the medal data of
// the centre's own opening: one medal-data request, the ladder over the centre.
TEST(MedalScreen, TheJumpToTheMedalTabOpensTheLadderOnTheOpeningsData) {
    TalentWorld w;
    auto& science = w.set.add<ScienceSystem>();
    science.openNewSciencePanel(ScienceCenterPanel::kMedalTab);
    ASSERT_TRUE(w.deliverText("DseMedalData", "juniorstar: 12 seniorstar: 3 medal: 2"));
    EXPECT_FALSE(MedalPanel::isOpen()) << "the centre opens first";
    ASSERT_TRUE(w.deliverText("DseScienceList", "levels: 4"));
    ASSERT_TRUE(ScienceCenterPanel::isOpen());
    auto medal = MedalPanel::panel();
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(FleetWorld::label(*medal, "row_level/txt_value"), "Lv.2");
    const auto sent = w.sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "DceMedalData"), 1);
}

TEST(MedalScreen, BelowTheLaddersLevelTheTabSaysWhenTheMedalOpens) {
    TalentWorld w;
    w.setPlayer(34);
    auto centre = ScienceCenterPanel::open(1);
    ASSERT_NE(centre, nullptr);
    w.clearSent();
    press(centre, "btn_tab_2");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Opens at level 35"});
    EXPECT_FALSE(MedalOptData::instance().getIsToOpen());
}

// More talents than rows: six a page, arrows that stop at the first and the
// last page, a redraw that keeps the page, and rows that open the talent they show.
TEST(TalentScreens, TheTabPagesThroughEveryTalent) {
    TalentWorld w(8);
    auto centre = ScienceCenterPanel::open(3);
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->pages(), 2);
    EXPECT_TRUE(GearFleetWorld::visible(*centre, "btn_next"));
    EXPECT_EQ(FleetWorld::label(*centre, "txt_page"), "1/2");
    EXPECT_TRUE(GearFleetWorld::visible(*centre, "row_6"));
    const std::string sixth = FleetWorld::label(*centre, "row_6/txt_name");

    press(centre, "btn_next");
    EXPECT_EQ(FleetWorld::label(*centre, "txt_page"), "2/2");
    EXPECT_TRUE(GearFleetWorld::visible(*centre, "row_2"));
    EXPECT_FALSE(GearFleetWorld::visible(*centre, "row_3"));
    EXPECT_NE(FleetWorld::label(*centre, "row_1/txt_name"), sixth);
    press(centre, "btn_next");
    EXPECT_EQ(centre->page(), 2) << "no page after the last";

    w.deliverText("DseTalentList", "talentlist { talentID: 8 level: 2 }");
    EXPECT_EQ(centre->page(), 2) << "a redraw keeps the page";
    EXPECT_EQ(FleetWorld::label(*centre, "row_2/txt_level"), "Lv.2/3");
    press(centre, "row_2/btn_action");
    ASSERT_NE(TelentDescPanel::panel(), nullptr);
    EXPECT_EQ(TelentDescPanel::panel()->talent, 8);
    TelentDescPanel::close();

    press(centre, "btn_prev");
    press(centre, "btn_prev");
    EXPECT_EQ(centre->page(), 1) << "no page before the first";
    EXPECT_EQ(FleetWorld::label(*centre, "row_6/txt_name"), sixth);
    centre->showTab(1);
    EXPECT_EQ(centre->page(), 1) << "another tab starts on its first page";
    EXPECT_FALSE(GearFleetWorld::visible(*centre, "btn_next")) << "and has arrows only when it needs them";
}

// The talent tab with eight talents, drawn with the placeholder art by the
// SDL2 backend (offscreen driver) on its second page and compared with the
// committed reference data/science_talents.png (KH_UPDATE_REFERENCE=1 rewrites it).
TEST(TalentScreens, TheSecondPageOfTheTalentTabAsDrawn) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    TalentWorld w(8, std::move(backend));
    auto centre = ScienceCenterPanel::open(3);
    ASSERT_NE(centre, nullptr);
    centre->turnPage(1);
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "science_talents.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/fleet/data/science_talents.png");
}

TEST(TalentScreens, TheDetailShowsTheBonusNowAndNextAndNothingToDoAtTheLimit) {
    struct Case {
        int level;
        const char* bonus;  // the end of the first bonus line
        bool activate, upgrade;
        const char* cost;
        const char* shown;  // the level line
    };
    // -1: not obtained (nothing to do yet); 0: obtained, to be activated;
    // 1 to the limit: active, upgraded until the limit.
    const Case cases[] = {
        {-1, " +0  ->  +10", false, false, "", "Not obtained"},
        {0, " +0  ->  +10", true, false, "", "Not activated"},
        {1, " +10  ->  +30", false, true, "Next level: 2 talent points, 200 gold", "Lv.1/3"},
        {3, " +60", false, false, "", "Lv.3/3"},
    };
    for (const auto& c : cases) {
        TalentWorld w;
        w.deliverText("DseTalentList", "talentlist { talentID: 1 level: " + std::to_string(c.level) + " }");
        auto desc = TelentDescPanel::open(1);
        ASSERT_NE(desc, nullptr);
        const std::string bonus = FleetWorld::label(*desc, "txt_bonus_1");
        EXPECT_EQ(tail(bonus, std::string(c.bonus).size()), c.bonus) << c.level << ": " << bonus;
        EXPECT_EQ(desc->canActivate, c.activate) << c.level;
        EXPECT_EQ(desc->canUpgrade, c.upgrade) << c.level;
        EXPECT_EQ(FleetWorld::label(*desc, "txt_cost"), c.cost) << c.level;
        EXPECT_EQ(FleetWorld::label(*desc, "txt_level"), c.shown) << c.level;
        w.clearSent();
        press(desc, "btn_upgrade");
        press(desc, "btn_activate");
        EXPECT_EQ(w.sent().size(), (c.activate || c.upgrade) ? 1u : 0u) << c.level;
    }
    TalentWorld w;
    w.deliverText("DseTalentList", "talentlist { talentID: 1 level: 3 }");
    EXPECT_EQ(FleetWorld::label(*TelentDescPanel::open(1), "txt_upgrade"), "Highest level reached");
}

}  // namespace
}  // namespace kh::test
