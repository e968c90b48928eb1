// The precision-equipment family and its controller on recorded messages:
// what each reply asks of the seiko screens, its toasts by code and the wait
// it ends; the reduction preview merged over its chunks (copied out of the
// reused reply); the level gate and burst of the seiko screen; the sorting
// and slot stepping the screens use.

#include "GearTables.h"
#include "../base/ReplyFixture.h"
#include "app/fleet/JingGongSystem.h"
#include "app/models/JinggongOptData.h"
#include "app/models/PlayerOptData.h"

namespace kh::test {
namespace {

struct SeikoWorld {
    SeikoWorld() {
        w.readShippedTexts();
        seiko = &w.set.add<JingGongSystem>();
    }
    ReplyWorld w{families::fleet()};
    JingGongSystem* seiko = nullptr;
};

ReplyWorld& seikoReplies(SeikoWorld& x) { return x.w; }

// The screens these replies open and redraw are checked on the open screens
// (GearSubScreensTest).
TEST(SeikoReplies, EachReplyShowsItsToastsAsksTheOtherFeaturesAndEndsItsWait) {
    const std::vector<ReplyCase> cases = {
        {"DseSeikoList", "Seiko { }", {}, {}, true},
        {"DseSeikoPieceList", "seikopiecelist { id: 3 count: 1 }", {}, {}, true},
        {"DseEquipSeiko", "res: 0", {}, {}, true},
        {"DseEquipSeiko", "res: 2", {}, {english("panel_jinggong_EquipSeiko_show_txt_default")}, true},
        {"DseAutoEquipSeikoSoldier", "res: 3", {}, {english("panel_jinggong_AutoEquipSeikoSoldier_show_txt_default")}, true},
        {"DseUnEquipSeiko", "res: 4", {}, {}, true},
        {"DseRemouldSeiko", "res: 0", {}, {english("panel_jinggong_RemouldSeiko_show_txt_0")}, true},
        {"DseRemouldSeiko", "res: 5", {}, {english("panel_jinggong_RemouldSeiko_show_txt_5")}, true},
        {"DseUpgradeSeiko", "res: 0", {}, {english("panel_jinggong_sj_show_cur_txt_0")}, true},
        {"DseUpgradeSeiko", "res: 2", {}, {english("panel_jinggong_sj_show_cur_txt_default")}, true},
        // An empty fleet is at its limits (the result screen is in FleetRepliesTest).
        {"DseUpgradeSeiko", "res: 0 allseiko: true", {}, {english("panel_MarineAllUpgradePanel_result_wind_7")}, true},
        {"DseUpgradeSeiko", "res: 3 allseiko: true", {}, {english("panel_MarineAllUpgradePanel_result_wind_10")}, true},
        {"DseUpgradeSeiko", "res: 4 allseiko: true", {}, {english("panel_MarineAllUpgradePanel_result_wind_10")}, true},
        {"DseUpgradeSeiko", "res: 6 allseiko: true", {}, {english("panel_MarineAllUpgradePanel_result_wind_12")}, true},
        {"DseUpgradeSeiko", "res: 9 allseiko: true", {}, {english("panel_dftz_windwd_1", {9LL})}, true},
        {"DseForgeSeiko", "res: 0", {}, {english("panel_jinggong_ForgeSeiko_show_txt_0")}, true},
        {"DseDecomposeSeiko", "res: 0", {}, {}, true},
        {"DseDecomposeSeiko", "res: 1", {}, {}, true},
        // A preview of one part, or of a list sent as one message, opens at once.
        {"DseReductionSeikoInfo", "type: 2 gold: 10", {}, {}, true},
        {"DseReductionSeikoInfo", "type: 1 gold: 10", {}, {}, true},
        {"DseReductionSeiko", "res: 0", {}, {}, true},
        {"DseUpdateSeiko", "seiko { id: 'x' }", {}, {}, true},
        {"DseComposeSeiko", "res: 0 id: 4", {}, {}, true},
        {"DseComposeSeiko", "res: 2", {}, {english("panel_jinggong_ComposeSeiko_show_txt_default")}, true},
        {"DseSeikoLockOpt", "sucess: 1", {}, {english("panel_jinggong_lock_wind_1")}, true},
        {"DseSeikoShopHandle", "res: 0 type: 2", {}, {english("panel_guard_zongheng_buy_show_text_0_2")}, true},
        {"DseSeikoShopHandle", "res: 3 type: 2", {}, {english("panel_guard_zongheng_buy_show_text_default")}, true},
        {"DseSeiKoExchange", "result: 2", {}, {english("panel_jonggong_baoxiang_dh_text_2")}, true},
        // The material exchange closes no wait.
        {"DseMaterialExchange", "res: 0", {"Events.refreshNewDuiHuan"}, {english("panel_new_dh_exchange_show_txt_0")}, false},
        {"DseMaterialExchange", "res: 1", {}, {english("panel_new_dh_exchange_show_txt_1")}, false},
    };
    expectReplyCases<SeikoWorld>(cases, seikoReplies);
}

// (The box exchange's score and data replies are the events' own.)
TEST(SeikoReplies, TheMaterialExchangeReachesTheEventScreen) {
    struct Case {
        const char* type;
        const char* text;
        std::vector<std::string> events;  // what the events were asked, in order
    };
    const std::vector<Case> cases = {
        {"DseMaterialExchange", "res: 0", {"refreshNewDuiHuan"}},
        // A refused exchange leaves the exchange screen as it is.
        {"DseMaterialExchange", "res: 1", {}},
    };
    for (const auto& c : cases) {
        SeikoWorld x;
        ASSERT_TRUE(deliverText(x.w, c.type, c.text)) << c.type;
        EXPECT_EQ(x.w.events->calls, c.events) << c.type << " " << c.text;
    }
}

// The chunked reduction preview and the screens these replies open are
// checked on the open screens (GearSubScreensTest).

TEST(SeikoReplies, TheBoxExchangeToastCountsAVirtualRewardOncePerExchange) {
    SeikoWorld sw;
    auto& w = sw.w;
    GearTables tables(w.set);
    tables.text("panel_DHtrade_wind_3", "Got #0#");
    // Exchange 5 gives 100 of virtual reward 9, exchange 6 gives 100 of bag item 1003.
    tables.file("seikoExchange.txt", GearTables::row(8, {{1, "5"}, {3, "8"}, {4, "9"}, {5, "100"}}) +
                                         GearTables::row(8, {{1, "6"}, {3, "1"}, {4, "1003"}, {5, "100"}}));
    struct Case {
        const char* reply;
        const char* count;
    } cases[] = {{"result: 0 type: 5 nuber: 3", " X 3"}, {"result: 0 type: 6 nuber: 3", " X 300"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(deliverText(w, "DseSeiKoExchange", c.reply));
        ASSERT_FALSE(Alerts::instance().toasts().empty()) << c.reply;
        const std::string& last = Alerts::instance().toasts().back();
        EXPECT_TRUE(last.starts_with("Got ") && last.ends_with(c.count)) << c.reply << ": " << last;
    }
}

TEST(SeikoReplies, TheSeikoScreenIsAskedForFromLevel70AndTakesTheList) {
    SeikoWorld sw;
    auto& w = sw.w;
    PlayerOptData::instance().setLevel(69);
    sw.seiko->openJingGongPanel();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("ui_main_function_scientific", {70LL})});
    PlayerOptData::instance().setLevel(70);
    sw.seiko->openJingGongPanel();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipList", "DceGetTactic", "DceSoldierList", "DceSeikoPieceList",
                                                  "DceSeikoList"}));
    ASSERT_TRUE(deliverText(w, "DseSeikoList", "Seiko { }"));
    EXPECT_FALSE(sw.seiko->JingGong_pane_is_open_flag) << "the list was taken";
}

TEST(SeikoControls, SlotSteppingWalksTheFilledSlots) {
    const std::vector<std::string> slots = {"a", "0", "c", "d"};
    using S = JingGongSystem::Steps;
    EXPECT_EQ(JingGongSystem::steps(slots, 3), (S{true, true, 1, 4}));
    EXPECT_EQ(JingGongSystem::steps(slots, 2), S{});
    EXPECT_EQ(JingGongSystem::steps(slots, 1), (S{false, true, std::nullopt, 3}));
    EXPECT_EQ(JingGongSystem::steps(slots, 4), (S{true, false, 3, std::nullopt}));
    EXPECT_EQ(JingGongSystem::steps(slots, 0), S{});
    EXPECT_EQ(JingGongSystem::calOneSoliderPreAndNextJGState(std::nullopt, 3), S{});
}

TEST(SeikoControls, PiecesThatWereWorkedOnComeBeforeUntouchedOnes) {
    auto piece = [](const char* id, int remould, int upgrade, int trained) {
        auto e = std::make_shared<JinggongOptData::Entry>();
        e->serverData.set_id(id);
        e->serverData.set_remouldlevel(remould);
        e->serverData.set_upgradelevel(upgrade);
        for (int i = 0; i < 4; ++i) e->serverData.add_buffvaluelist(i == 0 ? trained : 0);
        return e;
    };
    const JingGongSystem::List list = {piece("u", 0, 1, 0), piece("d", 0, 2, 0), piece("t", 0, 1, 5), piece("r", 1, 1, 0)};
    std::vector<std::string> order;
    for (const auto& e : JingGongSystem::NewEquipsortListForHY(list)) order.push_back(e->serverData.id());
    EXPECT_EQ(order, (std::vector<std::string>{"d", "t", "r", "u"}));
    EXPECT_EQ(JingGongSystem::EquipsortListForHY(list).size(), 3u);
    EXPECT_EQ(JingGongSystem::noEquipsortList(list).size(), 4u) << "nothing is fitted without a fleet";
}

TEST(SeikoControls, AttributeTotalsOfBaseRemouldTrainingAndSets) {
    ReplyWorld w{families::fleet()};
    GearTables tables(w.set);
    const auto seiko = [](int id, int quality, const char* basic, const char* upgrade, int train, int group) {
        return GearTables::row(25, {{1, std::to_string(id)}, {3, "1"}, {4, std::to_string(quality)}, {6, "1"},
                                    {7, basic}, {8, upgrade}, {9, "|11|12|13|14|15|16"}, {10, "|1|2|3|4|5|6"},
                                    {13, std::to_string(train)}, {17, std::to_string(group)}});
    };
    tables.file("seiko.txt", seiko(1, 5, "|10.7|20|30|40|50|60", "|1|2|3|4|5|6", 0, 0) +
                                 seiko(2, 5, "|10|20|30|40|50|60|70", "|0", 2, 0) + seiko(3, 1, "|0", "|0", 0, 9));
    tables.file("seikotrain.txt", GearTables::row(12, {{1, "201"}, {8, "|21|22"}}));
    tables.file("seikogroup.txt", GearTables::row(12, {{1, "9"}, {5, "|31|1"}, {6, "|32|1"}, {7, "|33|1"},
                                                       {10, "|34|1"}, {11, "|35|1"}, {12, "|36|1"}}));
    using P = JingGongSystem::Piece;
    using T = std::map<int, double>;
    // Upgrade level 1: the basic value of remould level 0, rounded down.
    EXPECT_EQ(JingGongSystem::calJingGongAddProperty({P{1, 1, 0, {}}}), (T{{1, 10}}));
    EXPECT_EQ(JingGongSystem::calJingGongAddProperty({P{1, 3, 1, {}}}), (T{{1, 20 + 2 * 2}, {11, 1}}));
    // A red piece of grade 5: remould bonuses 1-5, the basic value of entry 7,
    // or entry 6 when the list has six; training values by the training row.
    EXPECT_EQ(JingGongSystem::calJingGongAddProperty({P{1, 1, 6, {}}}),
              (T{{1, 60}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}}));
    EXPECT_EQ(JingGongSystem::calJingGongAddProperty({P{2, 1, 6, {7, 9, 0, 0}}}),
              (T{{1, 70}, {11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {21, 7}, {22, 9}}));
    struct Set {
        int pieces, red;
        std::vector<int> bonuses;
    };
    const std::vector<Set> sets = {{4, 0, {31, 32, 33}}, {4, 2, {32, 33, 34}}, {4, 4, {34, 35, 36}},
                                   {3, 1, {31, 32}},     {2, 2, {34}},         {1, 0, {}}};
    for (const auto& c : sets) {
        std::vector<P> list;
        for (int i = 0; i < c.pieces; ++i) list.push_back(P{3, 1, i < c.red ? 6 : 0, {}});
        T want{{1, 0}};
        for (int b : c.bonuses) want[b] = 1;
        if (c.red > 0) want[11] = c.red;  // each red piece's first remould bonus (grade 1)
        EXPECT_EQ(JingGongSystem::calJingGongAddProperty(list), want) << c.pieces << " pieces, " << c.red << " red";
    }
    EXPECT_TRUE(JingGongSystem::calJingGongAddProperty({P{99, 1, 0, {}}}).empty()) << "a piece without a row adds nothing";
}

}  // namespace
}  // namespace kh::test
