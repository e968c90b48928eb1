// The cross-server arena's controller: the stage codes of its requests by
// phase, the kept contest data (a refusal keeps what was kept), the first
// silent reply, the titles by playoff placing, the player's own fight list,
// and the sign-up, cheering and worship red dots on the schedule.

#include <ctime>

#include "BattleFake.h"
#include "CrossServerTestWorld.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/battle/FightKind.h"

namespace kh::test {
namespace {

// Feeds the cross-server arena's controller server replies written as protobuf text, then checks
// the requests it sends, the contest data it keeps, the screens and toasts it opens and the red
// dots it lights. The tests build a CrossServerTestWorld, directly or through CheeringRun, and
// reach the controller through its singleton. Order matters: firstOpen has to be true before the
// contest data arrives if the main screen is to open, and the server clock has to be set before a
// dot is asked for. Schedule times are offsets added straight to kWbStart, not to the midnight of
// its day.
constexpr long long kWbStart = 1767000000;

// A request's code depends on the phase and, for battles around phase 8, on whether the audition
// is over. The list request and the battle request switch at different points, so each has its own
// expectation.
TEST(CrossServerArenaStages, ListAndBattleRequestsCarryTheCodeOfThePhase) {
    struct Case {
        int step;
        bool auditionOver;
        int list, battle;
    };
    // The list code becomes 2 from phase 8 on. The battle code waits for the audition in phase 8:
    // isover false still gives 1, true gives 2, and phase 9 gives 2 even with isover false. Phase
    // 0 is the odd one, with list code 1 but battle code 2.
    const Case cases[] = {{0, false, 1, 2}, {1, false, 1, 1}, {7, true, 1, 1}, {8, false, 2, 1},
                          {8, true, 2, 2},  {9, false, 2, 2}, {12, true, 2, 2}};
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        // Marks the one silent reply as already used, so the data below is handled as an ordinary
        // opening and not merely kept.
        WorldBattleSystem::instance().firstOpen = true;
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: " + std::to_string(c.step) +
                                           " audition { isover: " + (c.auditionOver ? "true" : "false") + " }");
        // Drops whatever the opening itself sent, so the two calls below account for the requests
        // examined.
        w.clearSent();
        w.world().get32List();
        w.world().requestBattle("a", "b", 2);
        EXPECT_EQ(w.last<msg::DceGlobalArenaPlayOffList>().type(), c.list) << "phase " << c.step;
        EXPECT_EQ(w.last<msg::DceGlobalArenaBattle>().type(), c.battle) << "phase " << c.step;
        EXPECT_EQ(w.last<msg::DceGlobalArenaBattle>().round(), 2);
    }
}

// A refusal replaces the kept message as a whole: the step falls from 9 to 0 and the start time
// given earlier becomes empty, because the second reply carries none.
TEST(CrossServerArenaData, ARefusalBecomesTheContestState) {
    CrossServerTestWorld w;
    WorldBattleSystem::instance().firstOpen = true;
    w.deliver<msg::DseGlobalArenaData>("res: 0 step: 9 starttime: \"1767000000\" promote { chamption: 1 }");
    // Shows that the first reply was really taken, so the values checked further down come from
    // the refusal and not from data that never arrived.
    ASSERT_TRUE(WorldBattlePanel::isOpen());
    w.clearToasts();
    w.deliver<msg::DseGlobalArenaData>("res: 2 step: 0");
    ASSERT_NE(w.world().data(), nullptr);
    EXPECT_EQ(w.world().data()->step(), 0) << "the last answer is the contest state, as the server gave it";
    EXPECT_EQ(w.world().data()->starttime(), "");
    EXPECT_EQ(w.world().data()->res(), 2);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"The cross-server arena is being prepared."});
    EXPECT_FALSE(w.waiting());
}

// firstOpen turns true on the first reply with res 0, and that reply opens no screen. A failed
// reply leaves it false, so the silent turn is still to come. From then on a successful reply
// opens the main screen.
TEST(CrossServerArenaData, TheFirstSuccessOfTheProcessIsOnlyKept) {
    CrossServerTestWorld w;
    w.deliver<msg::DseGlobalArenaData>("res: 1");
    EXPECT_FALSE(WorldBattleSystem::instance().firstOpen) << "a failed prefetch leaves the next reply silent";
    w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3 audition { finishedRound: 2 }");
    EXPECT_FALSE(WorldBattlePanel::isOpen());
    EXPECT_TRUE(WorldBattleSystem::instance().firstOpen);
    w.world().OpenPanel();
    // The server list is requested before the contest data, and the replies below arrive in the
    // same order, so the region list is known when the screen is drawn.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceGlobalArenaServer", "DceGlobalArenaData"}));
    w.deliver<msg::DseGlobalArenaServer>("regionlist: 1 regionlist: 4");
    w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3 audition { finishedRound: 2 }");
    ASSERT_TRUE(WorldBattlePanel::isOpen());
    // Both successful replies so far report round 2, so the ticker is on. The later reply with
    // round 3 moves past the remembered round and turns it off.
    EXPECT_EQ(w.world().lastfinishedRound, 2);
    EXPECT_TRUE(WorldBattlePanel::panel()->tickOpen);
    EXPECT_EQ(CrossServerTestWorld::labelOf(*WorldBattlePanel::panel(), "txt_servers"), "Servers S1, S4");
    // A later opening after a round was fought switches the ticker off.
    w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3 audition { finishedRound: 3 }");
    EXPECT_FALSE(WorldBattlePanel::panel()->tickOpen);
}

// The numbers in the top lists are slots counted from 1 in top32list, not player ids. A player
// found in several lists gets the best placing: p1 is in top2list and top4list, yet is titled
// Champion.
TEST(CrossServerArenaTitles, FollowThePlayersPlacingInTheBracket) {
    // Slots 1 to 6; slot 1 the champion, 2 the other finalist, 5 in the top 4 only.
    const std::string promote =
        "promote { top32list { uid: \"p1\" } top32list { uid: \"p2\" } top32list { uid: \"p3\" } "
        "top32list { uid: \"p4\" } top32list { uid: \"p5\" } top32list { uid: \"p6\" } "
        "top2list: 1 top2list: 2 top4list: 1 top4list: 2 top4list: 5 top8list: 3 top16list: 4 chamption: 1 }";
    struct Case {
        const char* uid;
        int step;
        std::string title, pic;
    };
    // p5 sits in slot 5, which top4list names and top2list does not, hence Top 4. p6 is in no
    // narrower list and stays Top 32. In phase 4 p1 still has the title but no picture, so the two
    // lookups do not share one phase rule.
    const Case cases[] = {
        {"p1", 9, "Champion", "quanfu_1.png"}, {"p2", 9, "Finalist", "quanfu_2.png"},
        {"p5", 9, "Top 4", "quanfu_4.png"},    {"p3", 9, "Top 8", "quanfu_8.png"},
        {"p4", 9, "Top 16", "quanfu_16.png"},  {"p6", 9, "Top 32", "quanfu_32.png"},
        {"nobody", 9, "", ""},                 {"p1", 4, "Champion", ""},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: " + std::to_string(c.step) + " " + promote);
        EXPECT_EQ(w.world().GetTitle(c.uid), c.title) << c.uid << " in phase " << c.step;
        EXPECT_EQ(w.world().GetTitlePic(c.uid), c.pic) << c.uid << " in phase " << c.step;
    }
    CrossServerTestWorld none;
    EXPECT_EQ(none.world().GetTitle("p1"), "") << "no contest data";
}

// An audition record gives one entry however many iswin values it has, with its place in the list
// as the round. A playoff record is spread out, one entry per iswin value, with rounds counted
// from 1 and the same recordid repeated. Here that makes 2 + 3 = 5 entries.
TEST(CrossServerArenaFights, AuditionRecordsGiveOneEntryAndPlayoffRecordsOnePerBout) {
    CrossServerTestWorld w;
    WorldBattleSystem::instance().firstOpen = true;
    w.deliver<msg::DseGlobalArenaData>("res: 0 step: 9");
    w.deliver<msg::DseGlobalArenaSelfInfo>(
        "enemyauditionlist { uid: \"a1\" name: \"A\" iswin: 1 iswin: 0 recordid: \"ra\" } "
        "enemyauditionlist { uid: \"a2\" name: \"B\" iswin: 0 } "
        "enemypromotelist { uid: \"p1\" name: \"P\" iswin: 1 iswin: 0 iswin: 1 recordid: \"rp\" }");
    const auto& list = w.world().myFightlist;
    // Has to stop the test on a wrong size, since the loop below indexes want by the length of the
    // list.
    ASSERT_EQ(list.size(), 5u);
    struct Want {
        std::string uid;
        int iswin, round, fighttype;
        std::string recordid;
    };
    const Want want[] = {{"a1", 1, 1, 1, "ra"}, {"a2", 0, 2, 1, ""}, {"p1", 1, 1, 2, "rp"}, {"p1", 0, 2, 2, "rp"},
                         {"p1", 1, 3, 2, "rp"}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].uid, want[i].uid) << i;
        EXPECT_EQ(list[i].iswin, want[i].iswin) << i;
        EXPECT_EQ(list[i].round, want[i].round) << i;
        EXPECT_EQ(list[i].fighttype, want[i].fighttype) << i;
        EXPECT_EQ(list[i].recordid, want[i].recordid) << i;
        EXPECT_EQ(list[i].steptype, 2) << i;
    }
    EXPECT_TRUE(WorldBattleMyFightPanel::isOpen());
}

// Each dot is tried at the edges of its window. Cheering includes both its first and its last
// second, while worship excludes both the contest's start and the end of its last day.
TEST(CrossServerArenaRedDots, FollowTheWindowsOfTheSchedule) {
    // The contest starts at kWbStart; rows as CrossServerTestWorld::kSteps; a fight round 180 s, a pause 60 s.
    // A phase starts after one day for each day entry of the phases before it (rows 1 to 4 have one
    // each), at its own time of day.
    const long long fights = 180 * 5 + 60 * 4;
    // The five fights and four pauses last 900 + 240 = 1140 seconds, so the window opens 345600 +
    // 72000 + 1140 = 418740 seconds after the start.
    const long long cheer1From = kWbStart + 4 * kContestDay + 20 * 3600 + fights;  // phase 5: 20:00 after four days
    // This is 432000 + 43200 = 475200 seconds after the start, which leaves the cheering window 15
    // hours and 41 minutes long.
    const long long cheer1To = kWbStart + 5 * kContestDay + 12 * 3600;              // phase 6: 12:00 after five days
    // Taken from the day number 7 in row 13 as whole days, 604800 seconds, with no time of day
    // added.
    const long long end = kWbStart + 7 * kContestDay;                                // the last day of phase 13
    struct Case {
        const char* name;
        long long now;
        bool signedUp, cheered;
        bool baoMing, zhuWei, moBai;
    };
    const Case cases[] = {
        {"the sign-up day, not signed up", kWbStart + 3600, false, false, true, false, false},
        {"the sign-up day, signed up", kWbStart + 3600, true, false, false, false, false},
        {"the first cheering opens", cheer1From, true, false, false, true, false},
        {"a second before it", cheer1From - 1, true, false, false, false, false},
        {"the first cheering's last second", cheer1To, true, false, false, true, false},
        {"cheered already", cheer1To, true, true, false, false, false},
        {"the contest's start is no worship time", kWbStart, true, true, false, false, false},
        {"after the last day", end + 1, true, true, false, false, true},
        {"the last day's end itself", end, true, true, false, false, false},
    };
    for (const auto& c : cases) {
        CrossServerTestWorld w;
        // The step stays 3 in every case while the clock moves across the whole contest, so the
        // dots have to follow the clock and the schedule, not the phase the server reported. The
        // champion is there because worship needs one.
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: 3 starttime: \"" + std::to_string(kWbStart) +
                                           "\" promote { chamption: 1 }");
        // This one reply carries both player flags: issignup puts out the sign-up dot, isencourage
        // the cheering dot.
        w.deliver<msg::DseGlobalArenaCheckEncourage>(std::string("isencourage: ") + (c.cheered ? "true" : "false") +
                                                     " issignup: " + (c.signedUp ? "true" : "false"));
        ServerClock::instance().setServerTime(c.now);
        EXPECT_EQ(w.world().BaoMingCanUse(), c.baoMing) << c.name;
        EXPECT_EQ(w.world().RedFlagCanUser(), c.zhuWei) << c.name;
        EXPECT_EQ(w.world().MoBaiCanUse(), c.moBai) << c.name;
    }
}

// RedFlagCanUser is asked twice on purpose: the first unanswered check must not be followed by
// another, or a screen that redraws its dots would repeat the request.
TEST(CrossServerArenaRedDots, WithoutContestDataAllAreOffAndTheCheerCheckGoesOnce) {
    CrossServerTestWorld w;
    ServerClock::instance().setServerTime(kWbStart);
    w.world().BaoMingFlag = w.world().ZhuWeiFlag = false;
    EXPECT_FALSE(w.world().BaoMingCanUse());
    EXPECT_FALSE(w.world().RedFlagCanUser());
    EXPECT_FALSE(w.world().RedFlagCanUser());
    EXPECT_FALSE(w.world().MoBaiCanUse()) << "worship needs a champion in the kept data";
    EXPECT_EQ(w.sentCount("DceGlobalArenaCheckEncourage"), 1);
    EXPECT_EQ(w.last<msg::DceGlobalArenaCheckEncourage>().step(), 1);
    EXPECT_FALSE(w.waiting()) << "the check goes without a loading frame";
}

// A replay needs res 0. A progress screen needs at least one iswin entry: the two progress replies
// name the same players and differ in nothing else, so that entry alone decides between the toast
// and the screen.
TEST(CrossServerArenaReplays, ABoutIsReplayedOnlyOnSuccessAndProgressNeedsBouts) {
    CrossServerTestWorld w;
    w.deliver<msg::DseGlobalArenaBattle>("res: 1");
    EXPECT_FALSE((BattleFake::instance().fights(ports::FightKind::CrossArenaReplay) > 0));
    EXPECT_EQ(w.toasts().back(), "This battle report cannot be replayed.");
    w.deliver<msg::DseGlobalArenaBattle>("res: 0 atkTac { name: \"A\" } defTac { name: \"B\" } info { roundlist { roundid: 1 } }");
    EXPECT_TRUE((BattleFake::instance().fights(ports::FightKind::CrossArenaReplay) > 0));
    EXPECT_TRUE((BattleFake::instance().rounds() > 0));

    w.deliver<msg::DseGlobalArenaBattleProgress>("memberleft { uid: \"a\" } memberright { uid: \"b\" }");
    EXPECT_FALSE(WorldBattleZhanKuangPanel::isOpen());
    EXPECT_EQ(w.toasts().back(), "These players have not fought yet.");
    w.deliver<msg::DseGlobalArenaBattleProgress>("memberleft { uid: \"a\" } memberright { uid: \"b\" } iswin: true");
    EXPECT_TRUE(WorldBattleZhanKuangPanel::isOpen());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The contest in its first cheering window, its main screen open, two players in
// its bracket (the playoff list not fetched).
struct CheeringRun {
    CrossServerTestWorld w;
    CheeringRun() {
        // The same moment as cheer1From in the schedule test, the first second at which the
        // cheering dot may light.
        const long long cheerFrom = kWbStart + 4 * kContestDay + 20 * 3600 + 180 * 5 + 60 * 4;
        WorldBattleSystem::instance().firstOpen = true;
        // Opens the main screen, as firstOpen is already true. The two bracket players supply the
        // rows of the cheer and worship tests, Ann in slot 1 and Bo in slot 2.
        w.deliver<msg::DseGlobalArenaData>("res: 0 step: 5 starttime: \"" + std::to_string(kWbStart) +
                                           "\" promote { chamption: 1 top32list { uid: \"7\" name: \"Ann\" } "
                                           "top32list { uid: \"8\" name: \"Bo\" } }");
        // The home port's list button asks for its dot: the cheer check goes out, and is answered.
        kfactivity::getActiveFlag();
        // The check must have gone out exactly once before it is answered below.
        EXPECT_EQ(w.sentCount("DceGlobalArenaCheckEncourage"), 1);
        w.deliver<msg::DseGlobalArenaCheckEncourage>("isencourage: false issignup: true");
        ServerClock::instance().setServerTime(cheerFrom);
        // The screen was opened before the answer came and the clock moved, so it is drawn again
        // for its dots to show the new state.
        WorldBattlePanel::HuaMianFresh();
    }
    // Also gives false when the main screen is closed or has no such node, so false means a
    // cleared dot only while that screen is open.
    bool cheerDot() {
        auto p = WorldBattlePanel::panel();
        auto* dot = p ? CrossServerTestWorld::nodeAt(*p, "btn_cheer/flag") : nullptr;
        return dot && dot->isVisible();
    }
};

TEST(CrossServerArenaCheering, TheCheerScreenCheersForAPlayoffPlayerAndTheDotClears) {
    CheeringRun run;
    auto& w = run.w;
    ASSERT_TRUE(WorldBattlePanel::isOpen());
    EXPECT_TRUE(run.cheerDot()) << "the window is open and the player has not cheered";

    ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*WorldBattlePanel::panel(), "btn_cheer/btn_red")));
    ASSERT_TRUE(WorldBattleZhuWeiPanel::isOpen());
    auto cheer = WorldBattleZhuWeiPanel::panel();
    // Rows count from 1 and follow the bracket's slots, so row 2 is Bo, whose uid 8 the request
    // must carry.
    EXPECT_EQ(CrossServerTestWorld::rowLabel(*cheer, 2, "txt_1"), "Bo");
    w.clearSent();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*cheer, 2, "btn/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceGlobalArenaEncourage"});
    EXPECT_EQ(w.last<msg::DceGlobalArenaEncourage>().uid(), "8");
    EXPECT_EQ(w.last<msg::DceGlobalArenaEncourage>().type(), 1);

    w.clearToasts();
    w.deliver<msg::DseGlobalArenaEncourage>("res: 0");
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"Your cheer was counted."});
    // The accepted cheer alone changes the answer: the clock is still inside the window and no new
    // check reply was delivered.
    EXPECT_FALSE(w.world().RedFlagCanUser());
    EXPECT_FALSE(run.cheerDot()) << "the main screen's dot clears with the cheer";
    EXPECT_FALSE(w.waiting());

    // The answer draws the rows again in place: a press sends one cheer, not one per drawing.
    w.clearSent();
    // The client does not hold back a second cheer, so this press sends again. Had the redraw
    // added a second handler to the button, two names would be listed here.
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*cheer, 2, "btn/btn_red")));
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceGlobalArenaEncourage"});
}

TEST(CrossServerArenaCheering, ARefusedCheerKeepsTheDotAndTheWorshipScreenSendsItsKind) {
    CheeringRun run;
    auto& w = run.w;
    // Calls the controller directly instead of tapping, since only the handling of the refusal
    // matters here.
    w.world().encourage(1, "7");
    w.clearToasts();
    w.deliver<msg::DseGlobalArenaEncourage>("res: 1");
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"You have already cheered."});
    EXPECT_TRUE(run.cheerDot());

    // The clock is still in the cheering window, outside the worship dot's times, yet the button
    // opens its screen and the request goes out.
    ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*WorldBattlePanel::panel(), "btn_worship/btn_red")));
    ASSERT_TRUE(WorldBattleMobaiPanel::isOpen());
    w.clearSent();
    ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*WorldBattleMobaiPanel::panel(), 2, "btn/btn_red")));
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceGlobalArenaProstrate"});
    // The kind follows the row that was tapped: row 2 sends type 2.
    EXPECT_EQ(w.last<msg::DceGlobalArenaProstrate>().type(), 2);
    w.clearToasts();
    w.deliver<msg::DseGlobalArenaProstrate>("res: 0");
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"You have worshipped the champion."});
}

// Worship is open before the contest and after its last day while the bracket
// has a champion and the player has not worshipped: a worship the server takes
// ends its dot, a refused one leaves it.
TEST(CrossServerArenaWorship, AWorshipTheServerTakesEndsTheWorshipDot) {
    struct Case {
        const char* name;
        int res;
        std::string toast;
        bool dotAfter;
    };
    const Case cases[] = {
        {"taken", 0, "You have worshipped the champion.", false},
        {"refused", 1, "You have already worshipped the champion.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CheeringRun run;
        auto& w = run.w;
        // The worship dot needs this flag off, so it is reset before each case, whatever an
        // earlier worship left in the player's data.
        PlayerOptData::instance().setisprostrate(false);
        // Moves the clock from the cheering window to a minute before the start, where worship is
        // open.
        ServerClock::instance().setServerTime(kWbStart - 60);
        // With the dot known to be lit beforehand, its going out later can only come from the
        // server's answer.
        ASSERT_TRUE(w.world().MoBaiCanUse());
        ASSERT_TRUE(w.tap(CrossServerTestWorld::nodeAt(*WorldBattlePanel::panel(), "btn_worship/btn_red")));
        ASSERT_TRUE(w.tap(CrossServerTestWorld::rowAt(*WorldBattleMobaiPanel::panel(), 1, "btn/btn_red")));
        w.clearToasts();
        w.deliver<msg::DseGlobalArenaProstrate>("res: " + std::to_string(c.res));
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{c.toast});
        EXPECT_EQ(w.world().MoBaiCanUse(), c.dotAfter);
    }
}

TEST(CrossServerArenaScreen, TheStartIsShownAsADate) {
    CheeringRun run;
    const std::time_t at = static_cast<std::time_t>(kWbStart);
    std::tm tm{};
    localtime_r(&at, &tm);
    // The text takes 22 characters and its terminator, for example 6 for the leading word and
    // space plus 16 for date and time, so 32 bytes suffice. If it did not fit, strftime would
    // return 0 and leave the buffer's contents undefined.
    char expected[32];
    std::strftime(expected, sizeof expected, "Start %Y-%m-%d %H:%M", &tm);
    // The expected text is built in the machine's local time zone, so the label has to use local
    // time too, and the test does not depend on one fixed zone.
    EXPECT_EQ(CrossServerTestWorld::labelOf(*WorldBattlePanel::panel(), "txt_start"), expected);
}

}  // namespace
}  // namespace kh::test
