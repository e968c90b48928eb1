// The broadcast radio: the marquee queue's order, the chat echoes by type
// and id, the history lines kept off the marquee, the banner queues, the
// slot texts and the piece rule, and the tip draw by the server's age.

#include <gtest/gtest.h>

#include "ChannelLog.h"
#include "app/ports/services/BroadcastStarted.h"
#include "app/ports/services/WarBroadcast.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "../SocialWorld.h"
#include "../../client/AppWorld.h"
#include "EnglishText.h"
#include "MapWarsFake.h"
#include "ShippedCaptions.h"
#include "../../client/ProductionReplies.h"
#include "app/base/ModeScreen.h"
#include "app/base/SceneObject.h"
#include "app/base/SceneSystem.h"
#include "app/client/ClientSceneNeeds.h"
#include "app/models/ChatOptData.h"
#include "engine/Label.h"
#include "app/kit/UiLayers.h"
#include "app/services/RadioSystem.h"
#include "app/tables/TextTables.h"
#include "login.pb.h"

namespace kh::test {
namespace {

struct Radio : ::testing::Test {
    Radio() {
        // id, target, trigger, priority, instant, content, colour
        for (int id = 3; id <= 115; ++id) rows += std::to_string(id) + "\t0\tt\t5\t0\tc\t|aaaaaa|bbbbbb\n";
        w.table("broadcast.txt",
                "1\t0\tt\t5\t0\tc\t|ff0000|00ff00\n2\t0\tt\t3\t0\tc\t|0000ff\n" + rows);
        w.table("systembroadcast.txt", "1\tc\tp\t|00ff00\t0\n2\tc\tp\t|00ff00\t1\n");
        // Localised cells are text keys: Config_<file>_<column from 0>_<id>.
        w.text("Config_broadcast_5_1", "#1# found #2#");
        w.text("Config_broadcast_5_2", "Port #1#");
        for (int id = 3; id <= 115; ++id) w.text("Config_broadcast_5_" + std::to_string(id), "#1# and #2#");
        w.text("Config_systembroadcast_1_1", "Tip #1#");
        w.text("Config_systembroadcast_2_1", "for all");
        w.text("Config_systembroadcast_1_2", "New server #1#");
        w.text("Config_systembroadcast_2_2", "new");
        radio().isRunRadio = true;  // no marquee pass: the queue only fills
    }
    RadioSystem& radio() { return RadioSystem::instance(); }
    ChatOptData& chat() { return ChatOptData::instance(); }
    static RadioRecord record(int type, int id, std::vector<std::string> param = {}, std::string content = "") {
        RadioRecord r;
        r.type = type, r.id = id, r.param = std::move(param), r.content = std::move(content), r.time = 50;
        return r;
    }
    std::vector<int> queuedIds() {
        std::vector<int> out;
        for (const auto& e : radio().RadioList) out.push_back(e.id.value_or(0));
        return out;
    }
    // The marquee's lines of a free-text broadcast the server sends now.
    std::vector<std::string> scrolledOnBroadcast(const std::string& content) {
        ChannelLog log;
        log.hear<ports::BroadcastStarted>();
        msg::DseBroadcast b;
        b.set_type(1);
        b.set_content(content);
        w.deliver(b);
        std::vector<std::string> scrolled;
        for (const auto& pass : log.of<ports::BroadcastStarted>()) {
            const auto& m = pass.message;
            scrolled.push_back(m.content.empty() ? "" : m.content.front());
        }
        return scrolled;
    }
    std::string rows;
    SocialWorld w;
};

TEST_F(Radio, TheQueueRunsBySmallerPriorityThenByArrival) {
    radio().addRadio(record(2, 1, {"A", "B"}));      // priority 5
    radio().addRadio(record(1, 900, {}, "free"));  // priority 100
    radio().addRadio(record(2, 2, {"P"}));         // priority 3
    radio().addRadio(record(2, 4, {"x", "y"}));     // priority 5, after id 1
    EXPECT_EQ(queuedIds(), (std::vector<int>{2, 1, 4, 900}));
    radio().clearList();
    EXPECT_TRUE(radio().RadioList.empty());
    EXPECT_FALSE(radio().isRunRadio);
}

// A cleared marquee screen, the home screen's or a mode screen's, ends the
// run: the next broadcast starts a new one.
TEST_F(Radio, AClearedMarqueeScreenEndsTheRun) {
    radio().isRunRadio = true;
    dispatchGameEvent(MarqueeScreenCleared{});
    EXPECT_FALSE(radio().isRunRadio);
}

// A flood of broadcasts keeps the queue at its bound: what would cross last
// goes, an entry of a smaller priority still gets in ahead, the order holds,
// and the entry on screen stays; the banner queues keep their bound too.
TEST_F(Radio, AFloodKeepsEachQueueBoundedInItsOrder) {
    radio().addRadio(record(1, 900, {}, "first"));  // priority 100
    radio().isRunRadio = false;
    SceneSystem::instance().currentUI = std::make_shared<StandInSceneObject>("BattleUI");
    radio().showRadio();  // the first entry is the one on screen (a screen without a marquee holds it)
    ASSERT_TRUE(radio().isRunRadio);
    for (int k = 0; k < 5000; ++k) {
        radio().addRadio(record(1, 1000 + k, {}, "flood"));
        if (k == 2500) radio().addRadio(record(2, 2, {"P"}));  // priority 3
        if (k % 10 == 0) radio().addRadio(record(2, 47, {"0", "3"}));
    }
    const auto& list = radio().RadioList;
    ASSERT_EQ(list.size(), RadioSystem::kMaxQueued);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const RadioEntry& a, const RadioEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.rank < b.rank;
    }));
    EXPECT_EQ(list.front().id, 2) << "a smaller priority goes ahead of the flood";
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const RadioEntry& e) { return e.id == 900; }))
        << "the entry on screen stays";
    EXPECT_EQ(radio().banners[0].size(), RadioSystem::kMaxQueued);
    // Once the pass ends the next entry of the list crosses.
    radio().deleteRadio();
    EXPECT_EQ(list.size(), RadioSystem::kMaxQueued - 1);
    EXPECT_EQ(list.front().id, 2);
    SceneSystem::instance().currentUI = nullptr;
}

TEST_F(Radio, EchoesGoToTheWorldOrTheGuildChatAndWarBroadcastsAreNotEchoed) {
    struct Case {
        RadioRecord r;
        std::size_t world, guild;
    } cases[] = {
        {record(1, 0, {}, "free text"), 1, 0},
        {record(2, 4, {"a", "b"}), 1, 0},
        {record(2, 88, {"a", "b", "c"}), 0, 1},
        {record(2, 105, {"a", "b"}), 0, 1},
        {record(2, 13, {"a", "b", "c", "d"}), 0, 0},  // a war id without its war screen
        {record(3, 0), 0, 0},                         // a tip is never echoed
    };
    for (const auto& c : cases) {
        const auto w0 = chat().getWorldChat().size(), g0 = chat().getGuildChat().size();
        radio().addRadio(c.r);
        EXPECT_EQ(chat().getWorldChat().size() - w0, c.world) << c.r.type << " " << c.r.id;
        EXPECT_EQ(chat().getGuildChat().size() - g0, c.guild) << c.r.type << " " << c.r.id;
    }
    EXPECT_EQ(radio().RadioList.size(), 6u) << "every live record is queued";
}

// On a war screen only that war's broadcasts count: its news crosses the marquee and enters the
// war's chat, the rest of its broadcasts stay off both, and every other broadcast is dropped.
TEST_F(Radio, AWarScreenTakesOnlyItsWarsBroadcasts) {
    struct Case {
        SceneClass screen;
        RadioRecord r;
        bool queued;
        std::size_t camp, globalCamp, guild, world;
    } cases[] = {
        {SceneClass::CampBattleUI, record(2, 13, {"a", "b", "c", "d"}), true, 1, 0, 0, 0},
        {SceneClass::CampBattleUI, record(2, 15, {"a", "b", "31"}), true, 1, 0, 0, 0},
        {SceneClass::CampBattleUI, record(2, 15, {"a", "b", "7"}), false, 0, 0, 0, 0},
        {SceneClass::CampBattleUI, record(2, 11, {"a", "b"}), false, 0, 0, 0, 0},
        {SceneClass::CampBattleUI, record(2, 4, {"a", "b"}), false, 0, 0, 0, 0},     // not of the war
        {SceneClass::CampBattleUI, record(1, 0, {}, "free"), false, 0, 0, 0, 0},     // filtered by its id too
        {SceneClass::CampBattleUI, record(2, 48, {"a", "b", "c"}), false, 0, 0, 0, 0},  // the guild war's
        {SceneClass::GlobalCampBattleUI, record(2, 19, {"a", "b"}), true, 0, 1, 0, 0},
        {SceneClass::GuildBattleUI, record(2, 49, {"a", "b", "c"}), true, 0, 0, 1, 0},
        {SceneClass::GuildBattleUI, record(2, 51, {"a", "b", "c"}), false, 0, 0, 0, 0},
        {SceneClass::GuildBattleUI, record(2, 13, {"a", "b", "c", "d"}), false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SceneSystem::instance().currentUI = SceneSystem::instance().makeObject(c.screen);
        radio().clearList();
        radio().isRunRadio = true;
        const auto camp = chat().getCampChat().size(), global = chat().getGlobalCampChat().size(),
                   guild = chat().getGuildChat().size(), world = chat().getWorldChat().size();
        radio().addRadio(c.r);
        const std::string what = std::to_string(static_cast<int>(c.screen)) + " id " + std::to_string(c.r.id);
        EXPECT_EQ(radio().RadioList.size(), c.queued ? 1u : 0u) << what;
        EXPECT_EQ(chat().getCampChat().size() - camp, c.camp) << what;
        EXPECT_EQ(chat().getGlobalCampChat().size() - global, c.globalCamp) << what;
        EXPECT_EQ(chat().getGuildChat().size() - guild, c.guild) << what;
        EXPECT_EQ(chat().getWorldChat().size() - world, c.world) << what;
    }
    SceneSystem::instance().currentUI = nullptr;
}

// On a war screen the war's reports, shown or not and of the history too,
// go to that war's report list as the lines they read; elsewhere none does.
TEST_F(Radio, AWarScreenKeepsItsWarsReportsInItsReportList) {
    ChannelLog heard;
    heard.hear<ports::WarBroadcast>();
    // A broadcast as its war (0 camp, 1 cross-server camp, 2 guild) and id.
    auto reports = [&heard] {
        std::vector<std::string> out;
        for (const auto& e : heard.of<ports::WarBroadcast>())
            out.push_back("WarBroadcast(" + std::to_string(static_cast<int>(e.war)) + ", " + std::to_string(e.id) + ")");
        return out;
    };
    struct Case {
        std::optional<SceneClass> screen;
        RadioRecord r;
        bool history;
        const char* call;  // "" none
    } cases[] = {
        {SceneClass::CampBattleUI, record(2, 11, {"a", "b"}), false, "WarBroadcast(0, 11)"},
        {SceneClass::CampBattleUI, record(2, 13, {"Ada", "1", "c", "d"}), false, "WarBroadcast(0, 13)"},
        {SceneClass::CampBattleUI, record(2, 15, {"a", "b", "7"}), false, "WarBroadcast(0, 15)"},
        {SceneClass::CampBattleUI, record(2, 20, {"a", "b"}), true, "WarBroadcast(0, 20)"},
        {SceneClass::CampBattleUI, record(2, 18, {"a", "b"}), false, ""},  // news, no report
        {SceneClass::CampBattleUI, record(2, 17, {"a", "b"}), false, ""},  // accepted, goes nowhere
        {SceneClass::GlobalCampBattleUI, record(2, 12, {"a", "b", "c"}), false, "WarBroadcast(1, 12)"},
        {SceneClass::GuildBattleUI, record(2, 51, {"a", "b", "c"}), false, "WarBroadcast(2, 51)"},
        {SceneClass::GuildBattleUI, record(2, 48, {"a", "b", "c"}), false, "WarBroadcast(2, 48)"},
        {SceneClass::GuildBattleUI, record(2, 13, {"a", "b", "c"}), false, ""},  // the camp war's
        {std::nullopt, record(2, 13, {"a", "b", "c", "d"}), false, ""},        // no war screen
    };
    for (const auto& c : cases) {
        SceneSystem::instance().currentUI = c.screen ? SceneSystem::instance().makeObject(*c.screen) : nullptr;
        radio().clearList();
        radio().isRunRadio = true;
        heard.clear();
        radio().addRadio(c.r, c.history);
        const std::string what = "id " + std::to_string(c.r.id);
        EXPECT_EQ(reports(), *c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << what;
        // The line names what the numbers stand for: a port taken by Ada's camp.
        if (c.r.id == 13 && *c.call) {
            ASSERT_EQ(heard.of<ports::WarBroadcast>().size(), 1u);
            EXPECT_EQ(heard.of<ports::WarBroadcast>()[0].line, "Ada and " + english("panel_personinf_txt_camp_1"));
        }
    }
    SceneSystem::instance().currentUI = nullptr;
}

TEST_F(Radio, AHistoryLineIsEchoedButNeitherQueuedNorBannered) {
    radio().addRadio(record(2, 47, {"0", "3"}), true);
    radio().addRadio(record(1, 0, {}, "old"), true);
    EXPECT_TRUE(radio().RadioList.empty());
    EXPECT_TRUE(radio().banners[0].empty());
    EXPECT_EQ(chat().getWorldChat().size(), 2u);
}

TEST_F(Radio, ContestTemplatesTakeTheirBannerQueueAndTheMarquee) {
    radio().addRadio(record(2, 47, {"0", "3"}));
    radio().addRadio(record(2, 57, {"a", "b"}));
    radio().addRadio(record(2, 75, {"a", "b"}));
    radio().addRadio(record(2, 47, {"1", "4"}));
    EXPECT_EQ(radio().banners[0].size(), 2u);
    EXPECT_EQ(radio().banners[1].size(), 1u);
    EXPECT_EQ(radio().banners[2].size(), 1u);
    EXPECT_TRUE(radio().bannerRunning[0] && radio().bannerRunning[1] && radio().bannerRunning[2]);
    EXPECT_EQ(radio().RadioList.size(), 4u);
    // A banner lasts one pass; then the next of its queue starts.
    for (int i = 0; i < 21 * 30; ++i) w.frame();
    EXPECT_EQ(radio().banners[0].size(), 1u);
    EXPECT_TRUE(radio().bannerRunning[0]);
    EXPECT_TRUE(radio().banners[1].empty());
    EXPECT_FALSE(radio().bannerRunning[1]);
}

// A contest banner is its layout over every screen: the background, and the
// strip its line crosses.
TEST_F(Radio, AContestBannerShowsItsBackgroundAndCrossesItsStrip) {
    w.text("Config_broadcast_5_57", "#1# wins #2#");
    radio().addRadio(record(2, 57, {"Ada", "the arena"}));
    engine::Node* alert = UiLayers::instance().layer(UiLayers::Alert);
    ASSERT_NE(alert, nullptr);
    auto* banner = dynamic_cast<LayoutNode*>(alert->getChildByName("radio_banner"));
    ASSERT_NE(banner, nullptr) << "the banner is its layout";
    EXPECT_NE(banner->getChild("bg"), nullptr) << "the banner's background";
    engine::Node* strip = banner->getChild("huadong").get();
    ASSERT_NE(strip, nullptr);
    engine::Node* line = strip->getChildByName("radio_line");
    ASSERT_NE(line, nullptr) << "the line crosses the strip";
    std::string text;
    for (const auto& c : line->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(c.get())) text += l->getString();
    EXPECT_EQ(text, "Ada wins the arena");
}

TEST_F(Radio, SlotTextsFollowTheTemplateId) {
    loadShippedTexts({"panel_newchat_radio_comp_"});
    struct Case {
        int id;
        std::vector<std::string> param;
        std::map<int, std::string> slots;
    } cases[] = {
        {9, {"p1", "p2"}, {{1, "p1"}}},
        {4, {"p1", "p2", "p3"}, {{1, "p1"}, {2, "p2"}}},
        {7, {"p1", "p2", "p3"}, {{1, "p1"}, {2, "p2"}, {3, "p3"}}},
        {71, {"a", "b", "c", "d", "e"}, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}}},
        {94, {"a", "b", "c"}, {{1, "a"}, {2, "c"}}},
        {114, {"a"}, {{1, "a"}, {2, "a"}}},
        {17, {"a", "b"}, {}},  // war ids start without a slot
        {85, {"2", "b", "c"}, {{1, english("panel_newchat_radio_comp_2")}, {2, "b"}, {3, "c"}}},
    };
    for (const auto& c : cases) {
        std::map<int, std::string> colors;
        EXPECT_EQ(RadioSystem::getParam(c.param, c.id, colors), c.slots) << c.id;
    }
}

// The templates that name rows of the tables, a war's camps in their
// colours, a name joined to a level and the slot machine's wording.
TEST_F(Radio, TemplatesNameTheirRowsAndCampsInTheCampsColours) {
    loadShippedTexts({"panel_personinf_txt_camp_", "panel_jianzhang_junxian_", "panel_laohuji_comment_"});
    w.table("campBattleMapData.txt", "2\tx\n");
    w.text("Config_campBattleMapData_1_2", "Port Arthur");
    w.table("campBattleNPCData.txt", "5\t1\tp\tx\n");
    w.text("Config_campBattleNPCData_3_5", "Pirate Lord");
    w.table("parts.txt", "7\tx\n");
    w.text("Config_parts_1_7", "Gun Mount");
    w.table("captainData.txt", "9\tx\n");
    w.text("Config_captainData_1_9", "Nelson");
    struct Case {
        int id;
        std::vector<std::string> param;
        std::map<int, std::string> slots;
        std::map<int, std::string> colors;  // the slots the template recolours
    } cases[] = {
        {13, {"Ada", "2", "2", "40"},
         {{1, "Ada"}, {2, english("panel_personinf_txt_camp_2")}, {3, "Port Arthur"}, {4, "40"}},
         {{2, "ff2729"}}},
        {12, {"5", "1", "2", "3", "1"},
         {{1, "Pirate Lord"}, {2, english("panel_personinf_txt_camp_1")}, {3, "Port Arthur"}, {4, "-3"}},
         {{2, "00c6ff"}}},
        {12, {"Ada", "3", "2", "3", "0"},
         {{1, "Ada"}, {2, english("panel_personinf_txt_camp_3")}, {3, "Port Arthur"}, {4, "-3"}},
         {{2, "00f445"}}},
        {6, {"Ada", "7", "3", "4"}, {{1, "Ada"}, {2, "Gun Mount+3"}, {3, "Gun Mount+4"}}, {}},
        {43, {"Ada", "9", "9"}, {{1, "Ada"}, {2, "Nelson"}, {3, english("panel_jianzhang_junxian_7")}}, {}},
        {32, {"Ada", "07", "0", "050", "3"},
         {{1, "7"}, {2, "Ada"}, {3, english("panel_laohuji_comment_12")}, {4, "50"}, {5, english("panel_laohuji_comment_13")}},
         {}},
    };
    for (const auto& c : cases) {
        std::map<int, std::string> colors{{2, "aaaaaa"}, {3, "bbbbbb"}};
        EXPECT_EQ(RadioSystem::getParam(c.param, c.id, colors), c.slots) << c.id;
        for (const auto& [slot, rgb] : c.colors) EXPECT_EQ(colors[slot], rgb) << c.id << " slot " << slot;
    }
}

TEST_F(Radio, ItemSlotsNameTheItemInItsQualityColour) {
    w.table("item.txt", "101\tx\t1\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                        "102\tx\t1\t6\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    w.text("Config_item_1_101", "Spyglass");
    w.text("Config_item_1_102", "Relic");
    std::map<int, std::string> colors{{2, "aaaaaa"}};
    EXPECT_EQ(RadioSystem::getParam({"Ada", "101", "3"}, 8, colors),
              (std::map<int, std::string>{{1, "Ada"}, {2, "Spyglass"}, {3, "3"}}));
    EXPECT_EQ(colors.at(2), "00c6ff");
    RadioSystem::getParam({"Ada", "102", "3"}, 8, colors);
    EXPECT_FALSE(colors.count(2)) << "a quality outside 1-5 leaves the slot white";
    EXPECT_EQ(RadioSystem::getParam({"Ada", "101"}, 37, colors).at(2), "Spyglass");
    EXPECT_EQ(RadioSystem::getParam({"Ada", "999"}, 37, colors).at(2), "") << "an id of no row names nothing";
}

// The templates that announce a reward name it as the reward lists do: an
// item by its table row, gold and gems by the resource's name, a gift package
// by its first row; template 16 counts gems instead.
TEST_F(Radio, RewardSlotsNameTheirRewards) {
    dynamic_cast<FixtureTables&>(ModelTables::get()).rows.item[101] = ItemRow{101, "Spyglass", 3, "item_101"};
    // index gift type item count
    w.table("giftData.txt", "1\t700\t1\t101\t2\n");
    const std::string gold = english("panel_bag_ten_resource_3");
    struct Case {
        int id;
        std::vector<std::string> param;
        std::string second;  // slot 2
    } cases[] = {
        {10, {"Ada", "101", "1"}, "Spyglass"},   // item p2 of type p3
        {38, {"Ada", "0", "3"}, gold},
        {39, {"Ada", "1", "101"}, "Spyglass"},   // type p2, item p3
        {54, {"Ada", "3", "0"}, gold},
        {69, {"Ada", "1", "101"}, "Spyglass"},
        {70, {"Ada", "3", "0"}, gold},
        {16, {"Ada", "1", "101", "5"}, "Spyglass"},
        {16, {"Ada", "4", "0", "50"}, "50" + english("panel_reward_txt_comment_2")},
        {96, {"Ada", "700"}, "Spyglass"},
        {96, {"Ada", "701"}, ""},  // a gift of no rows names nothing
    };
    for (const auto& c : cases) {
        std::map<int, std::string> colors;
        const auto slots = RadioSystem::getParam(c.param, c.id, colors);
        EXPECT_EQ(slots, (std::map<int, std::string>{{1, "Ada"}, {2, c.second}})) << c.id;
    }
}

// The templates of the tournament, the gold islands and the cross-server war
// name the level band, the island and its sea, and the centre's level band
// and place instead of bare numbers.
TEST_F(Radio, BandIslandAndCentreSlotsNameWhatTheNumbersStandFor) {
    // id startL endL: bands 0, 1 and 2 (the last open to the top levels)
    w.table("kingFightLevel.txt", "1\t1\t50\n2\t51\t120\n3\t121\t200\n");
    // Layout cell 10203 holds island 7, whose row names it.
    w.table("goldislandLayout.txt", "10203\t7\t1\t1\n");
    w.table("goldisland.txt", "1\t7\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tx\t0\t0\t0\n");
    w.text("Config_goldisland_16_1", "Pearl Reef");
    // Centres 11 and 12 in band 1 (levels 1-59), 13 in band 2, the top band.
    w.table("globalCampBattleLevel.txt", "1\t|11|12\t1\t59\t100\t1\n2\t|13\t60\t200\t100\t1\n");
    struct Case {
        int id;
        std::vector<std::string> param;
        std::map<int, std::string> slots;
    } cases[] = {
        {47, {"Ada", "1", "2"}, {{1, "Ada"}, {2, "51~120"}, {3, "3"}}},
        {47, {"Ada", "2", "0"}, {{1, "Ada"}, {2, english("panel_guard_biwu_comment_66", {121LL})}, {3, "1"}}},
        {47, {"Ada", "3", "0"}, {{1, "Ada"}, {2, ""}, {3, "1"}}},
        {53, {"Ada", "10203"}, {{1, "Ada"}, {2, "Pearl Reef"}}},
        {89, {"Ada", "10203"}, {{1, "Ada"}, {2, english("panel_guard_goldisland_choose_btn_2")}, {3, "Pearl Reef"}}},
        {89, {"Ada", "20203"}, {{1, "Ada"}, {2, english("panel_guard_goldisland_choose_btn_1")}, {3, ""}}},
        {25, {"Ada", "12", "5"}, {{1, "Ada"}, {2, "1-59" + english("ui_globalCampBattle_RewardPanel_ji")}, {3, "5"}}},
        {25, {"Ada", "13", "5"}, {{1, "Ada"}, {2, english("ui_globalCampBattle_RewardPanel_max", {60LL})}, {3, "5"}}},
        {65, {"Ada", "12", "5"},
         {{1, "Ada"}, {2, "1-59" + english("ui_globalCampBattle_RewardPanel_ji")}, {3, "2"}, {4, "5"}}},
        {65, {"Ada", "99", "5"}, {{1, "Ada"}, {2, ""}, {3, "0"}, {4, "5"}}},  // a centre of no band
    };
    for (const auto& c : cases) {
        std::map<int, std::string> colors;
        EXPECT_EQ(RadioSystem::getParam(c.param, c.id, colors), c.slots) << c.id << " " << c.param[1];
    }
}

// Every template, as a player reads it: a template that writes each slot its
// rule fills, fed the values its broadcast carries, reads names, ranks, camps
// and counts in every slot, none left as a marker or a bare number, each in
// its colour (the row's, or the one the template gives the slot).
TEST_F(Radio, EveryTemplateReadsEverySlotItFillsInItsColour) {
    loadShippedTexts({"panel_personinf_txt_camp_", "panel_jianzhang_junxian_", "panel_laohuji_comment_",
                      "panel_shop_txt_spy_", "panel_newchat_radio_comp_", "panel_luckgirl_txt_comment_",
                      "panel_guard_goldisland_choose_btn_", "panel_guard_biwu_comment_", "ui_globalCampBattle_RewardPanel_",
                      "panel_reward_txt_comment_", "radiosystemRefit_region", "panel_bag_ten_resource_"});
    // One named row in every table a slot reads (localised names: Config_<file>_1_<id>).
    auto named = [this](const std::string& file, const std::string& row, const std::string& id, const std::string& name,
                        int column = 1) {
        w.table(file + ".txt", row + "\n");
        w.text("Config_" + file + "_" + std::to_string(column) + "_" + id, name);
    };
    named("paperData", "20\tx", "20", "Hood Plans");
    named("parts", "7\tx", "7", "Gun Mount");
    named("captainData", "9\tx", "9", "Nelson");
    named("medalData", "3\tx", "3", "Iron Cross");
    named("seiko", "4\tx", "4", "Rangefinder");
    named("stageData", "1203\tx", "1203", "Cape Storm");
    named("areaData", "12\tx", "12", "North Sea");
    named("oceanBattleMap", "8\tx", "8", "Scapa");
    named("campBattleMapData", "2\tx", "2", "Port Arthur");
    named("campBattleNPCData", "5\t1\tp\tx", "5", "Pirate Lord", 3);
    named("GuildBattleMapData", "3\tx", "3", "Coral Isle");
    w.table("rankStar.txt", "5\tx\n6\tx\n");
    w.text("Config_rankStar_1_5", "Gold Star");
    w.text("Config_rankStar_1_6", "Silver Star");
    // Ship 30 of quality 6, ship 31 of quality 5.
    w.table("shipData.txt", "30\tx\t0\t0\t6\n31\tx\t0\t0\t5\n");
    w.text("Config_shipData_1_30", "Bismarck");
    w.text("Config_shipData_1_31", "Yamato");
    // Item 101 of quality 3 (blue), 102 of quality 6 (no colour).
    w.table("item.txt", "101\tx\t1\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                        "102\tx\t1\t6\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
    w.text("Config_item_1_101", "Spyglass");
    w.text("Config_item_1_102", "Relic");
    dynamic_cast<FixtureTables&>(ModelTables::get()).rows.item[101] = ItemRow{101, "Spyglass", 3, "item_101"};
    w.table("giftData.txt", "1\t700\t1\t101\t2\n");
    w.table("kingFightLevel.txt", "1\t1\t50\n2\t51\t120\n3\t121\t200\n");
    w.table("goldislandLayout.txt", "10203\t7\t1\t1\n");
    w.table("goldisland.txt", "1\t7\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tx\t0\t0\t0\n");
    w.text("Config_goldisland_16_1", "Pearl Reef");
    w.table("globalCampBattleLevel.txt", "1\t|11|12\t1\t59\t100\t1\n2\t|13\t60\t200\t100\t1\n");

    // Every template writes its slots 1..n apart and colours slot k with the k-th colour of its row.
    const char* rowColor[] = {"aaaaaa", "bbbbbb", "cccccc", "dddddd", "eeeeee", "999999"};
    std::string rows;
    for (int id = 1; id <= 115; ++id) rows += std::to_string(id) + "\t0\tt\t5\t0\tc\t|aaaaaa|bbbbbb|cccccc|dddddd|eeeeee|999999\n";
    w.table("broadcast.txt", rows);

    const std::string blue = english("panel_personinf_txt_camp_1"), red = english("panel_personinf_txt_camp_2"),
                      green = english("panel_personinf_txt_camp_3");
    const std::string lv = english("ui_globalCampBattle_RewardPanel_ji");
    struct Case {
        std::vector<int> ids;
        std::vector<std::string> param;
        std::vector<std::string> slots;     // the texts of slots 1, 2, ... as read
        std::map<int, int> colors = {};     // slots the template colours otherwise (-1: white)
    } cases[] = {
        {{1}, {"Ada", "2", "20"}, {"Ada", english("panel_shop_txt_spy_zj_name"), "Hood Plans"}},
        {{2, 22, 27, 30}, {"Ada", "20"}, {"Ada", "Hood Plans"}},
        {{3}, {"Ada", "101", "2", "7"}, {"Ada", "Spyglass", "Gun Mount"}, {{2, 0x00C6FF}}},
        {{3}, {"Ada", "102", "1", "20"}, {"Ada", "Relic", "Hood Plans"}, {{2, -1}}},
        {{4, 21, 23, 24, 29, 34, 40, 57, 66, 75}, {"Ada", "40"}, {"Ada", "40"}},
        {{5}, {"Ada", "30", "31"}, {"Ada", "Bismarck", "Yamato"}},
        {{31}, {"Ada", "30", "31"}, {"Ada", "Bismarck", "Yamato"}, {{2, 0xF42B0A}}},
        {{31}, {"Ada", "31", "30"}, {"Ada", "Yamato", "Bismarck"}},
        {{6}, {"Ada", "7", "3", "4", "1"}, {"Ada", "Gun Mount+3", "Gun Mount+4"}, {{2, 0xF42B0A}, {3, 0xF42B0A}}},
        {{6}, {"Ada", "7", "3", "4", "0"}, {"Ada", "Gun Mount+3", "Gun Mount+4"}},
        {{7, 79, 88}, {"Ada", "b", "c"}, {"Ada", "b", "c"}},
        {{8}, {"Ada", "101", "3"}, {"Ada", "Spyglass", "3"}, {{2, 0x00C6FF}}},
        {{9, 72, 77, 80, 81, 82, 83, 84, 90, 92, 107, 108, 109}, {"Ada", "x"}, {"Ada"}},
        {{10, 38}, {"Ada", "101", "1"}, {"Ada", "Spyglass"}},
        {{11}, {"2", "Ada", "1", "3", "4", "0"}, {"Port Arthur", "Ada", blue, "-3", "+4"}, {{3, 0x00C6FF}}},
        {{11}, {"2", "5", "2", "3", "4", "1"}, {"Port Arthur", "Pirate Lord", red, "-3", "+4"}, {{3, 0xFF2729}}},
        {{12}, {"5", "2", "2", "3", "1"}, {"Pirate Lord", red, "Port Arthur", "-3"}, {{2, 0xFF2729}}},
        {{13}, {"Ada", "3", "2", "40"}, {"Ada", green, "Port Arthur", "40"}, {{2, 0x00F445}}},
        {{14}, {"Ada", "1", "2", "40", "2", "9", "0"}, {"Ada", blue, "Port Arthur", "40", red, "9"},
         {{2, 0x00C6FF}, {5, 0xFF2729}}},
        {{15}, {"5", "1", "2", "1"}, {"Pirate Lord", blue, "Port Arthur", blue}, {{2, 0x00C6FF}, {4, 0x00C6FF}}},
        {{16}, {"Ada", "1", "101", "5"}, {"Ada", "Spyglass"}},
        {{16}, {"Ada", "4", "0", "50"}, {"Ada", "50" + english("panel_reward_txt_comment_2")}},
        {{16}, {"Ada", "04", "0", "50"}, {"Ada", "50" + english("panel_reward_txt_comment_2")}},
        {{20}, {"Ada", "5", "12", "0"}, {"Ada", "Pirate Lord", "12"}},
        {{25}, {"Ada", "12", "5"}, {"Ada", "1-59" + lv, "5"}},
        {{26}, {"Ada", "101"}, {"Ada", "Spyglass"}},
        {{26}, {"Ada", "7"}, {"Ada", "Gun Mount"}},
        {{28, 33, 41}, {"Ada", "7"}, {"Ada", "Gun Mount"}},
        {{32}, {"Ada", "07", "1", "050", "99"},
         {"7", "Ada", english("panel_laohuji_comment_11"), "50", english("panel_laohuji_comment_16")}},
        {{35, 55, 67}, {"Ada", "3"}, {"Ada", "Iron Cross"}},
        {{36}, {"Ada"}, {"Ada", english("panel_laohuji_comment_17", {std::string()})}},
        {{37, 105}, {"Ada", "101"}, {"Ada", "Spyglass"}},
        {{39, 54, 69, 70}, {"Ada", "1", "101"}, {"Ada", "Spyglass"}},
        {{42, 44, 45, 46}, {"Ada", "9"}, {"Ada", "Nelson"}},
        {{43, 68}, {"Ada", "9", "3"}, {"Ada", "Nelson", english("panel_jianzhang_junxian_3")}},
        {{47}, {"Ada", "1", "2"}, {"Ada", "51~120", "3"}},
        {{48, 49}, {"Ada", "3", "7"}, {"Ada", "Coral Isle", "7"}},
        {{50}, {"Ada", "3", "7", "8"}, {"Ada", "Coral Isle", "7", "8"}},
        {{51}, {"3", "Ada", "Bo", "4", "5"}, {"Coral Isle", "Ada", "Bo", "-4", "+5"}},
        {{52}, {"Ada", "Bo", "3", "4"}, {"Ada", "Bo", "Coral Isle", "-4"}},
        {{53}, {"Ada", "10203"}, {"Ada", "Pearl Reef"}},
        {{56}, {"Ada", "5"}, {"Ada", "5" + english("panel_luckgirl_txt_comment_29", {std::string()})}},
        {{58}, {"Ada", "101", "4"}, {"Ada", "Spyglass", "Rangefinder"}, {{2, 0x00C6FF}}},
        {{59, 61, 62, 63, 93}, {"Ada", "4"}, {"Ada", "Rangefinder"}},
        {{60}, {"Ada", "4", "2", "3"}, {"Ada", "Rangefinder+2", "Rangefinder+3"}},
        {{60}, {"Ada", "4", "0", "1"}, {"Ada", "Rangefinder", "Rangefinder+1"}},
        {{64}, {"Ada", "3", "1", "2"}, {"Ada", "Iron Cross+1", "Iron Cross+2"}},
        {{91}, {"Ada", "3", "2"}, {"Ada", "Iron Cross+2", "Iron Cross+2"}},
        {{65}, {"Ada", "12", "5"}, {"Ada", "1-59" + lv, "2", "5"}},
        {{71}, {"Ada", "b", "c", "d", "e"}, {"Ada", "b", "c", "d", "e"}},
        {{73}, {"Ada", "7", "2"}, {"Ada", "Gun Mount+2", "Gun Mount+2"}},
        {{74, 78}, {"Ada", "b", "c", "d"}, {"Ada", "b", "c", "d"}},
        {{76}, {"Ada", "4"}, {"Ada", "Rangefinder+5", "Rangefinder"}},
        {{85}, {"1", "b", "c"}, {english("panel_newchat_radio_comp_1"), "b", "c"}, {{1, 0x058DDB}}},
        {{85}, {"2", "b", "c"}, {english("panel_newchat_radio_comp_2"), "b", "c"}, {{1, 0xFF0000}}},
        {{86}, {"Ada", "1203"}, {"Ada", "Cape Storm", "North Sea"}},
        {{87}, {"Ada", "1203"}, {"Ada", "Cape Storm"}},
        {{89}, {"Ada", "10203"}, {"Ada", english("panel_guard_goldisland_choose_btn_2"), "Pearl Reef"}},
        {{94, 95, 97, 98, 99, 100, 101}, {"Ada", "b", "c"}, {"Ada", "c"}},
        {{96}, {"Ada", "700"}, {"Ada", "Spyglass"}},
        {{102}, {"Ada", "b", "20"}, {"Ada", "Hood Plans"}},
        {{103}, {"Ada", "5"}, {"Ada", "Gold Star"}},
        {{104}, {"Ada", "5", "6"}, {"Ada", "Gold Star", "Silver Star"}},
        {{106}, {"Ada", "9", "8"}, {"Ada", "Nelson", "Nelson+1"}},
        {{106}, {"Ada", "9", "10"}, {"Ada", "Nelson+2", "Nelson+3"}},
        {{110}, {"Ada", "8", "c"}, {"Ada", "Scapa", "c"}},
        {{111}, {"8"}, {"Scapa"}},
        {{112, 113}, {"Ada", "8"}, {"Ada", "Scapa"}},
        {{114}, {"Ada"}, {"Ada", "Ada"}},
        {{115}, {"12", "Ada", "30"}, {english("radiosystemRefit_region", {std::string("12")}) + "Ada", "Bismarck"}},
    };
    // The templates: their slots apart, "#1# / #2# / ...".
    for (const auto& c : cases) {
        std::string content;
        for (std::size_t k = 1; k <= c.slots.size(); ++k) content += (k > 1 ? " / #" : "#") + std::to_string(k) + "#";
        for (int id : c.ids) w.text("Config_broadcast_5_" + std::to_string(id), content);
    }
    std::set<int> covered;
    for (const auto& c : cases) {
        for (int id : c.ids) {
            covered.insert(id);
            std::string expected;
            for (std::size_t k = 1; k <= c.slots.size(); ++k) expected += (k > 1 ? " / " : "") + c.slots[k - 1];
            auto e = radio().makeEntry(record(2, id, c.param));
            ASSERT_TRUE(e) << id;
            std::string line;
            const auto runs = RadioSystem::runs(*e);
            for (const auto& run : runs) line += run.text;
            EXPECT_EQ(line, expected) << "template " << id;
            EXPECT_EQ(line.find('#'), std::string::npos) << "template " << id << " shows a text's own slot: " << line;
            for (std::size_t j = 0; j < e->content.size() && j < runs.size(); ++j) {
                const int slot = std::atoi(e->content[j].c_str());
                if (slot < 1) continue;
                const auto other = c.colors.find(slot);
                const int rgb = other == c.colors.end()               ? std::stoi(rowColor[slot - 1], nullptr, 16)
                                : other->second < 0 ? 0xFFFFFF : other->second;
                EXPECT_EQ(runs[j].rgb, rgb) << "template " << id << " slot " << slot;
            }
        }
    }
    // Every template but those that fill no slot at all (17, 18, 19).
    for (int id = 1; id <= 115; ++id) {
        if (id < 17 || id > 19) {
            EXPECT_TRUE(covered.count(id)) << "template " << id << " has no case";
        }
    }
}

TEST_F(Radio, PiecesTakeTheirSlotsTextAndColourAndOthersStayWhite) {
    auto e = radio().makeEntry(record(2, 1, {"Ada"}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->priority, 5);
    const auto runs = RadioSystem::runs(*e);
    ASSERT_EQ(runs.size(), 5u);  // "", 1, " found ", 2, ""
    EXPECT_EQ(runs[1].text, "Ada");
    EXPECT_EQ(runs[1].rgb, 0xFF0000);
    EXPECT_EQ(runs[2].text, " found ");
    EXPECT_EQ(runs[2].rgb, 0xFFFFFF);
    // Template 2's second slot names the blueprint of the broadcast's second
    // value; a broadcast that gives none shows no bare slot number there.
    EXPECT_EQ(runs[3].text, "");
    EXPECT_EQ(runs[3].rgb, 0x00FF00);
    EXPECT_FALSE(radio().makeEntry(record(2, 999))) << "a template without a row gives no entry";
    auto free = radio().makeEntry(record(1, 0, {}, "hello"));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->priority, 100);
    EXPECT_EQ(RadioSystem::runs(*free).front().rgb, 0xFF0000);
}

TEST_F(Radio, AnOldServerDrawsOnlyTipsForEveryServer) {
    ServerClock::instance().setTimeZone(0);
    ServerClock::instance().setServerTime(100 * 86400);
    std::vector<int> draws;
    radio().draw = [&draws](int) {
        const int pick = draws.empty() ? 2 : 1;
        draws.push_back(pick);
        return pick;
    };
    ServerClock::instance().setServerOpenTime(97 * 86400);  // 3 days
    auto young = radio().makeEntry(record(3, 0));
    ASSERT_TRUE(young);
    EXPECT_EQ(young->pkgParam.at(1), "new");
    draws.clear();
    ServerClock::instance().setServerOpenTime(96 * 86400);  // 4 days
    auto old = radio().makeEntry(record(3, 0));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->pkgParam.at(1), "for all");
    EXPECT_EQ(draws, (std::vector<int>{2, 1}));
    EXPECT_EQ(old->priority, 1);
}

TEST_F(Radio, AnOldServerWithoutTipsForEveryServerShowsNoTipAndDoesNotHang) {
    w.table("systembroadcast.txt", "1\tc\tp\t|00ff00\t1\n2\tc\tp\t|00ff00\t1\n");
    ServerClock::instance().setTimeZone(0);
    ServerClock::instance().setServerTime(100 * 86400);
    ServerClock::instance().setServerOpenTime(0);
    EXPECT_FALSE(radio().makeEntry(record(3, 0)));
    radio().addRadio(record(3, 0));
    EXPECT_TRUE(radio().RadioList.empty());
}

// The running client with its shipped tables and shipped English.
struct ShippedRadio : ::testing::Test {
    ShippedRadio() {
        w.packageTables();
        w.boot();
        w.advance(0.5);
        loadShippedEnglish();
    }
    AppWorld w;
    RadioSystem& radio() { return RadioSystem::instance(); }
};
using RadioTips = ShippedRadio;
using RadioTemplates = ShippedRadio;

// The tips the client ships read as English sentences with their word in
// its colour: no bare slot, no key, no empty parameter.
TEST_F(RadioTips, EveryShippedTipReadsAsASentenceWithItsWordInColour) {
    const int n = static_cast<int>(SystemCastDataLib::getDataContent().size());
    ASSERT_GE(n, 3) << "the marquee has tips to vary";
    ServerClock::instance().setServerTime(100 * 86400);
    ServerClock::instance().setServerOpenTime(100 * 86400);  // a new server: every tip
    for (int id = 1; id <= n; ++id) {
        SCOPED_TRACE(id);
        radio().draw = [id](int) { return id; };
        RadioRecord r;
        r.type = 3;
        auto e = radio().makeEntry(r);
        ASSERT_TRUE(e);
        std::string line;
        bool coloured = false;
        for (const auto& run : RadioSystem::runs(*e)) {
            line += run.text;
            if (!run.text.empty() && run.rgb != 0xFFFFFF) coloured = true;
        }
        EXPECT_GT(line.size(), 20u) << line;
        EXPECT_EQ(line.find('#'), std::string::npos) << line;
        EXPECT_EQ(line.find("Config_"), std::string::npos) << line;
        EXPECT_TRUE(coloured) << "its word stands out: " << line;
    }
    radio().draw = nullptr;
}

// Every template the server may send reads, with the shipped table and
// English, as a sentence whose slots are filled: no bare slot number, no key,
// and each slot's text in the colour the table gives it.
TEST_F(RadioTemplates, EveryShippedTemplateReadsAsASentenceWithEachSlotInItsColour) {
    // Sample parameters by template: rows that the shipped tables hold
    // (item 1002, ship 110100, blueprint 1101, part 10101, captain 101,
    // precision equipment, medal, rank star, ports and islands 1, stage 110101,
    // gold-island cell 10101, gift 5001); a raw parameter stands as sent.
    const std::vector<std::string> raw = {"Anne", "7", "9", "11", "13"};
    const std::map<std::vector<int>, std::vector<std::string>> samples = {
        {{1}, {"Anne", "2", "1101"}},
        {{2, 22, 27, 30}, {"Anne", "1101"}},
        {{102}, {"Anne", "x", "1101"}},
        {{3}, {"Anne", "1002", "2", "10101"}},
        {{8}, {"Anne", "1002", "5"}},
        {{58}, {"Anne", "1002", "1"}},
        {{5, 31}, {"Anne", "110100", "110100"}},
        {{6}, {"Anne", "10101", "1", "2", "0"}},
        {{73}, {"Anne", "10101", "3"}},
        {{10, 38}, {"Anne", "1002", "1"}},
        {{39, 54, 69, 70}, {"Anne", "1", "1002"}},
        {{16}, {"Anne", "4", "0", "300"}},
        {{96}, {"Anne", "5001"}},
        {{26, 37, 105}, {"Anne", "1002"}},
        {{28, 33, 41}, {"Anne", "10101"}},
        {{35, 55, 67, 59, 61, 62, 63, 93, 76, 103, 112, 113}, {"Anne", "1"}},
        {{60, 64}, {"Anne", "1", "1", "2"}},
        {{91, 104}, {"Anne", "1", "1"}},
        {{42, 44, 45, 46}, {"Anne", "101"}},
        {{43, 68}, {"Anne", "101", "2"}},
        {{106}, {"Anne", "101", "9"}},
        {{110}, {"Anne", "1", "3"}},
        {{111}, {"1"}},
        {{53, 89}, {"Anne", "10101"}},
        {{86, 87}, {"Anne", "110101"}},
        {{25, 65}, {"Anne", "1", "3"}},
        {{47}, {"Anne", "0", "2"}},
        {{32}, {"Anne", "12", "1", "500", "3"}},
        {{115}, {"5", "Anne", "110100"}},
        {{11}, {"1", "Bob", "1", "30", "40", "0"}},
        {{12}, {"Bob", "2", "1", "30", "0"}},
        {{13}, {"Bob", "2", "1", "4"}},
        {{14}, {"Bob", "1", "1", "4", "2", "6", "0"}},
        {{15}, {"Bob", "3", "1", "0"}},
        {{20}, {"Bob", "1", "5", "0"}},
        {{48, 49}, {"Bob", "1", "3"}},
        {{50}, {"Bob", "1", "3", "4"}},
        {{51}, {"1", "Bob", "Cid", "3", "4"}},
        {{52}, {"Bob", "Cid", "1", "4"}},
        {{85}, {"2", "Bob", "9"}},
        {{17, 18, 19, 83}, {}},
        {{94, 95, 97, 98, 99, 100, 101}, {"Anne", "x", "Bob"}},
        {{36, 56}, {"Anne", "Bob"}},
    };
    auto paramsOf = [&](int id) {
        for (const auto& [ids, p] : samples)
            if (std::find(ids.begin(), ids.end(), id) != ids.end()) return p;
        return raw;
    };
    for (int id = 1; id <= 115; ++id) {
        SCOPED_TRACE(id);
        RadioRecord r;
        r.type = 2, r.id = id, r.param = paramsOf(id), r.time = 50;
        const auto e = radio().makeEntry(r);
        ASSERT_TRUE(e);
        const auto runs = RadioSystem::runs(*e);
        ASSERT_EQ(runs.size(), e->content.size());
        std::string line;
        std::set<int> shown;
        for (std::size_t j = 0; j < runs.size(); ++j) {
            line += runs[j].text;
            const auto slot = broadcast::number(e->content[j]);
            if (!slot) {
                EXPECT_TRUE(runs[j].text.empty() || runs[j].rgb == 0xFFFFFF) << line;
                continue;
            }
            shown.insert(static_cast<int>(*slot));
            EXPECT_FALSE(runs[j].text.empty()) << "slot " << *slot << " reads nothing: " << line;
            EXPECT_NE(runs[j].rgb, 0xFFFFFF) << "slot " << *slot << " stands out: " << line;
        }
        for (const auto& [n, text] : e->pkgParam) {
            if (!text.empty()) {
                EXPECT_TRUE(shown.count(n)) << "slot " << n << " (" << text << ") is shown: " << line;
            }
        }
        EXPECT_GT(line.size(), 12u) << line;
        EXPECT_EQ(line.find('#'), std::string::npos) << line;
        EXPECT_EQ(line.find("Config_"), std::string::npos) << line;
    }
}

TEST_F(Radio, ABroadcastPushReachesTheQueue) {
    msg::DseBroadcast b;
    b.set_type(1);
    b.set_content("Docks open");
    w.deliver(b);
    ASSERT_EQ(radio().RadioList.size(), 1u);
    EXPECT_EQ(radio().RadioList.front().content.front(), "Docks open");
}

// A war screen on the camp war's layout, with or without its marquee.
class MarqueeHud : public ModeScreen<MarqueeHud> {
public:
    explicit MarqueeHud(bool marquee)
        : ModeScreen("MarqueeHud", {.layout = "ui_campBattle", .atlases = {}, .marquee = marquee}) {}
    std::string className() const override { return "MarqueeHud"; }
};

TEST_F(Radio, OutsideTheHomePortOnlyAModeScreenWithAMarqueeTakesTheBroadcast) {
    for (bool marquee : {true, false}) {
        auto screen = std::make_shared<MarqueeHud>(marquee);
        SceneSystem::instance().currentUI = screen;
        radio().clearList();
        EXPECT_EQ(scrolledOnBroadcast("Docks open"), marquee ? std::vector<std::string>{"Docks open"} : std::vector<std::string>{}) << marquee;
        EXPECT_TRUE(radio().isRunRadio) << "the queue waits for the pass or the next scene";
        EXPECT_EQ(radio().RadioList.size(), 1u);
        SceneSystem::instance().currentUI = nullptr;
        screen->clear();
    }
}

// A pass that has crossed drops its broadcast from the queue and starts the
// next; a pass without a marquee stops the run and drops what waits.
TEST_F(Radio, APassThatCrossedStartsTheNextAndOneWithoutAMarqueeDropsTheQueue) {
    auto screen = std::make_shared<MarqueeHud>(true);
    SceneSystem::instance().currentUI = screen;
    radio().clearList();
    ChannelLog log;
    log.hear<ports::BroadcastStarted>();
    radio().addRadio(record(1, 900, {}, "first"));
    radio().addRadio(record(1, 901, {}, "second"));
    ASSERT_EQ(log.of<ports::BroadcastStarted>().size(), 1u) << "one pass at a time";
    EXPECT_EQ(log.of<ports::BroadcastStarted>()[0].message.content, std::vector<std::string>{"first"});
    log.of<ports::BroadcastStarted>()[0].crossed();
    ASSERT_EQ(log.of<ports::BroadcastStarted>().size(), 2u);
    EXPECT_EQ(log.of<ports::BroadcastStarted>()[1].message.content, std::vector<std::string>{"second"});
    EXPECT_EQ(queuedIds(), std::vector<int>{901});
    EXPECT_TRUE(radio().isRunRadio);
    radio().addRadio(record(1, 902, {}, "third"));
    log.of<ports::BroadcastStarted>()[1].noMarquee();
    EXPECT_TRUE(radio().RadioList.empty());
    EXPECT_FALSE(radio().isRunRadio);
    SceneSystem::instance().currentUI = nullptr;
    screen->clear();
}

// The marquee draws a camp broadcast (85) by the one piece rule: it is handed
// the template's own colours with the broadcast's id and parameters, and the
// camp's colour lands on the second piece alone.
TEST_F(Radio, TheMarqueeIsHandedACampBroadcastWithItsTemplatesOwnColours) {
    auto screen = std::make_shared<MarqueeHud>(true);
    SceneSystem::instance().currentUI = screen;
    radio().clearList();
    ChannelLog log;
    log.hear<ports::BroadcastStarted>();
    radio().addRadio(record(2, 85, {"2", "b", "c"}));
    const auto passes = log.of<ports::BroadcastStarted>();
    ASSERT_EQ(passes.size(), 1u);
    const auto& m = passes.front().message;
    EXPECT_EQ(m.id, 85);
    EXPECT_EQ(m.param, (std::vector<std::string>{"2", "b", "c"}));
    EXPECT_EQ(m.color, (std::map<int, std::string>{{1, "aaaaaa"}, {2, "bbbbbb"}}));
    const auto runs = broadcast::pieceRuns(m.id, m.content, m.color, m.pkgParam, m.param);
    ASSERT_EQ(runs.size(), 5u);  // "", 1, " and ", 2, ""
    EXPECT_EQ(runs[1].text, english("panel_newchat_radio_comp_2"));
    EXPECT_EQ(runs[1].rgb, 0xFF0000);
    EXPECT_EQ(runs[3].rgb, 0xBBBBBB);
    SceneSystem::instance().currentUI = nullptr;
    screen->clear();
}

// The client's answer to the scene switch: a switch drops what the marquee
// had queued, so in the home port the next broadcast scrolls at once.
TEST_F(Radio, AScenesSwitchDropsTheQueueAndTheNextBroadcastScrollsInTheHomePort) {
    w.modules->addContract<SceneNeeds, ClientSceneNeeds>();
    radio().addRadio(record(2, 1, {"A", "B"}));  // waits behind the running pass
    SceneSystem::instance().initBaseScene();
    EXPECT_EQ(scrolledOnBroadcast("Docks open"), std::vector<std::string>{"Docks open"});
}

}  // namespace
}  // namespace kh::test
