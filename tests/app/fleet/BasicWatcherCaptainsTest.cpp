// The captain family and its controller on recorded messages: what each
// reply asks of the captain screens, its toasts by code, the wait it ends;
// list replies replace, pushes amend, operation replies change no list; the
// controller's presentation rules (the screen's opening road is in
// integration/CaptainScreenOpeningTest.cpp).

#include "GearTables.h"
#include "../base/ReplyFixture.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/models/JianZhangOptData.h"

#include "app/base/BuffSystem.h"

namespace kh::test {
namespace {

// Sets up two captains, four advanced buffs and two skills, small enough to work out each expected
// text by hand. The captain controller shares its set with a BuffSystem, whose buff names end up
// in the captain texts, and the roster lives in the JianZhangOptData singleton, which the tests
// fill by delivering DseCaptainList.
struct CaptainWorld {
    CaptainWorld() : tables(w.set) {
        w.readShippedTexts();
        captains = &w.set.add<JianZhangSystem>();
        // Captain 101: country 2, BB and SS, buffs 9 and 12; promotion steps
        // 1-4 carry advanced buffs 501-504.
        tables.file("captainData.txt",
                    GearTables::row(36, {{1, "101"}, {4, "2"}, {5, "129"}, {6, "5"}, {19, "9"}, {20, "250"},
                                         {21, "12"}, {22, "500"}, {32, "|501|502|503|504"}}) +
                        GearTables::row(36, {{1, "102"}, {4, "0"}, {5, "0"}, {6, "3"}, {19, "9"}, {20, "100"}}));
        // Buffs 502 and 504 raise skill type 7, 501 and 503 type 8.
        tables.file("AdvancedbuffData.txt",
                    "501\t0\t|8|150\n502\t0\t|7|250\n503\t0\t|8|50\n504\t0\t|7|300\n");
        // Column 27 is the skill type that links a skill to the advanced buffs: skill 1 has type 7
        // and so matches buffs 502 and 504, skill 2 has type 8 and matches 501 and 503.
        tables.file("skillData.txt", GearTables::row(28, {{1, "1"}, {27, "7"}}) + GearTables::row(28, {{1, "2"}, {27, "8"}}));
        tables.text("Config_skillData_1_1", "Salvo");
        // The leading space belongs to the text: name, value and ending are joined without a
        // separator, giving "Salvo+2.5% when firing".
        tables.text("Config_skillData_27_1", " when firing");
        // The parts' ship-type names, which the speciality texts use.
        tables.text("PartsSystem_ShipType_1", "Battleship");
        tables.text("PartsSystem_ShipType_3", "Carrier");
        tables.text("PartsSystem_ShipType_8", "Submarine");
        // The names of buffs 9 and 12, which the buff controller reads when the game starts.
        tables.text("BUFFSYSTEM_HP_CON", "Hull");
        tables.text("BUFFSYSTEM_SPD_PER", "Speed");
        // init comes after the two name texts because that is when they are read; names set later
        // would be missing from the buff texts checked below.
        w.set.add<BuffSystem>().init();
    }
    // Declared first because the initialiser of tables uses w.set.
    ReplyWorld w{families::fleet()};
    GearTables tables;
    // Borrowed from w.set and assigned in the constructor; the fixture does not delete it.
    JianZhangSystem* captains = nullptr;
};

// Without a panel stack the captain screens are closed: what shows is each
// reply's text (the screens that open and close are in CaptainShopTest and
// GearSubScreensTest, which deliver the same replies to open screens).
TEST(CaptainReplies, EachReplyShowsItsToastsCallsTheOtherFeaturesAndEndsItsWait) {
    // The last field is false for the piece list and the captain push, which leave a running wait
    // alone. The same code reads differently by request: DseUpgradeCaptain with res 3 gives the
    // default text for one captain but its own text with alltactic. Code 5 uses the key ending in
    // 4, and code 9, which has no text of its own, falls back to a general one with the number
    // filled in.
    const std::vector<ReplyCase> cases = {
        {"DseCaptainPieceList", "captainpiecelist { id: 5 count: 3 }", {"ModelNeeds.Home.showBuildFlag"}, {}, false},
        {"DseUpdateCaptain", "captain { id: 101 upgradelevel: 4 }", {}, {}, false},
        {"DseUpgradeCaptain", "res: 3 id: 101", {}, {english("panel_jianzhang_upgrade_wind_default")}, true},
        // An empty fleet is at its limits: no hint that more could be trained.
        {"DseUpgradeCaptain", "res: 0 alltactic: true", {}, {}, true},
        {"DseUpgradeCaptain", "res: 2 alltactic: true", {}, {english("panel_marine_all_cap_up_wind_2")}, true},
        {"DseUpgradeCaptain", "res: 3 alltactic: true", {}, {english("panel_marine_all_cap_up_wind_3")}, true},
        {"DseUpgradeCaptain", "res: 5 alltactic: true", {}, {english("panel_MarineAllUpgradePanel_result_wind_4")}, true},
        {"DseUpgradeCaptain", "res: 9 alltactic: true", {}, {english("panel_dftz_windwd_1", {9LL})}, true},
        {"DseComposeCaptain", "res: 1", {}, {english("panel_jianzhang_hecheng_wind_1")}, true},
        {"DseFireCaptain", "res: 0 id: 101", {}, {english("panel_jianzhang_jiegu_wind_0")}, true},
        {"DsePromoteCaptain", "res: 0 id: 101", {}, {english("panel_jianzhang_jinsheng_wind_0")}, true},
        // The exchange's text belongs to its dialog, which is closed here.
        {"DseExchangeCaptain", "res: 4 id: 7 count: 2", {}, {}, true},
        {"DseRecruitCaptain", "res: 0 captainid: 101 ishave: false", {}, {english("panel_shop_zhaomu_wind_0")}, true},
        // A failure with points still shows the points.
        {"DseRecruitCaptain", "res: 2 score: 30", {}, {english("panel_shop_zhaomu_wind_2"), english("panel_shop_txt_windword_12", {30LL})}, true},
        // An unexpected number of captains opens no result screen.
        {"DseRecruitCaptain", "res: 0 captainid: 1 captainid: 2", {}, {english("panel_shop_zhaomu_wind_0")}, true},
        {"DseBuyRecruitItem", "res: 0", {}, {english("panel_shop_buyzhaomu_wind_0")}, true},
        {"DseEquipCaptain", "res: 0 captainid: 101 pos: 2", {}, {english("panel_jianzhang_change_wind_0")}, true},
        {"DseUseSuperCaptainGift", "sucess: true", {}, {}, true},
        {"DseCaptainPieceSale", "res: 0", {}, {english("panel_jianzhang_piece_sale_wind_0")}, true},
        {"DseCaptainLockOpt", "sucess: 1", {}, {english("panel_jianzhang_lock_wind_1")}, true},
    };
    // Hands the runner the ReplyWorld inside this fixture, as the aircraft table does.
    expectReplyCases<CaptainWorld>(cases, [](CaptainWorld& x) -> ReplyWorld& { return x.w; });
}

TEST(CaptainReplies, TheListReplacesThePushAmendsAndOperationRepliesLeaveTheRoster) {
    CaptainWorld cw;
    auto& w = cw.w;
    auto& roster = JianZhangOptData::instance();
    ASSERT_TRUE(deliverText(w, "DseCaptainList", "captainlist { id: 101 upgradelevel: 2 } captainlist { id: 102 }"));
    ASSERT_EQ(roster.getDataList().size(), 2u);
    // The server sends only the id and levels; baseData is joined from captainData.txt by id. It
    // is optional, so it is asserted before the country, 2 for captain 101, is read.
    ASSERT_TRUE(roster.getDataById(101)->baseData.has_value());
    EXPECT_EQ(roster.getDataById(101)->baseData->country, 2) << "the roster's row keeps the country";
    // Captain 101 is absent from this second list and must disappear, which separates replacing
    // from merging.
    ASSERT_TRUE(deliverText(w, "DseCaptainList", "captainlist { id: 102 upgradelevel: 3 }"));
    ASSERT_EQ(roster.getDataList().size(), 1u);
    // The push finds 102 by id and raises its level from 3 to 9 without touching the size of the
    // list.
    ASSERT_TRUE(deliverText(w, "DseUpdateCaptain", "captain { id: 102 upgradelevel: 9 }"));
    EXPECT_EQ(roster.getDataById(102)->serverData.upgradelevel(), 9);
    // Both replies report success, yet the captain stays at level 9 and even the dismissed one is
    // still listed. The roster changes on list and push messages, so code handling these replies
    // must not expect it to be updated already.
    ASSERT_TRUE(deliverText(w, "DseUpgradeCaptain", "res: 0 id: 102"));
    ASSERT_TRUE(deliverText(w, "DseFireCaptain", "res: 0 id: 102"));
    EXPECT_EQ(roster.getDataList().size(), 1u);
    EXPECT_EQ(roster.getDataById(102)->serverData.upgradelevel(), 9);
}

TEST(CaptainReplies, ExchangeCountsAreReplacedAndPatchedOnlyOnSuccess) {
    CaptainWorld cw;
    auto& w = cw.w;
    auto& c = *cw.captains;
    // The same id twice on purpose. Both records are kept in the order they arrive, counts 1 then
    // 4, and the lookup returns the last match, 4.
    ASSERT_TRUE(deliverText(w, "DseExchangeCaptainCount",
                            "exchangecaptaincountdata { id: 7 count: 1 } exchangecaptaincountdata { id: 7 count: 4 }"));
    EXPECT_EQ(c.getExchangeDataById(7)->count, 4) << "the later of two records";
    EXPECT_FALSE(c.getExchangeDataById(8));
    // A success patches the first record with the id, so counts 1 and 4 become 9 and 4.
    ASSERT_TRUE(deliverText(w, "DseExchangeCaptain", "res: 0 id: 7 count: 9"));
    EXPECT_EQ(c.ExchangeData, (std::vector<JianZhangSystem::ExchangeRecord>{{7, 9}, {7, 4}}))
        << "only the first record with the id changes";
    // Id 8 has no record yet, so a successful exchange adds one with count 1, and the lookup that
    // was empty before now finds it.
    ASSERT_TRUE(deliverText(w, "DseExchangeCaptain", "res: 0 id: 8 count: 1"));
    EXPECT_EQ(c.getExchangeDataById(8)->count, 1);
    ASSERT_TRUE(deliverText(w, "DseExchangeCaptain", "res: 2 id: 8 count: 5"));
    EXPECT_EQ(c.getExchangeDataById(8)->count, 1) << "a failure leaves the counters";
    // A new count message drops the records for 7 and 8 and keeps just the one it carries.
    ASSERT_TRUE(deliverText(w, "DseExchangeCaptainCount", "exchangecaptaincountdata { id: 3 count: 2 }"));
    EXPECT_EQ(c.ExchangeData, (std::vector<JianZhangSystem::ExchangeRecord>{{3, 2}}));
}

TEST(CaptainControls, TheRequestsWaitWithoutImageAndRecordWhatTheRepliesNeed) {
    CaptainWorld cw;
    auto& w = cw.w;
    auto& c = *cw.captains;
    // The request stores its type in ZhaoMuType while sending. The recruit replies in the table
    // above carry no type, so a handler that needs it has to take it from here; buyType and
    // ExchangeID are filled by their requests in the same way.
    c.DceRecruitCaptain(3, 2);
    EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::NoImage);
    EXPECT_EQ(c.ZhaoMuType, 3);
    c.DceBuyRecruitItem(4, 1);
    EXPECT_EQ(c.buyType, 4);
    c.DceExchangeCaptain(6);
    EXPECT_EQ(c.ExchangeID, 6);
    // One request can dismiss several captains: both ids travel in a single message, in the order
    // given.
    c.DceFireCaptain({101, 102}, 1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceRecruitCaptain", "DceBuyRecruitItem", "DceExchangeCaptain",
                                                  "DceFireCaptain"}));
    const auto& fire = w.map->GetPkg<msg::DceFireCaptain>();
    ASSERT_EQ(fire.id_size(), 2);
    EXPECT_EQ(fire.id(1), 102);
}

TEST(CaptainControls, RankTextsAndColours) {
    CaptainWorld cw;
    auto& c = *cw.captains;
    struct Row {
        int rank;
        std::optional<std::string> name;
        std::string suffix;
        std::optional<JianZhangSystem::Color> colour;
    };
    // name holds a text key, not the text. The named ranks end at 7; ranks 8 to 10 keep that name
    // and add rank - 7 as a suffix, so 10 shows "+3". Rank 11 keeps the name and colour but has an
    // empty suffix, and rank 0 has neither name nor colour.
    const std::vector<Row> rows = {
        {0, std::nullopt, "", std::nullopt},
        // Ranks 1-6 take the grade colours (white, ..., purple, orange), from 7 on red.
        {1, "panel_jianzhang_junxian_1", "", JianZhangSystem::Color{228, 243, 243}},
        {5, "panel_jianzhang_junxian_5", "", JianZhangSystem::Color{184, 37, 232}},
        {6, "panel_jianzhang_junxian_6", "", JianZhangSystem::Color{255, 170, 49}},
        {7, "panel_jianzhang_junxian_7", "", JianZhangSystem::Color{255, 0, 0}},
        {8, "panel_jianzhang_junxian_7", "+1", JianZhangSystem::Color{255, 0, 0}},
        {9, "panel_jianzhang_junxian_7", "+2", JianZhangSystem::Color{255, 0, 0}},
        {10, "panel_jianzhang_junxian_7", "+3", JianZhangSystem::Color{255, 0, 0}},
        {11, "panel_jianzhang_junxian_7", "", JianZhangSystem::Color{255, 0, 0}},
    };
    for (const auto& r : rows) {
        // Adds the rank to a failure message, since the three checks look alike for every row.
        SCOPED_TRACE(r.rank);
        // Only a present key is looked up, so rank 0 compares an empty optional with an empty
        // optional.
        const auto shown = r.name ? std::optional<std::string>(english(*r.name)) : std::nullopt;
        EXPECT_EQ(JianZhangSystem::getJunxian(r.rank), shown);
        EXPECT_EQ(JianZhangSystem::getPromoteLevel(r.rank), r.suffix);
        EXPECT_EQ(c.getJunxianCor(r.rank), r.colour);
    }
}

TEST(CaptainControls, ArtworkOutsideTheTablesIsNothing) {
    // The tables end at different places and react differently. The name frame falls back to
    // number 1 for quality 9, whereas GetQualityBG is empty at 0 and 7 and GetQualityPiece is
    // empty from 6, so a caller has to handle a missing picture there.
    EXPECT_EQ(JianZhangSystem::GetQualityBG_name_frame(9), "name_bg_1.png");
    EXPECT_EQ(JianZhangSystem::GetQualityBG_name_frame(6), "name_bg_6.png");
    EXPECT_EQ(JianZhangSystem::GetQualityBG_Frame(7), "jianzhang_frame_7.png");
    EXPECT_FALSE(JianZhangSystem::GetQualityBG(7));
    EXPECT_FALSE(JianZhangSystem::GetQualityPiece(6));
    EXPECT_EQ(JianZhangSystem::GetQualityPiece(5), "jianzhang_piece_c.png");
    EXPECT_FALSE(JianZhangSystem::GetQualityBG(0));
    // Country 8 still has a big background; 9 lies beyond the small ones, and 0, no country, has
    // no name.
    EXPECT_EQ(JianZhangSystem::GetCountryBG_Big(8), "jianzhang_china_da.png");
    EXPECT_FALSE(JianZhangSystem::GetCountryBG(9));
    EXPECT_FALSE(JianZhangSystem::GetCountryName(0));
}

TEST(CaptainControls, SpecialityBitsAndTexts) {
    CaptainWorld cw;
    auto& c = *cw.captains;
    struct Row {
        int shipType, goodat;
        bool can;
    };
    // Ship type n is bit n - 1 of goodat: type 3 needs 4 and type 8 needs 128. 251 is 255 without
    // the 4, so type 3 fails. Types 0 and 9 fail even with all eight bits set.
    for (const auto& r : std::vector<Row>{{3, 4, true}, {3, 251, false}, {9, 255, false}, {8, 128, true}, {0, 255, false}})
        EXPECT_EQ(JianZhangSystem::IsCanEquip(r.shipType, r.goodat), r.can) << r.shipType << " " << r.goodat;
    // 5 = 4 + 1, so types 3 and 1, with Carrier named first: the order is not ascending by type.
    // The literal is split before "Battleship" because B is a hex digit and would be read as part
    // of the escape \x81.
    EXPECT_EQ(c.getEquipList(5), (std::pair<int, std::optional<std::string>>{2, "Carrier\xE3\x80\x81" "Battleship"}));
    EXPECT_EQ(c.getEquipList(129), (std::pair<int, std::optional<std::string>>{2, "Battleship\xE3\x80\x81" "Submarine"}));
    // No bits gives a count of 0 and an empty optional, not an empty string.
    EXPECT_EQ(c.getEquipList(0), (std::pair<int, std::optional<std::string>>{0, std::nullopt}));
    // The divisor depends on the buff: 250 is 250 / 10 = 25 for buff 13 but 250 / 100 = 2.5 for
    // buff 12.
    EXPECT_DOUBLE_EQ(JianZhangSystem::getBuffValue(13, 250), 25);
    EXPECT_DOUBLE_EQ(JianZhangSystem::getBuffValue(12, 250), 2.5);
    // Country 2, then the buff's name and 250 hundredths.
    EXPECT_EQ(c.getBuffById_1(101), english("panel_jianzhang_shuxing1_comment_1") + english("panel_jianzhang_shuxing1_guojia_2") +
                                        english("panel_jianzhang_shuxing1_comment_2") + "Hull+2.5%");
    // The second buff names ship types in place of a country: goodat 129 = 128 + 1 gives Submarine
    // and Battleship. Its value 500 / 100 prints as 5, without decimals.
    EXPECT_EQ(c.getBuffById_2(101), english("panel_jianzhang_shuxing1_comment_3") + "Battleship\xE3\x80\x81Submarine" +
                                        english("panel_jianzhang_shuxing1_comment_4") + "Speed+5%");
    // Captain 102 has country 0, so the surrounding comment texts are left out as well, and 100
    // hundredths become 1%.
    EXPECT_EQ(c.getBuffById_1(102), "Hull+1%") << "no country: no country text";
    // Buff 502 names skill type 7, skill 1 is of that type and lends its name "Salvo", and 250
    // becomes 2.5%.
    EXPECT_EQ(JianZhangSystem::getAdd4Add5(502), "Salvo+2.5% when firing");
    EXPECT_EQ(JianZhangSystem::getAdd4Add5ForShort(502, 5),
              "Salvo" + english("panel_jianzhang_detail_comment_23") + "+2.5%" +
                  english("panel_jianzhang_detail_comment_22"));
    EXPECT_EQ(JianZhangSystem::getAdd4Add5ForSkillPanel(504), "+3%");
    // An id missing from the advanced buff table gives an empty string, so it can be joined into a
    // text without a check.
    EXPECT_EQ(JianZhangSystem::getAdd4Add5(999), "");
}

// At level L the steps 1 to L - 1 are examined and a later match overrides an earlier one. For
// skill 2 at level 5, buffs 501 and 503 match its type 8 at steps 1 and 3, so the answer is step
// 3. At level 1 no step is examined, hence false with step 0.
TEST(CaptainControls, ASkillIsBoostedByTheLastMatchingPromotionStepBelowTheLevel) {
    CaptainWorld cw;
    auto& w = cw.w;
    struct Row {
        int promotelevel, skill;
        std::pair<bool, int> boost;
    };
    const std::vector<Row> rows = {
        {1, 1, {false, 0}},
        {5, 1, {true, 4}},  // steps 2 and 4 raise skill type 7
        {4, 1, {true, 2}},  // step 4 is not examined below level 5
        {5, 2, {true, 3}},
        {5, 99, {false, 0}},
    };
    for (const auto& r : rows) {
        // Each row sends a whole new list with one captain, so the level of the previous row
        // cannot linger. It must be delivered before the call, because ISactive gets only the
        // captain's id and finds the level in the roster.
        ASSERT_TRUE(deliverText(w, "DseCaptainList", "captainlist { id: 101 promotelevel: " +
                                                         std::to_string(r.promotelevel) + " }"));
        EXPECT_EQ(JianZhangSystem::ISactive(r.skill, 101), r.boost) << r.promotelevel << " " << r.skill;
    }
    // Captain 555 is not in the roster; the result is the same pair as for no boost.
    EXPECT_EQ(JianZhangSystem::ISactive(1, 555), (std::pair<bool, int>{false, 0}));
}

}  // namespace
}  // namespace kh::test
