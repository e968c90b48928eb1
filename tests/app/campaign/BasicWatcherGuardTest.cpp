// The guard family on recorded messages: the oil-field guard's result texts
// (by code, VIP level and the held guard data), the waits each reply ends,
// and the side modes' replies handed whole to their controllers.

#include "../base/ReplyFixture.h"
#include <algorithm>
#include <functional>

#include "app/campaign/ChallengeShipSystem.h"
#include "app/campaign/FleetRaidSystem.h"
#include "app/campaign/FullAssaultSystem.h"
#include "app/campaign/GuardSystem.h"
#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/OffshoreExerciseSystem.h"
#include "app/models/GuardOptData.h"
#include "platform/Log.h"

namespace kh::test {
namespace {

// Delivers recorded guard and side-mode replies, mostly written as protobuf text, to the
// campaign's watchers and checks what the player is left with. The tests are mainly tables: a case
// gets a ReplyWorld of its own, any state the reply depends on is put in first, the reply is
// delivered, and then the toasts, the held data and the loading frame are read. The controllers
// and models are reached through instance(), so the world has to be made before they are touched
// and has to outlive the checks.
struct GuardCase {
    const char* type;
    // The reply's fields in protobuf text form; a field left out stays unset.
    const char* text;
    // The player's VIP level when the reply arrives; it matters to the codes whose text depends on
    // it.
    int vip;
    // The whole list of toasts expected, in order; empty means the reply must show nothing.
    std::vector<std::string> toasts;
};

TEST(GuardReplies, TheGuardShowsTheTextOfEachCodeAndEndsItsWait) {
    // The VIP pairs pin the level where the text changes: DseResetGuard with res 3 gives
    // windword_5 at level 12 and windword_4 at level 13. Codes without a text of their own, such
    // as res 9 for a reset or res 6 for a purchase, show nothing but must still end the wait.
    const std::vector<GuardCase> cases = {
        {"DseResetGuard", "res: 0", 0, {english("panel_oilfiled_reset_0")}},
        {"DseResetGuard", "res: 1", 0, {english("panel_oilfiled_reset_1")}},
        {"DseResetGuard", "res: 2", 0, {english("panel_oil_txt_windword_2")}},
        {"DseResetGuard", "res: 3", 12, {english("panel_oil_txt_windword_5")}},
        {"DseResetGuard", "res: 3", 13, {english("panel_oil_txt_windword_4")}},
        {"DseResetGuard", "res: 4", 0, {english("panel_oilfiled_buy_7")}},
        {"DseResetGuard", "res: 9", 0, {}},
        {"DseBuyGuard", "res: 0 type: 3", 0, {english("panel_oilfiled_skip_7")}},
        {"DseBuyGuard", "res: 0 type: 1", 0, {english("panel_oil_txt_windword_1")}},
        {"DseBuyGuard", "res: 1", 12, {english("panel_oil_txt_windword_5")}},
        {"DseBuyGuard", "res: 3", 13, {english("panel_oil_txt_windword_4")}},
        {"DseBuyGuard", "res: 2", 0, {english("panel_oil_txt_windword_2")}},
        {"DseBuyGuard", "res: 4", 0, {english("panel_oilfiled_buy_7")}},
        {"DseBuyGuard", "res: 5", 0, {english("panel_oilfiled_buy_8")}},
        {"DseBuyGuard", "res: 6", 0, {}},
        {"DseGuardStage", "res: 0 sweep: true", 0, {english("panel_oilfiled_skip_6")}},
        {"DseGuardStage", "res: 0 sweep: false", 0, {english("panel_oilfiled_txt_btn_3")}},
        // Without guard data a failure explains nothing.
        {"DseGuardStage", "res: 1 endID: 3", 0, {}},
    };
    for (const auto& c : cases) {
        // A new world for each case, because the toasts are compared as a whole list and the VIP
        // level must not carry over.
        ReplyWorld w{families::campaign()};
        w.readShippedTexts();
        // Set before the delivery, since the text is chosen while the reply is handled.
        PlayerOptData::instance().setViplevel(c.vip);
        const auto before = w.fakeCalls();  // the record starts with the reply
        // Puts the wait up first, so that finding None at the end shows that the reply took it
        // down.
        w.frame().LoadingFrame_Show();
        ASSERT_TRUE(deliverText(w, c.type, c.text)) << c.type << " " << c.text;
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        EXPECT_EQ(w.fakeCalls(), before) << "a guard reply asks no other feature for anything";
        EXPECT_EQ(w.toasts(), c.toasts);
        EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    }
}

// The side modes' replies go whole to their controllers: a failure shows the
// controller's text of its code, a success is kept by the controller.
TEST(GuardReplies, TheSideModesRepliesGoWholeToTheirControllers) {
    struct ModeCase {
        const char* type;
        const char* text;
        // Expected toasts; the success cases expect none and are recognised by the state that kept
        // looks at.
        std::vector<std::string> toasts;
        std::function<bool(ReplyWorld&)> kept;  // the controller took the reply; none: nothing to look at
    };
    // Failures are checked by their text, successes by a value that travelled through: "stage: 5"
    // must turn up as maxStage 5, and "curstage: 4" as curstage 4.
    const std::vector<ModeCase> cases = {
        {"DseAirPlaneStageOpt", "type: 2 result: 3", {english("panel_plane_desc_err")}, {}},
        {"DseAirPlaneStageOpt", "type: 1 result: 0 stage: 5", {}, [](ReplyWorld&) { return LeytebaySystem::instance().maxStage == 5; }},
        {"DseArmadaData", "res: 2", {english("panel_challengeship_wind_2")}, {}},
        {"DseAlloyTowerOpt", "cmd: 1 res: 3", {english("panel_offshore_exercise_result_3")}, {}},
        {"DseAlloyTowerOpt", "cmd: 1 res: 0 curstage: 4", {},
         [](ReplyWorld&) { return OffshoreExerciseSystem::instance().curstage == 4; }},
        {"DseFullAssaultOp", "op_type: 1 res: 9", {english("panel_assault_result_9")}, {}},
        {"DseFullAssaultOp", "op_type: 1 res: 0", {}, [](ReplyWorld&) { return FullAssaultSystem::instance().cachePkg.has(); }},
        {"DseOceanCruisePort", "ret: 30", {english("panel_ocean_cruise_result_30")}, {}},
        {"DseOceanCruisePortData", "", {}, [](ReplyWorld&) { return OceanCruiseSystem::instance().islandsData.has_value(); }},
        // The achievement reward's drops are shown (the reply's own kind).
        {"DseOceanCruiseGetAchievementReward", "ret: 0", {},
         [](ReplyWorld& w) { return w.fleet->has("DropsWindow"); }},
        {"DseFleetRaidOpt", "type: 4 res: 22", {english("panel_fleet_raid_res_22")}, {}},
    };
    for (const auto& c : cases) {
        ReplyWorld w{families::campaign()};
        w.readShippedTexts();
        // The controllers must be in the world before the delivery: the replies are handed to
        // them, and the kept checks read them through instance().
        w.set.add<LeytebaySystem>();
        w.set.add<ChallengeShipSystem>();
        w.set.add<OffshoreExerciseSystem>();
        w.set.add<FullAssaultSystem>();
        w.set.add<OceanCruiseSystem>();
        w.set.add<FleetRaidSystem>();
        w.frame().LoadingFrame_Show();
        ASSERT_TRUE(deliverText(w, c.type, c.text)) << c.type << " " << c.text;
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        EXPECT_EQ(w.toasts(), c.toasts);
        // Calling an empty std::function throws, so the cases without a check are skipped here.
        if (c.kept) {
            EXPECT_TRUE(c.kept(w));
        }
        EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    }
}

TEST(GuardReplies, AFailedStageNamesTheStageFromTheHeldGuardData) {
    struct StageCase {
        // The current and best stage go into the held guard data; endId is the stage that the
        // failed reply names.
        int cur, max, endId;
        std::vector<std::string> toasts;
    };
    // Traced: end 7 is above best 6, so the best, 6, is named. End 2 is not above current 3, and 3
    // is below best 6, so the next stage, 3 + 1 = 4, is named. With current and best both 6 there
    // is no next stage to name, and the text stays at 6.
    const std::vector<StageCase> cases = {
        {4, 6, 7, {"skip 6 (best)"}},         // above the best stage
        {6, 6, 6, {"stage 6"}},               // not above the current one, which is the best
        {3, 6, 2, {"stage 4"}},               // not above the current one: the next stage
        {3, 6, 5, {}},                        // a stage in between: nothing to explain
    };
    for (const auto& c : cases) {
        ReplyWorld w{families::campaign()};
        w.readShippedTexts();
        auto& texts = Config_LocaleText::instance();
        // Short texts replace the shipped ones, so a toast shows both which text was chosen and
        // which number filled #0#. They are set after readShippedTexts so that loading the shipped
        // texts cannot put the old ones back.
        texts.data.set("panel_oilfiled_skip_5", std::string("skip #0# (best)"));
        texts.data.set("panel_oilfiled_skip_4", std::string("stage #0#"));
        msg::DseEnterGuard data;
        data.set_curstage(c.cur);
        data.set_maxstage(c.max);
        // The guard data has to arrive before the failure, which takes its stage numbers from it;
        // the same res 1 without held data shows no toast at all.
        w.deliver(data);
        msg::DseGuardStage stage;
        stage.set_res(1);
        stage.set_endid(c.endId);
        w.deliver(stage);
        EXPECT_EQ(w.toasts(), c.toasts) << c.cur << "/" << c.max << " end " << c.endId;
    }
}

// The fights and resets left are counted from the guard data's numbers: one
// outside its range leaves the held data as it was, and the log names the
// message and the field.
TEST(GuardReplies, AGuardNumberOutsideItsRangeLeavesTheHeldData) {
    // Each reply is paired with the middle part of the log line it must cause. The values lie just
    // below the range or at the ends of a 32-bit integer. In the last case sweepend is out of
    // range too, but the line looked for names sweepstart.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"buychangecnt: 2147483647", "buychangecnt 2147483647 is outside 0..100000"},
        {"changecnt: -2147483648", "changecnt -2147483648 is outside 0..100000"},
        {"costbuychangecnt: -1", "costbuychangecnt -1 is outside 0..100000"},
        {"buyresetcount: 2147483647", "buyresetcount 2147483647 is outside 0..100000"},
        {"resetcount: -5", "resetcount -5 is outside 0..100000"},
        {"sweeptime: 1 sweepstart: -2147483648 sweepend: 2147483647",
         "sweepstart -2147483648 is outside 0..100000"},
    };
    for (const auto& [text, logged] : cases) {
        SCOPED_TRACE(text);
        ReplyWorld w{families::campaign()};
        w.readShippedTexts();
        std::vector<std::string> lines;
        // The sink writes into lines by reference, so lines is declared first and is destroyed
        // after the sink. The text arrives as a view and is copied into a string to outlive the
        // call.
        platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
        // A valid message first, so there is something to keep: buychangecnt 1 and changecnt 1
        // give battleTimes 2, the number expected again after the refused message.
        ASSERT_TRUE(deliverText(w, "DseEnterGuard", "curstage: 3 maxstage: 6 buychangecnt: 1 changecnt: 1"));
        ASSERT_NE(GuardOptData::instance().getGuardData(), nullptr);
        EXPECT_EQ(GuardOptData::instance().getGuardData()->battleTimes, 2);
        // Shown only after the valid message, so that the wait's end is owed to the refused one.
        w.frame().LoadingFrame_Show();
        ASSERT_TRUE(deliverText(w, "DseEnterGuard", text));
        const auto* held = GuardOptData::instance().getGuardData();
        // The refused texts carry no curstage, so had the message replaced the held one, this
        // would read the default 0 and not 3.
        EXPECT_EQ(held->data.curstage(), 3);
        EXPECT_EQ(held->battleTimes, 2);
        EXPECT_EQ(held->resetTimes, 2);
        // The complete line must match, with the message's name in front and the closing words
        // behind; other log lines around it do no harm.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "DseEnterGuard: " + logged + "; the message is not used"),
                  lines.end());
        EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None) << "the wait ends all the same";
    }
}

TEST(GuardReplies, TheGuardRankOpensTheOilFieldOnlyWhenAskedAndTakesTheFlag) {
    ReplyWorld w{families::campaign()};
    w.readShippedTexts();
    auto& guard = w.set.add<GuardSystem>();
    msg::DseGetGuardRank rank;
    rank.set_rank(3);
    // Stands for a request that wants the screen; the first reply must use the flag up, so that a
    // later one does not act on it again.
    guard.setGuardOilPanelFlag(true);
    w.deliver(rank);
    EXPECT_FALSE(guard.getGuardOilPanelFlag());
    w.deliver(rank);  // a second reply finds the flag clear
    EXPECT_FALSE(guard.getGuardOilPanelFlag());
}

TEST(GuardReplies, FirstWinRewardRefusalsShowTheirTextAndEndTheWait) {
    ReplyWorld w{families::campaign()};
    w.readShippedTexts();
    w.set.add<GuardSystem>();
    // All three refusals go through one world, so their toasts add up and are compared once after
    // the loop.
    for (int ret : {1, 2, 3}) {
        // The reply before has ended the wait, so each round puts it up anew; this is the variant
        // without the image, and it must end just the same.
        w.frame().LoadingFrame_NoImg_Show();
        msg::DseTakeGuardFirstReward pkg;
        pkg.set_ret(ret);
        pkg.set_opcode(2);
        w.deliver(pkg);
        EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None);
    }
    // Three replies leave two toasts, in the order of arrival: the codes 1 and 2 have texts here,
    // and ret 3 adds none while still ending its wait.
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{english("panel_oilfiled_first_reward_res_1"), english("panel_oilfiled_first_reward_res_2")}));
    // A refusal must not leave a reward list behind.
    EXPECT_FALSE(GuardSystem::instance().GuardOilRewardList);
}

}  // namespace
}  // namespace kh::test
