// The anniversary double-reward notice: each offer button's level gate (a
// toast and the notice stays, or the notice closes and the hub opens on the
// mode), the date line with and without the event's row, the coloured offer
// lines, and the day's red dot going when either notice of the event opens.

#include <gtest/gtest.h>

#include "EnglishText.h"

#include <functional>

#include "EventActivities.h"
#include "EventGiftWorld.h"
#include "TouchPress.h"
#include "ActivityEntryTaps.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/events/screens/GiftScreens.h"
#include "app/kit/ColorLabel.h"
#include "app/ports/events/EventRedDots.h"
#include "app/ports/events/AnnualDoubleMarked.h"
#include "app/ports/services/ActiveGame.h"
#include "platform/PlaceOpeners.h"
#include "ServicesFake.h"
#include "ActivitiesFake.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// The coloured runs under a node, in order, without their black shadows; a
// run the label wrapped onto the next line is joined back.
std::vector<std::pair<std::string, engine::Color3B>> annualRuns(engine::Node* node) {
    std::vector<std::pair<std::string, engine::Color3B>> out;
    std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
        if (auto* l = dynamic_cast<engine::Label*>(n); l && !(l->getColor() == engine::Color3B::black())) {
            if (!out.empty() && out.back().second == l->getColor()) out.back().first += l->getString();
            else out.emplace_back(l->getString(), l->getColor());
        }
        for (const auto& c : n->getChildren()) walk(c.get());
    };
    if (node) walk(node);
    return out;
}

std::string stageRow(const char* id, const char* reqStage) {
    std::string row = std::string(id) + "\t" + reqStage;
    for (int i = 0; i < 25; ++i) row += "\t0";
    return row + "\n";
}

// Lines 1 (pirates) and 4 (transport) start with stages asking levels 20 and 30.
void annualTables(EventGiftWorld& w) {
    w.table("playGameStageData.txt", "1\t|200001\t|100\n4\t|200002\t|100\n");
    w.table("stageModeData.txt", stageRow("200001", "20") + stageRow("200002", "30"));
}

const engine::Color3B kWhite{255, 255, 255}, kGold{255, 210, 0}, kGreen{0, 255, 0};

TEST(AnnualDoubleNotice, EachOfferButtonLetsThroughFromItsLevelAndOpensItsMode) {
    struct Case {
        int button, level;
        int target;  // 0: the gate holds
        const char* toast;
    } cases[] = {
        {1, 19, 0, "Opens at level 20"}, {1, 20, 2, nullptr},   // pirates: the first pirate stage's level
        {2, 29, 0, "Opens at level 30"}, {2, 30, 23, nullptr},  // transport line: the first transport stage's
        {3, 24, 0, "Opens at level 25"}, {3, 25, 5, nullptr},   // oil-field defence: level 25
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "button " << c.button << " at level " << c.level);
        EventGiftWorld w;
        annualTables(w);
        w.text("ui_main_function_scientific", "Opens at level #0#");
        w.level(c.level);
        bool openWhenLeaving = false;
        std::vector<int> hubs;  // the combat-mode hub opened, by its mode
        places::add<ports::ActiveGame>([&](const ports::ActiveGame& hub) {
            openWhenLeaving = ActivityAnnualDoublePanel::isOpen();
            hubs.push_back(hub.index);
        });
        auto p = ActivityAnnualDoublePanel::open();
        ASSERT_TRUE(p);
        ASSERT_TRUE(pressButton(p->layout->findPath("btn_" + std::to_string(c.button) + "/btn").get()));
        if (c.target == 0) {
            EXPECT_TRUE(hubs.empty());
            EXPECT_TRUE(ActivityAnnualDoublePanel::isOpen()) << "the notice stays";
            ASSERT_FALSE(w.toasts().empty());
            EXPECT_EQ(w.toasts().back(), c.toast);
        } else {
            EXPECT_EQ(hubs, std::vector<int>{c.target});
            EXPECT_FALSE(openWhenLeaving) << "the notice closes before the hub opens";
            EXPECT_FALSE(ActivityAnnualDoublePanel::isOpen());
            EXPECT_TRUE(w.toasts().empty());
        }
    }
}

TEST(AnnualDoubleNotice, TheDateLineShowsTheEventsRangeOrTheEndedText) {
    {
        EventGiftWorld w;
        ActivitiesFake::instance().answer("getActivityDateString(" + std::to_string(ActivityAnnualDoublePanel::kEntry) + ")",
                                          std::string("3/5 ~ 3/12 24:00"));
        auto p = ActivityAnnualDoublePanel::open();
        ASSERT_TRUE(p);
        const std::vector<std::pair<std::string, engine::Color3B>> want{{kh::test::english("panel_activity_zongheng_text_1"), kWhite},
                                                                        {"3/5 ~ 3/12 24:00", kGold}};
        EXPECT_EQ(annualRuns(p->layout->findPath("time").get()), want);
    }
    {
        EventGiftWorld w;  // no row for the event: the activities answer none
        auto p = ActivityAnnualDoublePanel::open();
        ASSERT_TRUE(p);
        const std::vector<std::pair<std::string, engine::Color3B>> want{{kh::test::english("panel_yy_activite_money_rank_3"), kGold}};
        EXPECT_EQ(annualRuns(p->layout->findPath("time").get()), want);
    }
}

TEST(AnnualDoubleNotice, EachOfferLineHoldsItsFourTextsGreenAndWhiteByTurns) {
    EventGiftWorld w;
    auto p = ActivityAnnualDoublePanel::open();
    ASSERT_TRUE(p);
    for (int i = 1; i <= 3; ++i) {
        const std::string k = "panel_activity_annual_double_text_" + std::to_string(i) + "_";
        const std::vector<std::pair<std::string, engine::Color3B>> want{
            {kh::test::english(k + "1"), kGreen}, {kh::test::english(k + "2"), kWhite},
            {kh::test::english(k + "3"), kGreen}, {kh::test::english(k + "4"), kWhite}};
        EXPECT_EQ(annualRuns(p->layout->findPath("total_" + std::to_string(i)).get()), want) << "line " << i;
        EXPECT_EQ(p->layout->findPath("btn_" + std::to_string(i) + "/txt_name")->getChildrenCount(), 0u);
    }
    // A second opening keeps the one notice; the close button closes it.
    EXPECT_EQ(ActivityAnnualDoublePanel::open(), p);
    ASSERT_TRUE(pressButton(p->layout->findPath("close").get()));
    EXPECT_FALSE(ActivityAnnualDoublePanel::isOpen());
}

TEST(AnnualDoubleNotice, AnOfferLineHoldsTheCountOfTextsItIsAskedForAtItsOwnSize) {
    EventGiftWorld w;
    struct Case {
        int index, count;
        std::vector<std::pair<std::string, engine::Color3B>> want;
    } cases[] = {
        {2, 1, {{kh::test::english("panel_activity_annual_double_text_2_1"), kGreen}}},
        {3, 3,
         {{kh::test::english("panel_activity_annual_double_text_3_1"), kGreen},
          {kh::test::english("panel_activity_annual_double_text_3_2"), kWhite},
          {kh::test::english("panel_activity_annual_double_text_3_3"), kGreen}}},
        {1, 0, {}},
    };
    for (const auto& c : cases) {
        auto label = AnnualDoubleSystem::GetColorLabelByIndex(c.index, c.count);
        ASSERT_TRUE(label);
        EXPECT_EQ(annualRuns(label->layer.get()), c.want) << c.index << " x" << c.count;
        EXPECT_EQ(label->mSize.width, 1000) << c.index;
        EXPECT_EQ(label->mSize.height, 30) << c.index;
        EXPECT_EQ(label->fontSize, 20) << c.index;
    }
}

// Both notices of the double-reward event: opening one marks the day, then
// the catalogue's dots are recomputed, so the entry's own dot goes at once.
TEST(AnnualDoubleNotice, OpeningRecomputesTheCatalogueDotsAfterTheDaysMark) {
    struct Case {
        const char* name;
        int entry;
        const char* para;
        std::function<bool()> dot;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"the anniversary double", ActivityAnnualDoublePanel::kEntry, "",
         [] { return ports::EventRedDots::get().ifFirstChapterRedPot(); },
         [] { return ActivityAnnualDoublePanel::isOpen(); }},
        {"the arena double", AnnualDoubleSystem::kArena, "1",
         [] { return ports::EventRedDots::get().ifSecondChapterRedPot(); },
         [] { return ActivityJJCDoublePanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventGiftWorld w;
        w.clockAt(1767225600);
        EventGiftWorld::switchOn(c.entry, c.para);
        std::vector<bool> dotWhenRecomputed;
        Subscription marked;
        listen<ports::AnnualDoubleMarked>(marked, [&](const ports::AnnualDoubleMarked&) { dotWhenRecomputed.push_back(c.dot()); });
        ASSERT_TRUE(c.dot());
        ASSERT_TRUE(test::openActivityEntry(c.entry));
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(dotWhenRecomputed, std::vector<bool>{false}) << "the dots are recomputed once the day is marked";
    }
}

}  // namespace
}  // namespace kh::test
